// The status bar as the player sees it, read from the kit trace: every HUD
// cell at its place for both heroines, the spells, the ghost meter, stage
// progress, the ailment and air bars, the quick-use item and the balance.
#include <gtest/gtest.h>

#include <vector>

#include "core/progress.h"
#include "hud_trace.h"
#include "platform/kit_test_control.h"

namespace {

using hud_test::Box;
using hud_test::Cell;
using hud_test::CellsOf;
using hud_test::kDigits;
using hud_test::kHud;
using hud_test::kProgress;

// Sets the state the status bar reads, calls DrawStatusBar and compares the traced cells and boxes
// with lists written in drawing order. Some cases pick cells by their position from the end, so a
// changed order fails as surely as a changed place. The trace gathers across draws, so a case that
// draws again clears it first. Character 1 brings the ghost meter's boxes and the balance row with
// her; character 2 has neither, which keeps the air and ailment bars alone among the boxes.
// Flicker is pinned by queuing random values before the draw.
class StatusBar : public hud_test::HudTest {
 protected:
  void SetUp() override {
    // This must come first: it starts the field whose player is filled in below.
    HudTest::SetUp();
    // Current and full points differ in both pairs, so swapping them would change the number of
    // cells drawn.
    field().player.maxHp = 7;
    field().player.hp = 2;
    field().player.maxMp = 4;
    field().player.mp = 3;
    game().areaId = 1;
  }
};

TEST_F(StatusBar, PointsPortraitItemAndBalanceOfEachHeroine) {
  for (int character : {1, 2}) {
    SCOPED_TRACE(character);
    game().character = uint8_t(character);
    game().humanGhostRoute = 0;
    game().humanGhostGauge = 100;
    kit_harness::ClearTrace();
    field().DrawStatusBar();
    const int dy = character == 2 ? 10 : 0;
    std::vector<Cell> expected = {{kHud, 64, 0, 32, 16, 75, 717 + dy}};
    // The seven empty points are laid down first and the two full ones then go over the first
    // places, at x 97 and 125.
    for (int i = 0; i < 7; ++i) expected.push_back({kHud, 0, 0, 32, 16, 97 + 28 * i, 718 + dy});
    for (int i = 0; i < 2; ++i) expected.push_back({kHud, 32, 0, 32, 16, 97 + 28 * i, 718 + dy});
    expected.push_back({kHud, 64, 32, 32, 16, 75, 733 + dy});
    for (int x : {97, 111, 125, 139}) expected.push_back({kHud, 0, 32, 16, 16, x, 734 + dy});
    // These cells are 32 wide but only 14 apart, so they overlap and their left-to-right order
    // shows.
    for (int x : {97, 111, 125}) expected.push_back({kHud, 32, 32, 32, 16, x, 734 + dy});
    expected.push_back({kHud, 0, 96, 32, 32, 75, 693 + dy});  // spell label, no spell learned
    expected.push_back({kHud, 0, 192, 64, 64, 4, 685 + dy});  // portrait
    expected.push_back({kHud, 0, 128, 33, 32, 985, 660 + dy});  // quick-use frame, no item
    if (character == 1) {
      expected.push_back({kHud, 0, 384, 226, 36, 800, 717});
      // The marker's x is 802 plus the gauge: 100 gives 902.
      expected.push_back({kHud, 256, 384, 24, 21, 902, 720});
    }
    EXPECT_EQ(CellsOf(kHud), expected);
    // The second heroine has no ghost meter (and nothing else here draws a box).
    EXPECT_EQ(hud_test::Boxes().size(), character == 1 ? 3u : 0u);
  }
}

TEST_F(StatusBar, LearnedSpellsInRankOrderWithTheSelectedOneBright) {
  game().character = 1;
  // State 2 counts as learned. The gaps between the indices check that the icons are packed side
  // by side, not placed by index.
  for (int i : {2, 5, 9, 10}) game().skillStates[1][i] = 2;  // 10 is past the bar
  game().skillStates[1][3] = 1;                             // not learned
  field().player.selectedSpell = 105;
  field().DrawStatusBar();
  std::vector<hud_test::DrawnCell> spells;
  for (const auto& d : hud_test::DrawnCells())
    if (d.cell.sheet == kHud && d.cell.srcY == 64) spells.push_back(d);
  // Three frames come first, then three icons over them, which is why the icons are read from 3 +
  // n below.
  ASSERT_EQ(spells.size(), 6u);
  const int xs[3] = {97, 125, 153};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(spells[size_t(n)].cell, (Cell{kHud, 0, 64, 32, 32, xs[n], 690}));
  }
  // An icon's source x is 32 * (index + 1), as the frame takes the cell at 0: index 5 gives 192.
  // That is the spell 105 selects, so it alone has brightness 255.
  const int icons[3] = {96, 192, 320};
  const int brightness[3] = {96, 255, 96};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(spells[size_t(3 + n)].cell, (Cell{kHud, icons[n], 64, 32, 32, xs[n], 690}));
    EXPECT_EQ(spells[size_t(3 + n)].brightness, brightness[n]);
  }
  // Everything after the icons draws at full brightness again.
  bool afterIcons = false;
  for (const auto& d : hud_test::DrawnCells()) {
    // The last icon is itself dim, so it raises the flag without being checked; a brightness left
    // at 96 would show in the next cell.
    if (d.cell.srcY == 64 && d.cell.srcX == 320) {
      afterIcons = true;
    } else if (afterIcons) {
      EXPECT_EQ(d.brightness, 255) << d.cell;
    }
  }
}

