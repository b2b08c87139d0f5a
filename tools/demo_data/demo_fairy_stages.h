// The fairy rooms of the demo (area 2, stages 1 to 3): the common room
// with a line-up of fairies in place of its usual ones. Stage 1 holds
// small fairies of every movement pattern, stage 2 medium fairies of every
// alert pattern, stage 3 a large, a big and a shooter fairy.
#pragma once

#include "tools/stage_writer/stage_writer.h"

bool IsDemoFairyStage(int area, int stage);
// Places the stage's fairies from record 0 on; returns the first free
// record.
int PlaceDemoFairies(StageSpec& spec, int stage);
