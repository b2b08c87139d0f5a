// Star and pellet patterns of the bosses' bullet curtains.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "field/entity.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_passes.h"
#include "player/shots/shot_kind_routes.h"

using namespace shot_kinds;

namespace {

constexpr ExplosionType kWallHitEffect = ExplosionType::SparkAlt;

int16_t AddTo(int16_t value, int step) { return static_cast<int16_t>(value + step); }

// A counter stepped and wrapped to 0 once past its last value.
int16_t StepWrapped(int16_t value, int step, int last) {
  const int next = value + step;
  return static_cast<int16_t>(next > last ? 0 : next);
}

float Cos(float degrees) { return std::cos(ShotRadians(degrees)); }
float Sin(float degrees) { return std::sin(ShotRadians(degrees)); }

struct Cell {
  int x, y;
};
// The five star looks of the star sheet.
constexpr Cell kStars[5] = {{0, 0}, {15, 0}, {30, 0}, {0, 15}, {15, 15}};

void DrawStar(const Bullet& shot, int look) {
  DrawCellCentred(BulletSheet(8), shot.ScreenX(), shot.ScreenY(), kStars[look].x, kStars[look].y, 15, 15,
                  1.0, shot.angle);
}

void MoveAlongAngle(Bullet& shot, float speed) {
  shot.x += std::cos(shot.angle) * speed;
  shot.y += std::sin(shot.angle) * speed;
}

// ---- Kind 203: the star wheel's slow drifting star ----

void UpdateDriftingStar(Bullet& shot, FieldWorld* scene) {
  switch (TruncToInt(shot.variant)) {
    case 10: DrawStar(shot, 0); break;
    case 15: DrawStar(shot, 1); break;
    case 25: DrawStar(shot, 2); break;
    case 20: DrawStar(shot, 3); break;
    case 30: DrawStar(shot, 4); break;
    default: break;  // invisible, and it still hits
  }
  if (!IsFieldRunning(scene)) return;
  shot.angle += 0.003f;
  // A speed of 0 from stage data makes this step infinite: the star then
  // dies as off screen instead of carrying a position that is no number,
  // and the coin test is skipped for it.
  shot.x += 7.0f * std::cos(shot.angle) / (3.0f * shot.speed);
  shot.y += 7.0f * std::sin(shot.angle) / (3.0f * shot.speed);
  shot.KillIfOffscreen();
  if (std::isfinite(shot.x) && std::isfinite(shot.y)) shot.CheckMoneyZone(scene);
}

// ---- Kind 204: a twinkling star that splits toward the player ----

constexpr float kSplit1[] = {22.5f, 0, -22.5f};
constexpr float kSplit2[] = {15, 30, -15};  // no -30
constexpr float kSplit3[] = {60, 40, 20, 0, -20, -40, -60};
constexpr float kSplit4[] = {70, 50, 30, 10, -10, -30, -50, -70};

std::span<const float> SplitOffsets(float variant) {
  if (variant == 1.0f) return kSplit1;
  if (variant == 2.0f) return kSplit2;
  if (variant == 3.0f) return kSplit3;
  if (variant == 4.0f) return kSplit4;
  return {};
}

void UpdateSplittingStar(Bullet& shot, FieldWorld* scene) {
  const int r = KitRandom(15);
  DrawStar(shot, r <= 2 ? 0 : r <= 5 ? 1 : r <= 8 ? 2 : r <= 11 ? 3 : 4);
  if (!IsFieldRunning(scene)) return;
  MoveAlongAngle(shot, shot.speed);
  shot.KillIfOffscreen();
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame == 100 && shot.variant != 0.0f) {
    shot.angle = AngleToPlayer(shot);
    // Children have variant 0, so they never split again.
    for (const float offset : SplitOffsets(shot.variant))
      scene->SpawnBullet(BulletKind::SplittingStar, shot.x, shot.y, shot.angle + ShotRadians(offset), 3,
                         shot.side, shot.speedFactor, 0, 0, 0);
    shot.dead = 1;
  }
  shot.CheckMoneyZone(scene);
}