TEST_F(StatusBar, GhostMeterFillsByTenthsAndTurnsRedInTheGhostState) {
  game().character = 1;
  game().ghostMeter = 1234;
  field().DrawStatusBar();
  // The fill ends at 5 + 1234 / 10 = 128, the division dropping the remainder, and a one-pixel tip
  // from 127 to 128 lies over its end.
  const std::vector<Box> human = {
      {4, 751, 406, 757, 0xA8A8A8, 0, 0, 0},
      {5, 752, 128, 756, 0x9C0AD6, 1, 1, 168},
      {127, 752, 128, 756, 0xE299FF, 1, 0, 0},
  };
  EXPECT_EQ(hud_test::Boxes(), human);
  // Reads the trace anew at each call, so it answers for the latest draw.
  const auto Shows = [](const Cell& cell) {
    for (const Cell& c : CellsOf(kHud))
      if (c == cell) return true;
    return false;
  };
  EXPECT_TRUE(Shows({kHud, 0, 192, 64, 64, 4, 685}));

  // The ghost state: red, flashed again additively when the first draw is
  // below 5; the second heroine's portrait moves up into the ghost's place.
  game().ghostActive = 1;
  for (int character : {1, 2}) {
    kit_harness::ClearTrace();
    game().character = uint8_t(character);
    // 4 is the highest value that still sets off the extra flash. The second heroine gets no
    // queue, since she has no meter to flash.
    if (character == 1) KitTestQueueRandom({4, 10});
    field().DrawStatusBar();
    EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
    if (character == 1) {
      const std::vector<Box> ghost = {
          {4, 751, 406, 757, 0xA8A8A8, 0, 0, 0},
          {5, 752, 128, 756, 0xFF2B2B, 1, 1, 168},
          {5, 752, 128, 756, 0xFF2B2B, 1, 2, 42},
          {127, 752, 128, 756, 0xE299FF, 1, 0, 0},
      };
      EXPECT_EQ(hud_test::Boxes(), ghost);
    }
    EXPECT_TRUE(Shows({kHud, 64, 192, 64, 64, 4, 685})) << character;
  }
}

TEST_F(StatusBar, StageProgressMarksEachStageOfTheArea) {
  game().areaId = 10;
  // The first index is the area less one: area 10 is row 9.
  StageState(9, 0) = 10;
  StageState(9, 1) = 3;
  field().DrawStatusBar();
  // The row starts at 1004 - 15 * stages: two stages give 974, then 989. Each stage draws its
  // frame and then its mark on top.
  const std::vector<Cell> marks = {
      {kProgress, 0, 32, 32, 32, 974, 738},
      {kProgress, 0, 0, 32, 32, 974, 738},
      {kProgress, 0, 32, 32, 32, 989, 738},
      {kProgress, 32, 0, 32, 32, 989, 738},
  };
  EXPECT_EQ(CellsOf(kProgress), marks);

  // Purified and cleared flickers between the two marks; not cleared shows
  // the frame alone.
  game().areaId = 1;
  StageState(0, 0) = 11;
  // 5 picks the mark that state 3 showed above and 4 the one that state 10 showed, so the two
  // values sit on either side of the switch.
  KitTestQueueRandom({5});
  kit_harness::ClearTrace();
  field().DrawStatusBar();
  auto cells = CellsOf(kProgress);
  ASSERT_EQ(cells.size(), 8u);  // seven frames, one mark
  EXPECT_EQ(cells[0].x, 1004 - 15 * 7);
  EXPECT_EQ(cells[1], (Cell{kProgress, 32, 0, 32, 32, 899, 738}));
  KitTestQueueRandom({4});
  kit_harness::ClearTrace();
  field().DrawStatusBar();
  EXPECT_EQ(CellsOf(kProgress)[1], (Cell{kProgress, 0, 0, 32, 32, 899, 738}));

  // Area 12 has no stages; 0 and 13 are not areas at all.
  for (int area : {12, 0, 13}) {
    game().areaId = uint8_t(area);
    kit_harness::ClearTrace();
    field().DrawStatusBar();
    EXPECT_TRUE(CellsOf(kProgress).empty()) << area;
  }
  EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
}

