// The drawing helpers, checked through the kit trace: which kit call each
// makes, where the digit cells land, and the debug help box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

// Checks the drawing helpers by reading back the kit calls they leave in the trace. The fixture
// gives each test a reset game, a small loaded sheet and an empty trace; the test then sets any
// shake, calls a helper and compares the recorded arguments. The trace keeps growing, so a test
// that checks several calls separately clears it in between. The maths tests need no kit and go
// without the fixture.
struct Cell {
  int x, y, srcX, srcY, w, h;
};

class DrawHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ASSERT_TRUE(kit_.ok());
    // Four white pixels are enough: the tests compare the requested cells in the trace, not what
    // lands on the screen, so the cells may be larger than the picture.
    const uint32_t pixels[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    ASSERT_TRUE(kit_harness::WritePng(dir_.File("num.png"), pixels, 2, 2));
    sheet_ = KitLoadImage(dir_.File("num.png").c_str());
    ASSERT_GT(sheet_, 0);
    Game().uiSheets[2] = sheet_;
    // Some tests index the trace from 0, so nothing recorded during the set-up may stay in it.
    kit_harness::ClearTrace();
  }
  // The shake and the sheet handle live in the global game state and would otherwise leak into the
  // next test.
  void TearDown() override { ResetGame(); }

  // Keeps the first six arguments: the target position, then the source position and size. The
  // sheet handle and the two flags after them are dropped, so tests that care about those read the
  // trace themselves.
  static std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawImageRect")) {
      cells.push_back(Cell{int(e.args[0]), int(e.args[1]), int(e.args[2]), int(e.args[3]), int(e.args[4]),
                           int(e.args[5])});
    }
    return cells;
  }

  // Members are destroyed in reverse order, so the kit goes before the folder its picture was
  // loaded from.
  kit_harness::TempDir dir_;
  kit_harness::HeadlessKit kit_;
  KitHandle sheet_ = -1;
};

TEST_F(DrawHelpers, SmallNumberDrawsItsDigitsWithoutLeadingZeros) {
  // Zero is the edge case of dropping leading zeros: one digit has to remain.
  DrawSmallNumber(0, 0, 100, 50);
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].x, 100);
  EXPECT_EQ(cells[0].srcX, 0);
  EXPECT_EQ(cells[0].srcY, 0);
  EXPECT_EQ(cells[0].w, 9);
  EXPECT_EQ(cells[0].h, 11);

  kit_harness::ClearTrace();
  DrawSmallNumber(0, 255, 100, 50);
  cells = Cells();
  ASSERT_EQ(cells.size(), 3u);
  const int digits[3] = {2, 5, 5};
  for (int i = 0; i < 3; ++i) {
    // Digits stand 10 apart although their cells are 9 wide. 255 at x 100 gives 100, 110 and 120,
    // cut from source x 18, 45 and 45.
    EXPECT_EQ(cells[size_t(i)].x, 100 + 10 * i);
    EXPECT_EQ(cells[size_t(i)].y, 50);
    EXPECT_EQ(cells[size_t(i)].srcX, 9 * digits[i]);
  }
}

TEST_F(DrawHelpers, SmallNumberAddsTheShakeAndTintsInMode5) {
  Game().shakeX = 2.7f;
  Game().shakeY = -1.5f;
  DrawSmallNumber(5, 42, 10, 10);
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].x, 12);  // trunc(10 + 2.7)
  EXPECT_EQ(cells[0].y, 8);   // trunc(10 - 1.5)
  EXPECT_EQ(cells[1].x, 22);
  const auto tints = kit_harness::TraceOf("KitSetDrawBrightness");
  // The tint is set and undone around each digit, so two digits leave four calls and nothing drawn
  // later is coloured.
  ASSERT_EQ(tints.size(), 4u);  // tint, reset, tint, reset
  for (int c = 0; c < 3; ++c) {
    // Only a range is asked of the tint; the last check of this test ties the draw to whatever
    // value was set.
    EXPECT_GE(tints[0].args[size_t(c)], 128);
    EXPECT_LE(tints[0].args[size_t(c)], 255);
  }
  EXPECT_EQ(tints[1].args, (std::vector<double>{255, 255, 255}));
  // The digit itself drew under the tint.
  const auto draws = kit_harness::TraceOf("KitDrawImageRect");
  EXPECT_EQ(draws[0].red, int(tints[0].args[0]));
}