// ---- Kind 220: two spirals turning against each other ----

void UpdateTwinSpiral(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  for (const int increment : {8, 6}) {
    shot.step = StepWrapped(shot.step, increment, 359);
    const float a = ShotRadians(static_cast<float>(shot.step));
    if (shot.counterA % 2 != 0) continue;
    SpawnShotAt(scene, BulletKind::Pellet, shot.x, shot.y, 1, a, 1);
    // 360 minus the radians, not 2 pi minus them: the second spiral runs
    // about 106.5 degrees apart from the mirror of the first.
    SpawnShotAt(scene, BulletKind::Pellet, shot.x, shot.y, 1, 360.0f - a, 1);
  }
  shot.counterA = StepWrapped(shot.counterA, 1, 359);
  if (shot.frame > 70) shot.dead = 1;
}

// ---- Kind 221: the golden orb that slows to a crawl ----

void UpdateGoldenOrb(Bullet& shot, FieldWorld* scene) {
  KitSetDrawBrightness(255, 255, 0);
  DrawCell(BulletSheet(2), shot.ScreenX(-77), shot.ScreenY(-77), 42, 32, 156, 156);
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;
  shot.speed *= shot.speedFactor;
  if (shot.speed < 0.5f) shot.speed = 0.5f;
  MoveAlongAngle(shot, shot.speed);
  shot.KillIfPastStraightLimits();
}

// ---- Kind 222: the great pinwheel ----

// A blade orbiting (centreX, centreY) at `radius`, its angle in degrees.
void SpawnBlade(FieldWorld* scene, BulletKind kind, float x, float y, float angleDegrees, float radius,
                float centreX, float centreY, int param, float turnRate) {
  scene->SpawnBullet(kind, x, y, angleDegrees, radius, 1, centreX, static_cast<uint8_t>(param), centreY,
                     turnRate);
}

bool IsPinwheelKind(int16_t kind) { return kind >= 222 && kind <= 225; }

void SetOutPinwheel(Bullet& shot, FieldWorld* scene) {
  if (shot.turnRate == 0.0f) {
    // Clears an earlier pinwheel's blades; this one still sets out its own.
    for (Bullet* other : scene->bullets) {
      if (!IsPinwheelKind(other->type)) continue;
      other->dead = 1;
      RequestEffect(scene, 25, other->x, other->y);
    }
  }
  const float cx = shot.x + 20.0f;
  const float cy = shot.y + 20.0f;
  for (int i = 1; i <= 8; ++i) {
    const BulletKind kind = i <= 5 ? BulletKind::OrbitBlade : BulletKind::OrbitBladeHidden;
    const float radius = 30.0f * static_cast<float>(i);
    for (const float a : {0.0f, 90.0f, 180.0f, 270.0f})
      SpawnBlade(scene, kind, shot.x + radius * Cos(a), shot.y + radius * Sin(a), a, radius, cx, cy, shot.facing,
                 shot.turnRate);
  }
  for (const float b : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SpawnBlade(scene, BulletKind::OrbitBladeTilted, shot.x + 300.0f * Cos(b), shot.y + 300.0f * Sin(b), b + 30,
               240, cx, cy, 0, shot.turnRate);
    // The arm's other blades all start from the point at 10 degrees; their
    // first step puts them on their own radius and angle.
    for (int k = 0; k < 6; ++k)
      SpawnBlade(scene, BulletKind::OrbitBladeHidden, shot.x + 300.0f * Cos(10), shot.y + 300.0f * Sin(10),
                 b + 20.0f + 5.0f * static_cast<float>(k), 210.0f + 15.0f * static_cast<float>(k), cx, cy, 0,
                 shot.turnRate);
  }
  if (shot.turnRate == 0.0f) RequestEffect(scene, 57, shot.x, shot.y);
}

