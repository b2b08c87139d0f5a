// The demo set carries every picture and sound of the mansion floor map and
// its shop, each picture holding every cell the two cut from it, and floor
// pictures that show each room's number where the walker stands in it; and
// the map screen's pictures and grid file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/mansion_map_tables.h"
#include "scenes/map_grid_file.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/demo_map.h"
#include "tools/demo_data/demo_mansion_pictures.h"
#include "tools/demo_data/demo_set.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

// Checks generated demo data against the drawing rules of the code that uses it, without running
// the game. The first test builds lists of cut rectangles, ties each list to the picture files it
// applies to, and compares every rectangle with the size PictureSizeFor gives for that file. The
// second draws the floor pictures and reads pixels around the point worked out from each room
// record. The third makes the map grid as bytes and checks its tile codes. The tests share no
// state, so they can run in any order.
struct Cut {
  const char* file;
  std::vector<PictureCell> cells;
};

// Cells share x and size while their tops advance by step, so the lowest edge is y0 + step *
// (count - 1) + height. Column(0, 0, 38, 16, 106, 38) ends at 15 * 38 + 38 = 608.
std::vector<PictureCell> Column(int x, int y0, int step, int count, int width, int height) {
  std::vector<PictureCell> cells;
  for (int i = 0; i < count; ++i) cells.push_back({x, y0 + step * i, width, height});
  return cells;
}

