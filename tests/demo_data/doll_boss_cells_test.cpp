// Every cell the doll formation and the doll-user cut (their bodies, the
// aura of either character and the magic circle) lies on the grid of a
// picture the demo set carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/picture_tables.h"
#include "enemy/dolls/doll_formation_poses.h"
#include "enemy/dolls/nerine_poses.h"
#include "tests/demo_data/boss_sheet_cuts.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

using boss_cuts::AddAura;
using boss_cuts::AddPoses;
using boss_cuts::Cut;
using boss_cuts::SheetTable;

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
std::vector<std::string> FilesOf(const Cut& c) {
  switch (c.table) {
    case SheetTable::Enemy:
      return {FileOf(EnemyPictureFiles(c.entry < 120 ? 72 : 87), c.entry)};
    case SheetTable::Player:
      return {FileOf(PlayerPictureFiles(1), c.entry), FileOf(PlayerPictureFiles(2), c.entry)};
    case SheetTable::Effect:
      for (const CommonPictureTable& t : CommonPictureTables())
        if (std::string(t.name) == "effectSheets") return {FileOf(t.files, c.entry)};
      return {""};
  }
  return {""};
}

// The formation's poses and aura; her poses (the waiting pose's rare rows
// too), aura and circle.
std::vector<Cut> DollCuts() {
  std::vector<Cut> cuts;
  {
    namespace poses = doll_formation::poses;
    AddPoses(cuts, poses::kPoses);
    AddAura(cuts);
  }
  namespace poses = nerine::poses;
  AddPoses(cuts, poses::kPoses);
  AddPoses(cuts, {&poses::kWaitingRare, 1});
  AddAura(cuts);
  cuts.push_back({SheetTable::Effect, poses::kCircleSheet, 0, 0, poses::kCircleSize, poses::kCircleSize});
  return cuts;
}

TEST(DollBossCells, EveryCellLiesOnTheGridOfADemoPicture) {
  const std::vector<Cut> cells = DollCuts();
  EXPECT_EQ(cells.size(), 78u);
  const std::vector<std::string> files = CollectDemoFiles();
  std::vector<std::string> used;
  for (const Cut& c : cells) {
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
