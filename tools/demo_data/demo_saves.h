// Prepared save slots for trying the player out on the demo set: one for
// each of the first two characters with every skill of groups 1 to 4 and
// every spell learned (the first character's without skill (1, 1), so her
// strike button strokes on a tap; the second's only charges), hit and magic
// points full, quick items 0 to 8 stocked three each, accessories 22 and 5
// worn. They go into demo-saves/ beside the set (never into save/);
// scripts/run.sh --demo-saves installs them into save/, keeping a copy of a
// used slot it replaces.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DemoSave {
  std::string name;            // "save1.dat" (character 1), "save2.dat" (character 2)
  std::vector<uint8_t> bytes;  // the slot file, packed as the game packs it
};

constexpr const char* kDemoSavesFolder = "demo-saves";

// Builds them through the game's own progress rules in the process's game
// state, which is reset before and after.
std::vector<DemoSave> DemoSaves();