void Append(std::vector<PictureCell>& to, const std::vector<PictureCell>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(MansionCells, EveryCellTheFloorMapAndItsShopCutLiesInsideItsDemoPicture) {
  // The walker: idle and walking phases, the blinks, every facing's row.
  std::vector<PictureCell> walker;
  // The three columns start at x 216, 324 and 252, so the sheet must be at least 360 wide, and
  // eight rows of 46 make it at least 368 high.
  for (int row = 0; row < 8; ++row) {
    walker.push_back({36 * 3 + 108, 46 * row, 36, 46});
    walker.push_back({36 * 3 + 216, 46 * row, 36, 46});
    walker.push_back({36 * 7, 46 * row, 36, 46});
  }
  std::vector<PictureCell> parts = {{0, 0, 100, 180}, {248, 5, 151, 45}, {418, 44, 48, 40}, {418, 4, 48, 40},
                                    {0, 435, 800, 106}};
  Append(parts, Column(100, 0, 36, 5, 100, 36));
  std::vector<PictureCell> strings = Column(0, 0, 24, 5, 620, 24);
  strings.push_back({0, 168, 620, 24});
  strings.push_back({0, 408, 30, 24});
  std::vector<PictureCell> items = {{290, 0, 240, 270}, {290, 273, 122, 45}, {290, 0, 240, 240},
                                    {290, 80, 240, 80}, {290, 80, 240, 195}, {290, 318, 122, 45},
                                    {256, 260, 25, 26}};
  Append(items, Column(140, 0, 26, 7, 120, 26));
  Append(items, Column(256, 0, 26, 10, 25, 26));
  // This column sets the height the item pictures need: 39 rows of 26 reach 1014. The width comes
  // from the cells at 290, which end at 530.
  Append(items, Column(0, 0, 26, 39, 140, 26));
  std::vector<PictureCell> names = Column(0, 0, 38, 16, 106, 38);
  Append(names, Column(106, 0, 38, 12, 106, 38));
  std::vector<PictureCell> icons;
  // Icon cells of all five floor codes go into one list, so each icon picture in the table below
  // must hold the cells of every floor, not just its own. Stages for which RoomIconCell returns
  // false add nothing.
  for (int floor : {1, 2, 3, 11, 12}) {
    for (int stage = 0; stage <= 30; ++stage) {
      int x = 0, y = 0;
      if (RoomIconCell(floor, stage, &x, &y)) icons.push_back({x, y, kRoomIconWidth, kRoomIconHeight});
    }
  }
  std::vector<PictureCell> talisman, glow;
  for (int level = 0; level <= 9; ++level) {
    // Levels 0 to 4 fill the upper row and 5 to 9 the lower. Level 7 gives column 2 of the lower
    // row: (200, 200) here and (140, 70) for the glow.
    talisman.push_back({100 * (level % 5), level > 4 ? 200 : 0, 100, 200});
    glow.push_back({70 * (level % 5), level > 4 ? 70 : 0, 70, 70});
  }
  std::vector<PictureCell> shopStrings = {{0, 260, 40, 26},   {0, 312, 40, 26},   {220, 0, 210, 26},
                                          {220, 26, 210, 26}, {220, 52, 210, 26}, {220, 78, 210, 26},
                                          {220, 104, 210, 26}, {220, 130, 210, 26}};
  Append(shopStrings, Column(0, 0, 26, 10, 30, 26));
  Append(shopStrings, Column(40, 0, 26, 14, 190, 26));
  const std::vector<PictureCell> shopParts = {
      {0, 0, 330, 517}, {338, 191, 206, 144}, {0, 520, 300, 35}, {0, 558, 674, 44}, {335, 10, 240, 170}};
  const std::vector<PictureCell> descriptions = Column(0, 0, 24, 15, 512, 24);
  // Files that share a list must share a layout, so moving a cell in one of them means moving it
  // in the others too.
  const std::vector<Cut> cuts = {
      {"data/gsx/ojyou_map_01.png", walker},
      {"data/gsx/rosel_map_01.png", walker},
      {"data/gsx/RPG/map_parts.png", parts},
      {"data/gsx/RPG/string.png", strings},
      {"data/gsx/RPG/info.png", Column(0, 0, 36, 7, 512, 36)},
      {"data/gsx/RPG/get_item.png", items},
      {"data/gsx/RPG/get_item_f.png", items},
      {"data/gsx/RPG/name_window.png", {{0, 0, 180, 70}, {180, 0, 180, 70}, {180, 140, 180, 70}, {0, 210, 180, 70}}},
      {"data/gsx/RPG/room_icon.png", icons},
      {"data/gsx/RPG/room_icon_f2.png", icons},
      {"data/gsx/RPG/room_icon_f3.png", icons},
      {"data/gsx/RPG/room_icon_b1.png", icons},
      {"data/gsx/RPG/room_icon_b2.png", icons},
      {"data/gsx/RPG/room_name_1f.png", names},
      {"data/gsx/RPG/room_name_2f.png", names},
      {"data/gsx/RPG/room_name_3f.png", names},
      {"data/gsx/RPG/room_name_b1.png", names},
      {"data/gsx/RPG/room_name_b2.png", names},
      {"data/gsx/RPG/talisman.png", talisman},
      {"patch2/gsx/RPG/talisman_h.png", talisman},
      {"patch2/gsx/RPG/talisman_x.png", talisman},
      {"data/gsx/RPG/talisman_ef.png", glow},
      {"data/gsx/RPG/shop_parts.png", shopParts},
      {"data/gsx/RPG/shop_string.png", shopStrings},
      {"data/gsx/RPG/shop_string_f.png", shopStrings},
      {"data/gsx/RPG/string2.png", descriptions},
      {"data/gsx/RPG/string2_f.png", descriptions},
      {"data/gsx/RPG/map_f1.png", {{0, 0, 1600, 1024}}},
      {"data/gsx/RPG/map_b2.png", {{0, 0, 1600, 1024}}},
      {"data/gsx/RPG/map_waku.png", {{0, 0, 1024, 768}}},
      {"data/gsx/RPG/map_waku_select.png", {{0, 0, 1024, 768}}},
      // The map screen's floor and frame.
      {"data/gsx/floor.png", {{0, 0, 416, 384}}},
      {"data/gsx/map_screen.png", {{0, 0, 800, 600}}},
  };
  const std::vector<std::string> files = CollectDemoFiles();
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.file);
    EXPECT_NE(std::find(files.begin(), files.end(), cut.file), files.end());
    const PictureSize& size = PictureSizeFor(cut.file);
    // Addresses are compared, not dimensions: a picture that falls back to the shared default
    // entry fails even if that default is large enough. size must therefore stay a reference,
    // since a copy would never have the default's address.
    EXPECT_NE(&size, &kDefaultPictureSize);
    for (const PictureCell& cell : cut.cells) {
      // Right and bottom edges are exclusive, so a cell that ends exactly at the picture's width
      // or height passes.
      EXPECT_LE(cell.x + cell.width, size.width) << cell.x << ", " << cell.y;
      EXPECT_LE(cell.y + cell.height, size.height) << cell.x << ", " << cell.y;
    }
  }
  for (const char* sound : {"data/efx/rpg_01_item_make.wav", "data/efx/kaidan.ogg", "data/efx/Makuu.ogg",
                            "res/bgm/stage_select.ogg"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), sound), files.end()) << sound;
  }
}

