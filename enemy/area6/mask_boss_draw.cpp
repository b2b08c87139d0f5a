// The mask's drawing: every cell rotated about the mask's screen position
// at scale 1, never mirrored. Flying shows after-images and a face that
// cracks by hit points; dying splits the mask in two; the rolling half
// falls onto the floor and rolls right while it fades.
#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/mask_boss.h"
#include "enemy/area6/mask_boss_cells.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/blocks/block.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"

namespace mask_boss {
namespace {

using cells::kAppearing;
using cells::kAppearingOverlay;
using cells::kBroken;
using cells::kCellHeight;
using cells::kCellWidth;
using cells::kCracked;
using cells::kDyingWhole;
using cells::kFlying;
using cells::kLooseHalf;
using cells::kStayingHalf;
using Cell = cells::Corner;

constexpr int kAfterImageAlpha = 96;
constexpr int16_t kFlyingWrap = 24;

constexpr int16_t kSplitFrame = 16;
constexpr int16_t kLooseHalfMovesFrom = 50;
constexpr int kLooseFadeStep = 10;
constexpr int16_t kRollFrom = 25;  // the loose half is gone once timerA passes this

constexpr int kAppearingOverlayFrom = 500;

constexpr float kFallStep = 0.4f;
constexpr float kFallLimit = 9.0f;
constexpr float kRollStep = 1.0f;
constexpr int32_t kRollTurn = 2;
constexpr int kRollFadeStep = 2;
// With no solid block below, the half lands on the stage's bottom edge.
constexpr float kStageBottom = 1800.0f;

void DrawAt(Cell cell, float x, float y, int32_t degrees = 0) {
  const double angle = static_cast<double>(static_cast<float>(degrees) * kPi / 180.0f);
  KitDrawImageRectRotated(EnemyScreenX(x), EnemyScreenY(y), cell.x, cell.y, kCellWidth, kCellHeight, 1.0, angle,
                          EnemySprite(kSheet), 1, 0);
}

// Animated while hp x 2 > maxHp, cracked while hp x 4 > maxHp, else broken.
Cell FlyingCell(const Enemy& m) {
  const int hp = m.hp;
  const int maxHp = m.maxHp;
  if (hp * 2 > maxHp) {
    const pose_table::Cell* c = pose_table::FindCell(kFlying, m.frame);
    return c != nullptr ? Cell{c->srcX, c->srcY} : Cell{0, 0};
  }
  if (hp * 4 > maxHp) return kCracked;
  return kBroken;
}

void DrawFlying(Enemy& m, FieldWorld& field) {
  const Cell cell = FlyingCell(m);
  SetAlphaBlend(kAfterImageAlpha);
  for (int i = 0; i < 5; ++i) DrawAt(cell, m.history.x[i], m.history.y[i]);
  ResetBlend();
  DrawAt(cell, m.x, m.y);
  if (!IsFieldRunning(field)) return;
  ++m.frame;
  // The dying state advances this counter too, so it can step past the
  // wrap value: it wraps on reaching or passing it, never only on equality.
  if (m.frame >= kFlyingWrap) m.frame = 0;
}

void DrawDying(Enemy& m) {
  if (m.frame < kSplitFrame) {
    DrawAt(kDyingWhole[m.frame < 8 ? 0 : 1], m.x, m.y);
  } else {
    DrawAt(kStayingHalf, m.x, m.y);
    if (m.frame < kLooseHalfMovesFrom) {
      DrawAt(kLooseHalf, m.x, m.y);
    } else {
      SetAlphaBlend(255 - kLooseFadeStep * m.timerA);
      DrawAt(kLooseHalf, m.x, m.y + static_cast<float>(m.timerA));
      ResetBlend();
    }
  }
  // The counter runs on for the dying state, which restarts the death on a
  // frame of 0.
  if (m.timerA > kRollFrom) m.SetPose(static_cast<int16_t>(Pose::RollingHalf), false);
}

bool Landed(const Enemy& m, FieldWorld& field) {
  return area6::FirstBlockUnder(m, field, false) != nullptr || m.y > kStageBottom;
}

void DrawRollingHalf(Enemy& m, FieldWorld& field) {
  SetAlphaBlend(255 - kRollFadeStep * m.timerB);
  DrawAt(kStayingHalf, m.x, m.y, m.wobblePhase);
  ResetBlend();
  if (!IsFieldRunning(field)) return;
  if (m.fallSpeed < kFallLimit) m.fallSpeed += kFallStep;
  if (m.flagB == 0 && Landed(m, field)) m.flagB = 1;
  if (m.flagB == 0) {
    m.y += m.fallSpeed;
    return;
  }
  m.fallSpeed = 0.0f;
  m.x += kRollStep;
  ++m.timerB;
  m.wobblePhase += kRollTurn;
}

void DrawAppearing(const Enemy& m) {
  DrawAt(kAppearing, m.x, m.y);
  SetAlphaBlend(kAppearingOverlayFrom - m.fadeAlpha);
  DrawAt(kAppearingOverlay, m.x, m.y);
  ResetBlend();
}

}  // namespace

void Draw(Enemy& m, FieldWorld& field) {
  switch (static_cast<Pose>(m.pose)) {
    case Pose::Flying:
      DrawFlying(m, field);
      break;
    case Pose::Dying:
      DrawDying(m);
      break;
    case Pose::RollingHalf:
      DrawRollingHalf(m, field);
      break;
    case Pose::Appearing:
      DrawAppearing(m);
      break;
    default:
      break;  // any other pose draws nothing
  }
}

}  // namespace mask_boss
