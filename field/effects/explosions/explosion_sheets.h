// The picture cells the effects cut out of the shared picture tables: each
// grid names its table and entry, where its first cell lies, the cell size,
// how many cells make a row and how many cells it has. The effects draw
// through these grids only, so a test can hold every cell against the
// pictures.
#pragma once
#include <cstdint>
#include <span>

#include "platform/kit_types.h"

enum class SheetTable { Explosion, Bullet, Effect, Ui, Enemy, BlockSkin, Player, Particle };

struct CellGrid {
  SheetTable table;
  int entry;
  int originX;
  int originY;
  int width;
  int height;
  int perRow;
  int cells;
};

struct CellRect {
  int x;
  int y;
  int width;
  int height;
};

// The cell of the index, counted row by row from the origin. The index is
// not clamped: a counter past the last cell cuts beyond the sheet, which the
// kit draws as nothing.
constexpr CellRect CellOf(const CellGrid& grid, int index) {
  return {grid.originX + grid.width * (index % grid.perRow), grid.originY + grid.height * (index / grid.perRow),
          grid.width, grid.height};
}

// The cell in the column and row of the grid.
constexpr CellRect CellAt(const CellGrid& grid, int column, int row) {
  return {grid.originX + grid.width * column, grid.originY + grid.height * row, grid.width, grid.height};
}

// The picture of the grid's table entry; 0 (draws nothing) for an entry
// outside the table.
KitHandle SheetPicture(const CellGrid& grid);

// Every grid an effect draws through, with the effect type that first uses
// it (for messages).
struct NamedGrid {
  int16_t type;
  const CellGrid* grid;
};
std::span<const NamedGrid> ExplosionGrids();

