/*
 * Steps a breakable block's frame counter through 0 to 29 while IsFieldRunning holds, and leaves
 * it unchanged otherwise; the other branches are empty.
 */
#include "field/block.h"

#include "field/scene_field.h"

void Block::UpdateTile(SceneField*) {}
void Block::UpdateBreakable(SceneField* scene) {
  if (IsFieldRunning(scene) && ++frame >= 30) frame = 0;
}
void Block::UpdateGlowBreakable(SceneField*) {}
void Block::UpdateJar() {}
void Block::UpdateCrate() {}
void Block::UpdateLargeBreakable(SceneField*) {}
void Block::UpdateLargeDecoration() {}
void Block::UpdateGlowPillar() {}
void Block::UpdateHaloDecoration() {}
void Block::UpdateDarkFill() {}
