// The shared menu rules: the edge latch, hold-to-repeat, the fades and the
// scrolling backdrop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_state.h"
#include "core/input_action.h"
#include "menu_folder.h"
#include "platform/harness/harness.h"
#include "platform/kit_types.h"
#include "scenes/menu_backdrop.h"
#include "scenes/menu_frame.h"

namespace {

// Replaces the whole pad mask and both flags, so whatever a call leaves out is released. The state
// then stays until the next call, which lets a loop of reads stand for a held button.
void Hold(GameState& game, int padMask, bool decide = false, bool cancel = false) {
  game.inputMask = padMask;
  game.actionFlags[ActionIndex(InputAction::Decide)] = decide ? 1 : 0;
  game.actionFlags[ActionIndex(InputAction::Cancel)] = cancel ? 1 : 0;
}

// The order is the priority: when several are down at once, the earliest in the list acts.
constexpr auto kUpDownDecide = {MenuInput::Up, MenuInput::Down, MenuInput::Decide};

TEST(MenuLatch, AHeldInputActsOncePerPress) {
  GameState game;
  std::vector<int> actedFrames;
  // Down held for frames 0-9, released on 10, held again from 11 to 14.
  for (int frame = 0; frame < 15; ++frame) {
    // Frame 10 is the only one with nothing down. Frame 0 acts, 1 to 9 are latched, 10 clears the
    // latch, 11 acts again and 12 to 14 are latched.
    Hold(game, frame == 10 ? 0 : kPadDown);
    if (ReadLatchedInput(game, kUpDownDecide) == MenuInput::Down) actedFrames.push_back(frame);
  }
  EXPECT_EQ(actedFrames, (std::vector<int>{0, 11}));
}

TEST(MenuLatch, TheFirstWatchedInputThatIsDownActs) {
  GameState game;
  Hold(game, kPadUp | kPadDown, true);
  EXPECT_EQ(ReadLatchedInput(game, kUpDownDecide), MenuInput::Up);
  // A change of input while another stays down does not act: the latch holds
  // until everything watched is released.
  Hold(game, kPadDown, true);
  EXPECT_EQ(ReadLatchedInput(game, kUpDownDecide), MenuInput::None);
  Hold(game, 0, true);
  EXPECT_EQ(ReadLatchedInput(game, kUpDownDecide), MenuInput::None);
  // Inputs the scene does not watch count as released.
  Hold(game, kPadLeft | kPadRight, false, true);
  EXPECT_EQ(ReadLatchedInput(game, kUpDownDecide), MenuInput::None);
  // Left, right and cancel are down here, yet the latch has cleared, since none of them is in the
  // watched list. That is why decide acts on the next read.
  EXPECT_EQ(game.menuInputLatch, 0);
  Hold(game, 0, true);
  EXPECT_EQ(ReadLatchedInput(game, kUpDownDecide), MenuInput::Decide);
}

TEST(MenuLatch, APressThatEndedTheLastSceneIsIgnoredUntilReleased) {
  GameState game;
  game.menuInputLatch = 1;  // left set by the scene before
  Hold(game, 0, true);
  for (int frame = 0; frame < 5; ++frame)
    EXPECT_EQ(ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel}), MenuInput::None);
  // The frame of the release returns None itself and only clears the latch; the press after it is
  // the first that can act.
  Hold(game, 0);
  EXPECT_EQ(ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel}), MenuInput::None);
  Hold(game, 0, true);
  EXPECT_EQ(ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel}), MenuInput::Decide);
}

// The first move is on frame 1, the 20 frames from 2 to 21 are silent, and from 22 on every second
// frame moves. The counter stops at 20 instead of growing with the hold, so a long hold cannot
// overflow it.
TEST(MenuRepeat, AHeldDirectionMovesAtOnceThenAfter21FramesThenEverySecondFrame) {
  GameState game;
  std::vector<int> moves;
  for (int frame = 1; frame <= 30; ++frame) {
    Hold(game, kPadDown);
    if (ReadRepeatingDirection(game, {MenuInput::Up, MenuInput::Down}) == MenuInput::Down)
      moves.push_back(frame);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 22, 24, 26, 28, 30}));
  EXPECT_EQ(game.menuRepeatCounter, 20);

  // Releasing starts over: the next hold moves at once.
  game.menuInputLatch = 1;
  Hold(game, 0);
  EXPECT_EQ(ReadRepeatingDirection(game, {MenuInput::Up, MenuInput::Down}), MenuInput::None);
  EXPECT_EQ(game.menuRepeatCounter, 0);
  EXPECT_EQ(game.menuRepeatToggle, 0);
  EXPECT_EQ(game.menuInputLatch, 0);
  // Moves on its first frame because the release reset the counter; with the old count of 20 this
  // would go on as a repeat.
  Hold(game, kPadUp);
  EXPECT_EQ(ReadRepeatingDirection(game, {MenuInput::Up, MenuInput::Down}), MenuInput::Up);
}

