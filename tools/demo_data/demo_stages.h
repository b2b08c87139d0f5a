// The demo stages: a small playable room for every stage of areas 1 to 10
// and every further stage the mansion's rooms lead into,
// the same bytes for both characters' folders. Each is a floor with walls,
// a few platforms placed by a fixed rule from the area and stage, the entry
// door on the left, an exit door on the right to the next stage (from the
// area's last stage back to its first), and a wave of small fairies with a
// medium fairy after them, hovering by the platforms within sight of the
// floor.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr int kDemoStageAreas = 10;

// The exit door's column: its three columns (76 to 78) end at the right
// wall (column 79). A door answers only to a player whose box reaches into
// its middle 80 px; one a column short of the wall left a player who walked
// right until she stopped at the wall outside it, and up there did nothing.
constexpr int kDemoExitDoorColumn = 76;

// The mansion's battle stage, where the floor map's forced fights take place.
constexpr int kDemoBattleArea = 1;
constexpr int kDemoBattleStage = 30;

// The (area, stage) pairs beyond areas 1 to 10's own stages that the mansion
// rooms name, and the battle stage, in order; they get the common room too.
std::vector<std::pair<int, int>> DemoMansionStages();
// "res/stg/stg_A-S" and "res/stg_y/stg_A-S" of every demo stage: areas 1 to
// 10's, then the mansion's.
std::vector<std::string> DemoStagePaths();
// True for a path DemoStagePaths names; sets the area and stage.
bool IsDemoStagePath(const std::string& path, int* area, int* stage);
// The 4149 bytes of the stage.
std::vector<uint8_t> DemoStageBytes(int area, int stage);
