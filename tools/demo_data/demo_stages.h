// The demo stages: a small playable room for every stage of areas 1 to 10,
// the same bytes for both characters' folders. Each is a floor with walls,
// a few platforms placed by a fixed rule from the area and stage, the entry
// door on the left, an exit door on the right to the next stage (from the
// area's last stage back to its first), and a wave of small fairies with a
// medium fairy after them, standing over the platforms.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kDemoStageAreas = 10;

// "res/stg/stg_A-S" and "res/stg_y/stg_A-S" of every demo stage.
std::vector<std::string> DemoStagePaths();
// True for a path DemoStagePaths names; sets the area and stage.
bool IsDemoStagePath(const std::string& path, int* area, int* stage);
// The 4149 bytes of the stage.
std::vector<uint8_t> DemoStageBytes(int area, int stage);
