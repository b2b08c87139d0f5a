// Every cell the doll formation and the doll-user cut (their bodies, the
// aura of either character and the magic circle) lies on the grid of a
// picture the demo set carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/picture_tables.h"
#include "enemy/dolls/doll_formation.h"
#include "enemy/dolls/nerine.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

std::string WithoutDot(const char* path) {
  std::string p = path;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  return p;
}

std::string FileOf(std::span<const PictureFile> files, int entry) {
  for (const PictureFile& f : files)
    if (f.entry == entry) return WithoutDot(f.path);
  return "";
}

// The files a cell is cut from: the enemy sheets as the stages load them
// (type 72 brings the doll sheets, type 87 her own), the aura of both
// characters, the common effect sheets.
std::vector<std::string> FilesOf(const dolls::SheetCell& c) {
  switch (c.table) {
    case dolls::SheetTable::Enemy:
      return {FileOf(EnemyPictureFiles(c.entry < 120 ? 72 : 87), c.entry)};
    case dolls::SheetTable::Player:
      return {FileOf(PlayerPictureFiles(1), c.entry), FileOf(PlayerPictureFiles(2), c.entry)};
    case dolls::SheetTable::Effect:
      for (const CommonPictureTable& t : CommonPictureTables())
        if (std::string(t.name) == "effectSheets") return {FileOf(t.files, c.entry)};
      return {""};
  }
  return {""};
}

TEST(DollBossCells, EveryCellLiesOnTheGridOfADemoPicture) {
  std::vector<dolls::SheetCell> cells = doll_formation::SheetCells();
  const std::vector<dolls::SheetCell> hers = nerine::SheetCells();
  cells.insert(cells.end(), hers.begin(), hers.end());
  const std::vector<std::string> files = CollectDemoFiles();
  std::vector<std::string> used;
  for (const dolls::SheetCell& c : cells) {
    for (const std::string& path : FilesOf(c)) {
      SCOPED_TRACE(path + " " + std::to_string(c.x) + "," + std::to_string(c.y));
      ASSERT_FALSE(path.empty()) << int(c.table) << " " << c.entry;
      EXPECT_NE(std::find(files.begin(), files.end(), path), files.end());
      const PictureSize& size = PictureSizeFor(path);
      EXPECT_NE(size.pattern, kDefaultPictureSize.pattern);
      EXPECT_LE(c.x + c.width, size.width);
      EXPECT_LE(c.y + c.height, size.height);
      if (size.cellWidth == 0) {
        EXPECT_EQ(c.width, size.width);
        EXPECT_EQ(c.height, size.height);
      } else {
        EXPECT_EQ(c.width, size.cellWidth);
        EXPECT_EQ(c.height, size.cellHeight);
        EXPECT_EQ(c.x % size.cellWidth, 0);
        EXPECT_EQ(c.y % size.cellHeight, 0);
      }
      if (std::find(used.begin(), used.end(), path) == used.end()) used.push_back(path);
    }
  }
  std::sort(used.begin(), used.end());
  EXPECT_EQ(used, (std::vector<std::string>{
                      "data/gsx/etc/magic_circle_2.png", "res/gsx/enemy/doll_1.png", "res/gsx/enemy/doll_2.png",
                      "res/gsx/player/aura_01.png", "res/gsx/player/aura_02.png",
                      "res/gsx/player/nerine_atk_r.png", "res/gsx/player/nerine_death_r.png",
                      "res/gsx/player/nerine_wait_r.png"}));
}

}  // namespace
