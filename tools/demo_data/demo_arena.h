// The walled arena of the boss minions and the doll bosses: a room of
// columns 38 to 64 whose floor is row 19 (y 760), shut in by walls from
// row 5 down, entered by door 91 and left by door 92, both inside it.
#pragma once

#include "tools/stage_writer/stage_writer.h"

// The entry door's cell, where the player starts.
constexpr int kDemoArenaStartColumn = 39;
constexpr int kDemoArenaStartRow = 16;

// Writes the floor, the walls and both doors into an empty stage.
void AddDemoArena(StageSpec& spec);
