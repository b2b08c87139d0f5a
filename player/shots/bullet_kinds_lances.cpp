// The spell window's barrage shot, the lances (two opposing lances cancel
// each other) and the pinwheel's orbiting blades.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/player_support.h"
#include "player/shots/shot_passes.h"
#include "player/shots/spell_projectile_support.h"
#include "player/shots/shot_kind_routes.h"

using namespace spell_projectiles;

namespace {

using player_support::Effect;

constexpr int kShotSheet = 2;         // s_shot_1
constexpr int kShotGlowSheet = 3;     // s_shot_1_2
constexpr int kChargeSheet = 34;      // charge_shot_1
constexpr int kBarrageGlowSheet = 46;  // s2_ef
constexpr int kBladeSheet = 53;       // ptric_1
constexpr int16_t kBreakRequest = 0;
constexpr int16_t kTrailRequest = 29;
constexpr int16_t kLanceTipRequest = 59;
constexpr int16_t kLanceLineTipRequest = 70;
constexpr int16_t kLanceGlowRequest = 4;

// The point 15 pixels ahead of a shot moving along its axis.
void AheadOnAxis(const Bullet& shot, float* x, float* y) {
  *x = shot.x;
  *y = shot.y;
  if (shot.angle == kShotDown)
    *y += 15;
  else if (shot.angle == kShotUp)
    *y -= 15;
  else if (shot.angle == kShotLeft)
    *x -= 15;
  else
    *x += 15;
}

// ---- The barrage shot 151 ----

float Jitter() { return static_cast<float>(KitRandom(10) - 5) / 10.0f; }

void DrawBarrageShot(const Bullet& shot) {
  const bool left = shot.angle == kShotLeft;
  // The picture trails 140 pixels behind the shot.
  const int cx = shot.ScreenX(left ? 140 : -140);
  const int cy = shot.ScreenY();
  const float glowScale = 1.5f + Jitter();
  SetAddBlend(64 + KitRandom(32));
  DrawCell(EffectSheet(kBarrageGlowSheet), cx, cy, 0, 0, 256, 256, glowScale, 0.0, left ? 1 : 0);
  Bullet::EndDrawStep();
  const KitHandle charge = EffectSheet(kChargeSheet);
  for (int pass = 0; pass < 5; ++pass) {
    if (pass > 0) SetAddBlend(255);
    const int row = 140 * KitRandom(2);
    const float scale = 2.5f + Jitter();
    DrawCell(charge, cx, cy, 0, row, 200, 140, scale, 0.0);
    if (pass == 4) {
      for (const int sheet : {kShotSheet, kShotGlowSheet})
        DrawCell(BulletSheet(sheet), shot.ScreenX(), shot.ScreenY(), 42, 32, 156, 156, scale / 2.0f, 0.0);
    }
    Bullet::EndDrawStep();
  }
}

void BarrageShot(Bullet& shot, FieldWorld* scene) {
  shot.MoveAlongAxis(15, 25);
  if (DecorationsOn()) Request(scene, kTrailRequest, shot.x, shot.y);
  KillOutside(shot, 1100, -300, 700, -100);
  // It breaks its way through and never stops.
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) Request(scene, kBreakRequest, shot.x, shot.y);
}

// ---- Lances 152 and 201 ----

// A lance's frame of flight: the tip of its kind ahead on its axis, its
// glow, then its move.
void FlyLance(Bullet& lance, FieldWorld* scene, int16_t tipRequest) {
  float ax = 0, ay = 0;
  AheadOnAxis(lance, &ax, &ay);
  Request(scene, tipRequest, ax, ay);
  Request(scene, kLanceGlowRequest, lance.x, lance.y);
  lance.MoveAlongAxis(30, 30);
}

void LanceShot(Bullet& lance, FieldWorld* scene) {
  FlyLance(lance, scene, kLanceTipRequest);
  lance.KillIfOffscreen();
}

void LanceLineShot(Bullet& lance, FieldWorld* scene) {
  FlyLance(lance, scene, kLanceLineTipRequest);
  // Removes every shot of another side in its circle; meeting a lance ends
  // it as well.
  if (scene->KillBulletsInCircle(lance.x, lance.y, lance.radius, lance.side) != 0) {
    lance.dead = 1;
    Effect(scene, ExplosionType::Destroy, lance.x, lance.y);
    Effect(scene, ExplosionType::Hit2, lance.x, lance.y);
  }
  KillOutside(lance, 1900, -1000, 700, -100);
}

// ---- Orbiting blades 136 and 137 ----
// The centre is kept in the speed factor and variant, the radius in the
// speed, the angle in degrees, the turning direction in param.

void DrawBlade(const Bullet& blade) {
  const KitHandle sheet = EffectSheet(kBladeSheet);
  const double turn = ShotRadians(blade.angle);
  DrawPasses(3, 2, [&](int pass) {
    if (pass > 0) SetAddBlend(128);
    DrawCell(sheet, blade.ScreenX(), blade.ScreenY(), 0, 0, 256, 192, 1.0, turn);
  });
}

void Blade(Bullet& blade, FieldWorld* scene) {
  if (DecorationsOn() && blade.step % 6 == 0) Request(scene, kTrailRequest, blade.x, blade.y);
  const float a = ShotRadians(blade.angle);
  blade.x = blade.speedFactor + blade.speed * std::cos(a);
  blade.y = blade.variant + blade.speed * std::sin(a);
  if (blade.param == 0) {
    blade.angle += blade.turnRate / 10.0f;
    if (blade.angle >= 360.0f) blade.angle = 0.0f;
  } else {
    // Started at 0 this one runs below 0 for good; cos and sin take any angle.
    blade.angle -= blade.turnRate / 10.0f;
    if (blade.angle == 0.0f) blade.angle = 360.0f;
  }
  blade.step = static_cast<int16_t>(blade.step + 2);
  if (blade.step > 359) blade.step = 0;
  ++blade.frame;
  if (blade.frame >= 201) {
    blade.dead = 1;
    Request(scene, kBreakRequest, blade.x, blade.y);
    Request(scene, kBreakRequest, blade.x, blade.y);
  }
}

// Each kind's drawing, then its step while the field runs.
void RunBarrageShot(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  if (shot.frame == 0) PlaySound(SoundEffect::RubelleShoot);
  ++shot.frame;  // in every update, paused too
  DrawBarrageShot(shot);
  if (running) BarrageShot(shot, scene);
}

void RunLanceShot(Bullet& lance, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  ++lance.frame;  // in every update, paused too
  if (running) LanceShot(lance, scene);
}

void RunLanceLineShot(Bullet& lance, FieldWorld* scene) {
  if (IsFieldRunning(scene)) LanceLineShot(lance, scene);
}

void RunBlade(Bullet& blade, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  DrawBlade(blade);
  if (running) Blade(blade, scene);
}

void RunHiddenBlade(Bullet& blade, FieldWorld* scene) {
  if (IsFieldRunning(scene)) Blade(blade, scene);
}

constexpr ShotKindEntry kLanceShotKinds[] = {
    {BulletKind::BarrageShot, &RunBarrageShot},
    {BulletKind::LanceShot, &RunLanceShot},
    {BulletKind::LanceLineShot, &RunLanceLineShot},
    {BulletKind::PinwheelBlade, &RunBlade},
    {BulletKind::PinwheelBladeHidden, &RunHiddenBlade},
};

}  // namespace

std::span<const ShotKindEntry> LanceShotKinds() { return kLanceShotKinds; }