TEST(MenuRepeat, DecideAndCancelStayLatchedAndComeFirst) {
  GameState game;
  const auto buttons = {MenuInput::Decide, MenuInput::Cancel};
  const auto directions = {MenuInput::Up, MenuInput::Down};
  Hold(game, kPadDown, true);
  EXPECT_EQ(ReadListMenuInput(game, buttons, directions), MenuInput::Decide);
  // Still held: decide does not repeat and the direction waits behind it.
  for (int frame = 0; frame < 30; ++frame)
    EXPECT_EQ(ReadListMenuInput(game, buttons, directions), MenuInput::None);
  // Letting go of decide is enough: the direction, down all along, acts in the same read that sees
  // the release.
  Hold(game, kPadDown);
  EXPECT_EQ(ReadListMenuInput(game, buttons, directions), MenuInput::Down);
}

// Each test gets a new fixture object and with it a new headless kit. CoverAlphas reads the kit's
// trace from its last clearing on, so a test that checks two fades has to clear the trace between
// them.
class MenuFadeTest : public ::testing::Test {
 protected:
  kit_harness::HeadlessKit kit_;

  // The alpha of every fade cover drawn so far; checks each is a full-screen
  // black rectangle drawn with alpha blending.
  std::vector<int> CoverAlphas() {
    std::vector<int> alphas;
    for (const TracedCall& call : CallsOf("KitDrawRectangle")) {
      const KitTraceEvent& e = call.event;
      EXPECT_EQ(e.args, (std::vector<double>{0, 0, 1024, 768, e.args[4], 1}));
      EXPECT_EQ(e.blendMode, static_cast<int>(KitBlendMode::Alpha));
      alphas.push_back(e.blendParam);
    }
    return alphas;
  }
};

// Cover n of the fade-in has alpha 255 - 10 * (n - 1), from 255 down to 15 at n = 25. The fade-out
// draws 10 * (n - 1), from 0 up to 240. Neither draws its end value, so the last cover is nearly
// clear or nearly black.
TEST_F(MenuFadeTest, AFadeOfStep10Takes25Frames) {
  ASSERT_TRUE(kit_.ok());
  int16_t fade = 0;
  int endedAt = -1;
  // The limit of 30 ends the loop even if the fade never reports its end; endedAt then stays -1
  // and the check fails.
  for (int frame = 1; frame <= 30 && endedAt < 0; ++frame) {
    if (StepFadeIn(fade)) endedAt = frame;
  }
  EXPECT_EQ(endedAt, 25);
  // Back at 0, the same variable can go straight into the fade-out below without a reset.
  EXPECT_EQ(fade, 0);
  std::vector<int> alphas = CoverAlphas();
  ASSERT_EQ(alphas.size(), 25u);
  EXPECT_EQ(alphas.front(), 255);
  EXPECT_EQ(alphas.back(), 15);

  kit_harness::ClearTrace();
  endedAt = -1;
  for (int frame = 1; frame <= 30 && endedAt < 0; ++frame) {
    if (StepFadeOut(fade)) endedAt = frame;
  }
  EXPECT_EQ(endedAt, 25);
  alphas = CoverAlphas();
  ASSERT_EQ(alphas.size(), 25u);
  EXPECT_EQ(alphas.front(), 0);
  EXPECT_EQ(alphas.back(), 240);
  // Blending is off again after each cover.
  int blendMode = -1, blendParam = -1, r, g, b;
  KitCurrentDrawState(&blendMode, &blendParam, &r, &g, &b);
  EXPECT_EQ(blendMode, static_cast<int>(KitBlendMode::None));
}

// Values outside 0 to 255 are pulled to the nearer end, and a cover of alpha 0 is still drawn, so
// both calls are in the trace.
TEST_F(MenuFadeTest, CoverAlphaIsClamped) {
  ASSERT_TRUE(kit_.ok());
  DrawFadeCover(300);
  DrawFadeCover(-40);
  EXPECT_EQ(CoverAlphas(), (std::vector<int>{255, 0}));
}