TEST_F(DrawHelpers, TimeDigitsDrawTwoDigitGroupsAndColons) {
  DrawTimeDigits(0, 100, 200, 1, 5, 30);
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 6u);
  // The groups read 01, 05 and 30. The first starts 12 right of the given x, the groups are 25
  // apart and the digits within one are 10 apart.
  const int xs[6] = {112, 122, 137, 147, 162, 172};
  const int digits[6] = {0, 1, 0, 5, 3, 0};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(cells[i].x, xs[i]) << i;
    EXPECT_EQ(cells[i].y, 200);
    EXPECT_EQ(cells[i].srcX, 9 * digits[i]) << i;
  }
  const auto colons = kit_harness::TraceOf("KitDrawFormattedText");
  ASSERT_EQ(colons.size(), 4u);
  // Each colon is drawn twice, black first and then light grey one pixel up and left, so the black
  // remains as a shadow. Drawn the other way round, the shadow would cover the text.
  const double expected[4][3] = {{129, 200, 0}, {154, 200, 0}, {128, 199, 0xC6C6C6}, {153, 199, 0xC6C6C6}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(colons[i].args, (std::vector<double>{expected[i][0], expected[i][1], expected[i][2]})) << i;
    EXPECT_EQ(colons[i].text, "\x81\x46");
  }
}

TEST_F(DrawHelpers, NumberAlignsLeftOrRightAndPicksItsRow) {
  DrawNumber(1234, 100, 40, 1, 2);
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // With 1 as the fourth argument the number ends at x: four digits of 10 start at 100 - 40 =
    // 60. With 2, further down, it starts at x itself.
    EXPECT_EQ(cells[i].x, 60 + 10 * int(i));
    EXPECT_EQ(cells[i].srcX, 9 * int(i + 1));
    EXPECT_EQ(cells[i].srcY, 11);
    EXPECT_EQ(cells[i].w, 9);
    EXPECT_EQ(cells[i].h, 16);
  }
  kit_harness::ClearTrace();
  DrawNumber(7, 300, 40, 2, 0);
  cells = Cells();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].x, 300);
  EXPECT_EQ(cells[0].srcX, 63);
  EXPECT_EQ(cells[0].srcY, 55);
  kit_harness::ClearTrace();
  // The last argument picks the sheet row, 2 giving source y 11 and 0 giving 55. For 1, nothing is
  // drawn at all.
  DrawNumber(1234, 100, 40, 1, 1);
  EXPECT_TRUE(Cells().empty());
}

TEST_F(DrawHelpers, NumberOfAMillionOrMoreKeepsSixCells) {
  Game().shakeX = 5;  // large digits ignore the shake
  DrawNumber(1234567, 0, 0, 1, 0);
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 6u);
  // A number this long is not moved left, although the fourth argument is 1 as for 1234 above: its
  // first cell stays at the given x.
  EXPECT_EQ(cells[0].x, 0);
  // The leading cell takes everything above the last five digits: 1234567 / 100000 = 12, so its
  // source x is 108.
  EXPECT_EQ(cells[0].srcX, 9 * 12);  // past the sheet's ten digits: clipped by the kit
  const int rest[5] = {3, 4, 5, 6, 7};
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(cells[i].srcX, 9 * rest[i - 1]);
  EXPECT_EQ(cells[5].x, 50);
}

