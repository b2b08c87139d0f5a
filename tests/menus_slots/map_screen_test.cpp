// The map screen: its grid file into the tile and collision grids, the
// chips it builds and draws, the walker's steps with the scrolling view and
// the walker's pose.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "scenes/map_grid_file.h"
#include "scenes/scene_map.h"

namespace {

constexpr char kMapFile[] = "data/r_map/r_map_1-1.mpb";
constexpr char kFloor[] = "./data/gsx/floor.png";
constexpr char kWalker[] = "./data/gsx/ojyou_map_01.png";
constexpr char kFrame[] = "./data/gsx/map_screen.png";

struct Tile {
  int tx, ty;
  uint8_t code;
};

// A grid file of the size with the tiles placed, the rest 0.
std::vector<uint8_t> MapFile(std::initializer_list<Tile> tiles, size_t size = kMapFileTiles) {
  std::vector<uint8_t> bytes(size, 0);
  for (const Tile& t : tiles) bytes[size_t(t.ty * kMapFileColumns + t.tx)] = t.code;
  return bytes;
}

using Cells = std::set<std::pair<int, int>>;

// The cells of the grid that are not 0, as (column, row).
Cells CellsSet(const MapGrid& grid) {
  Cells cells;
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r)
      if (grid[c][r] != 0) cells.insert({c, r});
  return cells;
}

// Every cell of columns c0..c1, rows r0..r1.
Cells Box(int c0, int c1, int r0, int r1) {
  Cells cells;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) cells.insert({c, r});
  return cells;
}

class MapScreenTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({kFloor, kWalker, kFrame});
  }

  // The screen built over the file (none: no file), after its first frame.
  SceneMap& Open(const std::vector<uint8_t>* file) {
    if (file != nullptr) WriteFile(kMapFile, *file);
    scene = std::make_unique<SceneMap>(nullptr);
    Frame();
    return Map();
  }
  SceneMap& Map() { return static_cast<SceneMap&>(*scene); }

  // The draws of the walker sheet since the last trace clear.
  std::vector<KitTraceEvent> WalkerDraws() const { return DrawsOf(kWalker); }
};