// Each room's label lies where the walker stands while in it, inside the
// picture, in white over the floor's dark ground.
TEST(MansionCells, TheFloorPicturesLabelEveryRoomWhereTheWalkerStands) {
  for (const char* path : {"data/gsx/RPG/map_f1.png", "data/gsx/RPG/map_f2.png", "data/gsx/RPG/map_f3.png",
                           "data/gsx/RPG/map_b1.png", "data/gsx/RPG/map_b2.png"}) {
    SCOPED_TRACE(path);
    const int floor = DemoMansionFloorOf(path);
    // Zero stops the test before the value is used to look up rooms.
    ASSERT_NE(floor, 0);
    const Canvas canvas = DrawDemoPicture(path, PictureSizeFor(path));
    ASSERT_EQ(canvas.width, 1600);
    ASSERT_EQ(canvas.height, 1024);
    for (int room = 1; room < kMansionRoomCount; ++room) {
      const RoomRecord& record = MansionRoom(floor, room);
      // Only a record with stage, mapX and mapY all zero is skipped as blank; a room with stage 0
      // but a position is still checked.
      if (record.stage == 0 && record.mapX == 0 && record.mapY == 0) continue;
      // The map offset moves the floor under a fixed screen point, so subtracting it gives the
      // picture position. Offsets of -170 and -330 give (490, 600).
      const int x = 320 - record.mapX;
      const int y = 270 - record.mapY;
      // The margin of 16 keeps the 12-pixel reach of the loops below inside the picture.
      ASSERT_TRUE(x >= 16 && x < 1600 - 16 && y >= 16 && y < 1024 - 16) << room;
      int white = 0;
      for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) white += canvas.At(x + dx, y + dy) == Rgba(255, 255, 255, 255);
      EXPECT_GT(white, 10) << "room " << room;
    }
  }
}

// The map screen's grid: the generator's file, open along tile row 0 where
// the walker starts, walled on the other edges, with wide and tall solids
// and decorations inside.
TEST(MansionCells, TheDemoMapGridIsOpenAlongItsTopRowAndWalledElsewhere) {
  const std::vector<std::string> files = CollectDemoFiles();
  EXPECT_NE(std::find(files.begin(), files.end(), kDemoMapPath), files.end());
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(MakeDemoFile(kDemoMapPath, &bytes, &error)) << error;
  ASSERT_EQ(bytes.size(), size_t(kMapFileTiles));
  // One byte per tile, row after row; the size assertion above keeps every index in range.
  auto at = [&](int tx, int ty) { return bytes[size_t(ty * kMapFileColumns + tx)]; };
  int wide = 0, tall = 0, decorations = 0;
  for (int ty = 0; ty < kMapFileRows; ++ty) {
    for (int tx = 0; tx < kMapFileColumns; ++tx) {
      const int code = at(tx, ty);
      // Row 0 is tested first, so the top corners must be open, while both bottom corners count as
      // wall.
      if (ty == 0) {
        EXPECT_EQ(code, 0) << tx;
      } else if (tx == 0 || tx == kMapFileColumns - 1 || ty == kMapFileRows - 1) {
        EXPECT_EQ(code, 16) << tx << ", " << ty;
      }
      wide += code == 24;
      tall += code == 30;
      decorations += (code >= 36 && code <= 50) || (code >= 90 && code <= 97);
    }
  }
  EXPECT_GT(wide, 3);
  EXPECT_GT(tall, 3);
  EXPECT_GT(decorations, 10);
  // The bytes made through the demo file path must equal those DemoMapBytes returns directly, so
  // both routes give one grid.
  EXPECT_EQ(DemoMapBytes(), bytes);
}

}  // namespace