void UpdateGreatPinwheel(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  if (shot.frame == 80) SetOutPinwheel(shot, scene);
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame > 120) {
    shot.noCollision = shot.frame % 2 != 0 ? 1 : 0;
    shot.dead = 1;
  }
}

// ---- Kinds 223 to 225 and the orbit of 229: centre in (speedFactor,
// variant), radius in speed, angle in degrees, direction in param ----

void StepOrbit(Bullet& shot) {
  shot.x = shot.speedFactor + shot.speed * Cos(shot.angle);
  shot.y = shot.variant + shot.speed * Sin(shot.angle);
  if (shot.param == 0) {
    shot.angle += 1.0f;
    if (shot.angle >= 360.0f) shot.angle = 0.0f;
  } else {
    shot.angle -= 1.0f;
    if (shot.angle == 0.0f) shot.angle = 360.0f;
  }
  shot.step = StepWrapped(shot.step, 2, 359);
}

void UpdateOrbitBlade(Bullet& shot, FieldWorld* scene) {
  // A blade at turn rate 1.0 is a harmless ghost of the pattern.
  const bool ghost = shot.turnRate == 1.0f;
  if (ghost) shot.noCollision = 1;
  if (shot.type != 225) {
    const float turn = shot.type == 224 ? shot.angle + 60.0f : shot.angle;
    DrawPasses(3, 2, [&](int pass) {
      if (pass > 0) {
        if (ghost)
          SetAlphaBlend(8);
        else
          SetAddBlend(128);
      }
      DrawCellCentred(EffectSheet(53), shot.ScreenX(), shot.ScreenY(), 0, 0, 256, 192, 1.0, ShotRadians(turn));
    });
  }
  if (!IsFieldRunning(scene)) return;
  if (Game().graphicsLevel < 2 && shot.turnRate == 0.0f && shot.step % 6 == 0)
    RequestEffect(scene, 29, shot.x, shot.y);
  StepOrbit(shot);
  shot.frame = AddTo(shot.frame, 1);
  const bool ends = (shot.turnRate == 0.0f && shot.frame >= 6001) || (shot.turnRate == 0.1f && shot.frame >= 301);
  if (ends) {
    shot.dead = 1;
    RequestEffect(scene, 0, shot.x, shot.y);
    RequestEffect(scene, 0, shot.x, shot.y);
  }
}

// ---- Kind 226: a star that brakes, reverses and swirls ----

void UpdateSwirlStar(Bullet& shot, FieldWorld* scene) {
  if (shot.variant == 0.0f) {
    DrawCell(BulletSheet(5), shot.ScreenX(-7), shot.ScreenY(-7), 0, 0, 15, 15);
  } else {
    for (int look = 1; look <= 5; ++look)
      if (shot.variant == static_cast<float>(look)) DrawStar(shot, look - 1);
  }
  if (!IsFieldRunning(scene)) return;
  shot.speed *= shot.speedFactor;
  if (shot.speed > 0.0f)
    shot.speed -= 0.1f;
  else if (shot.speed > -4.0f)
    shot.speed -= 0.03f;
  if (shot.turnRate == 0.0f)
    shot.angle += 0.01f;
  else if (shot.turnRate == 1.0f)
    shot.angle -= 0.01f;
  MoveAlongAngle(shot, shot.speed);
  shot.KillIfPastStraightLimits();
  shot.CheckMoneyZone(scene);
}

// ---- Kinds 227 and 228: five shots at frames 15 to 75 ----

void UpdateStream(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame % 15 == 0) {
    if (shot.type == 227)
      SpawnShotAt(scene, BulletKind::Pellet, shot.x, shot.y, 1, shot.angle, 2);
    else
      scene->SpawnBullet(BulletKind::LargePellet, shot.x, shot.y, shot.angle, shot.speed, 1,
                         shot.speedFactor, shot.param, shot.variant, shot.turnRate);
  }
  if (shot.frame > 80) shot.dead = 1;
}

