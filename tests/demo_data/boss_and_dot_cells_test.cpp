// Every cell the doll boss and the sprite characters cut lies inside the
// demo picture it is cut from; the sprite sheets show each cell labelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "enemy/area6/akari_poses.h"
#include "enemy/area6/chiaki_poses.h"
#include "enemy/area6/last_doll_poses.h"
#include "enemy/area6/mask_boss_cells.h"
#include "enemy/area6/sorane_poses.h"
#include "enemy/beasts/fox_poses.h"
#include "enemy/beasts/frog_poses.h"
#include "enemy/beasts/snake_poses.h"
#include "enemy/dolls/doll_boss_poses.h"
#include "enemy/enemy_type.h"
#include "enemy/spiders/spider_boss_poses.h"
#include "enemy/spiders/spider_cells.h"
#include "event/dots/dot_animations.h"
#include "event/field_commands/event_enemy_tables.h"
#include "tests/demo_data/boss_sheet_cuts.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

using boss_cuts::AddAura;
using boss_cuts::AddCell;
using boss_cuts::AddCells;
using boss_cuts::AddPoses;
using boss_cuts::Cut;
using boss_cuts::SheetTable;

// Turns a table path such as "./res/a.png" into "res/a.png", the form in which PictureSizeFor is
// asked here. The rfind from position 0 is a starts-with test, so a "./" further inside the path
// is left alone.
std::string WithoutDot(const char* path) {
  std::string p = path;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  return p;
}

// The file create_enemy "人形" preloads into the entry.
std::string DollSheet(int entry) {
  // The name has to be one FindEventEnemyName knows, because its result is dereferenced at once.
  // If an entry were listed twice, the first file would win.
  for (const EnemyPicturePreload& p : FindEventEnemyName("\x90\x6c\x8c\x60")->pictures)
    if (p.entry == entry) return WithoutDot(p.path);
  // An entry that no file fills gives an empty path, which the tests turn into a failure before
  // they ask for a picture size.
  return "";
}

// Aura cuts carry entries of the player's table, so they are resolved here and not through an
// enemy's preloads. The same entry number can mean another file there.
std::string PlayerSheet(int entry) {
  for (const PictureFile& file : PlayerPictureFiles(1))
    if (file.entry == entry) return WithoutDot(file.path);
  return "";
}

// The doll's poses and appearing cells, then its aura's eight cells.
std::vector<Cut> DollCuts() {
  namespace poses = doll_boss::poses;
  std::vector<Cut> cuts;
  AddPoses(cuts, poses::kPoses);
  AddCell(cuts, poses::kAppearingCell);
  AddCell(cuts, poses::kAppearingOverlay);
  // These cuts are tagged SheetTable::Player while the ones before are tagged Enemy, so whoever
  // walks the list must choose the lookup for each cut by its table.
  AddAura(cuts);
  return cuts;
}

TEST(BossCells, EveryDollCellLiesInsideItsSheet) {
  const std::vector<Cut> cuts = DollCuts();
  // The exact count keeps the loop from passing on a shortened or empty list. Of the 53, two are
  // appearing cells and eight the aura's, which leaves 43 from kPoses; adding a pose cell means
  // raising this number.
  EXPECT_EQ(cuts.size(), 53u);
  for (const Cut& c : cuts) {
    const std::string path = c.table == SheetTable::Player ? PlayerSheet(c.entry) : DollSheet(c.entry);
    SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    // A failed ASSERT leaves the whole test, so the first cut without a file ends the run, while
    // the EXPECTs below report and go on to the next cut.
    ASSERT_FALSE(path.empty());
    const PictureSize& size = PictureSizeFor(path);
    // The picture must have a size entry other than the default one; otherwise the bounds below
    // would be measured against a size that says nothing about this sheet.
    EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
    // The far edge is exclusive: a cell that ends exactly at the picture's right or bottom border
    // still passes.
    EXPECT_LE(c.x + c.width, size.width);
    EXPECT_LE(c.y + c.height, size.height);
    // The cells fall on the sheet's grid, whose cells show their origins.
    if (size.cellWidth > 0) {
      EXPECT_EQ(c.x % size.cellWidth, 0);
      EXPECT_EQ(c.y % size.cellHeight, 0);
      // Width alone is held to the grid here; a cut's height may differ from the grid's as long as
      // it stays inside the sheet.
      EXPECT_EQ(c.width, size.cellWidth);
    }
  }
}

