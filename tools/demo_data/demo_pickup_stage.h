// The pickup room of the demo (area 1, stage 6): a row of stage coins of
// each value on the floor, and two darkness areas on the walk to the exit,
// the first darkening again once the player has left it, the second not.
// The room's background set 1 brings the weather.
#pragma once

#include "tools/stage_writer/stage_writer.h"

bool IsDemoPickupStage(int area, int stage);
// Adds them to the room; the records go from the first free record index on.
void AddDemoPickupStage(StageSpec& spec, int firstFreeRecord);
