// Spear streaks: an emitter that stands still and, every second running
// frame, drops a segment jumping along an axis; each segment is smaller than
// the one before (the later ones are drawn at zero or reversed scales, as the
// kit draws them), so a streak of shrinking spear heads flies off. The trail
// shot of the wall-burst ring is a turned segment that leaves sparks.
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/player_support.h"
#include "player/shots/shot_passes.h"
#include "player/shots/spell_projectile_support.h"
#include "player/shots/shot_kind_routes.h"

using namespace spell_projectiles;

namespace {

using player_support::Effect;

constexpr int kSpearSheet = 9;   // bullet_06
constexpr int kLanceSheet = 14;  // bullet_11
constexpr int16_t kTrailRequest = 29;
constexpr int16_t kGlintRequest = 63;

void TrailEmitter(Bullet& emitter, FieldWorld* scene) {
  if (emitter.frame == 0) PlaySound(SoundEffect::Vesper1);
  ++emitter.frame;
  if (emitter.frame % 2 == 0) {
    const BulletKind segment =
        emitter.type == ToInt(BulletKind::LanceTrail) ? BulletKind::LanceSegment : BulletKind::SpearSegment;
    scene->SpawnBullet(segment, emitter.x, emitter.y, emitter.angle, 20, 0, 1.0f, 0,
                       1.2f - 0.1f * static_cast<float>(emitter.frame), 0.0f);
  }
  const int last = emitter.type == ToInt(BulletKind::SpearTrailShort) ? 12 : 15;
  if (emitter.frame > last) emitter.dead = 1;
}

// The segment's look: a fading picture at its own scale, then additive
// after-images fading faster. Below 0 the kit clamps the blend values.
void DrawSegment(const Bullet& shot, int sheetEntry, double angle, int mirror) {
  const KitHandle sheet = BulletSheet(sheetEntry);
  const int fade = shot.frame / 2;
  DrawPasses(2, 2, [&](int pass) {
    if (pass == 0)
      SetAlphaBlend(255 - fade);
    else
      SetAddBlend(64 - fade);
    DrawCell(sheet, shot.ScreenX(), shot.ScreenY(), 0, 0, 228, 90, shot.variant, angle, mirror);
  });
}

void AgeSegment(Bullet& shot) {
  shot.frame = static_cast<int16_t>(shot.frame + 5);
  if (shot.frame > 240) shot.dead = 1;
  shot.step = static_cast<int16_t>(shot.step + 50);
}

void Segment(Bullet& shot, FieldWorld* scene) {
  AgeSegment(shot);
  shot.MoveAlongAxis(35, 35);
  switch (static_cast<BulletKind>(shot.type)) {
    case BulletKind::SpearSegment:
      Request(scene, kTrailRequest, shot.x, shot.y);
      shot.KillIfOffscreen();
      // Breaks what it touches and flies on.
      if (shot.dead == 0) shot.HitBlocks(scene);
      break;
    case BulletKind::SpearSegmentPassing:
      if (DecorationsOn()) Request(scene, kTrailRequest, shot.x, shot.y);
      shot.KillIfOffscreen();
      break;
    default:  // the lance segment
      Request(scene, KitRandom(1) == 0 ? kTrailRequest : kGlintRequest, shot.x, shot.y);
      shot.KillIfOffscreen();
      if (shot.dead == 0) shot.HitBlocks(scene);
      break;
  }
}

void TrailShot(Bullet& shot, FieldWorld* scene) {
  AgeSegment(shot);
  MoveAlongAngle(shot, 30);
  Effect(scene, KitRandom(1) == 0 ? ExplosionType::NormalBlast : ExplosionType::Shard, shot.x, shot.y);
  if (shot.side == 0 || shot.frame % 2 == 0) {
    const float drift = static_cast<float>(KitRandom(3) - 2);
    Effect(scene, ExplosionType::SpearBurstSmall, shot.x, shot.y, drift, 0);
  }
  if (shot.side == 0) {
    shot.KillIfOffscreen();
  } else {
    KillOutside(shot, 1124, -100, 868, -1000);
  }
  if (shot.dead == 0) shot.HitBlocks(scene);
}

// The kind's drawing, then its step while the field runs.
void RunTrailEmitter(Bullet& shot, FieldWorld* scene) {
  if (IsFieldRunning(scene)) TrailEmitter(shot, scene);
}

void RunSegment(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  const int sheet = shot.type == ToInt(BulletKind::LanceSegment) ? kLanceSheet : kSpearSheet;
  DrawSegment(shot, sheet, 0.0, shot.AxisMirrored() ? 1 : 0);
  if (running) Segment(shot, scene);
}

void RunTrailShot(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  DrawSegment(shot, kLanceSheet, shot.angle, 0);
  if (running) TrailShot(shot, scene);
}

constexpr ShotKindEntry kSpearShotKinds[] = {
    {BulletKind::SpearTrail, &RunTrailEmitter},
    {BulletKind::SpearTrailShort, &RunTrailEmitter},
    {BulletKind::LanceTrail, &RunTrailEmitter},
    {BulletKind::SpearSegment, &RunSegment},
    {BulletKind::SpearSegmentPassing, &RunSegment},
    {BulletKind::LanceSegment, &RunSegment},
    {BulletKind::TrailShot, &RunTrailShot},
};

}  // namespace

std::span<const ShotKindEntry> SpearShotKinds() { return kSpearShotKinds; }
