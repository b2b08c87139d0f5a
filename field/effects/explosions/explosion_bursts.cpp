// The bursts and sparks: explosion cells, plasma flecks, spear bursts and
// flares, the big destroy explosion, rising flecks and rings, the appear
// glow, pack bursts, charge glows, sparks, hit flashes, drifting blasts and
// pops.
#include <algorithm>
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_system.h"

namespace {

using namespace explosion_grids;

// Steps before it draws, so the first running call already shows frame 1. Two frames share a cell,
// and the limit of 15 is needed for the last draw: frame 32 would give cell 16.
void Blast(Explosion& e, bool running) {
  if (running) {
    AddTo(e.frame, 1);
    e.x += e.vx;
    e.y += e.vy;
  }
  SetAddBlend(255);
  DrawEffectCell(kBlast, CellOf(kBlast, std::min(e.frame / 2, 15)), EffectScreenX(e) - 32.0f,
                 EffectScreenY(e) - 32.0f, false);
  ResetBlend();
  if (running && e.frame > 31) e.dead = 1;
}

void Plasma(Explosion& e, bool running) {
  if (running) {
    // The vertical direction is chosen once and kept in phase, so a fleck drifts steadily up or
    // down while moving 5 px left per step.
    if (e.TakeFirstStep()) e.phase = static_cast<int16_t>(KitRandom(1));
    e.x -= 5.0f;
    e.y += e.phase == 0 ? -1.0f : 1.0f;
    AddTo(e.frame, 20);
  }
  const CellGrid& grid = e.type == ToInt(ExplosionType::Plasma) ? kPlasma : kPlasma2;
  const float left = EffectScreenX(e) - 10.0f;
  const float top = EffectScreenY(e) - 10.0f;
  // Frame serves as the fade here. It rises by 20 and ends the effect at 240 after 12 steps, so
  // the blend parameter goes no lower than 255 - 240 = 15.
  SetAlphaBlend(255 - e.frame);
  DrawEffectCell(grid, CellOf(grid, 0), left, top, true);
  SetAddBlend(255 - e.frame);
  DrawEffectCell(grid, CellOf(grid, 0), left, top, true);
  ResetBlend();
  if (running && e.frame >= 240) e.dead = 1;
}

void SpearGlow(Explosion& e, bool running) {
  SetAddBlend(255);
  for (int i = 0; i < 3; ++i)
    DrawEffectCell(kSpearShot, CellOf(kSpearShot, 0), EffectScreenX(e) - 78.0f, EffectScreenY(e) - 52.0f, false);
  SetAlphaBlend(255);
  if (!running) return;
  // Frame is only a lifetime here, as the draws above keep full strength: 8 steps of 30 reach 240
  // and the glow vanishes at once.
  AddTo(e.frame, 30);
  if (e.frame >= 240) e.dead = 1;
}

// Types 4 and 8: a spear burst drifting at half or full step.
void SpearBurst(Explosion& e, bool running) {
  const bool slow = e.type == ToInt(ExplosionType::SpearBurst);
  if (running) {
    // The random direction has to be set before the first Drift call, which comes right after it.
    if (e.TakeFirstStep()) e.spin = KitRandom(360);
    e.Drift(slow);
    // The slow type fades in 24 steps. The other needs 35, as 34 * 7 = 238 is still below 240.
    AddTo(e.frame, slow ? 10 : 7);
  }
  SetAddBlend(255 - e.frame);
  for (int i = 0; i < (slow ? 2 : 1); ++i)
    DrawEffectCell(kSpearBurst, CellOf(kSpearBurst, 0), EffectScreenX(e) - 16.0f, EffectScreenY(e) - 16.0f, true);
  ResetBlend();
  if (running && e.frame >= 240) e.dead = 1;
}

void SpearBurstLarge(Explosion& e, bool running) {
  // Each cell stays for three steps: phases 0 to 20 show cells 0 to 6, and the step to 21 ends the
  // effect before an eighth cell is asked for.
  const CellRect cell = CellOf(kSpearBurstLarge, e.phase / 3);
  const float left = EffectScreenX(e) - 45.0f;
  const float top = EffectScreenY(e) - 45.0f;
  DrawEffectCell(kSpearBurstLarge, cell, left, top, true);
  SetAddBlend(255);
  DrawEffectCell(kSpearBurstLarge, cell, left, top, true);
  DrawEffectCell(kSpearBurstLarge, cell, left, top, true);
  ResetBlend();
  if (!running) return;
  AddTo(e.phase, 1);
  if (e.phase > 20) e.dead = 1;
}

// Types 9 and 57: the destroy explosion, at scale 3 and brighter for 57.
// From phase 128 the first draw's parameter is below 0 and draws nothing.
void Destroy(Explosion& e, bool running) {
  const bool large = e.type == ToInt(ExplosionType::Destroy2);
  // Set on every call, so a scale given elsewhere has no effect on the large type.
  if (large) e.scale = 3.0f;
  const double scale = large ? e.scale : 1.0;
  // The lifetime is 48 steps (240 / 5), so frame runs from 0 to 47 and the cells from 0 to 23.
  // Changing the phase step also changes how many cells are shown.
  const CellRect cell = CellOf(kDestroy, e.frame / 2);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAddBlend(128 - e.phase);
  DrawEffectCellCentred(kDestroy, cell, sx, sy, scale);
  ResetBlend();
  if (large) {
    // These two copies keep a constant 64, so the large type stays visible to its end, after the
    // fading draw has dropped out at phase 130 (128 - 130 = -2).
    SetAddBlend(64);
    DrawEffectCellCentred(kDestroy, cell, sx, sy, scale);
    DrawEffectCellCentred(kDestroy, cell, sx, sy, scale);
  }
  SetAlphaBlend(255);
  if (!running) return;
  AddTo(e.frame, 1);
  AddTo(e.phase, 5);
  if (e.phase >= 240) e.dead = 1;
}

// Rises 1 px per step and fades by 5, so it ends after 48 steps and 48 px.
void PlasmaRise(Explosion& e, bool running) {
  SetAlphaBlend(255 - e.frame);
  DrawEffectCell(kPlasmaFleck, CellOf(kPlasmaFleck, 0), static_cast<float>(EffectViewX(e)),
                 static_cast<float>(EffectViewY(e)), true);
  ResetBlend();
  if (!running) return;
  e.y -= 1.0f;
  AddTo(e.frame, 5);
  if (e.frame >= 240) e.dead = 1;
}

void PlasmaFleck(Explosion& e, bool running) {
  const bool blue = e.param == 1;
  if (blue) TintEffect(128, 128, 255);
  SetAlphaBlend(255 - e.frame);
  DrawEffectCell(kPlasmaFleck, CellOf(kPlasmaFleck, 0), static_cast<float>(EffectViewX(e)),
                 static_cast<float>(EffectViewY(e)), true);
  ResetBlend();
  // The tint is undone before the running test, so a call that only draws does not leave it set
  // for the next effect.
  if (blue) ResetEffectTint();
  if (!running) return;
  e.y -= 1.0f;
  AddTo(e.frame, 4);
  if (e.frame >= 240) e.dead = 1;
}

// The same scheme as PlasmaFleck with the spear cell and additive blending; 80 steps of 1.5 px
// lift it by 120 px.
void SpearSpark(Explosion& e, bool running) {
  const bool blue = e.param == 1;
  if (blue) TintEffect(128, 128, 255);
  SetAddBlend(255 - e.frame);
  DrawEffectCell(kSpearBurst, CellOf(kSpearBurst, 0), EffectViewX(e) - 16.0f, EffectViewY(e) - 16.0f, true);
  ResetBlend();
  if (blue) ResetEffectTint();
  if (!running) return;
  e.y -= 1.5f;
  AddTo(e.frame, 3);
  if (e.frame >= 240) e.dead = 1;
}

void RingRise(Explosion& e, bool running) {
  const int column = e.param == 1 ? 1 : 0;
  // The row is drawn anew on each call, with row 0 favoured, so the ring flickers between its two
  // looks even while not running. The column stays fixed by param.
  const int row = KitRandom(100) < 60 ? 0 : 1;
  SetAddBlend(255 - e.frame);
  DrawEffectCell(kRingRise, CellAt(kRingRise, column, row), EffectViewX(e) - 16.0f, EffectViewY(e) - 16.0f, true);
  ResetBlend();
  if (!running) return;
  e.y -= 1.2f;
  AddTo(e.frame, 3);
  if (e.frame >= 240) e.dead = 1;
}

// Types 21 and 200 (the latter made by events, running on every call).
void EnemyAppear(Explosion& e, bool running) {
  const float left = EffectScreenX(e) - 45.0f;
  const float top = EffectScreenY(e) - 45.0f;
  SetAlphaBlend(255 - e.frame);
  DrawEffectCell(kAppearGlow, CellOf(kAppearGlow, 0), left, top, true);
  // The same cell is laid over the plain one additively at the same strength, which brightens the
  // glow while both fade together.
  SetAddBlend(255 - e.frame);
  DrawEffectCell(kAppearGlow, CellOf(kAppearGlow, 0), left, top, true);
  ResetBlend();
  if (!running) return;
  // Spin must be chosen before Wobble is called for the first time. Since drawing comes first, the
  // first call shows the glow exactly where it was spawned.
  if (e.TakeFirstStep()) e.spin = KitRandom(360);
  e.Wobble(4);
  AddTo(e.frame, 7);
  if (e.frame >= 240) e.dead = 1;
}

// The integer draw is used as radians as it stands.
float RandomSine() { return std::sin(static_cast<float>(KitRandom(360))); }

void SpearFlare(Explosion& e, bool running) {
  TintEffect(255, 255, 128);
  SetAddBlend(255 - e.frame);
  DrawEffectCell(kSpearBurst, CellOf(kSpearBurst, 0), EffectScreenX(e) - 16.0f, EffectScreenY(e) - 16.0f, true);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  if (e.TakeFirstStep()) {
    // The two axes get separate random sines, so each lies between -2 and 2 and the flares differ
    // in speed as well as direction. Any velocity given at the spawn is replaced.
    e.vx = 2.0f * RandomSine();
    e.vy = 2.0f * RandomSine();
  }
  e.x += e.vx;
  e.y += e.vy;
  AddTo(e.frame, 7);
  if (e.frame >= 240) e.dead = 1;
}

// Flies off at the speed of its variant (2 when 0); param is the fade step,
// so param 0 never ends.
void PackBurst(Explosion& e, bool running) {
  // Param2 selects the cell: 1 and 2 have grids of their own, any other value falls back to the
  // spear burst, the only one that is tinted.
  const CellGrid* grid = &kSpearBurst;
  if (e.param2 == 1) grid = &kPackBurstA;
  if (e.param2 == 2) grid = &kPackBurstB;
  const bool tinted = grid == &kSpearBurst;
  if (tinted) TintEffect(255, 255, 128);
  SetAddBlend(255 - e.frame);
  DrawEffectCell(*grid, CellOf(*grid, 0), EffectScreenX(e) - 16.0f, EffectScreenY(e) - 16.0f, true);
  ResetBlend();
  if (tinted) ResetEffectTint();
  if (!running) return;
  if (e.TakeFirstStep()) {
    // A variant of 0, the default of a spawn, would make both velocities 0 and leave the burst
    // standing, so it is turned into 2 first.
    if (e.variant == 0) e.variant = 2;
    const float speed = static_cast<float>(e.variant);
    e.vx = RandomSine() * speed;
    e.vy = RandomSine() * speed;
  }
  e.x += e.vx;
  e.y += e.vy;
  // The caller sets the lifetime through this step: param 10 gives 24 steps, param 20 gives 12.
  AddTo(e.frame, e.param);
  if (e.frame >= 240) e.dead = 1;
}

// Ten draws of one cell: the first plain, the others additive.
void DrawTenTimes(const CellGrid& grid, const CellRect& cell, float left, float top, int add) {
  // This draw sets no blend of its own and relies on the mode the caller left. A tint set by the
  // caller covers all ten draws, so it must be reset only after the return.
  DrawEffectCell(grid, cell, left, top, true);
  SetAddBlend(add);
  for (int i = 0; i < 9; ++i) DrawEffectCell(grid, cell, left, top, true);
  ResetBlend();
}

// Four frames share a cell: frames 0 to 30 show cells 0 to 7, and the step to 31 ends it.
void Charge(Explosion& e, bool running) {
  DrawTenTimes(kCharge, CellOf(kCharge, e.frame / 4), EffectScreenX(e) - 93.0f, EffectScreenY(e) - 93.0f, 32);
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 30) e.dead = 1;
}

