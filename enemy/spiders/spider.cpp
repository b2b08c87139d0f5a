// The spider (75): it hangs on a thread from where it was placed, drops on
// it, waits, may spit one poison shot, and climbs back, for good. Seeing the
// player close by halves its waits. Spawn bytes: p4 half the drop length,
// p5 the start speed of a drop or climb, p6 the wait at either end, p7
// non-zero to spit at the bottom.
#include <cmath>
#include <cstdlib>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/spiders/spider_behaviours.h"
#include "enemy/spiders/spider_cells.h"
#include "field/field_world.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

using spiders::hanging::kCellHeight;
using spiders::hanging::kCellWidth;
using spiders::hanging::kDyingCell;
using spiders::hanging::kFirstCell;
using spiders::hanging::kHangingCells;
using spiders::hanging::kSheet;
using Cell = spiders::Corner;

constexpr int kCellLeft = -40;
constexpr int kCellTop = -50;
constexpr int kThreadBelowBody = 25;  // the thread ends 25 px above the position

constexpr uint8_t kHanging = 0;

// The step of the cycle.
enum class Step : int16_t { WaitTop = 0, Drop = 1, WaitBottom = 2, Climb = 3 };

constexpr int kSightRange = 400;
constexpr int kSightHalfAngle = 80;
constexpr float kCloseBy = 150.0f;
constexpr float kSpeedGrowth = 1.05f;

// The body by Entity::timer, six frames a cell.
constexpr int16_t kFramesPerCell = 6;
constexpr int16_t kCycle = 24;

constexpr int16_t kDyingFadeStep = 10;
constexpr int16_t kDyingFadeEnd = 253;
constexpr int16_t kDyingHop = 12;

// The poison shot's speed by level; any level other than 1 to 3 spits at
// 4.2, slower than level 1.
float ShotSpeed(uint8_t level) {
  switch (level) {
    case 1: return 4.5f;
    case 2: return 6.0f;
    case 3: return 7.5f;
    default: return 4.2f;
  }
}

void DrawCell(const Enemy& e, Cell c, int dx = 0) {
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(e.x), int64_t{kCellLeft} + dx)),
                      static_cast<float>(SaturatingSum(EnemyScreenY(e.y), kCellTop)), EnemySprite(kSheet), c.x, c.y,
                      kCellWidth, kCellHeight, 1, e.facing != 0 ? 1 : 0, 1);
}

void DrawThread(const Enemy& e) {
  const int x1 = EnemyScreenX(e.anchorX + e.hitCentreX);
  const int y1 = EnemyScreenY(e.anchorY);
  const int x2 = EnemyScreenX(e.x + e.hitCentreX);
  const int y2 = EnemyScreenY(e.y - kThreadBelowBody);
  DrawLineThin(MakeColor(168, 168, 168), x1, y1, x2, y2);
  DrawLineThin(MakeColor(128, 128, 128), SaturatingSum(x1, 1), y1, SaturatingSum(x2, 1), y2);
}

void DrawHanging(Enemy& e, bool running) {
  DrawThread(e);
  const int16_t at = e.timer >= 0 && e.timer < kCycle ? e.timer : 0;
  DrawCell(e, kHangingCells[at / kFramesPerCell]);
  if (running && ++e.timer >= kCycle) e.timer = 0;
}

// One frame of a drop or a climb by `direction` (1 down, -1 up); true once
// the distance passed twice p4.
bool Travel(Enemy& e, float direction) {
  e.y += direction * e.speed;
  e.velocityY += e.speed;
  e.speed *= kSpeedGrowth;
  return e.velocityY > 2.0f * static_cast<float>(e.spawnParams[4]);
}

// Counts a wait; true once it passed.
bool Wait(Enemy& e, int wait) { return ++SpiderSlots(e).stepCount > wait; }

void NextStep(Enemy& e, Step step) {
  SpiderSlots slots(e);
  slots.stepCount = 0;
  slots.step = static_cast<int16_t>(step);
}

void Hang(Enemy& e, FieldWorld& field) {
  SpiderSlots slots(e);
  const Player* player = field.GetPlayer();
  const bool seen = e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), kSightRange, kSightHalfAngle);
  const bool close = seen && player != nullptr && std::fabs(player->x - e.x) < kCloseBy;
  if (seen && player != nullptr) e.facing = e.x > player->x ? 1 : 0;
  int wait = e.spawnParams[6];
  if (close) wait /= 2;

  switch (static_cast<Step>(slots.step)) {
    case Step::WaitTop:
      if (Wait(e, wait)) {
        NextStep(e, Step::Drop);
        e.speed = e.spawnParams[5];
      }
      break;
    case Step::Drop:
      if (Travel(e, 1.0f)) {
        NextStep(e, Step::WaitBottom);
        e.velocityY = 0.0f;
      }
      break;
    case Step::WaitBottom:
      ++slots.stepCount;
      if (slots.stepCount == 1 && e.spawnParams[7] != 0) {
        field.SpawnBullet(BulletKind::PoisonShot, e.x, e.y, AngleToPlayer(e), ShotSpeed(e.level), 1, 1.0f, 0,
                          0.0f, 0.0f);
      }
      if (slots.stepCount > wait) {
        NextStep(e, Step::Climb);
        e.speed = e.spawnParams[5];
      }
      break;
    case Step::Climb:
      if (Travel(e, -1.0f)) {
        NextStep(e, Step::WaitTop);
        e.velocityY = 0.0f;
      }
      break;
  }
}

// The killed spider hops up, falls back and fades out over 26 frames,
// sliding right by its frame count.
void Die(Enemy& e, bool running) {
  if (e.frame == 1) e.timer = 0;
  SetAlphaBlend(255 - e.fadeAlpha);
  DrawCell(e, kDyingCell, e.frame);
  ResetBlend();
  if (!running) return;
  ++e.frame;
  ++e.timer;
  e.y -= static_cast<float>(kDyingHop - e.timer);
  e.fadeAlpha = static_cast<int16_t>(e.fadeAlpha + kDyingFadeStep);
  if (e.fadeAlpha >= kDyingFadeEnd) e.dead = 1;
}

}  // namespace

bool UpdateSpider(Enemy& e, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  switch (e.state) {
    case EnemyState::New:
      DrawCell(e, kFirstCell);
      e.anchorX = e.x;
      e.anchorY = e.y;
      e.state = kHanging;
      e.DrawStrikeMark(20, 20);
      break;
    case kHanging:
      DrawHanging(e, running);
      if (running) Hang(e, field);
      break;
    case EnemyState::Dying:
      Die(e, running);
      break;
    default:
      break;
  }
  e.DrawStrikeMark(20, 20);
  return true;
}
