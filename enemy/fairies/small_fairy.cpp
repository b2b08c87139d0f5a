// The small fairy (type 2), the stages' common enemy: it appears in a
// shimmer, patrols by its movement pattern, and once it sees the player in
// its view cone fires cycles of shots of the kind its stage gives it while
// it goes on moving. Its sheet is cut in 36 x 46 cells: row 0 still, 46
// moving, 92 dying, 138 appearing.
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/fairies/fairy_behaviours.h"
#include "enemy/fairies/fairy_patrol.h"
#include "enemy/fairies/fairy_shots.h"
#include "enemy/fairies/fairy_support.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace fairy {

namespace {

constexpr int kCellW = 36;
constexpr int kCellH = 46;
constexpr int16_t kAppearFrames = 60;
constexpr int16_t kCycleEnd = 100;
constexpr int16_t kPauseEnd = 50;
constexpr uint8_t kAppearing = 5;
constexpr int kSightRange = 350;
constexpr int kSightHalfAngle = 90;

KitHandle Sheet(uint8_t level) {
  const int slot = level == 1 ? 1 : level == 3 ? 5 : 2;
  return Game().enemySprites[slot];
}

struct Look {
  float x, y;  // the cell's top-left on the screen
  KitHandle sheet;
  int mirror;
};

void DrawCell(const Look& look, int cx, int cy, float dx = 0.0f, float dy = 0.0f) {
  DrawImageRectShaken(look.x + dx, look.y + dy, look.sheet, cx, cy, kCellW, kCellH, 1, look.mirror, 1);
}

// Five passes: the first plain, each other one, on a coin of 5 in 11,
// additive at a random offset of up to `spread` each way, else plain again.
void DrawShimmer(const Look& look, int cx, int cy, int glow, int spread) {
  DrawCell(look, cx, cy);
  for (int pass = 1; pass < 5; ++pass) {
    if (KitRandom(10) < 5) {
      SetAddBlend(glow);
      const int dx = KitRandom(spread * 2) - spread;
      const int dy = KitRandom(spread * 2) - spread;
      DrawCell(look, cx, cy, float(dx), float(dy));
      ResetBlend();
    } else {
      DrawCell(look, cx, cy);
    }
  }
}

int AppearingColumn(int16_t frame) { return frame < 30 ? 0 : frame < 40 ? 36 : frame < 50 ? 72 : 108; }

void Draw(Enemy& e, FieldWorld& field) {
  const Look look{float(ScreenX(e.x, -18)), float(ScreenY(e.y, -23)), Sheet(e.level), e.facing != 0 ? 1 : 0};
  const int base = e.timer % 8 == 0 ? 72 : 0;
  const int16_t f = e.frame;
  switch (e.subState) {
    case kAppearing:
      DrawShimmer({look.x, look.y, look.sheet, 0}, AppearingColumn(f), 138, 32, 10);
      if (IsFieldRunning(field) && ++e.frame > kAppearFrames) {
        e.frame = 0;
        e.state = state::Watching;
        e.subState = 0;
      }
      break;
    case 0:
      DrawShimmer(look, f < 5 ? 0 : f < 10 ? base + 36 : f < 15 ? base + 72 : base + 36, 0, 128, 5);
      e.AnimationTick(field, 20);
      break;
    case 1:
      SetAlphaBlend(e.fadeAlpha);
      DrawCell(look, f < 5 ? 0 : f >= 10 && f < 15 ? base + 72 : base + 36, 46);
      ResetBlend();
      e.AnimationTick(field, 20);
      break;
    case EnemyState::Dying:
      SetAlphaBlend(255 - e.fadeAlpha);
      DrawCell(look, f < 5 ? 0 : f < 10 ? 36 : 72, 92);
      ResetBlend();
      e.AnimationTick(field, 15);
      break;
    default:
      break;
  }
  e.DrawStrikeMark(5, 10);
}

// The patrol after its entry step: the movement, the notice, the facing.
void Patrol(Enemy& e, FieldWorld& field) {
  RunPattern(e, field, SmallFairyPattern(e.spawnParams[2]));
  if (e.state == state::Watching && !PlayerCloaked())
    NoticePlayer(e, field, state::Watching, state::Engaged, kSightRange, kSightHalfAngle);
  FaceNoticedPlayer(e, field);
}

void Attack(Enemy& e, FieldWorld& field) {
  PatrolFairySlots slots(e);
  FireSmallFairyShots(e, field);
  if (++slots.cycle > kCycleEnd) {
    slots.cycle = 0;
    slots.skipCloseIn = 0;
    if (!e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), kSightRange, kSightHalfAngle))
      e.state = state::Watching;
  }
  Patrol(e, field);
}

void Die(Enemy& e, FieldWorld& field) {
  e.subState = EnemyState::Dying;
  e.y -= 0.5f;
  e.fadeAlpha = int16_t(e.fadeAlpha + 3);
  if (e.fadeAlpha < 253) return;
  e.dead = 1;
  const uint8_t stage = Game().stageId;
  if (stage == 50 || stage == 51) {
    field.StartWhiteOut();
  }
}

}  // namespace

}  // namespace fairy

bool UpdateSmallFairy(Enemy& e, FieldWorld& field) {
  using namespace fairy;
  PatrolFairySlots slots(e);
  Draw(e, field);
  if (e.flashTimer > 0) {  // a spell burst's flash holds it still and harmless
    --e.flashTimer;
    return false;
  }
  if (!IsFieldRunning(field)) return false;
  switch (e.state) {
    case EnemyState::New:
      e.subState = kAppearing;
      break;
    case state::Watching:
      if (e.stateInit) {
        e.stateInit = 0;
        PatrolEntryStep(e);
      }
      Patrol(e, field);
      break;
    case state::Engaged:
      Attack(e, field);
      break;
    case EnemyState::Dying:
      Die(e, field);
      break;
    case EnemyState::Pause:
      if (++slots.pauseCount > kPauseEnd) {
        slots.pauseCount = 0;
        e.state = state::Watching;
      }
      break;
    default:
      break;
  }
  return true;
}
