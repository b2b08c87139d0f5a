// The trial-mode rooms of the demo: the nine trial stages (area 1, stages
// 91 to 99) and the clock tower's start room (area 1, stage 0), each the
// common room. Near its entry each trial stage holds a talk area whose
// field event asks for the trial result once it ends; their exit doors lead
// nowhere (no exit link names these stages).
#pragma once
#include <span>

#include "tools/stage_writer/stage_writer.h"

// The trial result's field event.
constexpr int kDemoTrialEndEvent = 170;

// The extra stage numbers of area 1 the demo writes.
std::span<const int> DemoTrialStages();
bool IsDemoTrialStage(int area, int stage);
// Adds the trial stages' talk area; the record goes at the first free index.
void AddDemoTrialStage(StageSpec& spec, int area, int stage, int firstFreeRecord);
