/*
 * Draws a fairy over its magic circle or in its death, and brings that death to its end. The
 * sub-state picks the drawing, and both drawings step the same e.frame. CircleFairyDying sets the
 * sub-state that selects the dying drawing and then only reads the frame, so the two must both be
 * called each frame or the death never finishes.
 */
#include "enemy/fairies/circle_fairy_look.h"

#include <cstdint>
#include <iterator>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/fairies/fairy_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace fairy {

namespace {

constexpr int kCell = 150;
constexpr int kCircleBelow = 10;
constexpr int16_t kRoundEnd = 30;       // a round's last frame: 31 frames
constexpr int16_t kRounds = 5;          // the sixth round shows the second cell set
constexpr int16_t kDyingEnd = 110;
constexpr int kBurstsPerWave = 100;

struct RoundCell {
  int16_t lastFrame;
  int x, y;            // most rounds
  int sixthX, sixthY;  // in the sixth round
  int oy;
};
constexpr RoundCell kRoundCells[] = {
    {4, 0, 0, 0, 0, -53},         {9, 150, 0, 0, 300, -52},     {14, 300, 0, 150, 300, -51},
    {19, 0, 150, 300, 300, -54},  {24, 150, 150, 150, 150, -56}, {30, 300, 150, 300, 150, -55},
};

// Takes the first cell whose last frame is not yet passed, so the table must stay in rising order:
// frame 7 passes 4 and lands on the cell ending at 9. A frame beyond 30 gets the last cell.
const RoundCell& RoundCellAt(int16_t frame) {
  for (const RoundCell& cell : kRoundCells)
    if (frame <= cell.lastFrame) return cell;
  return kRoundCells[std::size(kRoundCells) - 1];
}

struct DyingCell {
  int16_t firstFrame;
  int x, y;
};
// In falling order, so that the first row reached is the latest stage: frame 75 skips 100, 90 and
// 80 and takes the row of 70. The row of 0 catches the early frames.
constexpr DyingCell kDyingCells[] = {
    {100, 0, 300}, {90, 300, 150}, {80, 150, 150}, {70, 0, 150}, {60, 300, 0}, {50, 150, 0}, {0, 0, 0},
};

void DrawCell(const Enemy& e, int slot, int cx, int cy, int oy) {
  DrawImageRectShaken(float(ScreenX(e.x, -60)), float(ScreenY(e.y, oy)), Game().enemySprites[slot], cx, cy, kCell,
                      kCell, 1, e.facing != 0 ? 1 : 0, 1);
}

void DrawOverCircle(Enemy& e, FieldWorld& field, const CircleFairySheets& sheets) {
  CircleFairySlots slots(e);
  DrawMagicCircle(e, ScreenX(e.x), ScreenY(e.y, kCircleBelow));
  const RoundCell& cell = RoundCellAt(e.frame);
  if (sheets.glow >= 0) {
    SetAlphaBlend(128);
    DrawCell(e, sheets.glow, 150, 0, cell.oy);
    ResetBlend();
    SetAddBlend(64 + KitRandom(32));
    DrawCell(e, sheets.glow, 150, 0, cell.oy);
    ResetBlend();
  }
  // The rounds count runs 0 to 5, so the second cell set shows once in a loop of 6 times 31, or
  // 186, frames.
  const bool sixth = slots.rounds == kRounds;
  DrawCell(e, e.subState == 0 ? sheets.idle : sheets.attacking, sixth ? cell.sixthX : cell.x,
           sixth ? cell.sixthY : cell.y, cell.oy);
  // Returning after the drawing keeps the fairy visible but frozen while the field is halted.
  if (!IsFieldRunning(field)) return;
  if (++e.auxTimer >= 360) e.auxTimer = 0;
  if (e.frame >= kRoundEnd) {
    e.frame = 0;
    if (++slots.rounds > kRounds) slots.rounds = 0;
  } else {
    ++e.frame;
  }
}

// One wave of pack bursts flying off the fairy; the sizes drawn per burst.
void BurstWave(Enemy& e, FieldWorld& field, int firstMax, int firstAdd, int secondMax, int secondAdd) {
  for (int i = 0; i < kBurstsPerWave; ++i) {
    const float vx = float(KitRandom(3) - 2);
    const int first = KitRandom(firstMax) + firstAdd;
    const int second = KitRandom(secondMax) + secondAdd;
    field.SpawnExplosion(ExplosionType::PackBurst, e.x, e.y, vx, 0.0f, first, second, 0, 0);
  }
}

void DrawDying(Enemy& e, FieldWorld& field, const CircleFairySheets& sheets) {
  for (const DyingCell& cell : kDyingCells) {
    if (e.frame < cell.firstFrame) continue;
    DrawCell(e, sheets.dying, cell.x, cell.y, -54);
    break;
  }
  // The frame is stepped before the tests, so each wave goes off once as its number is reached.
  // All three must lie below the end at 110, after which the enemy is marked dead.
  ++e.frame;
  if (e.frame == 90) {
    PlaySound(SoundEffect::BYousei1);
    BurstWave(e, field, 8, 4, 2, 2);
  } else if (e.frame == 100) {
    BurstWave(e, field, 6, 2, 2, 2);
  } else if (e.frame == 109) {
    BurstWave(e, field, 6, 5, 3, 3);
  }
}

}  // namespace

void DrawCircleFairy(Enemy& e, FieldWorld& field, const CircleFairySheets& sheets) {
  if (e.subState == 0 || e.subState == 2) DrawOverCircle(e, field, sheets);
  else if (e.subState == EnemyState::Dying) DrawDying(e, field, sheets);
}

void CircleFairyDying(Enemy& e, FieldWorld& field) {
  if (e.frame == 1) LeaveCoinRing(e, field);
  e.subState = EnemyState::Dying;
  // The end comes at frame 111. The money is the enemy's value plus a random part drawn from a
  // tenth of it: a value of 500 draws from KitRandom(50).
  if (e.frame <= kDyingEnd) return;
  e.dead = 1;
  const int money = e.moneyValue + KitRandom(e.moneyValue / 10);
  field.DropCoins(int16_t(money), e.x, e.y, 0, 0);
}

}  // namespace fairy