TEST_F(DrawHelpers, ShakenDrawsAndWrappers) {
  Game().shakeX = 3.5f;
  Game().shakeY = 1.25f;
  DrawImageShaken(sheet_, 10, 20);
  // The last argument switches the shake on: 10.9 + 3.5 = 14.4 is drawn at 14, while the call with
  // 0 ignores the shake and truncates 10.9 to 10. The 7 and the 9 show that any nonzero flag
  // reaches the kit as 1.
  DrawImageRectShaken(10.9f, 20, sheet_, 1, 2, 3, 4, 7, 0, 1);
  DrawImageRectShaken(10.9f, 20, sheet_, 1, 2, 3, 4, 0, 9, 0);
  const auto whole = kit_harness::TraceOf("KitDrawImage");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].args, (std::vector<double>{13, 21, double(sheet_), 1}));
  const auto rects = kit_harness::TraceOf("KitDrawImageRect");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].args, (std::vector<double>{14, 21, 1, 2, 3, 4, double(sheet_), 1, 0}));
  EXPECT_EQ(rects[1].args, (std::vector<double>{10, 20, 1, 2, 3, 4, double(sheet_), 0, 1}));

  kit_harness::ClearTrace();
  DrawRectAdditive(5, 6, 0, 0, 2, 2, sheet_);
  const auto& trace = kit_harness::Trace();
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0].op, "KitSetBlendMode");
  EXPECT_EQ(trace[0].args, (std::vector<double>{double(KitBlendMode::Add), 255}));
  EXPECT_EQ(trace[1].op, "KitDrawImageRect");
  EXPECT_EQ(trace[1].blendMode, int(KitBlendMode::Add));
  EXPECT_EQ(trace[1].args, (std::vector<double>{5, 6, 0, 0, 2, 2, double(sheet_), 1, 0}));
  // The blend mode stays in force until changed, so without this closing call later draws would be
  // additive too.
  EXPECT_EQ(trace[2].args, (std::vector<double>{double(KitBlendMode::None), 0}));

  kit_harness::ClearTrace();
  // 0x101 has to arrive as a fill of 1; handing it on unchanged would fail the check below.
  DrawColoredBox(0x101, 1, 2, 3, 4, MakeColor(1, 2, 3));
  DrawLineThin(MakeColor(9, 9, 9), 1, 2, 3, 4);
  // 700 is beyond the usual 255 and has to reach the kit unclamped.
  SetAlphaBlend(700);
  ResetBlend();
  EXPECT_EQ(kit_harness::TraceOf("KitDrawRectangle")[0].args, (std::vector<double>{1, 2, 3, 4, 0x010203, 1}));
  EXPECT_EQ(kit_harness::TraceOf("KitDrawLineSegment")[0].args, (std::vector<double>{1, 2, 3, 4, 0x090909, 1}));
  EXPECT_EQ(kit_harness::TraceOf("KitSetBlendMode")[0].args, (std::vector<double>{1, 700}));
}

TEST(DrawHelperMaths, PointDistanceTruncatesInSinglePrecision) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  // The root of 2 is cut to 1, not rounded; the float version below keeps the fraction.
  EXPECT_EQ(PointDistance(0, 0, 1, 1), 1);
  EXPECT_EQ(PointDistance(10, 10, 10, 10), 0);
  EXPECT_FLOAT_EQ(PointDistanceF(0, 0, 1, 1), 1.41421354f);
  EXPECT_EQ(PointDistance(-3, -4, 0, 0), 5);
}

TEST(DrawHelperMaths, SetRect4StoresLeftTopRightBottom) {
  // The helper gets a bare pointer and fills it by position, so the order and the 32-bit width of
  // these fields are part of what is tested.
  struct Rect {
    int32_t left, top, right, bottom;
  } rect{};
  SetRect4(&rect, 1, -2, 30, 40);
  EXPECT_EQ(rect.left, 1);
  EXPECT_EQ(rect.top, -2);
  EXPECT_EQ(rect.right, 30);
  EXPECT_EQ(rect.bottom, 40);
}

TEST_F(DrawHelpers, DebugHelpDrawsADimBoxAndEighteenLines) {
  Game().humanGhostRoute = 2;
  DrawDebugHelp();
  const auto& trace = kit_harness::Trace();
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0].op, "KitSetBlendMode");
  EXPECT_EQ(trace[0].args, (std::vector<double>{1, 142}));
  EXPECT_EQ(trace[1].op, "KitDrawRectangle");
  EXPECT_EQ(trace[1].args, (std::vector<double>{0, 0, 380, 365, 0, 1}));
  EXPECT_EQ(trace[1].blendParam, 142);
  EXPECT_EQ(trace[2].args, (std::vector<double>{0, 0}));
  const auto lines = kit_harness::TraceOf("KitDrawFormattedText");
  ASSERT_EQ(lines.size(), 18u);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines are 20 apart from y 5, so the eighteenth starts at 345, still inside the box that ends
    // at 365. The blend mode is 0 because the box's blend was reset before the text.
    EXPECT_EQ(lines[i].args, (std::vector<double>{5, 5 + 20.0 * double(i), 0xFFFFFF})) << i;
    EXPECT_EQ(lines[i].blendMode, 0);
  }
  EXPECT_EQ(lines[0].text, "F1 : \x93\x96\x82\xBD\x82\xE8\x94\xBB\x92\xE8\x95\x5C\x8E\xA6\x81@ON/OFF");
  // Line 4 carries the route: "（現在：2）".
  EXPECT_NE(lines[3].text.find("\x8C\xBB\x8D\xDD\x81\x46" "2\x81j"), std::string::npos);
  EXPECT_EQ(lines[6].text, "F7 : ");
  EXPECT_EQ(lines[11].text.substr(0, 5), "0  : ");
  EXPECT_EQ(lines[17].text.substr(0, 5), "p  : ");
}

}  // namespace
