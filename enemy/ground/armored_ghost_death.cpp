/*
 * Draws and counts down a ghost's death: the caller draws from the current count, then advances it
 * while the field runs.
 */
#include "enemy/ground/armored_ghost_death.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"

namespace {

constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kDrawX = -60;
constexpr int kDrawY = -54;
constexpr int kDeathFrames = 127;  // the last count before dead

int DeathColumn(int frame) {
  if (frame < 5) return 0;
  if (frame >= 10 && frame < 15) return 2;
  return 1;
}

}  // namespace

void DrawGhostDeath(const Enemy& ghost, KitHandle dyingSheet, int sinkingRow) {
  GhostDeathSlots slots(ghost);
  const int t = slots.deathCount;
  const int column = DeathColumn(ghost.frame);
  // Stays at 256 or more up to count 64, then drops by 4 a count, to 112 at 100.
  SetAlphaBlend((128 - t) * 4);
  DrawEnemyCell(ghost, dyingSheet, column, 0, kCellWidth, kCellHeight, kDrawX, kDrawY);
  ResetBlend();
  SetAlphaBlend(255 - 2 * t);
  DrawEnemyCell(ghost, dyingSheet, column, sinkingRow, kCellWidth, kCellHeight, kDrawX,
                kDrawY + TruncToInt(ghost.velocityY));
  ResetBlend();
}

void RunGhostDeath(Enemy& ghost) {
  GhostDeathSlots slots(ghost);
  ghost.y -= 1.0f;
  // The offset outgrows the one-pixel rise above, so the second picture sinks a net quarter pixel
  // each frame.
  ghost.velocityY += 1.25f;
  if (++ghost.frame >= 20) ghost.frame = 0;
  ++slots.deathCount;
  if (slots.deathCount > kDeathFrames) ghost.dead = 1;
}
