// The picture cells the effects cut out of the shared picture tables: each
// grid names its table and entry, where its first cell lies, the cell size,
// how many cells make a row and how many cells it has. The effects draw
// through these grids only, so a test can hold every cell against the
// pictures.
#pragma once
#include <cstdint>
#include <span>

#include "platform/kit_types.h"

enum class SheetTable { Explosion, Bullet, Effect, Ui, Enemy };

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

}  // namespace explosion_grids
