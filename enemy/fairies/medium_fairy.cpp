// The medium fairy (type 3): it patrols like the small fairy, turns alert
// when it sees the player and moves by a pattern of its own (p3), and
// shoots once the player is in its narrower cone, until a cycle ends
// without sight of the player. Its sheets are cut in 120 x 108 cells.
#include <algorithm>
#include <cmath>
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
#include "player/player.h"
#include "player/shots/bullet.h"

namespace fairy {

namespace {

constexpr int kCellW = 120;
constexpr int kCellH = 108;
constexpr int16_t kCycleEnd = 100;
constexpr int16_t kPauseEnd = 50;
constexpr int kNoticeRange = 350;
constexpr int kNoticeHalfAngle = 90;
constexpr int kAlertHalfAngle = 80;
constexpr int kShootingRange = 400;
constexpr int kCloseIn = 250;  // p3 0: shoots at once this near
constexpr float kAimSpeed = 4.0f;

// Idle, moving and dying sheets by level; level 1 and any level without
// sheets of its own (above 3) take the first.
struct Sheets {
  int idle, moving, dying;
};
constexpr Sheets kLevelOneSheets{6, 8, 12};
constexpr Sheets kLevelTwoSheets{13, 14, 16};
constexpr Sheets kLevelThreeSheets{17, 17, 20};

const Sheets& SheetsFor(uint8_t level) {
  return level == 2 ? kLevelTwoSheets : level == 3 ? kLevelThreeSheets : kLevelOneSheets;
}

void DrawCell(const Enemy& e, int slot, int cx, int cy) {
  DrawImageRectShaken(float(ScreenX(e.x, -60)), float(ScreenY(e.y, -54)), Game().enemySprites[slot], cx, cy, kCellW,
                      kCellH, 1, e.facing != 0 ? 1 : 0, 1);
}

// Four cells along row 0, then the first two of row 108.
void DrawRun(const Enemy& e, int slot, int16_t frame, int cellFrames) {
  const int cell = frame / cellFrames;
  if (cell < 4) DrawCell(e, slot, cell * kCellW, 0);
  else DrawCell(e, slot, (cell == 4 ? 0 : 1) * kCellW, kCellH);
}

constexpr int kIdleColumns[] = {0, 120, 240, 360, 240, 120};

void Draw(Enemy& e, FieldWorld& field) {
  const Sheets& sheets = SheetsFor(e.level);
  const int16_t f = e.frame;
  switch (e.subState) {
    case 0:
      SetAlphaBlend(128 + KitRandom(80));
      DrawCell(e, sheets.idle, kIdleColumns[std::clamp(f / 5, 0, 5)], 0);
      ResetBlend();
      e.AnimationTick(field, 30);
      break;
    case 1:
      SetAlphaBlend(e.fadeAlpha);
      DrawRun(e, sheets.moving, f < 25 ? f : 25, 5);
      ResetBlend();
      e.AnimationTick(field, 30);
      break;
    case EnemyState::Dying:
      SetAlphaBlend(255 - e.fadeAlpha);
      DrawRun(e, sheets.dying, f < 32 ? f : 32, 8);
      ResetBlend();
      e.AnimationTick(field, 500);
      break;
    default:
      break;
  }
  e.DrawStrikeMark(5, 10);
}

bool Sees(Enemy& e, FieldWorld& field, int range, int halfAngle) {
  return e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), range, halfAngle);
}

// The patrol's patterns: the small fairy's 0-3, 8 and 12; 4 and any other
// stand.
PatrolPattern PatrolPatternOf(uint8_t p2) {
  switch (p2) {
    case 0: case 1: case 2: case 3: case 8: case 12:
      return SmallFairyPattern(p2);
    default:
      return {kKeepSubState, nullptr};
  }
}

void Patrol(Enemy& e, FieldWorld& field) {
  RunPattern(e, field, PatrolPatternOf(e.spawnParams[2]));
  if (e.state == state::Watching && !PlayerCloaked())
    NoticePlayer(e, field, state::Watching, state::Engaged, kNoticeRange, kNoticeHalfAngle);
  FaceNoticedPlayer(e, field);
}

// p3 0 and 1: aimed at the player on the entry step, still afterwards.
void Aim(Enemy& e, FieldWorld& field) {
  e.subState = 0;
  if (!e.stateInit) return;
  e.stateInit = 0;
  const float a = AngleToPlayer(e);
  e.velocityX = kAimSpeed * std::cos(a);
  e.velocityY = kAimSpeed * std::sin(a);
  if (const Player* player = field.GetPlayer()) {
    e.targetX = player->x;
    e.targetY = player->y;
  }
  e.facing = e.velocityX < 0.0f ? 1 : 0;
  e.fadeAlpha = 255;
}

void MoveAlerted(Enemy& e, FieldWorld& field) {
  PatrolFairySlots slots(e);
  const uint8_t p3 = e.spawnParams[3];
  if (p3 == 0 || p3 == 1) {
    Aim(e, field);
    const Player* player = field.GetPlayer();
    if (p3 == 0 && slots.skipCloseIn == 0 && player != nullptr && DistanceToPlayer(e, *player) < kCloseIn)
      e.state = state::Shooting;
  } else if (p3 >= 2 && p3 <= 7) {
    RunPattern(e, field, SmallFairyPattern(p3));
  } else if (p3 == 10) {
    e.Wobble();
  } else if (e.spawnParams[2] == 11) {
    MoveBob(e, field);
  }
}

void Alerted(Enemy& e, FieldWorld& field) {
  PatrolFairySlots slots(e);
  MoveAlerted(e, field);
  if (e.state == state::Engaged && Sees(e, field, kNoticeRange, kAlertHalfAngle)) {
    e.state = state::Shooting;
    slots.cycle = 0;
    e.cooldown = 10;
  }
  FaceNoticedPlayer(e, field);
}

void Shooting(Enemy& e, FieldWorld& field) {
  PatrolFairySlots slots(e);
  FireMediumFairyShots(e, field);
  ++slots.cycle;
  const bool seen = Sees(e, field, kShootingRange, kAlertHalfAngle);
  if (seen) {
    if (const Player* player = field.GetPlayer()) e.facing = e.x <= player->x ? 0 : 1;  // the angle stays
  }
  if (slots.cycle > kCycleEnd) {
    slots.cycle = 0;
    slots.skipCloseIn = 0;
    if (!seen) {
      e.state = state::Watching;
      e.stateInit = 1;
    }
  }
  Alerted(e, field);
}

}  // namespace

}  // namespace fairy

bool UpdateMediumFairy(Enemy& e, FieldWorld& field) {
  using namespace fairy;
  PatrolFairySlots slots(e);
  Draw(e, field);
  if (!IsFieldRunning(field)) return false;
  switch (e.state) {
    case EnemyState::New:
      e.state = state::Watching;
      break;
    case state::Watching:
      if (e.stateInit) {
        e.stateInit = 0;
        PatrolEntryStep(e);
      }
      Patrol(e, field);
      break;
    case state::Engaged:
      Alerted(e, field);
      break;
    case state::Shooting:
      Shooting(e, field);
      break;
    case EnemyState::Dying:
      e.subState = EnemyState::Dying;
      e.fadeAlpha = int16_t(e.fadeAlpha + 3);
      if (e.fadeAlpha >= 253) e.dead = 1;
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
