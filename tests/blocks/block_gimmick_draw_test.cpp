// What the gimmick blocks look like: the cell each shows in each of its
// states, where it goes, and the tint it is drawn in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gimmick_support.h"
#include "platform/kit_test_control.h"

namespace {

using GimmickDraw = GimmickTest;

// Each row places one block, adjusts its state, runs a single update and compares the first draw
// that comes out. Rows with tint 200 must follow tileBrightness; the others stay at 255 however
// dark the stage is.
TEST_F(GimmickDraw, FirstCellByTypeAndState) {
  Game().tileBrightness = 200;
  Game().stageId = 2;
  // Crumbling types 60 and 61 hold a cell for three frames, five cells of 40 pixels to a picture
  // row. Frame 16 is cell 5, so srcX 0 and srcY 40; frame 29 is cell 9, so 160 and 40. The key
  // door at frame 10 has slid 10 of its 40 pixels: srcX 50 and width 30 still end at 80.
  const struct {
    std::string name;
    int16_t type;
    std::function<void(Block&)> setUp;
    int picture;  // block skin
    int x, y, srcX, srcY, w, h;
    int tint;     // 255 when not tinted
  } cases[] = {
      {"spike up", 51, nullptr, 14, 400, 260, 0, 0, 40, 80, 255},
      {"spike left", 54, nullptr, 14, 360, 300, 0, 120, 80, 40, 255},
      {"blinker", 56, nullptr, 15, 400, 300, 40, 0, 40, 40, 255},
      {"vanishing, pulsing", 58, [](Block& b) { b.frame = 12; }, 16, 400, 300, 80, 0, 40, 40, 255},
      {"vanishing, fading", 58, [](Block& b) { b.solid = 0; b.frame = 7; }, 16, 400, 300, 40, 40, 40, 40, 255},
      {"crumbling 60", 60, [](Block& b) { b.frame = 16; }, 18, 400, 300, 0, 40, 40, 40, 255},
      {"crumbling 61, blink", 61, [](Block& b) { b.state = 6; }, 19, 400, 300, 0, 80, 40, 40, 255},
      {"crumbling 61, last", 61, [](Block& b) { b.frame = 29; }, 19, 400, 300, 160, 40, 40, 40, 255},
      {"crumbling 61, gone", 61, [](Block& b) { b.solid = 0; }, 19, 400, 300, 160, 40, 40, 40, 255},
      {"falling, giving way", 62, [](Block& b) { b.solid = 0; b.frame = 59; }, 20, 400, 300, 0, 120, 80, 40, 255},
      {"falling, returning", 62, [](Block& b) { b.solid = 0; b.state = 1; b.timer = 182; }, 20, 400, 300, 0, 80, 80, 40, 255},
      {"vertical platform", 66, nullptr, 22, 400, 300, 0, 0, 80, 40, 255},
      {"horizontal platform", 71, nullptr, 24, 400, 300, 0, 0, 80, 40, 255},
      {"ladder top", 80, nullptr, 80, 400, 300, 0, 0, 40, 40, 200},
      {"strip", 82, nullptr, 82, 400, 300, 0, 0, 40, 40, 200},
      {"sinking", 141, nullptr, 99, 400, 300, 0, 0, 320, 40, 255},
      {"stage key", 78, nullptr, 29, 400, 300, 80, 0, 40, 40, 200},
      {"key door half open", 79, [](Block& b) { b.frame = 10; }, 29, 400, 300, 50, 0, 30, 120, 200},
      {"hp pickup", 88, nullptr, 28, 400, 300, 0, 0, 40, 40, 255},
      {"mp pickup", 123, nullptr, 28, 400, 300, 40, 0, 40, 40, 255},
      {"cure", 131, nullptr, 28, 400, 300, 0, 40, 40, 40, 255},
      {"closed chest", 1, nullptr, 98, 380, 300, 0, 0, 80, 120, 255},
      {"door", 93, nullptr, 50, 400, 300, 0, 0, 120, 120, 200},
      {"altar", 96, nullptr, 96, 380, 300, 0, 0, 80, 120, 255},
      {"gate seal", 98, nullptr, 84, 360, 244, 0, 0, 120, 108, 255},
      {"still gate seal", 99, nullptr, 84, 360, 244, 0, 108, 120, 108, 255},
      {"raised barrier", 37, [](Block& b) { b.solid = 1; }, 9, 400, 300, 0, 0, 40, 160, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Block& b = Add(c.type, 400, 300);
    // A null setUp is an empty std::function, which would throw if called. It runs after Add so
    // that its values replace the ones the block starts with.
    if (c.setUp) c.setUp(b);
    // Keeps the player out of reach, so that no touch changes the state the row has just set.
    StandOff();
    const std::vector<Draw> draws = UpdateOnce(b, field());
    // This has to be fatal, because draws[0] below would otherwise be read from an empty list.
    ASSERT_FALSE(draws.empty());
    const Draw& d = draws[0];
    EXPECT_EQ(d.image, kSkinBase + c.picture);
    EXPECT_EQ(std::vector<int>({d.x, d.y, d.srcX, d.srcY, d.width, d.height}),
              std::vector<int>({c.x, c.y, c.srcX, c.srcY, c.w, c.h}));
    EXPECT_EQ(d.red, c.tint);
    // The tint is a setting that outlives the draw. A block that dims itself has to put full
    // brightness back, or whatever is drawn next would come out dark too.
    EXPECT_EQ(LastBrightness(), std::vector<int>({255, 255, 255}));
    b.dead = 1;
  }
}

// The same steps as in the table above, for states that must leave the screen untouched. The
// stageId of 1 set by the door row stays in force for the rows after it.
TEST_F(GimmickDraw, WhatDrawsNothing) {
  const struct {
    std::string name;
    int16_t type;
    std::function<void(Block&)> setUp;
  } cases[] = {
      {"absent blinker", 55, [](Block& b) { b.solid = 0; }},
      {"faded vanishing block", 58, [](Block& b) { b.solid = 0; b.frame = 15; }},
      {"crumbling 60 from frame 27", 60, [](Block& b) { b.frame = 27; }},
      {"crumbled 60", 60, [](Block& b) { b.solid = 0; }},
      {"crumbling 61 past 30", 61, [](Block& b) { b.frame = 31; }},
      {"lowered barrier", 37, nullptr},
      {"trigger area", 101, nullptr},
      {"barrier trigger", 38, nullptr},
      {"entry door of stage 1", 91, [](Block&) { Game().stageId = 1; }},
      {"invisible gate seal", 100, nullptr},
      {"destroyed seal pillar", 97, [](Block& b) { b.stopsShots = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Block& b = Add(c.type, 400, 300);
    if (c.setUp) c.setUp(b);
    StandOff();
    std::vector<Draw> draws = UpdateOnce(b, field());
    // The gate seal's glow is drawn at its fade, 0 until it opens.
    if (c.type == 100) {
      // A single draw with blend parameter 0 shows nothing, yet it is in the list. It is checked
      // here and then dropped, so that the shared emptiness check below holds for this row as
      // well.
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(std::vector<int>({draws[0].blendMode, draws[0].blendParam}), std::vector<int>({1, 0}));
      draws.clear();
    }
    EXPECT_TRUE(draws.empty());
    b.dead = 1;
  }
}

TEST_F(GimmickDraw, PickupGlowAndPromptAtTheChest) {
  Block& chest = Add(1, 400, 300);
  PlacePlayerBox(410, 330);
  player().standing = 1;
  player().hurt = 0;
  player().busyTimer = 0;
  // Fixes the flicker, so that the glow's position can be compared exactly.
  KitTestQueueRandom({2});  // the chest glow flickers
  // Drops the calls recorded so far; what the trace holds afterwards comes from this one update.
  kit_harness::ClearTrace();
  chest.Update(&field());
  std::vector<KitTraceEvent> glows;
  std::vector<Draw> prompt;
  for (const Draw& d : Draws()) {
    if (d.image == kSkinBase + 50) prompt.push_back(d);
  }
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    // Argument 6 of this call is the image handle, and arguments 0 and 1 are the position.
    if (e.op == "KitDrawImageRect" && KitHandle(e.args[6]) == kEffectBase + 1) glows.push_back(e);
  }
  ASSERT_EQ(glows.size(), 2u);
  // Trace arguments are floating point, so they need the casts: a braced list of int accepts no
  // narrowing.
  EXPECT_EQ(std::vector<int>({int(glows[0].args[0]), int(glows[0].args[1]), glows[0].red, glows[0].blue}),
            std::vector<int>({395, 315, 128, 255}));
  EXPECT_EQ(glows[0].blendMode, 2);
  // The prompt is drawn in six passes, of which the first is checked for place and tint and the
  // last for its blend parameter.
  ASSERT_EQ(prompt.size(), 6u);
  EXPECT_EQ(std::vector<int>({prompt[0].x, prompt[0].y, prompt[0].srcX, prompt[0].width, prompt[0].height}),
            std::vector<int>({352, 260, 120, 120, 60}));
  EXPECT_EQ(std::vector<int>({prompt[0].red, prompt[0].green, prompt[0].blue}), std::vector<int>({255, 255, 128}));
  EXPECT_EQ(prompt[5].blendParam, 128);
  EXPECT_EQ(LastBrightness(), std::vector<int>({255, 255, 255}));
}

}  // namespace
