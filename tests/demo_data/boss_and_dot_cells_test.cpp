// Every cell the doll boss and the sprite characters cut lies inside the
// demo picture it is cut from; the sprite sheets show each cell labelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/area6_bosses/chiaki_boss.h"
#include "enemy/area6_bosses/mask_boss.h"
#include "enemy/area6_bosses/sorane_boss.h"
#include "enemy/bosses/doll_boss.h"
#include "enemy/enemy_type.h"
#include "enemy/last_dolls/akari.h"
#include "enemy/last_dolls/last_doll_boss.h"
#include "enemy/spiders/spider_behaviours.h"
#include "event/dots/dot_animations.h"
#include "event/field_commands/event_enemy_tables.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

std::string WithoutDot(const char* path) {
  std::string p = path;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  return p;
}

// The file create_enemy "人形" preloads into the entry.
std::string DollSheet(int entry) {
  for (const EnemyPicturePreload& p : FindEventEnemyName("\x90\x6c\x8c\x60")->pictures)
    if (p.entry == entry) return WithoutDot(p.path);
  return "";
}

std::string PlayerSheet(int entry) {
  for (const PictureFile& file : PlayerPictureFiles(1))
    if (file.entry == entry) return WithoutDot(file.path);
  return "";
}

TEST(BossCells, EveryDollCellLiesInsideItsSheet) {
  for (const doll_boss::SheetCell& c : doll_boss::SheetCells()) {
    const std::string path = c.playerSheet ? PlayerSheet(c.entry) : DollSheet(c.entry);
    SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_FALSE(path.empty());
    const PictureSize& size = PictureSizeFor(path);
    EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
    EXPECT_LE(c.x + c.width, size.width);
    EXPECT_LE(c.y + c.height, size.height);
    // The cells fall on the sheet's grid, whose cells show their origins.
    if (size.cellWidth > 0) {
      EXPECT_EQ(c.x % size.cellWidth, 0);
      EXPECT_EQ(c.y % size.cellHeight, 0);
      EXPECT_EQ(c.width, size.cellWidth);
    }
  }
}

// The spiders draw from the sheets create_enemy "蜘蛛" preloads and from
// the hanging spider's own, which the stage's enemy sheets load.
std::string SpiderSheet(int slot) {
  for (const EnemyPicturePreload& p : FindEventEnemyName("\x92\x77\xe5\x81")->pictures)
    if (p.entry == slot) return WithoutDot(p.path);
  for (const PictureFile& file : EnemyPictureFiles(static_cast<int>(EnemyType::Spider)))
    if (file.entry == slot) return WithoutDot(file.path);
  return "";
}

TEST(BossCells, EverySpiderCellIsALabelledCellOfItsSheet) {
  std::vector<spiders::SheetCell> cells = spiders::BossSheetCells();
  for (auto more : {spiders::SpiderSheetCells(), spiders::SmallSpiderSheetCells(), spiders::ThreadSheetCells()})
    cells.insert(cells.end(), more.begin(), more.end());
  for (const spiders::SheetCell& c : cells) {
    const std::string path = SpiderSheet(c.slot);
    SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_FALSE(path.empty());
    const PictureSize& size = PictureSizeFor(path);
    EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
    EXPECT_TRUE(size.originLabels);
    EXPECT_LE(c.x + c.width, size.width);
    EXPECT_LE(c.y + c.height, size.height);
    if (size.cellWidth == 0) {
      // One cell: the whole picture is what is drawn.
      EXPECT_EQ(c.width, size.width);
      EXPECT_EQ(c.height, size.height);
    } else {
      EXPECT_EQ(c.x % size.cellWidth, 0);
      EXPECT_EQ(c.y % size.cellHeight, 0);
      EXPECT_EQ(c.width, size.cellWidth);
      EXPECT_EQ(c.height, size.cellHeight);
    }
  }
}

// The file LoadEnemyGraphics loads into the slot for the type.
std::string EnemySheet(EnemyType type, int slot) {
  for (const PictureFile& file : EnemyPictureFiles(int(type)))
    if (file.entry == slot) return WithoutDot(file.path);
  return "";
}

