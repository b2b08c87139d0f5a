// The player's special attacks. Each kind draws first (also under an
// overlay window) and then, while the field runs, advances; lifetimes are
// counted in running frames.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_traits.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_passes.h"
#include "player/shots/shot_kind_routes.h"

namespace {

// Runs the special attacks listed in the table at the bottom. The seed, the sphere and the thrown
// blade draw themselves; the pillar shows through the explosions it spawns, and the waves and
// blasts draw nothing here. Attacks act on the scene by sweeping bullets, breaking blocks or
// damaging enemies, and end by setting dead. The dark seed leads into the dark sphere, which it
// spawns where it stopped. The pillar and the sphere take their strength from
// ClampedUpgradeLevelB, which must stay within 0 to 2 because it indexes three-entry tables.
constexpr int kDarkSeedSheet = 88;
constexpr int kDarkSphereSheet = 86;
constexpr int kBladeSheet = 114;


// The integers follow the position directly and the velocity is fixed at zero. The Explode used by
// the player shots takes a velocity in that place, so calls cannot be copied between the two files
// unchanged.
void Explode(FieldWorld* scene, ExplosionType type, float x, float y, int32_t param = 0,
             int32_t variant = 0, int32_t param2 = 0, int32_t param3 = 0) {
  scene->SpawnExplosion(type, x, y, 0.0f, 0.0f, param, variant, param2, param3);
}

// The player's axis convention: only the exact constant means left.
float AxisStep(const Bullet& b, float amount) { return b.AxisMirrored() ? -amount : amount; }

// Additive 64 or alpha 128, one coin toss per pass.
void DarkPassBlend() {
  if (KitRandom(1) == 0)
    SetAddBlend(64);
  else
    SetAlphaBlend(128);
}

void SweepWave(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  // Sweeps before it moves, so the eleven sweeps lie at offsets 0, 5 and so on up to 50 from the
  // start.
  scene->SweepBullets(b.x, b.y, b.radius, b.side);
  b.x += AxisStep(b, 5.0f);
  if (++b.frame >= 11) b.dead = 1;
}

// Blocks are broken and sounded in every contact frame; the wave flies on.
void SlashWave(Bullet& b, FieldWorld* scene, float step) {
  if (!IsFieldRunning(scene)) return;
  b.x += AxisStep(b, step);
  ++b.frame;
  if (b.HitBlocks(scene) != 0) PlaySound(SoundEffect::WallHit1);
  if (b.frame > 10) b.dead = 1;
}

// Alive only for the one hit test before its first update.
void BlastArea(Bullet& b, FieldWorld* scene) {
  if (IsFieldRunning(scene)) b.dead = 1;
}

void ShockWave(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  if (b.frame == 0) PlaySound(SoundEffect::KatanaSwing1);
  if (b.HitBlocks(scene) != 0) PlaySound(SoundEffect::WallHit1);
  // Lives for two running updates and tests blocks in both, but swings its sound only in the
  // first.
  if (++b.frame > 1) b.dead = 1;
}

void SpellPillar(Bullet& b, FieldWorld* scene) {
  // Sits ahead of the field check, so the sound plays at once even when the field is held.
  // Starting at 1 keeps it from repeating and lets the first running update match the first flash.
  if (b.frame == 0) {
    PlaySound(SoundEffect::SpellGeard1);
    b.frame = 1;
  }
  if (!IsFieldRunning(scene)) return;
  const int level = ClampedUpgradeLevelB();
  // 120, 180 or 240 running updates. Since frame starts at 1 and the end test is strict, the
  // pillar lasts exactly this many.
  const int lifetime = 120 + 60 * level;
  // Overlapping sweeps stacked from 40 units below the origin to 90 above it; level 2 adds one at
  // 130.
  for (const float dy : {40.0f, -5.0f, -50.0f, -90.0f}) scene->SweepBullets(b.x, b.y + dy, b.radius, b.side);
  if (level == 2) scene->SweepBullets(b.x, b.y - 130.0f, b.radius, b.side);

  // Flashes climbing the pillar; the fourth, at level 2 only, puts its
  // glyph at the third one's height.
  struct Flash {
    int16_t frame;
    float height, glyphHeight;
  };
  static constexpr Flash kFlashes[] = {{1, 0, 0}, {3, 45, 45}, {5, 90, 90}, {7, 130, 90}};
  for (const Flash& f : kFlashes) {
    if (b.frame != f.frame || (f.frame == 7 && level != 2)) continue;
    for (int i = 0; i < 2; ++i) {
      // Scatters the flashes by up to 5 units sideways and 10 units up or down.
      const float fx = b.x - 5.0f + static_cast<float>(KitRandom(10));
      const float fy = b.y - 10.0f + static_cast<float>(KitRandom(20)) - f.height;
      Explode(scene, ExplosionType::KatanaFlash, fx, fy, lifetime);
    }
    Explode(scene, ExplosionType::SpellStart, b.x, b.y - f.glyphHeight, 3, b.angle != 0.0f ? 1 : 0);
  }
  if (++b.frame > lifetime) b.dead = 1;
}

void DarkSeed(Bullet& b, FieldWorld* scene) {
  const KitHandle sheet = Game().effectSheets[kDarkSeedSheet];
  DrawPasses(5, 5, [&](int) {
    DarkPassBlend();
    const int sx = 64 * KitRandom(3);
    const int sy = 64 * KitRandom(3);
    const double scale = (7 + KitRandom(6)) / 10.0;
    KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), sx, sy, 64, 64, scale, 0.0, sheet, 1, 0);
  });
  if (!IsFieldRunning(scene)) return;
  // Moves on steps 0 to 25, 26 times its speed in all, then stands still for ten updates. The wave
  // at step 25 therefore appears one move before it stops, and the sphere follows on the 36th
  // update.
  if (b.step < 26) b.x += AxisStep(b, b.speed);
  ++b.step;
  if (b.step == 25) Explode(scene, ExplosionType::PowerWave, b.x, b.y, 5);
  if (b.step > 35) {
    scene->SpawnBullet(BulletKind::DarkSphere, b.x, b.y, 0.0f, 0.0f, 0, 1.0f, 0, 0.0f, 0.0f);
    b.dead = 1;
  }
}