TEST_F(MapScreenTest, SolidTilesBlockTheirCellsAndTheirNeighboursAndOutOfGridMarksAreDropped) {
  struct Case {
    const char* what;
    Tile tile;
    Cells blocked;
  };
  const Case cases[] = {
      {"solid 11 at the first byte", {0, 0, 11}, Box(0, 1, 0, 1)},
      {"wide 21 takes the tile to its right", {3, 5, 21}, Box(6, 9, 10, 11)},
      {"tall 27 takes the tile below", {3, 5, 27}, Box(6, 7, 10, 13)},
      {"wide 24 at the right edge", {51, 0, 24}, Box(102, 103, 0, 1)},
      {"tall 30 at the bottom edge", {10, 35, 30}, Box(20, 21, 70, 71)},
      {"solid 56, the last solid code", {2, 2, 56}, Box(4, 5, 4, 5)},
      {"decoration 33", {3, 5, 33}, {}},
      {"decoration 97", {3, 5, 97}, {}},
      {"unlisted 57", {3, 5, 57}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame();
    WriteFile(kMapFile, MapFile({c.tile}));
    ASSERT_TRUE(LoadMansionMap());
    EXPECT_EQ(CellsSet(game.mapCollisionGrid), c.blocked);
    EXPECT_EQ(CellsSet(game.mapTileGrid), (Cells{{2 * c.tile.tx, 2 * c.tile.ty}}));
    EXPECT_EQ(game.mapTileGrid[2 * c.tile.tx][2 * c.tile.ty], c.tile.code);
  }
}

TEST_F(MapScreenTest, TheFileGivesOneChipPerTileAndAMissingFileChangesNothing) {
  const std::vector<uint8_t> file = MapFile({{0, 0, 16}, {5, 3, 92}, {51, 35, 200}});
  SceneMap& s = Open(&file);
  std::vector<std::vector<int>> chips;
  for (MapChip* chip : s.chips) chips.push_back({chip->type, int(chip->x), int(chip->y), chip->dead});
  EXPECT_EQ(chips, (std::vector<std::vector<int>>{{16, 0, 0, 0}, {92, 160, 96, 0}, {200, 1632, 1120, 0}}));
  for (MapChip* chip : s.chips) EXPECT_EQ(chip->owner, &s);

  // Without the file: false, the grids as they were, no chip.
  TearDown();
  SetUp();
  std::filesystem::remove(File(kMapFile));
  game.mapTileGrid[4][6] = 30;
  game.mapCollisionGrid[4][6] = 1;
  game.mapCollisionGrid[5][7] = 1;
  game.mapFileImage[10] = 7;
  EXPECT_FALSE(LoadMansionMap());
  EXPECT_EQ(CellsSet(game.mapTileGrid), (Cells{{4, 6}}));
  EXPECT_EQ(CellsSet(game.mapCollisionGrid), (Cells{{4, 6}, {5, 7}}));
  EXPECT_EQ(game.mapFileImage[10], 0) << "the image is cleared before the open";
  game.mapTileGrid[4][6] = 0;
  SceneMap& empty = Open(nullptr);
  EXPECT_TRUE(empty.chips.empty());

  // A 5000-byte file: its first 3000 bytes are read, the first 1872 used.
  TearDown();
  SetUp();
  std::vector<uint8_t> longFile(5000);
  for (size_t i = 0; i < longFile.size(); ++i) longFile[i] = i < kMapFileTiles ? 0 : uint8_t(11 + i % 5);
  WriteFile(kMapFile, longFile);
  ASSERT_TRUE(LoadMansionMap());
  EXPECT_TRUE(std::equal(longFile.begin(), longFile.begin() + kMapFileImageSize, game.mapFileImage));
  EXPECT_TRUE(CellsSet(game.mapTileGrid).empty());
  EXPECT_TRUE(CellsSet(game.mapCollisionGrid).empty());
}

TEST_F(MapScreenTest, TheFloorIsMirroredAndEachChipDrawsItsSkinCellAtItsPlaceLessTheView) {
  WritePictures({"skin1.png", "skin14.png", "skin15.png"});
  game.blockSkins[1] = KitLoadImage("skin1.png");
  game.blockSkins[14] = KitLoadImage("skin14.png");
  game.blockSkins[15] = KitLoadImage("skin15.png");
  const std::vector<uint8_t> file = MapFile({{1, 1, 92}, {3, 0, 97}, {5, 0, 12}, {6, 0, 26}, {8, 0, 43}});
  SceneMap& s = Open(&file);
  const std::vector<KitTraceEvent> floor = DrawsOf(kFloor);
  ASSERT_EQ(floor.size(), 1u);
  EXPECT_EQ(std::vector<double>(floor[0].args.begin(), floor[0].args.begin() + 6),
            (std::vector<double>{50, 50, 0, 0, 416, 384}));
  EXPECT_EQ(floor[0].args[8], 1) << "mirrored";

  struct Expected {
    const char* skin;
    int srcX, width, height, x, y;
  };
  for (const Expected& e : {Expected{"skin14.png", 64, 32, 32, 82, 82}, Expected{"skin15.png", 32, 64, 64, 146, 50},
                            Expected{"skin1.png", 128, 64, 32, 242, 50}, Expected{"skin1.png", 32, 32, 96, 306, 50}}) {
    SCOPED_TRACE(e.skin + std::to_string(e.x));
    int found = 0;
    for (const KitTraceEvent& d : DrawsOf(e.skin)) {
      if (d.args[0] != e.x) continue;
      ++found;
      EXPECT_EQ(std::vector<double>(d.args.begin(), d.args.begin() + 6),
                (std::vector<double>{double(e.x), double(e.y), double(e.srcX), 0, double(e.width), double(e.height)}));
      EXPECT_EQ(d.args[7], 1) << "transparent";
      EXPECT_EQ(d.args[8], 0) << "not mirrored";
    }
    EXPECT_EQ(found, 1);
  }
  // Code 12 is cut from entry 0, which nothing loads: no picture shows at
  // its place.
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op == "KitDrawImageRect" && e.args[0] == 50 + 160) {
      EXPECT_EQ(e.text, "");
    }
  }

  // The view moves every chip, the floor stays.
  s.viewX = 32;
  s.viewY = 16;
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew("skin14.png", 64, 0, 82 - 32, 82 - 16));
  EXPECT_TRUE(Drew(kFloor, 0, 0, 50, 50));
  // The frame picture is drawn last, over the map.
  const std::vector<KitTraceEvent> events = KitTraceEvents();
  auto last = std::find_if(events.rbegin(), events.rend(), [](const KitTraceEvent& e) { return e.op == "KitDrawImageRect"; });
  ASSERT_NE(last, events.rend());
  EXPECT_EQ(last->text, kFrame);
  EXPECT_EQ(std::vector<double>(last->args.begin(), last->args.begin() + 6), (std::vector<double>{0, 0, 0, 0, 800, 600}));
}