TEST(BossCells, EveryCellOfAkariAndTheLastDollLiesInsideALabelledCellOfItsSheet) {
  struct Cut {
    EnemyType type;
    int slot, x, y, width, height;
  };
  std::vector<Cut> cuts;
  for (const akari::SheetCell& c : akari::SheetCells()) cuts.push_back({EnemyType::Akari, c.slot, c.x, c.y, c.width, c.height});
  for (const last_doll::SheetCell& c : last_doll::SheetCells()) {
    cuts.push_back({EnemyType::LastDollBoss, c.slot, c.x, c.y, c.width, c.height});
  }
  // What the doll bomb and the blade doll cut from the last doll's sheet.
  cuts.push_back({EnemyType::LastDollBoss, 136, 0, 432, 23, 7});
  cuts.push_back({EnemyType::LastDollBoss, 136, 0, 472, 70, 8});
  for (const Cut& c : cuts) {
    const std::string path = EnemySheet(c.type, c.slot);
    SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_FALSE(path.empty());
    const PictureSize& size = PictureSizeFor(path);
    EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
    EXPECT_LE(c.x + c.width, size.width);
    EXPECT_LE(c.y + c.height, size.height);
    if (size.cellWidth > 0) {
      EXPECT_TRUE(size.originLabels);
      EXPECT_EQ(c.x % size.cellWidth, 0);
      EXPECT_EQ(c.y % size.cellHeight, 0);
      EXPECT_EQ(c.width, size.cellWidth);
      EXPECT_EQ(c.height, size.cellHeight);
    } else if (!size.cells.empty()) {
      EXPECT_TRUE(size.originLabels);
      bool labelled = false;
      for (const PictureCell& p : size.cells) {
        labelled |= p.x == c.x && p.y == c.y && p.width == c.width && p.height == c.height;
      }
      EXPECT_TRUE(labelled);
    } else {
      EXPECT_EQ(size.width, c.width);  // drawn whole
      EXPECT_EQ(size.height, c.height);
    }
  }
}

// The file create_enemy preloads into the entry for the name (CP932).
std::string EventEnemySheet(const char* name, int entry) {
  for (const EnemyPicturePreload& p : FindEventEnemyName(name)->pictures)
    if (p.entry == entry) return WithoutDot(p.path);
  return "";
}

std::string EffectSheet(int entry) {
  for (const CommonPictureTable& table : CommonPictureTables()) {
    if (table.entries(Game()).data() != Game().effectSheets) continue;
    for (const PictureFile& file : table.files)
      if (file.entry == entry) return WithoutDot(file.path);
  }
  return "";
}

// Each cell of the frog (蛙), the fox (狐) and the snake (蛇) inside its
// picture; the bosses' own sheets label every cell with its origin.
TEST(BossCells, EveryBeastBossCellLiesInsideItsSheet) {
  struct Boss {
    const char* name;
    std::vector<beast_bosses::SheetCell> cells;
  };
  const Boss bosses[] = {{"\x8a\x5e", frog_boss::SheetCells()},
                         {"\x8c\xcf", fox_boss::SheetCells()},
                         {"\x8e\xd6", snake_boss::SheetCells()}};
  for (const Boss& boss : bosses) {
    ASSERT_FALSE(boss.cells.empty());
    for (const beast_bosses::SheetCell& c : boss.cells) {
      std::string path;
      switch (c.table) {
        case beast_bosses::SheetTable::Enemy: path = EventEnemySheet(boss.name, c.entry); break;
        case beast_bosses::SheetTable::Effect: path = EffectSheet(c.entry); break;
        case beast_bosses::SheetTable::Player: path = PlayerSheet(c.entry); break;
      }
      SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
      ASSERT_FALSE(path.empty());
      const PictureSize& size = PictureSizeFor(path);
      EXPECT_LE(c.x + c.width, size.width);
      EXPECT_LE(c.y + c.height, size.height);
      if (c.table != beast_bosses::SheetTable::Enemy) continue;
      EXPECT_TRUE(size.originLabels);
      if (!size.cells.empty()) {
        bool listed = false;
        for (const PictureCell& p : size.cells) listed |= p.x == c.x && p.y == c.y && p.width == c.width;
        EXPECT_TRUE(listed);
      } else {
        EXPECT_EQ(c.x % size.cellWidth, 0);
        EXPECT_EQ(c.y % size.cellHeight, 0);
        EXPECT_EQ(c.width, size.cellWidth);
      }
    }
  }
  EXPECT_EQ(PictureSizeFor("res/gsx/etc/guard_01.png").width, 48);
}