// The level is read anew each frame, so an upgrade during the sphere's life
// changes its size, reach, damage and end at once.
void DarkSphere(Bullet& b, FieldWorld* scene) {
  const int level = ClampedUpgradeLevelB();
  // Rolled once per update, so all five passes show the same cell and differ only in blend. The
  // seed rolls cell and scale for each pass.
  const int column = KitRandom(7);
  const int row = KitRandom(1);
  double scale = 0.0;
  switch (level) {
    case 0: scale = (7 + KitRandom(6)) / 10.0; break;
    case 1: scale = (10 + KitRandom(18)) / 10.0; break;
    // The scale spans 0.7 to 1.3 at level 0, 1.0 to 2.8 at level 1 and 1.5 to 4.5 at level 2.
    default: scale = (15 + KitRandom(30)) / 10.0; break;
  }
  const KitHandle sheet = Game().effectSheets[kDarkSphereSheet];
  DrawPasses(5, 5, [&](int) {
    DarkPassBlend();
    KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 128 * column, 128 * row, 128, 128, scale, 0.0, sheet,
                            1, 0);
  });
  if (!IsFieldRunning(scene)) return;
  // frame only times the sounds and effects and wraps, so the sounds return every 96 updates, at
  // steps 1, 97, 193 and so on. step never wraps because it measures the lifetime.
  if (++b.frame == 96) b.frame = 0;
  ++b.step;
  if (b.frame == 1) {
    PlaySound(SoundEffect::BSquare1);
    PlaySound(SoundEffect::BSquare2);
  }
  if (b.frame % 2 == 0) {
    float reach = 130.0f + 50.0f * static_cast<float>(level);
    int32_t far = 0;
    // One roll in nine puts the effect on a wider ring: 250, 300 or 350 units by level instead of
    // 130, 180 or 230. The far flag tells the effect which ring it is on.
    if (KitRandom(8) == 0) {
      reach = 50.0f * static_cast<float>(level + 5);
      far = 1;
    }
    const float a = ShotRadians(static_cast<float>(KitRandom(359)));
    const float ex = b.x + reach * std::sin(a);
    const float ey = b.y + reach * std::cos(a);
    Explode(scene, ExplosionType::DarkSpell, ex, ey, KitRandom(2), far, TruncToInt(b.x), TruncToInt(b.y));
  }
  // A pulse every 30 updates deals 20, 40 or 60 by level. At a constant level the sphere gives 6,
  // 8 or 12 pulses, the last on its final full step, because the lifetime is tested after the
  // pulse.
  if (b.step % 30 == 0) {
    static constexpr int kReach[] = {50, 150, 250};
    const int16_t damage = static_cast<int16_t>(20 * (level + 1));
    for (Enemy* enemy : scene->enemies) {
      if (PointDistance(b.x, b.y, enemy->x, enemy->y) >= kReach[level]) continue;
      if (EnemyTraitsOf(enemy->type).sphereImmune) continue;
      // Enemies that are dead or out of hit points can still be in the list and must not be hit
      // again.
      if (enemy->dead != 0 || enemy->hp <= 0) continue;
      enemy->TakeDamage(damage);
    }
  }
  static constexpr int kLifetime[] = {180, 240, 360};
  if (b.step > kLifetime[level]) {
    Explode(scene, ExplosionType::SparkShower, b.x, b.y, level + 3);
    b.dead = 1;
  }
}