// x[0] and x[1] are layer A, moving left one pixel per Scroll; x[2] and x[3] are layer B, moving
// right. The two copies of a layer start one screen width of 1024 apart.
TEST(MenuBackdropScroll, CopiesWrapAtTheScreenWidth) {
  MenuBackdrop backdrop;
  EXPECT_EQ(std::vector<int32_t>(backdrop.x, backdrop.x + 4),
            (std::vector<int32_t>{0, 1024, 0, -1024}));
  backdrop.x[0] = -1024;
  backdrop.x[1] = 0;
  backdrop.x[2] = 1024;
  backdrop.x[3] = 0;
  backdrop.Scroll();
  // Layer A's copy at -1024 goes past it to -1025 and comes back at 1024;
  // layer B's copy at 1024 goes to 1025 and comes back at -1024.
  EXPECT_EQ(std::vector<int32_t>(backdrop.x, backdrop.x + 4),
            (std::vector<int32_t>{1024, -1, -1024, 1}));
  // Landing exactly on -1024 or 1024 does not wrap; only the step beyond does.
  backdrop.x[0] = -1023;
  backdrop.x[2] = 1023;
  backdrop.Scroll();
  EXPECT_EQ(backdrop.x[0], -1024);
  EXPECT_EQ(backdrop.x[2], 1024);
}

TEST(MenuBackdropScroll, CopiesStayOnTheirSpanOverLongRuns) {
  MenuBackdrop backdrop;
  // A copy needs 2049 steps from one wrap to its next, so 5000 frames take each of the four
  // through two wraps.
  for (int frame = 0; frame < 5000; ++frame) {
    backdrop.Scroll();
    for (int copy = 0; copy < 4; ++copy)
      ASSERT_TRUE(backdrop.x[copy] >= -1024 && backdrop.x[copy] <= 1024) << frame;
    // A wrapped copy lands 1025 from its partner (it passed -1024, or 1024,
    // by one pixel) until the partner wraps in turn.
    for (int layer = 0; layer < 2; ++layer) {
      // For layer A, step 1025 wraps x[0] to 1024 while x[1] is at -1, a gap of 1025. Step 2049
      // wraps x[1] to 1024 while x[0] is at 0, and the gap is 1024 again.
      const int gap = std::abs(backdrop.x[2 * layer] - backdrop.x[2 * layer + 1]);
      ASSERT_TRUE(gap == 1024 || gap == 1025) << "frame " << frame << " layer " << layer;
    }
  }
}

TEST(MenuBackdropDraw, DrawsBothLayersTwiceAdditivelyTheSecondMirrored) {
  // Declared before the kit so that the pictures are in the current directory when Init loads
  // them, and the folder is removed only after the kit is gone.
  MenuFolder folder;
  folder.WritePicture("res/gsx/bg/common/bg_1.png");
  folder.WritePicture("res/gsx/bg/common/bg_3.png");
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  SceneResources resources;
  MenuBackdrop backdrop;
  backdrop.Init(resources);
  ASSERT_NE(backdrop.pictures[0], -1);
  ASSERT_NE(backdrop.pictures[1], -1);
  backdrop.Draw();
  const std::vector<TracedCall> draws = CallsOf("KitDrawImageRect");
  ASSERT_EQ(draws.size(), 4u);
  struct Expected {
    int x;
    KitHandle picture;
    int mirror;
    int strength;
  };
  // In drawing order: layer A at strength 64, then layer B at 16, the second copy of each
  // mirrored. The x values are the starting positions, before any scroll.
  const Expected expected[4] = {{0, backdrop.pictures[0], 0, 64},
                                {1024, backdrop.pictures[0], 1, 64},
                                {0, backdrop.pictures[1], 0, 16},
                                {-1024, backdrop.pictures[1], 1, 16}};
  for (int i = 0; i < 4; ++i) {
    const KitTraceEvent& e = draws[i].event;
    EXPECT_EQ(e.args, (std::vector<double>{double(expected[i].x), 0, 0, 0, 1024, 768,
                                           double(expected[i].picture), 1,
                                           double(expected[i].mirror)}))
        << "copy " << i;
    EXPECT_EQ(e.blendMode, static_cast<int>(KitBlendMode::Add)) << "copy " << i;
    EXPECT_EQ(e.blendParam, expected[i].strength) << "copy " << i;
  }
  // Draw also scrolls, after drawing: the trace holds the old positions while x is already one
  // step on. A caller that also called Scroll would move the backdrop at double speed.
  EXPECT_EQ(std::vector<int32_t>(backdrop.x, backdrop.x + 4),
            (std::vector<int32_t>{-1, 1023, 1, -1023}));
  int blendMode = -1, blendParam = -1, r, g, b;
  KitCurrentDrawState(&blendMode, &blendParam, &r, &g, &b);
  EXPECT_EQ(blendMode, static_cast<int>(KitBlendMode::None));
  // Release sets the handles back to -1, the same value the checks after Init treat as not loaded.
  resources.Release(backdrop.pictures);
  EXPECT_EQ(backdrop.pictures[0], -1);
}

}  // namespace
