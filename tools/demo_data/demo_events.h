// The demo event scripts: the story events a new game and the final
// chapter start with, two field events of the boss outcomes and the boss
// rooms' entrances, written from one small table as the game reads them
// (CP932, CR LF).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// "patch1/evx/<n>.txt" of every demo event.
std::vector<std::string> DemoEventPaths();
// True for a path DemoEventPaths names; sets the event number.
bool IsDemoEventPath(const std::string& path, int* number);
// The script's bytes (empty for a number the table does not hold).
std::vector<uint8_t> DemoEventBytes(int number);
// The pictures the scripts load: every portrait set, the talk windows,
// their name plates, the telop and the sprite characters' sheets.
std::vector<std::string> DemoEventPictures();