// Types 25 (red), 26 (small) and 27.
void Spark(Explosion& e, bool running) {
  // SparkLarge is the type that takes the small grid. The half size has to change with the grid,
  // or the spark would sit off its centre.
  const bool small = e.type == ToInt(ExplosionType::SparkLarge);
  const bool red = e.type == ToInt(ExplosionType::Spark);
  const CellGrid& grid = small ? kSparkSmall : kSpark;
  const float half = small ? 22.0f : 45.0f;
  if (red) TintEffect(255, 64, 64);
  DrawTenTimes(grid, CellOf(grid, e.frame / 2), EffectScreenX(e) - half, EffectScreenY(e) - half, 32);
  if (red) ResetEffectTint();
  if (!running) return;
  // Frames 0 to 10 are drawn, two to a cell, so cells 0 to 5 are used and the spark lasts 11
  // steps.
  AddTo(e.frame, 1);
  if (e.frame > 10) e.dead = 1;
}

void BulletErase(Explosion& e, bool running) {
  // Phases 0 to 21 show cells 0 to 10, two steps each; the end test at 22 keeps the index from
  // reaching 11.
  const CellRect cell = CellOf(kHit, e.phase / 2);
  const float left = EffectScreenX(e) - 45.0f;
  const float top = EffectScreenY(e) - 45.0f;
  DrawEffectCell(kHit, cell, left, top, true);
  SetAlphaBlend(128);
  DrawEffectCell(kHit, cell, left, top, true);
  SetAlphaBlend(255);
  if (!running) return;
  AddTo(e.phase, 1);
  if (e.phase >= 22) e.dead = 1;
}

