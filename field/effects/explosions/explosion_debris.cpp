// The debris and slashes: block, tile, rock and target pieces that jump,
// fall and fade (some bouncing once on a solid block), the sword slashes and
// their sliding strips, the spear rain and the katana crosses.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "field/blocks/index/block_index.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace {

using namespace explosion_grids;
using ET = ExplosionType;

bool Is(const Explosion& e, ExplosionType type) { return e.type == ToInt(type); }

// ---- Debris ----

// The piece's cell; none for a param or variant the sheet has no piece for.
const CellGrid* DebrisCell(const Explosion& e, CellRect* cell) {
  const int t = e.type;
  const int p = e.param;
  if (t >= ToInt(ET::BlockShardA) && t <= ToInt(ET::BlockChunkC)) {
    if (p < 0 || p > 3) return nullptr;
    const bool tall = t <= ToInt(ET::BlockShardC);
    const CellGrid& grid = tall ? kBlockShard : kBlockChunk;
    const int piece = t - (tall ? ToInt(ET::BlockShardA) : ToInt(ET::BlockChunkA));
    *cell = CellAt(grid, 2 * piece + (p & 1), p >> 1);
    return &grid;
  }
  if (t == ToInt(ET::RockShard)) {
    const int index = p == 1 ? 0 : p == 2 ? 1 : p == 3 ? 2 : 3;
    *cell = CellOf(kRock, index);
    return &kRock;
  }
  if (t == ToInt(ET::TileShard)) {
    if (e.variant != 0 && e.variant != 1) return nullptr;
    const CellGrid& grid = e.variant == 0 ? kTileShard : kTileShardB;
    *cell = p < 4 ? CellAt(grid, p, 0) : CellAt(grid, p - 4, 1);
    return &grid;
  }
  // The frog splash: its piece was drawn on its first call.
  if (e.count < 0 || e.count > 3) return nullptr;
  *cell = CellOf(kFrogSplash, e.count);
  return &kFrogSplash;
}

// The first bounce: a solid block the piece's hit rectangle meets
// sends it up again; after that it falls through everything.
void Bounce(Explosion& e, FieldWorld& field) {
  if (e.landed != 0) return;
  if (!field.blockIndex.TouchesSolid(e.GetHitRect())) return;
  e.landed = 1;
  e.rise = static_cast<float>(KitRandom(2) + 1);
  e.fall = 0.0f;
}

// Types 10 to 15, 17, 37 and 143.
void Debris(Explosion& e, bool running, FieldWorld* field) {
  const bool rock = Is(e, ET::RockShard);
  const bool tile = Is(e, ET::TileShard);
  const bool frog = Is(e, ET::FrogSplash);
  if (frog && e.TakeFirstDraw()) e.count = static_cast<int16_t>(KitRandom(3));
  if (running && e.phase == 0) {
    e.phase = 1;
    e.frame = 0;
    if (rock) {
      e.rise = static_cast<float>(KitRandom(4) + 3);
      e.count = static_cast<int16_t>(KitRandom(2));
    } else {
      e.rise = static_cast<float>(KitRandom(4) + 2);
      e.SetHitRect(0, 0, 30, 50);
    }
  }
  CellRect cell{};
  if (const CellGrid* grid = DebrisCell(e, &cell)) {
    const float left = tile ? static_cast<float>(EffectScreenX(e)) : static_cast<float>(EffectViewX(e));
    const float top = tile ? static_cast<float>(EffectScreenY(e)) : static_cast<float>(EffectViewY(e));
    SetAlphaBlend(255 - e.frame);
    DrawEffectCell(*grid, cell, left, top, true);
    if (rock) {
      SetAddBlend(255 - e.frame);
      DrawEffectCell(*grid, cell, left, top, true);
    }
    if (frog) {
      SetAlphaBlend(255);
    } else {
      ResetBlend();
    }
  }
  if (!running) return;
  e.fall += 0.25f;
  if (rock) {
    const float divisor = e.count == 1 ? 2.0f : e.count == 2 ? 3.0f : 1.0f;
    e.y = e.y - e.rise + e.fall / divisor;
  } else {
    e.y += e.fall - e.rise;
  }
  e.x += e.vx;
  AddTo(e.frame, rock ? 5 : tile ? 8 : 4);
  if (!rock && !tile && field != nullptr) Bounce(e, *field);
  if (e.frame >= (tile ? 255 : 240)) e.dead = 1;
}