TEST_F(StatusBar, AirBarShowsBelowFullAndPulsesRedWhenLow) {
  game().character = 2;  // no ghost meter boxes in the way
  struct Case {
    int air, drown;
    std::vector<Box> boxes;
  };
  const Box blue = {412, 10, 447, 20, 0x6060FF, 1, 1, 168};
  const Box outline = {412, 10, 612, 20, 0xA8A8A8, 0, 0, 0};
  const Box red = {412, 10, 612, 20, 0xFF0000, 1, 1, 128};
  // The blue edge is 412 + air * 200 / 2000: 350 gives 447, and 1999 gives 611, cut from 199.9.
  // Red needs low air, as 350 has it and 400 does not, and also a matching drownCounter: 174 shows
  // it, 175 does not. It spans the whole bar and is drawn first, so the blue lies over it.
  const std::vector<Case> cases = {
      {350, 60, {red, blue, outline}},
      {350, 0, {red, blue, outline}},
      {350, 174, {red, blue, outline}},
      {350, 30, {blue, outline}},
      {350, 175, {blue, outline}},
      {400, 60, {{412, 10, 452, 20, 0x6060FF, 1, 1, 168}, outline}},
      {1999, 60, {{412, 10, 611, 20, 0x6060FF, 1, 1, 168}, outline}},
      {2000, 60, {}},
  };
  for (const Case& c : cases) {
    field().player.airLeft = int16_t(c.air);
    field().player.airMax = 2000;
    field().drownCounter = int16_t(c.drown);
    kit_harness::ClearTrace();
    field().DrawStatusBar();
    EXPECT_EQ(hud_test::Boxes(), c.boxes) << c.air << " " << c.drown;
  }
}

TEST_F(StatusBar, AilmentBarShowsTheTimerWhileActive) {
  game().character = 2;
  game().ailmentTimer = 150;
  field().DrawStatusBar();
  // A running timer alone shows nothing; the active flag decides.
  EXPECT_TRUE(hud_test::Boxes().empty());
  game().ailmentActive = 1;
  kit_harness::ClearTrace();
  field().DrawStatusBar();
  // Half a pixel per tick: 150 gives 412 + 75 = 487. The outline is 100 wide, which is a timer of
  // 200.
  const std::vector<Box> bar = {{412, 10, 487, 20, 0x60FF60, 1, 1, 168}, {412, 10, 512, 20, 0xA8A8A8, 0, 0, 0}};
  EXPECT_EQ(hud_test::Boxes(), bar);
}

TEST_F(StatusBar, QuickItemShowsItsCellAndStock) {
  game().character = 1;
  game().selectedQuickItem = 3;
  game().quickItemStock[3] = 12;
  field().DrawStatusBar();
  const auto hud = CellsOf(kHud);
  const std::vector<Cell> item = {{kHud, 0, 128, 33, 32, 985, 660}, {kHud, 96, 160, 32, 32, 985, 660}};
  // The last two cells are the first heroine's balance row, so the item's frame and picture are
  // the two before them. The picture's source x is 32 * 3 = 96.
  EXPECT_EQ(std::vector<Cell>(hud.end() - 4, hud.end() - 2), item);
  // Digits are 9 wide in the sheet, so 1 and 2 start at 9 and 18; on screen they stand 10 apart.
  const std::vector<Cell> stock = {{kDigits, 9, 11, 9, 16, 1007, 672}, {kDigits, 18, 11, 9, 16, 1017, 672}};
  EXPECT_EQ(CellsOf(kDigits), stock);

  // No item, and an item past the stock table: the frame alone.
  for (int selected : {99, 16, 40, -1}) {
    game().selectedQuickItem = int16_t(selected);
    kit_harness::ClearTrace();
    field().DrawStatusBar();
    int itemCells = 0;
    // The item pictures sit at source y 160 and their frame at 128, so the frame is not counted.
    for (const Cell& c : CellsOf(kHud)) itemCells += c.srcY == 160 ? 1 : 0;
    EXPECT_EQ(itemCells, 0) << selected;
    EXPECT_TRUE(CellsOf(kDigits).empty()) << selected;
  }
}

TEST_F(StatusBar, BalanceRowFollowsTheRoute) {
  game().character = 1;
  game().humanGhostGauge = 57;
  // The rows do not follow the route's order, so each pair is written out.
  const int rows[3][2] = {{0, 384}, {1, 448}, {2, 320}};
  for (const auto& [route, row] : rows) {
    game().humanGhostRoute = uint8_t(route);
    kit_harness::ClearTrace();
    field().DrawStatusBar();
    const auto hud = CellsOf(kHud);
    const std::vector<Cell> balance = {{kHud, 0, row, 226, 36, 800, 717}, {kHud, 256, row, 24, 21, 859, 720}};
    // The balance is drawn last on this sheet. Its marker moves with the gauge, not the route: 802
    // + 57 = 859 in all three rounds.
    EXPECT_EQ(std::vector<Cell>(hud.end() - 2, hud.end()), balance) << route;
  }
}

}  // namespace
