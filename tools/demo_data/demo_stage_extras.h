// What the first demo stage (area 1, stage 1) holds beyond the common room:
// ground to try the player's movement on (a step, a low ceiling, a platform
// over a gap, a sinking platform, a pit down to the stage bottom and a
// ladder beside the exit door) and, in the first wave, an area seal, which
// stands without behaviour of its own.
#pragma once

#include "tools/stage_writer/stage_writer.h"

// Adds them to the stage of the area and stage (nothing for the others);
// records go from the first free record index on. Returns the next free
// record index.
int AddDemoStageExtras(StageSpec& spec, int area, int stage, int firstFreeRecord);