// Its angle is measured from straight down toward the right.
void ThrownBlade(Bullet& b, FieldWorld* scene) {
  // The angle grows from down toward the right, counterclockwise on screen, while the kit turns
  // images clockwise, hence the minus.
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 0, 0, 64, 64, 1.0, -b.angle, Game().effectSheets[kBladeSheet],
                          1, 0);
  if (!IsFieldRunning(scene)) return;
  // The degree wraps into the tables: stage data may throw it at any angle.
  shot_kinds::MoveByTables(b);
  // A toggle that requests the trail effect on every second running update, starting with the
  // second.
  b.frame = b.frame == 1 ? 0 : 1;
  if (b.frame == 0) scene->SpawnEffect(30, b.x, b.y, 0.0f, 0.0f, 0, 0);
  b.KillIfOffscreen();
  if (b.HitBlocks(scene) != 0) b.dead = 1;
}

// Over their eleven running updates the two waves cover 154 and 110 units.
void SlashWaveFast(Bullet& b, FieldWorld* scene) { SlashWave(b, scene, 14.0f); }
void SlashWaveSlow(Bullet& b, FieldWorld* scene) { SlashWave(b, scene, 10.0f); }

constexpr ShotKindEntry kSpecialAttackKinds[] = {
    {BulletKind::SweepWave, &SweepWave},
    {BulletKind::DarkSeed, &DarkSeed},
    {BulletKind::DarkSphere, &DarkSphere},
    {BulletKind::SlashWave, &SlashWaveFast},
    {BulletKind::SlashWaveLarge, &SlashWaveSlow},
    {BulletKind::PlayerBlast, &BlastArea},
    {BulletKind::LargeBlast, &BlastArea},
    {BulletKind::ShockWave, &ShockWave},
    {BulletKind::SpellPillar, &SpellPillar},
    {BulletKind::ThrownBlade, &ThrownBlade},
};

}  // namespace

std::span<const ShotKindEntry> SpecialAttackKinds() { return kSpecialAttackKinds; }
