// Pellets, emitters and barrages: the enemies' most common fire.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "field/entity.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_kind_routes.h"

using namespace shot_kinds;

namespace {

// The trail a pellet leaves three frames behind it: the bright dot when
// fast, the dim one when slow.
void DrawPelletTrail(const Bullet& shot) {
  const int sheet = shot.speed >= 3.0f ? 21 : 41;
  SetAlphaBlend(160);
  DrawCell(EffectSheet(sheet), ScreenXOf(shot.history.x[3], -5), ScreenYOf(shot.history.y[3], -5), 0,
           0, 10, 10);
  Bullet::EndDrawStep();
}

// The pellet's looks: 0 the plain ball, 1 to 5 the cells of the star sheet
// turned with the flight, anything else nothing (an invisible pellet still
// hits).
void DrawPelletBody(const Bullet& shot) {
  struct Cell {
    int x, y;
  };
  constexpr Cell kStarCells[5] = {{0, 0}, {15, 0}, {30, 0}, {0, 15}, {15, 15}};
  if (shot.variant == 0.0f) {
    DrawCell(BulletSheet(1), shot.ScreenX(-7), shot.ScreenY(-7), 0, 0, 15, 15);
    return;
  }
  for (int look = 1; look <= 5; ++look) {
    if (shot.variant != static_cast<float>(look)) continue;
    const Cell& cell = kStarCells[look - 1];
    DrawCellCentred(BulletSheet(8), shot.ScreenX(), shot.ScreenY(), cell.x, cell.y, 15, 15, 1.0,
                    shot.angle);
    return;
  }
}

void UpdatePellet(Bullet& shot, FieldWorld* scene) {
  if (Game().graphicsLevel < 2) DrawPelletTrail(shot);
  DrawPelletBody(shot);
  if (IsFieldRunning(scene)) shot.MoveStraight(scene);
}

void UpdateLargePellet(Bullet& shot, FieldWorld* scene) {
  if (shot.variant == 1.0f) KitSetDrawBrightness(255, 255, 0);
  DrawCellCentred(BulletSheet(2), shot.ScreenX(), shot.ScreenY(), 42, 32, 156, 156, 0.5, 0.0);
  Bullet::EndDrawStep();
  if (IsFieldRunning(scene)) shot.MoveStraight(scene);
}

// ---- Emitters: one fan on the first update, then gone ----

struct EmitterPattern {
  int16_t kind;
  bool aimed;
  std::span<const float> offsets;  // degrees, in the order the pellets are appended
};

constexpr float kSpread2[] = {30, -30};
constexpr float kSpread3[] = {22.5f, 0, -22.5f};
constexpr float kSpread4[] = {15, 30, -30, -15};
constexpr float kSpread5[] = {60, 30, 0, -30, -60};
constexpr float kSpread6[] = {75, 45, 15, -15, -45, -75};
constexpr float kSpread7[] = {60, 40, 20, 0, -20, -40, -60};
constexpr float kSpread8[] = {70, 50, 30, 10, -10, -30, -50, -70};
constexpr float kCross[] = {180, 90, 0, -90};
constexpr float kDiagonalCross[] = {225, 45, -45, -225};
// +222 where the ring's even spacing would give +202: the ring has a
// 65-degree and a 25-degree gap.
constexpr float kAimedRing8[] = {22, 337, 292, 247, 222, 157, 111, 67};
// The first pellet at +360: it flies right but its angle is 2 pi.
constexpr float kRing8[] = {360, 315, 270, 225, 180, 135, 90, 45};
constexpr float kRing12[] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
constexpr float kRing12Offset[] = {15, 45, 75, 105, 135, 165, 195, 225, 255, 285, 315, 345};

constexpr EmitterPattern kEmitters[] = {
    {15, true, kSpread2},       {10, true, kSpread3},      {16, true, kSpread4},
    {11, true, kSpread5},       {17, true, kSpread6},      {12, true, kSpread7},
    {18, true, kSpread8},       {30, true, kCross},        {31, true, kDiagonalCross},
    {33, true, kAimedRing8},    {32, false, kRing8},       {34, false, kRing12},
    {35, false, kRing12Offset},
};

// Also under an open window: an emitter fires on whatever update it first
// gets. Every pattern throws plain pellets; the emitter's param only rides
// along on them.
void UpdateEmitter(Bullet& shot, FieldWorld* scene, const EmitterPattern& pattern) {
  if (pattern.aimed) shot.angle = AngleToPlayer(shot);
  for (const float offset : pattern.offsets) shot.EmitPellet(scene, offset);
  shot.dead = 1;
}

// ---- Kind 37: five single pellets, then two pairs, one step every third
// frame; 36 running frames in all ----

void SpawnBarragePellet(Bullet& shot, FieldWorld* scene, float offsetDegrees, float speed) {
  scene->SpawnBullet(BulletKind::Pellet, shot.x, shot.y,
                     shot.angle + ShotRadians(offsetDegrees), speed, shot.side, shot.speedFactor, 0,
                     shot.variant, 0);
}

void UpdateAimedBarrage(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  // A barrage given a turn rate keeps the angle it was spawned with.
  if (shot.frame == 0 && shot.turnRate == 0.0f) shot.angle = AngleToPlayer(shot);
  shot.frame = static_cast<int16_t>(shot.frame + 1);
  if (shot.frame % 3 == 0) {
    constexpr float kSingles[5] = {0, 10, -10, 5, -5};
    const int t = shot.timer;
    const float fast = shot.speed * 1.5f;
    if (t >= 0 && t <= 4) {
      SpawnBarragePellet(shot, scene, kSingles[t], shot.speed);
    } else if (t == 7) {
      SpawnBarragePellet(shot, scene, -40, fast);
      SpawnBarragePellet(shot, scene, 40, fast);
    } else if (t == 8) {
      SpawnBarragePellet(shot, scene, -45, fast);
      SpawnBarragePellet(shot, scene, 45, fast);
    }
    shot.timer = static_cast<int16_t>(shot.timer + 1);
  }
  if (shot.timer >= 12) shot.dead = 1;
}

// ---- Kind 57: a pellet that, after `variant` frames, becomes a shot of
// kind `param` aimed at the player at speed `turnRate` ----

void UpdateDelayedShot(Bullet& shot, FieldWorld* scene) {
  SetAlphaBlend(160);
  DrawCell(EffectSheet(shot.speed < 3.0f ? 41 : 21), ScreenXOf(shot.history.x[3], -5),
           ScreenYOf(shot.history.y[3], -5), 0, 0, 10, 10);
  Bullet::EndDrawStep();
  DrawCell(BulletSheet(shot.speed < 3.0f ? 1 : 5), shot.ScreenX(-7), shot.ScreenY(-7), 0, 0, 15,
           15);
  if (!IsFieldRunning(scene)) return;

  shot.step = static_cast<int16_t>(shot.step + 1);
  shot.AccelerateAndMove(false);
  shot.KillIfPastStraightLimits();
  shot.CheckMoneyZone(scene);
  if (shot.dead != 0 || static_cast<float>(shot.step) < shot.variant) return;
  shot.dead = 1;
  scene->SpawnBullet(static_cast<BulletKind>(shot.param), shot.x, shot.y, AngleToPlayer(shot), shot.turnRate, 1, 1, 0, 0, 0);
  PlaySound(SoundEffect::WallHit1);
}

template <size_t I>
void RunEmitter(Bullet& shot, FieldWorld* scene) {
  UpdateEmitter(shot, scene, kEmitters[I]);
}

constexpr ShotKindEntry kOwnKinds[] = {
    {BulletKind::Pellet, &UpdatePellet},
    {BulletKind::LargePellet, &UpdateLargePellet},
    {BulletKind::AimedBarrage, &UpdateAimedBarrage},
    {BulletKind::HomingPellet, &UpdateDelayedShot},
};

// The own kinds, then one entry per emitter pattern.
template <size_t... I>
constexpr auto JoinPelletKinds(std::index_sequence<I...>) {
  constexpr size_t own = std::size(kOwnKinds);
  std::array<ShotKindEntry, own + sizeof...(I)> entries{};
  for (size_t i = 0; i < own; ++i) entries[i] = kOwnKinds[i];
  ((entries[own + I] = ShotKindEntry{kEmitters[I].kind, &RunEmitter<I>}), ...);
  return entries;
}

constexpr auto kPelletKinds = JoinPelletKinds(std::make_index_sequence<std::size(kEmitters)>());

}  // namespace

std::span<const ShotKindEntry> PelletShotKinds() { return kPelletKinds; }