// The target broken into four quarters flying apart diagonally.
void TargetOrb(Explosion& e, bool running) {
  if (e.TakeFirstDraw()) e.scale = 1.0f;
  const int p = e.param;
  if (p >= 0 && p <= 3) {
    const CellRect cell = CellOf(kTargetQuarter, p);
    const int sx = EffectScreenX(e);
    const int sy = EffectScreenY(e);
    const double angle = EffectRadians(360 - e.spin);
    SetAlphaBlend(255 - e.frame);
    DrawEffectCellCentred(kTargetQuarter, cell, sx, sy, e.scale, angle);
    SetAddBlend(255 - e.frame);
    DrawEffectCellCentred(kTargetQuarter, cell, sx, sy, e.scale, angle);
    DrawEffectCellCentred(kTargetQuarter, cell, sx, sy, e.scale, angle);
    ResetBlend();
  }
  if (!running) return;
  if (p >= 0 && p <= 3) {
    e.x += (p & 1) != 0 ? 2.5f : -2.5f;
    e.y += (p & 2) != 0 ? 2.5f : -2.5f;
  }
  e.scale += 0.1f;
  AddTo(e.frame, 10);
  if (e.frame > 240) e.dead = 1;
}

// ---- Spear rain and katana crosses ----

// Sheds sliding spears on both sides while it counts: nine of variant 0,
// fourteen of variant 1.
void SpearRain(Explosion& e, bool running, FieldWorld* field) {
  if (!running || field == nullptr) return;
  AddTo(e.frame, 1);
  const int step = e.param == 0 ? 1 : -1;
  AddTo(e.phase, step);
  AddTo(e.count, 3 * step);
  if (e.frame < 10)
    field->SpawnExplosion(ET::SpearDrop, e.x + e.phase, e.y, 0.0f, 0.0f, e.param, 0, 0, 0);
  if (e.frame < 15)
    field->SpawnExplosion(ET::SpearDrop, e.x + e.count, e.y, 0.0f, 0.0f, e.param, 1, 0, 0);
  if (e.frame > 15) e.dead = 1;
}

void SpearDrop(Explosion& e, bool running) {
  int row = 2;
  if (e.variant != 1) row = KitRandom(10) < 5 ? 1 : 0;
  const bool mirror = e.param != 0;
  SetAddBlend(255 - e.phase);
  DrawEffectCellCentred(kSpearDrop, CellOf(kSpearDrop, row), EffectScreenX(e), EffectScreenY(e), 1.0, 0.0, mirror);
  ResetBlend();
  if (!running) return;
  AddTo(e.phase, 40);
  const float step = e.variant == 1 ? 3.0f : 1.0f;
  e.x += mirror ? -step : step;
  if (e.phase > 255) e.dead = 1;
}

// Five crosses on alternate frames, facing the way the player faces.
void KatanaCrossEmitter(Explosion& e, bool running, FieldWorld* field) {
  if (!running || field == nullptr) return;
  const Player* player = field->GetPlayer();
  AddTo(e.frame, 1);
  if (e.frame % 2 == 1 && e.frame <= 9 && player != nullptr)
    field->SpawnExplosion(ET::KatanaCross, e.x, e.y, 0.0f, 0.0f, player->facing, (e.frame - 1) / 2, 0, 0);
  if (e.frame > 10) e.dead = 1;
}

void KatanaCross(Explosion& e, bool running) {
  if (e.variant >= 0 && e.variant < kKatanaCross.cells) {
    const CellRect cell = CellOf(kKatanaCross, e.variant);
    const int cx = EffectScreenX(e, e.variant == 4 ? 30 : 20);
    const int cy = EffectScreenY(e);
    SetAddBlend(255 - e.phase);
    for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kKatanaCross, cell, cx, cy, 1.0, 0.0, e.param != 0);
    ResetBlend();
  }
  if (!running) return;
  AddTo(e.phase, 40);
  if (e.phase > 255) e.dead = 1;
}

// ---- Slashes ----

// The main sword slash: eighteen cells, the last shown twice.
void Slash(Explosion& e, bool running) {
  const CellRect cell = CellOf(kSlash, e.frame <= 16 ? e.frame : 17);
  SetAddBlend(255);
  DrawEffectCellCentred(kSlash, cell, EffectScreenX(e, 20), EffectScreenY(e), 1.0, 0.0, e.param != 0);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 18) e.dead = 1;
}

// Counts a frame; the strip moves one row down whenever the frame becomes
// even.
void StepStrip(Explosion& e) {
  AddTo(e.frame, 1);
  if (e.frame % 2 == 0) AddTo(e.phase, 1);
}

