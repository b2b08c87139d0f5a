// The demo map screen's grid file: 36 rows of 52 tile codes built by a fixed
// rule. Tile row 0 is open, so the walker, which starts at tile (0, 0),
// walks right along it into the scrolling; the other edges are walls, and
// the inside holds a few wide and tall solids and decorations with open
// ways between them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* kDemoMapPath = "data/r_map/r_map_1-1.mpb";

bool IsDemoMapPath(const std::string& path);
std::vector<uint8_t> DemoMapBytes();
