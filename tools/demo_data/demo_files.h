// The list of files of the demo data set, taken from the game's own tables
// and loaders so that the two cannot drift apart.
#pragma once
#include <string>
#include <vector>

// Every path the game's picture tables, sound loaders and scenes name, with
// "./" dropped, the spelling of its first mention kept, each file once
// (names are compared without regard to case, as the archives do), sorted.
// It runs the game's sound loaders to learn their files: call it with the
// kit stopped (every load then fails at once); it resets the game state.
std::vector<std::string> CollectDemoFiles();

// The path without a leading "./".
std::string DemoPath(const char* path);
