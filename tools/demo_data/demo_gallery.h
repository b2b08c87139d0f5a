// The demo gallery: in the first demo stage (area 1, stage 1, both
// characters) one talk area per mode scene that only an event script
// reaches. Each stands on a block of its own, or hangs over the floor where
// the walk to the exit passes under it without jumping; walking or jumping
// into it starts its field event, which asks for the scene ("SetScene",
// then "delete_event" and "end").
#pragma once
#include <span>

#include "tools/stage_writer/stage_writer.h"

struct DemoGalleryRow {
  int event;   // the field event, 160 upward
  int scene;   // the SceneId its script asks for
  int column;  // the talk area's cell (1 x 2 cells), on a block under it
  int row;
  // No block: the area hangs in the air, its bottom over the head of a
  // player on the floor, and a jump from the floor under it reaches it.
  bool hanging = false;
};

std::span<const DemoGalleryRow> DemoGalleryRows();
// The first column the stage's enemies keep clear of: in the gallery's
// stage a fairy over the platforms from there on would reach the hanging
// areas (a fairy sees 350 px, some nine cells, beyond its patrol) and knock
// a player under them back. The whole width for the other stages.
int DemoGalleryEnemyLimit(int area, int stage);
// The talk areas and their blocks, from the record index on (nothing for
// other stages). Returns the next free record index.
int AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord);
