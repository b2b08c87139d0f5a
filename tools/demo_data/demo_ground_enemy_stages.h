// The ground and melee enemies in the first three rooms of area 3, on the
// common room: slimes and walking bombs (stage 1), the bud plants (stage 2),
// armoured ghosts and reapers (stage 3), all in the first wave beside the
// room's fairies.
#pragma once

#include "tools/stage_writer/stage_writer.h"

// Adds them to the stage of the area and stage (nothing for the others);
// records go from the first free record index on.
void AddDemoGroundEnemies(StageSpec& spec, int area, int stage, int firstFreeRecord);
