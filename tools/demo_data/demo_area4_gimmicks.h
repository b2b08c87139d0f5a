// What area 4's first two demo rooms hold beyond the common room: in the
// first a talk area for event 180 a few cells right of the entry, a voice
// area, an area seal and three chests (an accessory, a key item, nothing);
// in the second water bodies under a ceiling, flame launchers of three
// levels, a placeholder, winds in all four directions and a water zone with
// its surface and a bubble vent in it.
#pragma once

#include "tools/stage_writer/stage_writer.h"

// Adds them to the stage of the area and stage (nothing for the others);
// records go from the first free record index on.
void AddDemoArea4Gimmicks(StageSpec& spec, int area, int stage, int firstFreeRecord);
