// The case-insensitive path resolver's helpers shared inside the files
// module.
#pragma once
#include <string>
#include <vector>

// Longest game path or real path the files module accepts, terminator
// excluded; longer ones fail cleanly.
constexpr size_t kKitMaxPathLength = 4095;

// Splits a game path at "\" and "/" (never at the trail byte of a Shift-JIS
// pair) into its non-empty components. absolute: it began with a separator.
bool KitSplitGamePath(const char* gamePath, std::vector<std::string>* components, bool* absolute);

// The folder part and the last component of a real path ("/a/b" -> "/a", "b").
void KitSplitRealPath(const std::string& realPath, std::string* folder, std::string* name);

// Makes the resolver re-read a folder's listing: called after the files
// module itself created, renamed or removed something in it.
void KitForgetDirectoryListing(const std::string& folderRealPath);

// The sorted names of a real folder ("." and ".." left out), read fresh.
bool KitListDirectory(const std::string& folderRealPath, std::vector<std::string>* names);

// A name with a to z in capitals, Shift-JIS pairs (their trail bytes too)
// and other bytes of 0x80 or more unchanged: two names that differ only in
// ASCII letter case fold to the same text.
std::string KitFoldName(const std::string& name);