TEST_F(MapScreenTest, RightHeldStepsEveryFourFramesAndFromCellThirteenScrollsTheView) {
  SceneMap& s = Open(nullptr);
  Hold(kPadRight);
  Frame();
  EXPECT_EQ(s.cellX, 1);
  EXPECT_EQ(s.facing, SceneMap::kFacingRight);
  EXPECT_EQ(s.walking, 1);
  EXPECT_EQ(game.menuInputLatch, 1);
  for (int f = 1; f <= 4; ++f) {
    Frame();
    EXPECT_EQ(s.walkerX, 4 * f);
  }
  EXPECT_EQ(s.cellX, 2) << "the next step starts in the frame the last one ends";
  // On to cell 12: 10 more steps of 4 frames.
  Frames(40);
  EXPECT_EQ(s.cellX, 12);
  EXPECT_EQ(s.walkerX, 176);
  Frames(4);
  EXPECT_EQ(s.cellX, 13) << "from cell 12 one step more";
  EXPECT_EQ(s.viewX, 0);
  Frames(4);
  EXPECT_EQ(s.walkerX, 208);
  EXPECT_EQ(s.cellX, 13);
  for (int step = 1; step <= 3; ++step) {
    Frames(4);
    EXPECT_EQ(s.viewX, 16 * step);
    EXPECT_EQ(s.walkerX, 208) << "the walker stays while the view scrolls";
    EXPECT_EQ(s.cellX, 13);
  }
  Release();
  Frames(4);
  EXPECT_EQ(s.walking, 0);
  EXPECT_EQ(game.menuInputLatch, 0);
  const int viewX = s.viewX;
  // Left scrolls back first while the walker is left of cell 12.
  s.cellX = 11;
  Hold(kPadLeft);
  Frames(5);
  EXPECT_EQ(s.viewX, viewX - 16);
  EXPECT_EQ(s.cellX, 11);
  EXPECT_EQ(s.facing, SceneMap::kFacingLeft);
}

TEST_F(MapScreenTest, ASolidCellTurnsTheWalkerWithoutAStepAndTheTopEdgeChangesNothing) {
  // A wall two cells right of the walker's start (tile 1, 0 covers columns 2-3).
  const std::vector<uint8_t> file = MapFile({{1, 0, 16}, {0, 2, 24}});
  SceneMap& s = Open(&file);
  Hold(kPadRight);
  Frame();
  EXPECT_EQ(s.facing, SceneMap::kFacingRight);
  EXPECT_EQ(s.walking, 1);
  EXPECT_EQ(s.cellX, 0);
  EXPECT_EQ(s.pending[SceneMap::kPendingWalkerX], 0);
  // Down: free rows 2 and 3, then the wide tile at rows 4-5 stops the walker.
  Hold(kPadDown);
  Frames(9);
  EXPECT_EQ(s.cellY, 2);
  EXPECT_EQ(s.walkerY, 32);
  Frames(8);
  EXPECT_EQ(s.walkerY, 32);
  EXPECT_EQ(s.cellY, 2) << "the wide tile below blocks";
  EXPECT_EQ(s.facing, SceneMap::kFacingDown);

  // At cell row 0 up changes nothing: no facing, no walking, no latch.
  TearDown();
  SetUp();
  SceneMap& top = Open(nullptr);
  Hold(kPadUp | kPadRight);
  Frame();
  EXPECT_EQ(top.facing, SceneMap::kFacingDown);
  EXPECT_EQ(top.walking, 0);
  EXPECT_EQ(top.cellX, 0) << "up is the first direction held; the others wait";
  EXPECT_EQ(game.menuInputLatch, 0);
  Hold(kPadLeft);
  Frame();
  EXPECT_EQ(top.facing, SceneMap::kFacingDown);

  // The grid's far edge blocks like a solid cell.
  top.cellX = 13;
  top.viewX = 16 * (kMapColumns - 15);
  Hold(kPadRight);
  Frame();
  EXPECT_EQ(top.facing, SceneMap::kFacingRight);
  EXPECT_EQ(top.pending[SceneMap::kPendingViewX], 0);
}

TEST_F(MapScreenTest, TheWalkerStandsAtItsPlaceAndBobsWhileWalkingWithoutASound) {
  SceneMap& s = Open(nullptr);
  // Idle, facing down: cells along row 0 at (47, 30).
  s.walkCounter = 4;
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kWalker, 36, 0, 47, 30));
  s.walkerX = 32;
  s.walkerY = 16;
  s.blinkCycle = 8;
  s.walkCounter = 9;
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kWalker, 72 + 108, 0, 79, 46)) << "the blink";

  // Walking right: the walking row of facing right, bobbing by phase.
  s.blinkCycle = 0;
  s.facing = SceneMap::kFacingRight;
  Hold(kPadRight);
  struct Phase {
    int counterBefore, dy;
  };
  KitTraceClear();
  for (const Phase& p : {Phase{0, 29}, Phase{4, 30}, Phase{9, 29}, Phase{14, 28}, Phase{19, 29}}) {
    SCOPED_TRACE(p.counterBefore);
    s.walking = 1;
    s.pending[SceneMap::kPendingWalkerX] = 0;
    s.walkCounter = static_cast<int16_t>(p.counterBefore);
    const int x = s.walkerX;
    const int y = s.walkerY;
    KitTraceClear();
    Frame();
    EXPECT_TRUE(Drew(kWalker, 36 * ((p.counterBefore + 1) / 5), 276, x + 47, y + p.dy));
  }
  Frames(60);
  int sounds = 0;
  for (const KitTraceEvent& e : KitTraceEvents()) sounds += e.op == "KitPlaySound" || e.op == "KitPlayOneShot";
  EXPECT_EQ(sounds, 0);
}

}  // namespace
