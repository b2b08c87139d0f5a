// Every picture cell the effects cut lies inside the demo picture of its
// table entry, and the sheets with many cells carry the effects' own cell
// grid, so a capture shows which cell an effect drew.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "field/effects/explosions/explosion_sheets.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

std::string WithoutDot(const char* path) {
  std::string p = path;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  return p;
}

// The file the game loads into the grid's table entry, if any.
std::optional<std::string> PictureOf(const CellGrid& grid) {
  if (grid.table == SheetTable::Enemy) {
    for (int type = 1; type <= kLastEnemyType; ++type)
      for (const PictureFile& file : EnemyPictureFiles(type))
        if (file.entry == grid.entry) return WithoutDot(file.path);
    return std::nullopt;
  }
  if (grid.table == SheetTable::BlockSkin) {
    // Every skin set has its own copy; the first set stands for them all.
    for (const PictureFile& file : BlockSkinFormats()) {
      if (file.entry != grid.entry) continue;
      char path[256];
      std::snprintf(path, sizeof path, file.path, 1);
      return WithoutDot(path);
    }
    return std::nullopt;
  }
  if (grid.table == SheetTable::Player) {
    for (const PictureFile& file : PlayerPictureFiles(1))
      if (file.entry == grid.entry) return WithoutDot(file.path);
    return std::nullopt;
  }
  GameState& game = Game();
  KitHandle* table = nullptr;
  switch (grid.table) {
    case SheetTable::Explosion: table = game.explosionSheets; break;
    case SheetTable::Bullet: table = game.bulletSheets; break;
    case SheetTable::Effect: table = game.effectSheets; break;
    case SheetTable::Ui: table = game.uiSheets; break;
    case SheetTable::Particle: table = game.particleSheets; break;
    default: break;
  }
  for (const CommonPictureTable& common : CommonPictureTables()) {
    if (common.entries(game).data() != table) continue;
    for (const PictureFile& file : common.files)
      if (file.entry == grid.entry) return WithoutDot(file.path);
  }
  return std::nullopt;
}

TEST(ExplosionCells, EveryCellOfEveryEffectGridLiesInsideItsDemoPicture) {
  int checked = 0;
  for (const NamedGrid& named : ExplosionGrids()) {
    const CellGrid& grid = *named.grid;
    SCOPED_TRACE(::testing::Message() << "type " << named.type << ", entry " << grid.entry);
    const auto path = PictureOf(grid);
    if (!path) {
      // Only the petals' two entries are loaded by nothing.
      EXPECT_TRUE(grid.table == SheetTable::Effect && (grid.entry == 59 || grid.entry == 60));
      continue;
    }
    const PictureSize& size = PictureSizeFor(*path);
    for (int i = 0; i < grid.cells; ++i) {
      const CellRect cell = CellOf(grid, i);
      EXPECT_LE(cell.x + cell.width, size.width) << *path << " cell " << i;
      EXPECT_LE(cell.y + cell.height, size.height) << *path << " cell " << i;
    }
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

TEST(ExplosionCells, TheManyCelledSheetsAreDrawnWithTheEffectsCellGrid) {
  using namespace explosion_grids;
  for (const CellGrid* grid : {&kBlast, &kSpearBurstLarge, &kDestroy, &kCharge, &kSpark, &kHit, &kErase,
                               &kPowerWave, &kEnemyRing, &kSpellStart, &kExplode1, &kExplode2, &kShock,
                               &kSlash, &kSlashStrip, &kSlashRing, &kKatanaCross, &kDarkSpell, &kSpirit, &kSkillHi,
                               &kSkillTou}) {
    const auto path = PictureOf(*grid);
    ASSERT_TRUE(path) << "entry " << grid->entry;
    const PictureSize& size = PictureSizeFor(*path);
    EXPECT_EQ(size.cellWidth, grid->width) << *path;
    EXPECT_EQ(size.cellHeight, grid->height) << *path;
  }
}

}  // namespace
