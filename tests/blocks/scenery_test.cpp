// The background tiles: far-background layers, background chips and black
// chips as the field's walks draw them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_trace.h"
#include "platform/kit_graphics.h"

namespace {

using Scenery = BlockTest;

TEST_F(Scenery, BackgroundChipShowsThePictureOfItsOwnFile) {
  Game().stageBackgroundSet = 0;
  Game().cameraX = 100.7f;
  Game().cameraY = 20.9f;
  Game().shakeX = 1.5f;
  const struct {
    int16_t code;
    int entry;  // 0: nothing drawn
  } cases[] = {{150, 1}, {151, 2}, {158, 9}, {159, 0}, {160, 0}};
  // The table entry is the code less 149, so 150 takes entry 1 and 158 entry 9; 159 and 160 draw
  // nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    field().bgChips.Clear();
    field().SpawnBGChip(c.code, 400.5f, 120);
    const std::vector<Draw> draws = Frame();
    // The chip stays in its list whether it draws or not.
    ASSERT_EQ(field().bgChips.size(), 1u);
    if (c.entry == 0) {
      EXPECT_TRUE(draws.empty());
      continue;
    }
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].op, "KitDrawImage");
    EXPECT_EQ(draws[0].image, kChipBase + c.entry);
    // The camera is subtracted across but added down: 400.5 - 100.7 + 1.5 = 301.3 and 120 + 20.9 =
    // 140.9, both cut to whole pixels after the sum.
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].transparent}),
              std::vector<int>({301, 140, 1}));
  }
}

// The cases come in pairs one pixel apart, on either side of a limit: -240, -80 and -700 across
// for 245, 241 and 247, -500 down for 246, and 818 at the bottom for 241. Camera and shake are 0
// from SetUp, so the positions are screen positions.
TEST_F(Scenery, BlackChipsCullByTheirSizeExcept248) {
  const struct {
    int16_t code;
    int sx, sy;
    bool drawn;
  } cases[] = {
      {245, -240, 300, false}, {245, -239, 300, true},  {241, -80, 300, false}, {241, -79, 300, true},
      {241, 500, 818, false},  {241, 500, 817, true},   {246, 300, -500, false}, {246, 300, -499, true},
      {247, -700, 0, false},   {247, -699, 0, true},    {248, -3000, 3000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " at " + std::to_string(c.sx) + ", " +
                 std::to_string(c.sy));
    field().blackChips.Clear();
    field().blackChips.Append(std::make_unique<BlackChip>(&field(), c.code, float(c.sx), float(c.sy)));
    // A chip draws exactly one rectangle or none, so the count alone tells whether it was culled.
    EXPECT_EQ(Frame().size(), c.drawn ? 1u : 0u);
  }

  field().blackChips.Clear();
  field().blackChips.Append(std::make_unique<BlackChip>(&field(), 248, 900.0f, 400.0f));
  const std::vector<Draw> draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  // The position is not the top-left corner for 248: from (900, 400) the rectangle reaches 800
  // left, 320 up, and 40 right and down.
  EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].x2, draws[0].y2}),
            std::vector<int>({100, 80, 940, 440}));
  EXPECT_EQ(draws[0].colour, double(KitMakeColor(0, 0, 0)));
  EXPECT_EQ(draws[0].fill, 1);
  EXPECT_EQ(draws[0].blendMode, 0);
}

// Kind 1 uses picture 0 and kind 2 picture 1. Kind 2 is appended first because the draws follow
// the list order, which puts it behind.
TEST_F(Scenery, FarBackgroundsScrollByIntegerDivisionsOfTheCamera) {
  Game().stageBackgroundSet = 1;
  field().backgrounds.Append(std::make_unique<BG>(&field(), 2));
  field().backgrounds.Append(std::make_unique<BG>(&field(), 1));
  field().backgrounds.Append(std::make_unique<BG>(&field(), 3));  // draws nothing
  const struct {
    float cameraX, cameraY, shakeX, shakeY;
    std::vector<int> far1;  // kind 2, drawn first
    std::vector<int> far0;  // kind 1
  } cases[] = {
      {601.9f, -100.6f, 0, 0, {-200, -50}, {-300, -50}},
      {301, 0, 0, 0, {-100, 0}, {-150, 0}},
      {-5, 7, 0, 0, {1, 3}, {2, 3}},                  // divisions toward zero
      {601, -100, 2.5f, -1.5f, {-197, -51}, {-297, -51}},  // shake, then truncation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("camera " + std::to_string(c.cameraX) + ", " + std::to_string(c.cameraY));
    Game().cameraX = c.cameraX;
    Game().cameraY = c.cameraY;
    Game().shakeX = c.shakeX;
    Game().shakeY = c.shakeY;
    const std::vector<Draw> draws = Frame();
    // Three layers are in the list but only two draw, which also covers kind 3.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].image, kFarBase + 1);
    // The camera is cut to an integer before dividing: 601.9 gives 601, then 601 / 3 = 200 and so
    // x = -200, while y is -100 / 2 = -50. Shake is added afterwards: -200 + 2.5 = -197.5, cut to
    // -197.
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y}), c.far1);
    EXPECT_EQ(draws[1].image, kFarBase + 0);
    // The nearer layer divides x by 2 instead of 3, so it moves faster: 601 / 2 = 300 gives -300.
    // Both layers share the same y.
    EXPECT_EQ(std::vector<int>({draws[1].x, draws[1].y}), c.far0);
    // This layer is drawn over the other, which would be hidden behind it without transparency.
    EXPECT_EQ(draws[1].transparent, 1);
  }
}

}  // namespace