// Types 122, 128, 129 and 178: a strip of the strip sheet, its row walking
// down with the phase and its column flickering with the frame.
void SlashStrip(Explosion& e, bool running) {
  const bool angled = Is(e, ET::SlashSpin);
  // The angled strip starts on the second row.
  if (angled && e.TakeFirstDraw()) e.phase = 1;
  double scale = 1.0;
  double angle = 0.0;
  bool mirror = false;
  if (Is(e, ET::Slash2)) {
    mirror = e.param != 0;
  } else if (Is(e, ET::Slash2b)) {
    scale = 2.0;
    angle = -1.570796;
  } else if (Is(e, ET::Slash2c)) {
    angle = -1.570796;
  } else {
    scale = 2.0;
    angle = e.vx;
  }
  SetAddBlend(255);
  DrawEffectCellCentred(kSlashStrip, CellAt(kSlashStrip, e.frame % 2, e.phase), EffectScreenX(e), EffectScreenY(e),
                        scale, angle, mirror);
  ResetBlend();
  if (!running) return;
  if (Is(e, ET::Slash2)) {
    e.x += e.param == 0 ? 7.0f : -7.0f;
  } else if (Is(e, ET::Slash2b)) {
    e.y -= 10.0f;
  } else if (Is(e, ET::Slash2c)) {
    e.y -= 5.0f;
  } else {
    e.targetX = std::cos(e.vx) * 10.0f;
    e.targetY = std::sin(e.vx) * 10.0f;
    e.x += e.targetX;
    e.y += e.targetY;
  }
  StepStrip(e);
  if (e.frame > 20) e.dead = 1;
}

void SlashThin(Explosion& e, bool running) {
  SetAddBlend(255);
  DrawEffectCellCentred(kSlashThin, CellAt(kSlashThin, 0, e.phase), EffectScreenX(e), EffectScreenY(e), 1.0, 0.0,
                        e.param != 0);
  ResetBlend();
  if (!running) return;
  e.x += e.param == 0 ? 7.0f : -7.0f;
  StepStrip(e);
  if (e.frame > 10) e.dead = 1;
}

void SlashRing(Explosion& e, bool running) {
  const CellRect cell = CellOf(kSlashRing, e.frame < 6 ? e.frame / 2 : 3);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAddBlend(255);
  for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kSlashRing, cell, sx, sy, 1.5, 0.0, e.param != 0);
  ResetBlend();
  if (!running) return;
  StepStrip(e);
  if (e.frame > 8) e.dead = 1;
}

// Lives param frames, shedding a pack burst every fourth.
void KatanaFlash(Explosion& e, bool running, FieldWorld* field) {
  const CellRect cell = CellAt(kKatanaFlash, KitRandom(1), 0);
  SetAddBlend(255);
  DrawEffectCell(kKatanaFlash, cell, EffectViewX(e) - 30.0f, EffectViewY(e) - 30.0f, false);
  ResetBlend();
  if (!running || field == nullptr) return;
  AddTo(e.frame, 1);
  if (e.frame % 4 == 0) {
    // The draws in the order the burst's values are listed.
    const float y = e.y - 10.0f + static_cast<float>(KitRandom(20));
    const float vx = static_cast<float>(KitRandom(3) - 2);
    const int32_t param = KitRandom(10) + 10;
    const int32_t variant = KitRandom(2) + 2;
    field->SpawnExplosion(ET::PackBurst, e.x, y, vx, 0.0f, param, variant, 2, 0);
  }
  if (e.frame > e.param) e.dead = 1;
}

constexpr EffectCaseEntry kDebrisCases[] = {
    {ET::BlockShardA, &RoutedCase<Debris>},
    {ET::BlockShardB, &RoutedCase<Debris>},
    {ET::BlockShardC, &RoutedCase<Debris>},
    {ET::BlockChunkA, &RoutedCase<Debris>},
    {ET::BlockChunkB, &RoutedCase<Debris>},
    {ET::BlockChunkC, &RoutedCase<Debris>},
    {ET::RockShard, &RoutedCase<Debris>},
    {ET::TileShard, &RoutedCase<Debris>},
    {ET::FrogSplash, &RoutedCase<Debris>},
    {ET::TargetOrb, &RoutedCase<TargetOrb>},
    {ET::SpearRain, &RoutedCase<SpearRain>},
    {ET::SpearDrop, &RoutedCase<SpearDrop>},
    {ET::KatanaCrossEmitter, &RoutedCase<KatanaCrossEmitter>},
    {ET::KatanaCross, &RoutedCase<KatanaCross>},
    {ET::Slash1, &RoutedCase<Slash>},
    {ET::Slash2, &RoutedCase<SlashStrip>},
    {ET::Slash2b, &RoutedCase<SlashStrip>},
    {ET::Slash2c, &RoutedCase<SlashStrip>},
    {ET::SlashSpin, &RoutedCase<SlashStrip>},
    {ET::Slash3, &RoutedCase<SlashThin>},
    {ET::Slash4, &RoutedCase<SlashRing>},
    {ET::KatanaFlash, &RoutedCase<KatanaFlash>},
};

}  // namespace

std::span<const EffectCaseEntry> DebrisCases() { return kDebrisCases; }
