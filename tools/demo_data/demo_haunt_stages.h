// The haunts and boss minions in the first two rooms of area 5: bones,
// vengeful spirits, will-o'-wisps and a phantom beside the fairies of the
// common room (stage 1); ghost fairies of every pattern but the last, small
// snakes and a yin-yang orb in the walled arena (stage 2), without the
// bosses that make them, so the fairies hold their place and the orb only
// spins. All come in the first wave.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/stage_writer/stage_writer.h"

// Adds stage 1's haunts to the common room (nothing for other rooms);
// records go from the first free record index on.
void AddDemoHaunts(StageSpec& spec, int area, int stage, int firstFreeRecord);

bool IsDemoHauntArena(int area, int stage);
// The 4149 bytes of the arena room with its minions.
std::vector<uint8_t> DemoHauntArenaBytes(int area, int stage);