// Types 29 and 30; 30 also shows a fainter copy where it was three calls
// ago.
void NormalBlast(Explosion& e, bool running) {
  // The move comes before the draw, and the direction is set before the first Drift.
  if (running) {
    if (e.TakeFirstStep()) e.spin = KitRandom(360);
    e.Drift(true);
  }
  if (e.type == ToInt(ExplosionType::NormalBlast)) {
    SetAddBlend(255 - e.frame);
    DrawEffectCell(kNormalBlast, CellOf(kNormalBlast, 0), EffectScreenX(e) - 16.0f, EffectScreenY(e) - 16.0f, true);
  } else {
    const GameState& game = Game();
    SetAddBlend(255 - e.frame);
    DrawEffectCell(kNormalBlast2, CellOf(kNormalBlast2, 0), EffectScreenX(e) - 8.0f, EffectScreenY(e) - 8.0f, true);
    // The copy fades at half the rate of the blast: at frame 200 the blast is down to 55 while the
    // copy still has 155.
    SetAddBlend(255 - e.frame / 2);
    // The trail holds field positions, so the camera is applied by hand, subtracted in x but added
    // in y.
    DrawEffectCell(kNormalBlast2, CellOf(kNormalBlast2, 0), e.trail.x[2] - game.cameraX - 8.0f,
                   e.trail.y[2] + game.cameraY - 8.0f, true);
  }
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 10);
  if (e.frame >= 240) e.dead = 1;
}

