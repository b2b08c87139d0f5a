// The boss gauge, the money counter and the tower run's play clock, read
// from the kit trace.
#include <gtest/gtest.h>

#include <vector>

#include "hud_trace.h"

namespace {

using hud_test::Box;
using hud_test::Cell;
using hud_test::CellsOf;
using hud_test::kDigits;

using HudGauges = hud_test::HudTest;

// Draws one HUD part at a time from values set in the field or the game state, then compares the
// calls recorded in the kit trace with a list the test builds. The loops clear the trace just
// before each draw, or the calls of the previous case would be compared too. Digits are cut from a
// sheet where each is 9 pixels wide, so digit d starts at 9 * d.
TEST_F(HudGauges, BossGaugeFillsItsShareOf700PixelsWhileItHasAValue) {
  struct Case {
    int value, maximum;
    int fillRight;  // 0: nothing drawn
  };
  // The right edge is 162 + 700 * value / maximum with the fraction dropped: 21 of 70 gives 162 +
  // 210 = 372, and 1 of 3 gives 162 + 233 = 395. A value of 0 still draws an empty gauge, but a
  // negative value or a maximum of 0 or less draws nothing.
  const Case cases[] = {
      {21, 70, 372}, {35, 70, 512}, {70, 70, 862}, {0, 70, 162}, {1, 3, 395},
      {-1, 70, 0},   {5, 0, 0},     {5, -1, 0},
  };
  for (const Case& c : cases) {
    field().bossGaugeValue = int16_t(c.value);
    field().bossGaugeMax = int16_t(c.maximum);
    kit_harness::ClearTrace();
    field().DrawBossGauge();
    std::vector<Box> expected;
    if (c.fillRight != 0) {
      // The share comes first and the full-width box second; that one ends at 162 + 700 = 862
      // whatever the value.
      expected = {{162, 30, c.fillRight, 39, 0xFF8080, 1, 1, 128}, {162, 30, 862, 39, 0xC4C4C4, 0, 0, 0}};
    }
    EXPECT_EQ(hud_test::Boxes(), expected) << c.value << " of " << c.maximum;
  }
  // A fresh stage shows no gauge until a boss writes it.
  fixture_.StartField();
  kit_harness::ClearTrace();
  fixture_.field().DrawBossGauge();
  EXPECT_TRUE(hud_test::Boxes().empty());
}

TEST_F(HudGauges, MoneyIsRightAlignedEndingAt1006) {
  struct Case {
    int money;
    std::vector<int> digits;
  };
  const Case cases[] = {
      {907, {9, 0, 7}},
      {1234, {1, 2, 3, 4}},
      {0, {0}},
      {999999, {9, 9, 9, 9, 9, 9}},
      {1000000, {9, 9, 9, 9, 9, 9}},  // past the counter: shown as its top
  };
  for (const Case& c : cases) {
    game().money = c.money;
    kit_harness::ClearTrace();
    field().DrawMoney();
    std::vector<Cell> expected;
    const int count = int(c.digits.size());
    // The start moves left by 10 for each digit, so the last one lands on 1006 for any count: 907
    // is drawn at 986, 996 and 1006.
    for (int i = 0; i < count; ++i)
      expected.push_back({kDigits, 9 * c.digits[size_t(i)], 10, 9, 16, 1016 - 10 * count + 10 * i, 700});
    EXPECT_EQ(CellsOf(kDigits), expected) << c.money;
  }
}

TEST_F(HudGauges, PlayClockDrawsTwoDigitGroupsAndBlinkingColons) {
  struct Case {
    int hours, minutes, seconds;
    std::vector<std::pair<int, int>> digits;  // (digit, x)
  };
  // Groups begin at 12, 37 and 62, and a single digit gets a leading zero. Hours above 99 add a
  // third digit at 32 without moving the minutes.
  const Case cases[] = {
      {0, 10, 45, {{0, 12}, {0, 22}, {1, 37}, {0, 47}, {4, 62}, {5, 72}}},
      {1, 5, 9, {{0, 12}, {1, 22}, {0, 37}, {5, 47}, {0, 62}, {9, 72}}},
      {12, 0, 59, {{1, 12}, {2, 22}, {0, 37}, {0, 47}, {5, 62}, {9, 72}}},
      {123, 30, 0, {{1, 12}, {2, 22}, {3, 32}, {3, 37}, {0, 47}, {0, 62}, {0, 72}}},
  };
  for (const Case& c : cases) {
    game().clockHours = int16_t(c.hours);
    game().clockMinutes = int16_t(c.minutes);
    game().clockSeconds = int16_t(c.seconds);
    game().clockFrames = 40;
    kit_harness::ClearTrace();
    field().DrawPlayClock();
    std::vector<Cell> expected = {{kDigits, 0, 44, 9, 11, 0, 0}};
    for (const auto& [digit, x] : c.digits) expected.push_back({kDigits, 9 * digit, 0, 9, 11, x, 0});
    EXPECT_EQ(CellsOf(kDigits), expected) << c.hours << ":" << c.minutes << ":" << c.seconds;
  }

  // The colons at alpha 128 in the second half of the second, plain in the
  // first; blending is off afterwards.
  for (int frames : {40, 31, 30, 20}) {
    // 31 and 30 sit on either side of the switch: blending starts only above 30.
    game().clockFrames = frames;
    kit_harness::ClearTrace();
    field().DrawPlayClock();
    const int blend = frames > 30 ? 1 : 0;
    const std::string colon = "\x81\x46";
    // Each colon is drawn twice, the black copy first and the light one a pixel up and to the
    // left, so the black one shows as its shadow. The comparison covers this order.
    const std::vector<hud_test::Text> colons = {
        {29, 0, 0x000000, colon, blend},
        {28, -1, 0xC6C6C6, colon, blend},
        {54, 0, 0x000000, colon, blend},
        {53, -1, 0xC6C6C6, colon, blend},
    };
    EXPECT_EQ(hud_test::Texts(), colons) << frames;
    // The last blend call must switch blending off, or whatever is drawn next would inherit the
    // colon's transparency.
    const auto blends = kit_harness::TraceOf("KitSetBlendMode");
    ASSERT_FALSE(blends.empty());
    EXPECT_EQ(blends.back().args, (std::vector<double>{0, 0}));
  }
}

TEST_F(HudGauges, PlayClockMarkFollowsTheShakeTruncated) {
  // Truncation goes towards zero, so 2.7 becomes 2 and -1.5 becomes -1; rounding down would give
  // -2.
  game().shakeX = 2.7f;
  game().shakeY = -1.5f;
  field().DrawPlayClock();
  const auto cells = CellsOf(kDigits);
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells[0], (Cell{kDigits, 0, 44, 9, 11, 2, -1}));
  EXPECT_EQ(cells[1].x, 12);  // the digits stay put
  EXPECT_EQ(cells[1].y, 0);
}

TEST_F(HudGauges, ClockDigitsOfAnyOtherKindAreOneZero) {
  game().clockHours = 7;
  game().clockMinutes = 8;
  game().clockSeconds = 12345;
  struct Case {
    int kind;
    std::vector<int> digits;
  };
  // Kinds 4, 5 and 6 select hours, minutes and seconds. The number is drawn in full, 12345 with
  // five digits, and 7 gets no leading zero here, unlike in the whole clock.
  const Case cases[] = {{4, {7}}, {5, {8}}, {6, {1, 2, 3, 4, 5}}, {7, {0}}, {3, {0}}, {0, {0}}};
  for (const Case& c : cases) {
    kit_harness::ClearTrace();
    field().DrawClockDigits(c.kind, 100);
    std::vector<Cell> expected;
    for (size_t i = 0; i < c.digits.size(); ++i)
      expected.push_back({kDigits, 9 * c.digits[i], 0, 9, 11, 100 + 10 * int(i), 0});
    EXPECT_EQ(CellsOf(kDigits), expected) << c.kind;
  }
}

}  // namespace
