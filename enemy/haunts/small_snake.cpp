// The small snake (79), called by the snake boss: it hovers on the spot,
// always facing the player, and fires one aimed shot per cycle by p0.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

// Draws one small snake and steps its behaviour, a frame at a time. Each call draws first, the
// pose choosing the hovering or the dying picture, and then, only while the field runs, turns the
// snake to the player and steps its state. The draw functions advance the frame counter and the
// dying step reads it, so drawing has to come before the step. The shot clock and the fade count
// are kept in the enemy's slots between calls.
constexpr int kSheet = 128;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int16_t kDyingPose = 30;

namespace SnakeState {
constexpr uint8_t Hover = 2;
}  // namespace SnakeState

struct Cell {
  int x, y;
};

void DrawHovering(Enemy& e, bool running) {
  constexpr Cell kCells[] = {{0, 0}, {120, 0}, {240, 0}, {120, 0}};
  // Six frames a cell: frame 13 gives index 2, the cell at x 240.
  const Cell c = kCells[(e.frame / 6) % 4];
  KitDrawImageRectRotated(EnemyScreenX(e.x), EnemyScreenY(e.y), c.x, c.y, kCellWidth, kCellHeight, 1.0, 0.0,
                          EnemySprite(kSheet), 1, e.facing != 0);
  if (running && ++e.frame >= 24) e.frame = 0;
}

void DrawDying(Enemy& e, bool running) {
  SmallSnakeSlots slots(e);
  Cell c{360, 0};
  if (e.frame < 30) c = {0, 108};
  else if (e.frame < 37) c = {120, 108};
  else if (e.frame < 44) c = {240, 108};
  else if (e.frame < 51) c = {360, 108};
  const bool fading = e.frame >= 51;
  // The fade count is still 0 in frames 51 to 58, so the blend starts at 255; the last value drawn
  // is 255 - 10 * 25 = 5.
  if (fading) SetAlphaBlend(255 - 10 * slots.dyingFade);
  // Always mirrored.
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(e.x), -60)),
                      static_cast<float>(SaturatingSum(EnemyScreenY(e.y), -68)), EnemySprite(kSheet), c.x, c.y, kCellWidth,
                      kCellHeight, 1, 1, 1);
  if (fading) ResetBlend();
  if (running) ++e.frame;
}

struct ShotRow {
  int16_t at;      // the shot clock count of the shot
  BulletKind kind;
  float speed, factor, variant;
  int16_t cycle;   // the shot clock starts over above this
};

// Indexed by p0. In the first row the clock fires at 60 and goes back to 0 on count 121, so shots
// come 121 running frames apart. Keep `at` no higher than `cycle`, so that the clock reaches it
// before starting over.
constexpr ShotRow kShots[] = {
    {60, BulletKind::Pellet, 4.0f, 1.01f, 1.0f, 120},
    {80, BulletKind::PoisonShot, 3.0f, 1.0f, 1.0f, 140},
    {90, BulletKind::AimedSpread3, 3.0f, 1.01f, 0.0f, 150},
};

void Appear(Enemy& e, FieldWorld& field) {
  SmallSnakeSlots slots(e);
  for (int i = 0; i < 5; ++i) {
    field.SpawnExplosion(ExplosionType::EnemyAppear, e.x, e.y, static_cast<float>(KitRandom(3) - 2), 0.0f, 0, 0,
                         0, 0);
    field.SpawnExplosion(ExplosionType::SpearFlare, e.x, e.y, static_cast<float>(KitRandom(3) - 2), 0.0f, 0, 0,
                         0, 0);
  }
  slots.shotClock = 0;
  e.SetPose(0, true);
  e.state = SnakeState::Hover;
}

void Hover(Enemy& e, FieldWorld& field) {
  SmallSnakeSlots slots(e);
  e.Wobble();
  ++slots.shotClock;
  const uint8_t pattern = e.spawnParams[0];
  if (pattern >= std::size(kShots)) return;  // p0 3 and up fire nothing
  const ShotRow& row = kShots[pattern];
  if (slots.shotClock == row.at)
    field.SpawnBullet(row.kind, e.x, e.y, AngleToPlayer(e), row.speed, 1, row.factor, 0, row.variant, 0.0f);
  if (slots.shotClock > row.cycle) slots.shotClock = 0;
}

void Die(Enemy& e) {
  SmallSnakeSlots slots(e);
  // The killing hit restarted the frame; the hovering picture's wrap
  // brings it back to 0, 24 frames later.
  if (e.frame == 0) {
    PlaySound(SoundEffect::EnBreak2);
    slots.dyingFade = 0;
    // DrawDying adds one to the frame before the next dying step, so this start is not repeated.
    e.SetPose(kDyingPose, true);
  }
  // From frame 59 on the body sinks one pixel and fades one step a frame; the 26th step, at frame
  // 84, marks it dead.
  if (e.frame > 58) {
    e.y += 1.0f;
    ++slots.dyingFade;
  }
  if (slots.dyingFade > 25) e.dead = 1;
}

}  // namespace

bool UpdateSmallSnake(Enemy& e, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  if (e.pose == kDyingPose) DrawDying(e, running);
  else DrawHovering(e, running);
  if (!running) return false;
  e.FacePlayer(field, 0.0f);
  switch (e.state) {
    case EnemyState::New:
      Appear(e, field);
      e.DrawStrikeMark(20, 20);
      break;
    case SnakeState::Hover:
      Hover(e, field);
      e.DrawStrikeMark(20, 20);
      break;
    case EnemyState::Dying:
      Die(e);
      break;
    default:
      break;
  }
  return true;
}
