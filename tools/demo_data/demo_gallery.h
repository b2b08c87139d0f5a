// The demo gallery: in the first stage (area 1, stage 1) a row of low
// platforms above the floor between the third common platform and the pit,
// each carrying a talk area whose field event asks for one mode scene that
// no ordinary road of the demo reaches. The walk from door to door passes
// under them; a jump onto a platform starts its scene once the event ends.
#pragma once
#include <span>

#include "tools/stage_writer/stage_writer.h"

struct DemoGalleryRow {
  int eventId;   // the talk area's field event ("SetScene", then "end")
  int sceneId;   // the scene it asks for
  int column;    // the platform's left cell; the talk area stands on it
};

std::span<const DemoGalleryRow> DemoGalleryRows();
// The platforms' row; the talk areas take the two rows above.
constexpr int kDemoGalleryRow = 38;
// Adds the platforms and talk areas to stage 1-1.
void AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord);
