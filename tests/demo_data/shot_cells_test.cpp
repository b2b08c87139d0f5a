// The demo set carries the pictures the special attacks and the enemies'
// shots cut from, at their own sizes, each cell inside its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

struct ShotPicture {
  const char* file;
  int width, height;
  std::vector<PictureCell> cells;  // the furthest cells the kinds cut
};

TEST(ShotCells, TheShotPicturesHaveTheirSizesAndHoldEveryCell) {
  const std::vector<ShotPicture> pictures = {
      {"res/gsx/etc/spell_dark_02.png", 256, 256, {{192, 192, 64, 64}}},  // the dark orb
      {"res/gsx/etc/spell_dark_03.png", 256, 256, {{192, 192, 64, 64}}},  // the dark seed
      {"res/gsx/etc/s_katana_1.png", 64, 64, {{0, 0, 64, 64}}},           // the thrown blade
      {"res/gsx/etc/ghost_4_1.png", 20, 20, {{0, 0, 20, 20}}},            // the wisp's core
      {"data/gsx/enemy/yousei_l_e2.png", 128, 128, {{64, 64, 64, 64}}},   // the orb's shards
      {"data/gsx/enemy/water_1.png", 128, 128, {{75, 75, 53, 53}}},       // the water drop
      {"res/gsx/etc/amulet_01.png", 64, 64, {{0, 0, 64, 64}}},            // the amulet's seal
      {"res/gsx/etc/spell_ice_1.png", 64, 64, {{0, 0, 64, 64}}},          // the star shot
      {"res/gsx/etc/ice_1.png", 20, 20, {{0, 0, 20, 20}}},                // the ice shard, small
      {"res/gsx/etc/ice_2.png", 30, 30, {{0, 0, 30, 30}}},                // middle
      {"res/gsx/etc/ice_3.png", 40, 40, {{0, 0, 40, 40}}},                // large
      // The straight shots of both characters, the spell shot, the strike.
      {"data/gsx/bullet_01.png", 140, 150, {{70, 100, 70, 50}}},
      {"data/gsx/bullet_04.png", 70, 150, {{0, 100, 70, 50}}},
      // The boss attacks: the beam's two looks, the thunder's four columns,
      // the volley's four shapes, the turret's piece.
      {"data/gsx/enemy/komari_ef.png", 400, 100, {{0, 50, 400, 50}}},
      {"data/gsx/enemy/dark_dream_6.png", 360, 250, {{270, 0, 90, 250}}},
      {"data/gsx/enemy/dark_dream_8.png", 200, 200, {{100, 100, 100, 100}}},
      {"res/gsx/block_skin_1/1/90.png", 80, 80, {{0, 0, 80, 80}}},
  };
  const std::vector<std::string> files = CollectDemoFiles();
  for (const ShotPicture& p : pictures) {
    SCOPED_TRACE(p.file);
    EXPECT_NE(std::find(files.begin(), files.end(), p.file), files.end());
    const PictureSize& size = PictureSizeFor(p.file);
    EXPECT_EQ(size.width, p.width);
    EXPECT_EQ(size.height, p.height);
    for (const PictureCell& cell : p.cells) {
      EXPECT_LE(cell.x + cell.width, size.width);
      EXPECT_LE(cell.y + cell.height, size.height);
    }
  }
}

}  // namespace