namespace explosion_grids {

using T = SheetTable;
// Explosion sheets.
inline constexpr CellGrid kBlast{T::Explosion, 0, 0, 0, 64, 64, 4, 16};
inline constexpr CellGrid kPlasma{T::Explosion, 1, 0, 0, 20, 20, 1, 1};
inline constexpr CellGrid kPlasma2{T::Explosion, 2, 0, 0, 20, 20, 1, 1};
inline constexpr CellGrid kPlasmaFleck{T::Explosion, 2, 0, 0, 10, 10, 1, 1};
inline constexpr CellGrid kSpearBurst{T::Explosion, 4, 0, 0, 32, 32, 1, 1};
inline constexpr CellGrid kSpearBurstLarge{T::Explosion, 5, 0, 0, 90, 90, 7, 7};
inline constexpr CellGrid kDestroy{T::Explosion, 9, 0, 0, 160, 160, 4, 24};
// Shot sheets.
inline constexpr CellGrid kBulletSpark{T::Bullet, 0, 0, 0, 70, 50, 1, 3};
inline constexpr CellGrid kSpearShot{T::Bullet, 4, 0, 210, 150, 105, 1, 1};
inline constexpr CellGrid kBulletFlash{T::Bullet, 7, 0, 210, 150, 105, 1, 1};
inline constexpr CellGrid kShard{T::Bullet, 16, 0, 0, 64, 64, 1, 1};
// Effect sheets.
inline constexpr CellGrid kRingRise{T::Effect, 16, 0, 0, 140, 100, 2, 4};
inline constexpr CellGrid kAppearGlow{T::Effect, 17, 0, 0, 90, 90, 1, 1};
inline constexpr CellGrid kCharge{T::Effect, 18, 0, 0, 186, 186, 4, 8};
inline constexpr CellGrid kSpark{T::Effect, 19, 0, 0, 90, 90, 5, 5};
inline constexpr CellGrid kSparkBurst{T::Effect, 19, 0, 90, 90, 90, 5, 5};
inline constexpr CellGrid kSparkSmall{T::Effect, 20, 0, 0, 45, 45, 5, 5};
inline constexpr CellGrid kPowerSmall{T::Effect, 21, 0, 0, 10, 10, 1, 1};
inline constexpr CellGrid kPowerMedium{T::Effect, 22, 0, 0, 20, 20, 1, 1};
inline constexpr CellGrid kPowerLarge{T::Effect, 23, 0, 0, 30, 30, 1, 1};
inline constexpr CellGrid kHit{T::Effect, 30, 0, 0, 60, 60, 4, 11};
inline constexpr CellGrid kNormalBlast{T::Effect, 31, 0, 0, 32, 32, 1, 1};
inline constexpr CellGrid kNormalBlast2{T::Effect, 32, 0, 0, 16, 16, 1, 1};
inline constexpr CellGrid kPop{T::Effect, 33, 0, 0, 32, 32, 1, 1};
// Cells 0, 4, 8, 3 and 7 are the five the jump ring shows.
// The charge-shot glow is stretched whole (no cell size).
inline constexpr CellGrid kChargeShot{T::Effect, 35, 0, 0, 0, 0, 1, 1};
inline constexpr CellGrid kJumpRing{T::Effect, 36, 0, 0, 125, 70, 2, 10};
inline constexpr CellGrid kErase{T::Effect, 49, 0, 0, 100, 100, 4, 8};
inline constexpr CellGrid kPowerWave{T::Effect, 51, 0, 0, 170, 170, 3, 9};
inline constexpr CellGrid kFlare{T::Effect, 59, 0, 0, 48, 48, 1, 1};
inline constexpr CellGrid kFlareB{T::Effect, 60, 0, 0, 48, 48, 1, 1};
inline constexpr CellGrid kEnemyRing{T::Effect, 78, 0, 0, 192, 192, 3, 7};
inline constexpr CellGrid kWaveBurst{T::Effect, 84, 0, 0, 256, 256, 1, 1};
inline constexpr CellGrid kSpellStart{T::Effect, 90, 0, 0, 96, 96, 8, 24};
inline constexpr CellGrid kExplode1{T::Effect, 95, 0, 0, 150, 150, 4, 16};
inline constexpr CellGrid kExplode2{T::Effect, 96, 0, 0, 150, 150, 5, 30};
inline constexpr CellGrid kTargetMark{T::Effect, 103, 0, 0, 256, 256, 1, 1};
inline constexpr CellGrid kPackBurstA{T::Effect, 105, 16, 80, 32, 32, 1, 1};
inline constexpr CellGrid kPackBurstB{T::Effect, 105, 16, 140, 32, 32, 1, 1};
inline constexpr CellGrid kShock{T::Effect, 106, 0, 0, 160, 200, 3, 9};
inline constexpr CellGrid kFireTrail{T::Effect, 108, 0, 0, 200, 180, 2, 4};
// The interface sheet's HP-bar piece.
inline constexpr CellGrid kHpBarPiece{T::Ui, 0, 0, 270, 138, 44, 1, 1};
// Enemy sheets: the digit strips of the armoured ghost and the large fairy's
// glow.
inline constexpr CellGrid kDigits{T::Enemy, 37, 0, 0, 25, 60, 10, 20};
inline constexpr CellGrid kDigitsAlt{T::Enemy, 40, 0, 0, 25, 60, 10, 20};
inline constexpr CellGrid kFairyGlow{T::Enemy, 23, 0, 0, 196, 196, 1, 1};

// ---- Debris and slashes ----
// Block pieces out of the current block skin: six columns of two halves
// (three tall pieces, three wide ones), two rows.
inline constexpr CellGrid kBlockShard{T::BlockSkin, 11, 0, 0, 30, 55, 6, 12};
inline constexpr CellGrid kBlockChunk{T::BlockSkin, 12, 0, 0, 50, 40, 6, 12};
// Tile pieces: four in the second row, then four in the third.
inline constexpr CellGrid kTileShard{T::BlockSkin, 7, 0, 40, 40, 40, 4, 8};
inline constexpr CellGrid kTileShardB{T::BlockSkin, 8, 0, 40, 40, 40, 4, 8};
inline constexpr CellGrid kTargetQuarter{T::BlockSkin, 51, 0, 0, 40, 40, 2, 4};
inline constexpr CellGrid kRock{T::Effect, 15, 0, 0, 40, 40, 2, 4};
inline constexpr CellGrid kFrogSplash{T::Enemy, 117, 0, 0, 40, 40, 2, 4};
inline constexpr CellGrid kSpearDrop{T::Bullet, 4, 0, 0, 150, 105, 1, 3};
inline constexpr CellGrid kKatanaCross{T::Effect, 66, 0, 0, 140, 140, 3, 5};
inline constexpr CellGrid kSlash{T::Effect, 91, 0, 0, 200, 89, 4, 18};
// Twelve rows of two strips: the row walks down with the phase.
inline constexpr CellGrid kSlashStrip{T::Effect, 92, 0, 0, 323, 60, 2, 24};
inline constexpr CellGrid kSlashThin{T::Effect, 93, 0, 0, 100, 12, 1, 8};
inline constexpr CellGrid kSlashRing{T::Effect, 94, 0, 0, 128, 128, 2, 4};
inline constexpr CellGrid kKatanaFlash{T::Effect, 107, 0, 0, 45, 110, 2, 2};

// ---- Emitters, homing orbs and boss effects ----
inline constexpr CellGrid kSpirit{T::Effect, 112, 0, 0, 60, 60, 2, 2};
inline constexpr CellGrid kCastOrb{T::BlockSkin, 51, 0, 0, 80, 80, 1, 1};
inline constexpr CellGrid kRings{T::Enemy, 71, 0, 0, 166, 166, 2, 2};
inline constexpr CellGrid kDarkSpell{T::Effect, 87, 0, 0, 64, 64, 4, 16};
inline constexpr CellGrid kAkariBody{T::Enemy, 144, 0, 0, 256, 256, 2, 2};
inline constexpr CellGrid kAkariBodyUpper{T::Enemy, 144, 0, 0, 256, 138, 2, 2};
inline constexpr CellGrid kLightColumn{T::Bullet, 14, 0, 0, 228, 90, 1, 1};
inline constexpr CellGrid kAkariFigure{T::Enemy, 141, 0, 300, 180, 150, 1, 1};
inline constexpr CellGrid kYinYang{T::Effect, 111, 0, 0, 256, 256, 1, 1};
inline constexpr CellGrid kCard{T::Effect, 113, 0, 0, 100, 100, 1, 1};

// ---- Flashes, cut-ins and pictures ----
// The player's aura: six poses of the body sheet (16, or 15 in the
// flagged poses).
inline constexpr CellGrid kAuraBody{T::Player, 16, 0, 0, 120, 108, 4, 6};
inline constexpr CellGrid kAuraBodyFlagged{T::Player, 15, 0, 0, 120, 108, 4, 6};
// The cut-in's first picture; the animation takes the entries after it.
inline constexpr CellGrid kCutIn{T::Particle, 10, 0, 0, 732, 732, 1, 1};
inline constexpr CellGrid kWind{T::Effect, 54, 0, 0, 130, 55, 1, 1};
inline constexpr CellGrid kGravity{T::Effect, 55, 0, 0, 27, 63, 1, 1};
inline constexpr CellGrid kAir{T::Effect, 56, 0, 0, 29, 32, 2, 3};
inline constexpr CellGrid kFire{T::Effect, 52, 0, 0, 60, 180, 2, 2};
inline constexpr CellGrid kDarkDream{T::Enemy, 69, 0, 0, 290, 290, 1, 1};
inline constexpr CellGrid kDarkDreamSpin{T::Enemy, 60, 0, 0, 300, 300, 1, 1};
inline constexpr CellGrid kDarkDreamStrip{T::Enemy, 60, 0, 0, 90, 250, 4, 4};
inline constexpr CellGrid kMagicCircle{T::Effect, 50, 0, 0, 400, 400, 1, 1};
inline constexpr CellGrid kSkillHi{T::Effect, 115, 0, 0, 120, 70, 2, 5};
inline constexpr CellGrid kSkillTou{T::Effect, 116, 0, 0, 120, 70, 3, 7};
inline constexpr CellGrid kEmotion{T::Effect, 57, 0, 0, 40, 40, 4, 32};
inline constexpr CellGrid kRunner{T::Enemy, 14, 0, 0, 120, 108, 1, 1};
inline constexpr CellGrid kRunnerB{T::Enemy, 8, 0, 0, 120, 108, 1, 1};
inline constexpr CellGrid kGhost{T::Enemy, 140, 360, 150, 180, 150, 2, 2};

// ---- The achievement banner ----
// Eight sparkles in two columns of four rows, the panel below them and the
// medal icon inside the panel.
inline constexpr CellGrid kBannerSparkle{T::Effect, 58, 0, 0, 240, 90, 2, 8};
inline constexpr CellGrid kBannerPanel{T::Effect, 58, 0, 360, 385, 90, 1, 1};
inline constexpr CellGrid kBannerIcon{T::Effect, 58, 380, 360, 123, 90, 1, 1};

}  // namespace explosion_grids
