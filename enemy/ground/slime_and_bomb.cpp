// The slime (7), which walks the platforms, and the walking bomb (8), which
// circles and bursts into two bomb shots when it dies.
#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/ground/ground_behaviours.h"
#include "enemy/ground/ground_walk.h"
#include "field/field_world.h"
#include "player/shots/bullet_kind.h"

#include <cmath>

namespace {

// ---- Slime ----

constexpr int kSlimeCell = 100;
constexpr int kSlimeDrawX = -30;
constexpr int kSlimeDrawY = -55;
constexpr int kSlimeWalkCycle = 24;
constexpr int kSlimePause = 50;       // frames stopped after breaking a block, less one
constexpr int16_t kSlimeFadeStep = 8;
constexpr float kSlimeFallLimit = 10.0f;
constexpr float kGravity = 0.4f;

namespace SlimeState {
constexpr uint8_t Walk = 0;
constexpr uint8_t Pause = 1;
}  // namespace SlimeState

// A level with no sheet of its own, such as 1, falls back to slot 53.
int SlimeSheetSlot(uint8_t level) {
  if (level == 2) return 63;
  if (level == 3) return 64;
  return 53;
}

// The walk's and the pause's cells by frame in sixes: 0, 1, 2, 1.
constexpr int kWalkCells[] = {0, 1, 2, 1};

// Each cell lasts six frames and the result is held at last, so a count that outruns its strip
// stays on the final cell: frame 30 gives 5, which a last of 4 turns into 4. A last of 3 also
// keeps the index inside the four-entry cell tables.
int SixFrameCell(int frame, int last) {
  const int cell = frame / 6;
  return cell < last ? cell : last;
}

void DrawSlime(Enemy& e) {
  const KitHandle sheet = EnemySprite(SlimeSheetSlot(e.level));
  const auto draw = [&](int column, int row) {
    DrawEnemyCell(e, sheet, column, row, kSlimeCell, kSlimeCell, kSlimeDrawX, kSlimeDrawY);
  };
  switch (e.state) {
    case EnemyState::New:
      draw(SixFrameCell(e.frame, 4), 0);
      break;
    case SlimeState::Walk:
      draw(kWalkCells[SixFrameCell(e.frame, 3)], 1);
      break;
    case SlimeState::Pause:
      // The walk cells keep playing, so the paused slime steps on the spot.
      draw(kWalkCells[SixFrameCell(e.frame, 3)], 1);
      break;
    case EnemyState::Dying:
      // While dying, timer holds the fade: at 240, the highest value that does not yet end the
      // slime, the alpha is 15.
      SetAlphaBlend(255 - e.timer);
      draw(SixFrameCell(e.frame, 2), 2);
      ResetBlend();
      break;
    default:
      break;
  }
}

void StepWalkCycle(Enemy& e) {
  if (++e.frame >= kSlimeWalkCycle) e.frame = 0;
}

// The probe picks one of three outcomes: in the air the slime falls, on a block that broke it
// pauses, and on ground that held it steps along. Only the last of these clears fallSpeed.
void WalkSlime(Enemy& e, FieldWorld& field) {
  GroundProbe probe = ProbeGround(e, field);
  if (e.level >= 2) probe.ledge = false;  // the stronger slimes walk off edges
  if (!probe.landed) {
    // The move comes before the acceleration, so a fall from rest starts with a frame of no
    // movement. The limit is tested before adding, so the speed can end slightly above 10.
    e.y += e.fallSpeed;
    if (e.fallSpeed < kSlimeFallLimit) e.fallSpeed += kGravity;
  }
  if (probe.landed && probe.broke) {
    e.state = SlimeState::Pause;
    e.timer = 0;
  }
  if (probe.landed && !probe.broke) {
    e.fallSpeed = 0.0f;
    StepAlongGround(e, probe);
  }
}

// ---- Walking bomb ----

constexpr int kBombCell = 80;
constexpr int kBombDrawX = -40;
constexpr int kBombDrawY = -40;
constexpr int kBombAppearFrames = 50;
constexpr int kBombBlastFrame = 30;
constexpr int kBombLastFrame = 36;
constexpr int kBombCircleCells[] = {0, 1, 0, 2};

namespace BombState {
constexpr uint8_t Circle = 0;
}  // namespace BombState

void DrawBomb(Enemy& e) {
  const KitHandle sheet = EnemySprite(34);
  const auto draw = [&](int column, int row) {
    DrawEnemyCellUnmirrored(e, sheet, column, row, kBombCell, kBombCell, kBombDrawX, kBombDrawY);
  };
  switch (e.state) {
    case EnemyState::New:
      // Frames 0..29 give columns 0..5 of row 0, and 30..49 give columns 0..3 of row 1. The update
      // resets frame at 50, which keeps the column from going further.
      if (e.frame < 30) draw(e.frame / 5, 0);
      else draw((e.frame - 30) / 5, 1);
      break;
    case BombState::Circle:
      draw(kBombCircleCells[SixFrameCell(e.frame, 3)], 2);
      break;
    case EnemyState::Dying:
      draw(SixFrameCell(e.frame, 5), 3);
      break;
    default:
      break;
  }
}

// About a 38-px circle at 2/3 px a frame, one degree a frame: facing 0
// clockwise on screen, any other facing anticlockwise.
void CircleStep(Enemy& e) {
  // The angle is the direction of travel, not the place on the circle. A full turn is 360 steps of
  // 2/3 px, a path of 240 px, hence a radius of about 38.
  const float a = Radians(static_cast<float>(e.wobblePhase));
  e.velocityX = 2.0f * std::cos(a);
  e.velocityY = 2.0f * std::sin(a);
  if (e.facing == 0) {
    if (++e.wobblePhase == 360) e.wobblePhase = 0;
  } else {
    // Counting down wraps from 0 to 360, so the phase runs 1..360 this way and 0..359 the other
    // way; both cover the same angles.
    if (--e.wobblePhase <= 0) e.wobblePhase += 360;
  }
  e.x += e.velocityX / 3.0f;
  e.y += e.velocityY / 3.0f;
}

// One bomb that hurts the player and one that hurts the other enemies.
void Blast(Enemy& e, FieldWorld& field) {
  for (uint8_t side : {uint8_t{1}, uint8_t{0}})
    field.SpawnBullet(BulletKind::Bomb, e.x, e.y, 0.0f, 0.0f, side, 1.0f, 0, 0.0f, 0.0f);
}

}  // namespace