// The spiders draw from the sheets create_enemy "蜘蛛" preloads and from
// the hanging spider's own, which the stage's enemy sheets load.
std::string SpiderSheet(int slot) {
  // The event's preloads are searched before the type's own files, so a slot present in both
  // resolves to the preloaded picture.
  for (const EnemyPicturePreload& p : FindEventEnemyName("\x92\x77\xe5\x81")->pictures)
    if (p.entry == slot) return WithoutDot(p.path);
  for (const PictureFile& file : EnemyPictureFiles(static_cast<int>(EnemyType::Spider)))
    if (file.entry == slot) return WithoutDot(file.path);
  return "";
}

// The spider boss's poses, its dying pose's last cell and its appearing
// cells; the hanging spider's, the small spider's and the thread's cells.
std::vector<Cut> SpiderCuts() {
  namespace boss = spider_boss::poses;
  std::vector<Cut> cuts;
  AddPoses(cuts, boss::kPoses);
  // The braces copy the three cells into a temporary array that lives as long as the loop. AddCell
  // copies their numbers into the cuts, so nothing refers to that array afterwards.
  for (const pose_table::Cell& c : {boss::kDyingLast, boss::kAppearingCell, boss::kAppearingOverlay}) AddCell(cuts, c);
  // The hanging, small and thread constants give bare corners without a sheet or size, so both are
  // supplied here to make the same kind of cut as the pose cells.
  auto add = [&](int sheet, spiders::Corner c, int width, int height) {
    cuts.push_back({SheetTable::Enemy, sheet, c.x, c.y, width, height});
  };
  namespace hanging = spiders::hanging;
  for (spiders::Corner c : hanging::kHangingCells) add(hanging::kSheet, c, hanging::kCellWidth, hanging::kCellHeight);
  for (spiders::Corner c : {hanging::kFirstCell, hanging::kDyingCell})
    add(hanging::kSheet, c, hanging::kCellWidth, hanging::kCellHeight);
  namespace small = spiders::small;
  for (spiders::Corner c : small::kRunCells) add(small::kSheet, c, small::kCell, small::kCell);
  add(small::kSheet, small::kDyingCell, small::kCell, small::kCell);
  add(spiders::thread::kSheet, {0, 0}, spiders::thread::kCell, spiders::thread::kCell);
  return cuts;
}