// Drawn where it was before this call's move.
void Pop(Explosion& e, bool running) {
  // The corner is stored before the move below, and the draws use the stored values.
  const float left = EffectScreenX(e) - 16.0f;
  const float top = EffectScreenY(e) - 16.0f;
  if (running) {
    e.x += e.vx;
    e.y += e.vy;
  }
  SetAlphaBlend(255 - e.frame);
  DrawEffectCell(kPop, CellOf(kPop, 0), left, top, true);
  SetAddBlend(255 - e.frame);
  DrawEffectCell(kPop, CellOf(kPop, 0), left, top, true);
  ResetBlend();
  if (!running) return;
  // Param is the fade step, as in PackBurst, so it must be above 0 for the pop to reach 240 and
  // end.
  AddTo(e.frame, e.param);
  if (e.frame >= 240) e.dead = 1;
}

// Some functions stand here for several types and tell them apart by the effect's type, so another
// type routed to one of them takes whichever branch its comparisons leave.
constexpr EffectCaseEntry kBurstCases[] = {
    {ExplosionType::Blast, &RoutedCase<Blast>},
    {ExplosionType::Plasma, &RoutedCase<Plasma>},
    {ExplosionType::Plasma2, &RoutedCase<Plasma>},
    {ExplosionType::SpearGlow, &RoutedCase<SpearGlow>},
    {ExplosionType::SpearBurst, &RoutedCase<SpearBurst>},
    {ExplosionType::SpearBurstSmall, &RoutedCase<SpearBurst>},
    {ExplosionType::SpearBurstLarge, &RoutedCase<SpearBurstLarge>},
    {ExplosionType::Destroy, &RoutedCase<Destroy>},
    {ExplosionType::Destroy2, &RoutedCase<Destroy>},
    {ExplosionType::PlasmaRise, &RoutedCase<PlasmaRise>},
    {ExplosionType::PlasmaFleck, &RoutedCase<PlasmaFleck>},
    {ExplosionType::SpearSpark, &RoutedCase<SpearSpark>},
    {ExplosionType::RingRise, &RoutedCase<RingRise>},
    {ExplosionType::EnemyAppear, &RoutedCase<EnemyAppear>},
    {ExplosionType::SpawnMarker, &RoutedCase<EnemyAppear>},
    {ExplosionType::SpearFlare, &RoutedCase<SpearFlare>},
    {ExplosionType::PackBurst, &RoutedCase<PackBurst>},
    {ExplosionType::Charge, &RoutedCase<Charge>},
    {ExplosionType::Spark, &RoutedCase<Spark>},
    {ExplosionType::SparkLarge, &RoutedCase<Spark>},
    {ExplosionType::SparkAlt, &RoutedCase<Spark>},
    {ExplosionType::BulletErase, &RoutedCase<BulletErase>},
    {ExplosionType::NormalBlast, &RoutedCase<NormalBlast>},
    {ExplosionType::NormalBlast2, &RoutedCase<NormalBlast>},
    {ExplosionType::Pop, &RoutedCase<Pop>},
};

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const EffectCaseEntry> BurstCases() { return kBurstCases; }
