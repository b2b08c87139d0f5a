/*
 * Turns a cell grid into the picture it is cut from: the grid's table picks one of the game
 * state's handle tables, and its entry picks the handle there. Each lookup reads the live tables
 * and keeps no handle. A separate constant list pairs grids with effect types.
 */
#include "field/explosion_sheets.h"

#include <span>

#include "core/game_state.h"

namespace {

using namespace explosion_grids;

// A type is no unique key: 61 stands for both kPowerSmall and kPowerMedium, and 23 and 35 also
// appear twice.
constexpr NamedGrid kGrids[] = {
    {0, &kBlast},          {1, &kPlasma},        {2, &kPlasma2},         {16, &kPlasmaFleck},
    {4, &kSpearBurst},     {5, &kSpearBurstLarge}, {9, &kDestroy},       {126, &kBulletSpark},
    {3, &kSpearShot},      {70, &kBulletFlash},  {63, &kShard},          {20, &kRingRise},
    {21, &kAppearGlow},    {24, &kCharge},       {25, &kSpark},          {190, &kSparkBurst},
    {26, &kSparkSmall},    {61, &kPowerSmall},   {61, &kPowerMedium},    {36, &kPowerLarge},
    {28, &kHit},           {29, &kNormalBlast},  {30, &kNormalBlast2},   {31, &kPop},
    {34, &kJumpRing},      {45, &kErase},        {48, &kPowerWave},      {66, &kFlare},
    {67, &kFlareB},        {232, &kEnemyRing},   {234, &kWaveBurst},     {242, &kSpellStart},
    {140, &kExplode1},     {141, &kExplode2},    {144, &kTargetMark},    {23, &kPackBurstA},
    {23, &kPackBurstB},    {244, &kShock},       {173, &kFireTrail},     {80, &kHpBarPiece},
    {35, &kDigits},        {35, &kDigitsAlt},    {41, &kFairyGlow},
};

std::span<KitHandle> Table(SheetTable table) {
  GameState& game = Game();
  switch (table) {
    case SheetTable::Explosion: return game.explosionSheets;
    case SheetTable::Bullet: return game.bulletSheets;
    case SheetTable::Effect: return game.effectSheets;
    case SheetTable::Ui: return game.uiSheets;
    case SheetTable::Enemy: return game.enemySprites;
  }
  // Reached only by a value outside the enumerators; the empty span then makes SheetPicture return
  // 0 for every entry.
  return {};
}

}  // namespace

KitHandle SheetPicture(const CellGrid& grid) {
  const std::span<KitHandle> table = Table(grid.table);
  if (grid.entry < 0 || static_cast<size_t>(grid.entry) >= table.size()) return 0;
  return table[static_cast<size_t>(grid.entry)];
}

std::span<const NamedGrid> ExplosionGrids() { return kGrids; }
