/*
 * Draws one cell of the shared aura sheet at a doll, picked by the doll's own counter, then steps
 * that counter, so a second call in a frame would double the animation's speed.
 */
#include "enemy/area6/doll_aura.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"

namespace doll_aura {
namespace {

constexpr int kTop = 94;
constexpr int kFramesPerCell = 5;
constexpr int16_t kWrap = kCells * kFramesPerCell;

}  // namespace

void Draw(Enemy& doll, FieldWorld& field, int dx) {
  // Frame 23 gives 23 / 5 = cell 4; the modulo keeps a counter of 40 or more on the sheet.
  const int cell = (doll.auxFrame / kFramesPerCell) % kCells;
  const int srcX = (cell % kColumns) * kCellWidth;
  const int srcY = (cell / kColumns) * kCellHeight;
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(doll.x), dx)), static_cast<float>(SaturatingSum(EnemyScreenY(doll.y), -kTop)),
                      Game().playerSprites[kSheet], srcX, srcY, kCellWidth, kCellHeight, 1, 0, 1);
  if (!IsFieldRunning(field)) return;
  if (++doll.auxFrame >= kWrap) doll.auxFrame = 0;
}

}  // namespace doll_aura
