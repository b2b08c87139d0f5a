// The demo gallery: in the first demo stage (area 1, stage 1, both
// characters) one talk area per mode scene that only an event script
// reaches. One stands on a block of its own left of the entry door; the
// others sit each over the top of a ladder of its own near the exit, out of
// a jump's reach, so a walk to the exit passes under them and only a climb
// (up at the ladder) reaches one. Stepping into an area starts its field
// event, which asks for the scene ("SetScene", then "delete_event" and
// "end").
#pragma once
#include <span>

#include "tools/stage_writer/stage_writer.h"

struct DemoGalleryRow {
  int event;   // the field event, 160 upward
  int scene;   // the SceneId its script asks for
  int column;  // the talk area's cell (1 x 2 cells), on a block under it
  int row;
  // No block: the area sits over the top of a ladder up from the floor in
  // its column.
  bool overLadder = false;
};

std::span<const DemoGalleryRow> DemoGalleryRows();
// The first column the stage's enemies keep clear of: in the gallery's
// stage the fairies keep to the first platforms, away from the ladders. The
// whole width for the other stages.
int DemoGalleryEnemyLimit(int area, int stage);
// The row the gallery stage's fairies hover at: high over the platforms,
// further than a fairy's sight (350 px) from anywhere a player walks,
// jumps or stops, so the walk takes no hit. -1 for the other stages (their
// fairies hover within sight of the floor).
int DemoGalleryFairyRow(int area, int stage);
// The talk areas and their blocks, from the record index on (nothing for
// other stages). Returns the next free record index.
int AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord);