// ---- Kind 229: an orbiting emitter of waiting pellets ----

void UpdateOrbitEmitter(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  // The cycle is turn rate + 1 frames: the frame wraps here, so the orbit
  // step below does not count it again.
  shot.frame = AddTo(shot.frame, 1);
  if (static_cast<float>(shot.frame) > shot.turnRate) shot.frame = 0;
  if (static_cast<float>(shot.frame) < shot.turnRate / 2.0f && shot.frame % 5 == 0) {
    const float toCentre = std::atan2(shot.variant - shot.y, shot.speedFactor - shot.x);
    scene->SpawnBullet(BulletKind::WaitingPellet, shot.x, shot.y, toCentre, 3, 1, 1.01f, shot.param, 0,
                       100);
    Explode(scene, kWallHitEffect, shot.x, shot.y);
    PlaySound(SoundEffect::WallHit1);
  }
  StepOrbit(shot);
  shot.timer = AddTo(shot.timer, 1);
  if (shot.timer > 200) shot.dead = 1;
}

// ---- Kind 230: a pellet that waits `turnRate` frames, then wanders ----

void UpdateWaitingPellet(Bullet& shot, FieldWorld* scene) {
  if (shot.frame == 0) shot.step = static_cast<int16_t>(TruncToInt(ShotDegrees(shot.angle)));
  DrawCell(BulletSheet(1), shot.ScreenX(-7), shot.ScreenY(-7), 0, 0, 15, 15);
  if (!IsFieldRunning(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  if (static_cast<float>(shot.frame) > shot.turnRate) {
    switch (shot.param) {
      case 0:
        MoveAlongAngle(shot, 1.0f);
        shot.angle += 0.001f;
        break;
      case 1:
        MoveAlongAngle(shot, 1.5f);
        shot.step = StepWrapped(shot.step, 2, 359);
        shot.angle = ShotRadians(static_cast<float>(shot.step));
        break;
      case 2:
        MoveAlongAngle(shot, 1.5f);
        shot.angle += 0.002f;
        break;
      case 3: {
        if (shot.frame % 2 == 0) shot.step = StepWrapped(shot.step, 1, 1439);
        const float t = ShotRadians(static_cast<float>(shot.step));
        const float before = shot.angle;
        shot.angle = t;
        shot.x += std::cos(5.0f * t);
        shot.y += std::sin(6.0f * t);
        shot.x += 0.5f * shot.speed * std::cos(before);
        shot.y += 0.5f * shot.speed * std::sin(before);
        break;
      }
      default: break;
    }
  }
  shot.KillIfPastStraightLimits();
  shot.CheckMoneyZone(scene);
}

constexpr ShotKindEntry kPatternShotKinds[] = {
    {BulletKind::DriftingStar, &UpdateDriftingStar},
    {BulletKind::SplittingStar, &UpdateSplittingStar},
    {BulletKind::TwinSpiral, &UpdateTwinSpiral},
    {BulletKind::GoldenOrb, &UpdateGoldenOrb},
    {BulletKind::GreatPinwheel, &UpdateGreatPinwheel},
    {BulletKind::OrbitBlade, &UpdateOrbitBlade},
    {BulletKind::OrbitBladeTilted, &UpdateOrbitBlade},
    {BulletKind::OrbitBladeHidden, &UpdateOrbitBlade},
    {BulletKind::SwirlStar, &UpdateSwirlStar},
    {BulletKind::PelletStream, &UpdateStream},
    {BulletKind::PulseStream, &UpdateStream},
    {BulletKind::OrbitEmitter, &UpdateOrbitEmitter},
    {BulletKind::WaitingPellet, &UpdateWaitingPellet},
};

}  // namespace

std::span<const ShotKindEntry> PatternShotKinds() { return kPatternShotKinds; }