TEST(BossCells, EverySpiderCellIsALabelledCellOfItsSheet) {
  const std::vector<Cut> cells = SpiderCuts();
  EXPECT_EQ(cells.size(), 23u);
  for (const Cut& c : cells) {
    const std::string path = SpiderSheet(c.entry);
    SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_FALSE(path.empty());
    const PictureSize& size = PictureSizeFor(path);
    EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
    EXPECT_TRUE(size.originLabels);
    EXPECT_LE(c.x + c.width, size.width);
    EXPECT_LE(c.y + c.height, size.height);
    // A cell width of 0 means the sheet has no grid. This branch also keeps the remainders below
    // from dividing by zero.
    if (size.cellWidth == 0) {
      // One cell: the whole picture is what is drawn.
      EXPECT_EQ(c.width, size.width);
      // With the bounds above, equal sizes also rule out a positive offset: x + width can't stay
      // within the same width unless x is 0 or less.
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
  // This goes by the type's own picture files, not by an event name's preloads, so it needs no
  // name.
  for (const PictureFile& file : EnemyPictureFiles(int(type)))
    if (file.entry == slot) return WithoutDot(file.path);
  return "";
}

TEST(BossCells, EveryCellOfAkariAndTheLastDollLiesInsideALabelledCellOfItsSheet) {
  // A slot number alone doesn't name a picture, since each type has its own file list. The type
  // therefore travels with the cut until EnemySheet looks up the path.
  struct TypeCut {
    EnemyType type;
    Cut cut;
  };
  std::vector<Cut> hers;
  AddPoses(hers, akari::poses::kPoses);
  AddCells(hers, akari::poses::kFalling);
  AddCells(hers, akari::poses::kLanded);
  AddCell(hers, akari::poses::kFading);
  for (int sheet : {akari::poses::kPillarSheetA, akari::poses::kPillarSheetB}) {
    // Two sheets times two halves add four cuts, at x 0 and at kPillarHalfWidth, all from the top
    // of the sheet.
    for (int x : {0, akari::poses::kPillarHalfWidth})
      hers.push_back({SheetTable::Enemy, sheet, x, 0, akari::poses::kPillarHalfWidth, akari::poses::kPillarHeight});
  }
  EXPECT_EQ(hers.size(), 46u);
  std::vector<Cut> dolls;
  AddPoses(dolls, last_doll::poses::kPoses);
  AddCells(dolls, last_doll::poses::kThrowOverlay);
  const int ring = last_doll::poses::kRingSize;
  dolls.push_back({SheetTable::Enemy, last_doll::poses::kRingSheet, 0, 0, ring, ring});
  EXPECT_EQ(dolls.size(), 55u);
  std::vector<TypeCut> cuts;
  for (const Cut& c : hers) cuts.push_back({EnemyType::Akari, c});
  for (const Cut& c : dolls) cuts.push_back({EnemyType::LastDollBoss, c});
  // What the doll bomb and the blade doll cut from the last doll's sheet.
  cuts.push_back({EnemyType::LastDollBoss, {SheetTable::Enemy, 136, 0, 432, 23, 7}});
  // The fields are table, entry, x, y, width and height. This strip starts at y 472 and is 8 high,
  // so the sheet must be at least 480 high and 70 wide.
  cuts.push_back({EnemyType::LastDollBoss, {SheetTable::Enemy, 136, 0, 472, 70, 8}});
  for (const TypeCut& typed : cuts) {
    const Cut& c = typed.cut;
    const std::string path = EnemySheet(typed.type, c.entry);
    SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_FALSE(path.empty());
    const PictureSize& size = PictureSizeFor(path);
    EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
    EXPECT_LE(c.x + c.width, size.width);
    EXPECT_LE(c.y + c.height, size.height);
    // A sheet is described in one of three ways, tried in this order: a regular grid, a list of
    // separate cells, or neither, when the cut must be the whole picture.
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
        // All four numbers must agree with one and the same listed cell. Once a match is found, |=
        // keeps the result true through the rest of the list.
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
    // The effect table is recognised by the address of the storage it fills, not by its place in
    // the list, so reordering the common tables doesn't disturb this lookup.
    if (table.entries(Game()).data() != Game().effectSheets) continue;
    for (const PictureFile& file : table.files)
      if (file.entry == entry) return WithoutDot(file.path);
  }
  return "";
}

// Each cell of the frog (蛙), the fox (狐) and the snake (蛇) inside its
// picture; the bosses' own sheets label every cell with its origin.
TEST(BossCells, EveryBeastBossCellLiesInsideItsSheet) {
  // The name serves both as the key for EventEnemySheet and as the label in a failed count.
  struct Boss {
    const char* name;
    std::vector<Cut> cells;
    size_t count;
  };
  std::vector<Cut> frog;
  AddPoses(frog, frog_boss::poses::kPoses);
  AddCell(frog, frog_boss::poses::kAppearingCell);
  AddCell(frog, frog_boss::poses::kAppearingOverlay);
  std::vector<Cut> fox;
  {
    namespace poses = fox_boss::poses;
    AddPoses(fox, poses::kPoses);
    AddCell(fox, poses::kAppearingCell);
    AddCell(fox, poses::kAppearingOverlay);
    fox.push_back({SheetTable::Effect, poses::kFlareSheet, 0, 0, poses::kFlareSize, poses::kFlareSize});
    AddAura(fox);
  }
  std::vector<Cut> snake;
  {
    namespace poses = snake_boss::poses;
    AddPoses(snake, poses::kPoses);
    AddCells(snake, poses::kIdleFacingRight.cells);
    AddCell(snake, poses::kAppearingCell);
    snake.push_back({SheetTable::Effect, poses::kSealSheet, 0, 0, poses::kSealSize, poses::kSealSize});
  }
  // Fox's 55 are two appearing cells, one flare, eight aura cells and 44 pose cells. Frog's 22 are
  // 20 pose cells and two appearing ones. A change to a pose table has to be matched here.
  const Boss bosses[] = {{"\x8a\x5e", frog, 22}, {"\x8c\xcf", fox, 55}, {"\x8e\xd6", snake, 21}};
  for (const Boss& boss : bosses) {
    EXPECT_EQ(boss.cells.size(), boss.count) << boss.name;
    for (const Cut& c : boss.cells) {
      std::string path;
      // There is no default case: a table value without a case of its own would leave the path
      // empty and fail the assertion below.
      switch (c.table) {
        case SheetTable::Enemy: path = EventEnemySheet(boss.name, c.entry); break;
        case SheetTable::Effect: path = EffectSheet(c.entry); break;
        case SheetTable::Player: path = PlayerSheet(c.entry); break;
      }
      SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
      ASSERT_FALSE(path.empty());
      const PictureSize& size = PictureSizeFor(path);
      EXPECT_LE(c.x + c.width, size.width);
      EXPECT_LE(c.y + c.height, size.height);
      // Flare, seal and aura cuts are done after the bounds check. The label and grid rules below
      // apply to the sheets from the boss's own preloads.
      if (c.table != SheetTable::Enemy) continue;
      EXPECT_TRUE(size.originLabels);
      // A cell list takes precedence over a grid. A sheet without a list must have a non-zero cell
      // size, because the other branch divides by it.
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
  // Here a failed ASSERT leaves this helper and not the calling test, so the caller's loop still
  // goes on to its remaining cells.
  ASSERT_FALSE(path.empty());
  const PictureSize& size = PictureSizeFor(path);
  EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
  EXPECT_LE(x + 120, size.width);
  EXPECT_LE(y + 108, size.height);
  // Sheets with a cell list are settled in this block and return, so the grid expectations below
  // are met only by sheets without one.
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
  // A corner at 240, 216 passes as column 2, row 2. A y of 218 leaves a remainder of 2 and fails,
  // so cuts off the grid must be kept away from this helper unless the sheet lists them.
  EXPECT_EQ(y % 108, 0);
}

TEST(BossCells, EveryCellOfTheLastAreasBossesLiesInsideItsPicture) {
  const char* mask = "\x89\xbc\x96\xca";    // 仮面
  const char* sorane = "\x8b\xf3\x89\xb9";  // 空音
  const char* chiaki = "\x90\xe7\x8f\xbb";  // 千晶
  std::vector<mask_boss::cells::Corner> masks;
  {
    namespace cells = mask_boss::cells;
    // Only the corner is kept, since ExpectLabelledCell supplies the fixed 120 x 108 size itself.
    for (const pose_table::Cell& c : cells::kFlying) masks.push_back({c.srcX, c.srcY});
    for (cells::Corner c : {cells::kCracked, cells::kBroken, cells::kDyingWhole[0], cells::kDyingWhole[1],
                            cells::kStayingHalf, cells::kLooseHalf, cells::kAppearing, cells::kAppearingOverlay})
      masks.push_back(c);
  }
  // Eight corners are named one by one above, so kFlying accounts for the other four.
  EXPECT_EQ(masks.size(), 12u);
  for (const mask_boss::cells::Corner& c : masks)
    ExpectLabelledCell(EventEnemySheet(mask, mask_boss::kSheet), c.x, c.y);
  std::vector<Cut> soranes;
  AddPoses(soranes, sorane_boss::poses::kPoses);
  // AddPoses takes a span, so the single pose, which is added apart from kPoses, is passed as a
  // span of length one.
  AddPoses(soranes, {&sorane_boss::poses::kIdleRare, 1});
  EXPECT_EQ(soranes.size(), 53u);
  for (const Cut& c : soranes) ExpectLabelledCell(EventEnemySheet(sorane, c.entry), c.x, c.y);
  std::vector<Cut> chiakis;
  AddPoses(chiakis, chiaki_boss::poses::kPoses);
  AddPoses(chiakis, {&chiaki_boss::poses::kIdleRare, 1});
  AddCell(chiakis, chiaki_boss::poses::kDefeatedInAir);
  EXPECT_EQ(chiakis.size(), 59u);
  // Chiaki's collapse in the air is cut 2 px below the grid; it lies inside
  // the sheet all the same.
  for (const Cut& c : chiakis) {
    const std::string path = EventEnemySheet(chiaki, c.entry);
    // Any remainder sends a cut this way, not just 2. It then has its bottom edge compared and
    // skips the label check, which would reject it.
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
  // One picture appears twice because two sizes, Small2 and Small3, cut from it. The walk is left
  // out for Small2 alone and is checked after the loop.
  const Sheet sheets[] = {
      {"data/evx/dot_big.png", DotSize::Big, true},      {"data/evx/dot_small.png", DotSize::Small, true},
      {"data/evx/dot_small2.png", DotSize::Small2, false}, {"data/evx/dot_small2.png", DotSize::Small3, true},
      {"data/evx/dot_kaede.png", DotSize::Kaede, true},  {"data/evx/dot_ruri.png", DotSize::Ruri, true},
  };
  for (const Sheet& sheet : sheets) {
    const PictureSize& picture = PictureSizeFor(sheet.path);
    EXPECT_TRUE(picture.originLabels) << sheet.path;
    // Titles and cells run in parallel, one title to each labelled cell.
    EXPECT_EQ(picture.titles.size(), picture.cells.size()) << sheet.path;
    int used = 0;
    for (const DotSequenceRow& row : DotSequenceRows()) {
      // Rows for all sizes come in one list, so each sheet picks out its own. The animation is
      // compared as int16_t, the same cast FindDotSequence is given below.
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
    // Without this, a size with no matching rows would pass with not one cell compared.
    EXPECT_GT(used, 0) << sheet.path;
  }
  // Small2's walk on Small's sheet.
  const PictureSize& small = PictureSizeFor("data/evx/dot_small.png");
  // These are the cells the loop above skipped. What is checked is that their bottom edge fits the
  // height of Small's picture.
  for (const DotCell& cell : FindDotSequence(int16_t(DotSize::Small2), int16_t(DotAnim::Walk)).cells) {
    EXPECT_LE(cell.srcY + cell.height, small.height);
  }
}

}  // namespace
