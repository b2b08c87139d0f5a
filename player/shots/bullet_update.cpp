// A shot's frame: the dispatch by kind, the building blocks the kinds share
// and the common tail.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "player/shots/bullet.h"
#include "player/shots/shot_kind_routes.h"

namespace {

constexpr ExplosionType kShotWallHit = ExplosionType::SparkAlt;  // the effect of a shot that meets a wall


}  // namespace

// Each kind draws first (also under an overlay window), then advances only
// while the field runs. A kind without a behaviour of its own only keeps
// its history.
void Bullet::Update(FieldWorld* scene) {
  if (kindRun_ != nullptr) kindRun_(*this, scene);
  CommonTail();
}

void Bullet::CommonTail() {
  history.Push(x, y);

  const GameState& game = Game();
  if (game.debugMode != 0 && noCollision == 0) {
    SetAlphaBlend(168);
    KitDrawCircle(ScreenX(), ScreenY(), TruncToInt(radius), KitMakeColor(255, 96, 96), 1);
    ResetBlend();
  }
}

// ---- Building blocks ----

void Bullet::EndDrawStep() {
  ResetBlend();
  KitSetDrawBrightness(255, 255, 255);
}

void Bullet::AccelerateAndMove(bool turn) {
  speed *= speedFactor;
  if (speed < 0.5f) speed = 0.5f;
  velocityX = std::cos(angle) * speed;
  velocityY = std::sin(angle) * speed;
  if (turn) angle += turnRate;
  x += velocityX;
  y += velocityY;
}

void Bullet::KillIfPastStraightLimits() {
  // A position that is not a number has left every view.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    dead = 1;
    return;
  }
  const int sx = ScreenX();
  const int sy = ScreenY();
  if (sx > 1200 || sx < -400 || sy > 700 || sy < -100) dead = 1;
}

void Bullet::MoveStraight(FieldWorld* scene) {
  AccelerateAndMove(true);
  KillIfPastStraightLimits();
  CheckMoneyZone(scene);
}

void Bullet::MoveAlongAxis(float horizontalSpeed, float verticalSpeed) {
  if (angle == kShotDown)
    y += verticalSpeed;
  else if (angle == kShotUp)
    y -= verticalSpeed;
  else if (angle == kShotLeft)
    x -= horizontalSpeed;
  else
    x += horizontalSpeed;
}

void Bullet::EmitPellet(FieldWorld* scene, float offsetDegrees) {
  scene->SpawnBullet(BulletKind::Pellet, x, y, angle + ShotRadians(offsetDegrees), speed, side,
                     speedFactor, param, variant, turnRate);
}

void Bullet::EndShot(FieldWorld* scene) {
  KillIfOffscreen();
  if (dead != 0) return;
  if (HitBlocks(scene) != 0) {
    dead = 1;
    scene->SpawnExplosion(kShotWallHit, x, y, 0, 0, 0, 0, 0, 0);
    PlaySound(SoundEffect::WallHit1);
  }
}
