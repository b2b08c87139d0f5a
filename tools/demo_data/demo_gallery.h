// The demo gallery: in the first stage (area 1, stage 1) a row of talk
// areas hanging over the floor between the third common platform and the
// pit, each with a field event that asks for one mode scene no ordinary
// road of the demo reaches. The walk from door to door passes under them
// (and does not jump there); a jump from the floor under one starts its
// scene once the event ends. A lantern stands on the floor under each.
#pragma once
#include <span>

#include "tools/stage_writer/stage_writer.h"

struct DemoGalleryRow {
  int eventId;   // the talk area's field event ("SetScene", then "end")
  int sceneId;   // the scene it asks for
  int column;    // the talk area's cell column
};

std::span<const DemoGalleryRow> DemoGalleryRows();
// The talk areas' top row; each is one cell wide and two high, its bottom
// 65 pixels over the head of a player on the floor.
constexpr int kDemoGalleryRow = 37;
// Adds the talk areas and their lanterns to stage 1-1.
void AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord);