// A 120 x 108 cell lies inside its picture and is one of its labelled
// cells: a cell of its list, or of its grid.
void ExpectLabelledCell(const std::string& path, int x, int y) {
  SCOPED_TRACE(path + " " + std::to_string(x) + "," + std::to_string(y));
  ASSERT_FALSE(path.empty());
  const PictureSize& size = PictureSizeFor(path);
  EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
  EXPECT_LE(x + 120, size.width);
  EXPECT_LE(y + 108, size.height);
  if (!size.cells.empty()) {
    EXPECT_TRUE(size.originLabels);
    bool listed = false;
    for (const PictureCell& c : size.cells) listed |= c.x == x && c.y == y && c.width == 120 && c.height == 108;
    EXPECT_TRUE(listed);
    return;
  }
  EXPECT_EQ(size.cellWidth, 120);
  EXPECT_EQ(size.cellHeight, 108);
  EXPECT_EQ(x % 120, 0);
  EXPECT_EQ(y % 108, 0);
}

TEST(BossCells, EveryCellOfTheLastAreasBossesLiesInsideItsPicture) {
  const char* mask = "\x89\xbc\x96\xca";    // 仮面
  const char* sorane = "\x8b\xf3\x89\xb9";  // 空音
  const char* chiaki = "\x90\xe7\x8f\xbb";  // 千晶
  for (const mask_boss::SheetCell& c : mask_boss::SheetCells())
    ExpectLabelledCell(EventEnemySheet(mask, mask_boss::kSheet), c.x, c.y);
  for (const sorane_boss::SheetCell& c : sorane_boss::SheetCells())
    ExpectLabelledCell(EventEnemySheet(sorane, c.slot), c.x, c.y);
  // Chiaki's collapse in the air is cut 2 px below the grid; it lies inside
  // the sheet all the same.
  for (const chiaki_boss::SheetCell& c : chiaki_boss::SheetCells()) {
    const std::string path = EventEnemySheet(chiaki, c.slot);
    if (c.y % 108 != 0) {
      EXPECT_LE(c.y + 108, PictureSizeFor(path).height) << path;
      continue;
    }
    ExpectLabelledCell(path, c.x, c.y);
  }
}

TEST(DotCells, EveryAnimationCellIsALabelledCellOfItsSheet) {
  struct Sheet {
    const char* path;
    DotSize size;
    bool walkToo;  // Small2's walk is cut from a sheet laid out as Small's
  };
  const Sheet sheets[] = {
      {"data/evx/dot_big.png", DotSize::Big, true},      {"data/evx/dot_small.png", DotSize::Small, true},
      {"data/evx/dot_small2.png", DotSize::Small2, false}, {"data/evx/dot_small2.png", DotSize::Small3, true},
      {"data/evx/dot_kaede.png", DotSize::Kaede, true},  {"data/evx/dot_ruri.png", DotSize::Ruri, true},
  };
  for (const Sheet& sheet : sheets) {
    const PictureSize& picture = PictureSizeFor(sheet.path);
    EXPECT_TRUE(picture.originLabels) << sheet.path;
    EXPECT_EQ(picture.titles.size(), picture.cells.size()) << sheet.path;
    int used = 0;
    for (const DotSequenceRow& row : DotSequenceRows()) {
      if (row.size != sheet.size || (!sheet.walkToo && row.anim == int16_t(DotAnim::Walk))) continue;
      for (const DotCell& cell : row.sequence->cells) {
        SCOPED_TRACE(std::string(sheet.path) + " anim " + std::to_string(row.anim) + " from " +
                     std::to_string(cell.first));
        ++used;
        EXPECT_LE(cell.srcX + cell.width, picture.width);
        EXPECT_LE(cell.srcY + cell.height, picture.height);
        bool labelled = false;
        for (const PictureCell& p : picture.cells) {
          labelled |= p.x == cell.srcX && p.y == cell.srcY && p.width == cell.width && p.height == cell.height;
        }
        EXPECT_TRUE(labelled);
      }
    }
    EXPECT_GT(used, 0) << sheet.path;
  }
  // Small2's walk on Small's sheet.
  const PictureSize& small = PictureSizeFor("data/evx/dot_small.png");
  for (const DotCell& cell : FindDotSequence(int16_t(DotSize::Small2), int16_t(DotAnim::Walk)).cells) {
    EXPECT_LE(cell.srcY + cell.height, small.height);
  }
}

}  // namespace