bool UpdateSlime(Enemy& e, FieldWorld& field) {
  // Drawn ahead of the field check, so the slime stays on screen while the field is stopped.
  DrawSlime(e);
  if (!IsFieldRunning(field)) return true;
  switch (e.state) {
    case EnemyState::New:
      if (++e.frame > 30) {
        e.state = SlimeState::Walk;
        e.frame = 0;
      }
      break;
    case SlimeState::Walk:
      StepWalkCycle(e);
      WalkSlime(e, field);
      break;
    case SlimeState::Pause:
      StepWalkCycle(e);
      if (++e.timer > kSlimePause) {
        e.state = SlimeState::Walk;
        e.timer = 0;
      }
      break;
    case EnemyState::Dying:
      ++e.frame;
      e.timer = static_cast<int16_t>(e.timer + kSlimeFadeStep);
      // Counted from 0, the 31st step reaches 248 and ends the slime.
      if (e.timer > 240) e.dead = 1;
      break;
    default:
      break;
  }
  return true;
}

bool UpdateWalkingBomb(Enemy& e, FieldWorld& field) {
  DrawBomb(e);
  if (!IsFieldRunning(field)) return true;
  switch (e.state) {
    case EnemyState::New:
      if (++e.frame >= kBombAppearFrames) {
        e.frame = 0;
        e.state = BombState::Circle;
      }
      break;
    case BombState::Circle:
      if (++e.frame >= 24) e.frame = 0;
      CircleStep(e);
      break;
    case EnemyState::Dying:
      ++e.frame;
      // The equality gives a single blast, since frame rises by one a call; seven calls later it
      // is 37 and the bomb is removed.
      if (e.frame == kBombBlastFrame) Blast(e, field);
      if (e.frame > kBombLastFrame) e.dead = 1;
      break;
    default:
      break;
  }
  return true;
}
