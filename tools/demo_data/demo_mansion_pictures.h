// The demo mansion's floor pictures and map frames. A floor picture shows
// each room's number where the walker stands while in that room and each
// walking path as a line, drawn from the mansion tables, so a capture shows
// the walker on the room the game believes it is in. The frames are
// transparent but for their border.
#pragma once
#include <string>

#include "tools/demo_data/picture_writer.h"

// The floor of a floor picture's path (1, 2, 3, 11, 12), or 0 for others.
int DemoMansionFloorOf(const std::string& path);
void DrawDemoMansionPicture(Canvas& canvas, const std::string& path);
