// The ordered-switch puzzle and the switch gate, through the field's frame:
// presses come from the player's landing, the pulses they leave are seen by
// the blocks in the next block walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gimmick_support.h"
#include "platform/kit_test_control.h"

namespace {

// Puts four switches in a row, types 161 to 164, so switches[k] is the one with type 161 + k. The
// pointers are borrowed: the field's block list owns the blocks, and clearing that list in a test
// would leave them dangling.
class BlockSwitch : public BlockTest {
 public:
  void SetUp() override {
    // Has to come first, since it builds the field and empties its block list; switches added
    // before it would be lost.
    BlockTest::SetUp();
    for (int16_t t = 161; t <= 164; ++t) switches.push_back(&Add(t, 2000.0f + 40.0f * (t - 161), 200));
    // The blocks are appended straight to the list, so the length of the puzzle is set by hand.
    field().switchTotal = 4;
  }
  // In these tests 0 stands for an unpressed switch and 2 for a pressed one.
  std::vector<int> States() const {
    std::vector<int> s;
    for (const Block* b : switches) s.push_back(b->state);
    return s;
  }
  // One frame in which the player stands on the switch (it presses before
  // the block walk, as the player's landing of the frame before would).
  void StandOn(int k) {
    fixture().RunFrames(1, [&](int, SceneField& f) { switches[k]->PressSwitch(&f); });
  }
  std::vector<Block*> switches;
};

TEST_F(BlockSwitch, StandingOnTheNextSwitchPressesItOnceWithItsNoteAndALaterPuff) {
  for (int frame = 0; frame < 10; ++frame) {
    StandOn(0);
    if (frame == 0) {
      EXPECT_EQ(CountEffects(field(), ExplosionType::Destroy), 1) << "the puff in the walk after the press";
    }
  }
  // Counted over all ten frames, so a press repeated on a later frame would show up here as a
  // second note.
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Do), 1);
  EXPECT_EQ(field().switchNext, 1);
  EXPECT_EQ(States(), std::vector<int>({2, 0, 0, 0}));
  // Still one after ten frames: the first puff has not gone yet and no later frame added another.
  EXPECT_EQ(CountEffects(field(), ExplosionType::Destroy), 1);
}

TEST_F(BlockSwitch, NotesInOrderSolveThePuzzleOnceAndLaterPressesDoNothing) {
  for (int k = 0; k < 4; ++k) StandOn(k);
  // The whole list is compared, so an extra sound anywhere fails too; Shutter1 comes after the
  // fourth note.
  EXPECT_EQ(fixture().PlayedSoundEffects(),
            std::vector<int>({static_cast<int>(SoundEffect::Do), static_cast<int>(SoundEffect::Re),
                              static_cast<int>(SoundEffect::Mi), static_cast<int>(SoundEffect::Fa),
                              static_cast<int>(SoundEffect::Shutter1)}));
  EXPECT_EQ(field().switchNext, 4);
  // Both switches are already pressed, so neither may move switchNext, play its note again or
  // count as a mistake.
  StandOn(0);
  StandOn(2);
  EXPECT_EQ(field().switchNext, 4);
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Do), 1);
  EXPECT_EQ(States(), std::vector<int>({2, 2, 2, 2}));
}

TEST_F(BlockSwitch, AWrongSwitchDarkensEverySwitchInTheNextWalk) {
  StandOn(0);
  StandOn(1);
  // Drops the puffs of the two good presses, so the effect counts below belong to the failure
  // alone.
  ClearObjects(field());
  // 164 while 163 is next: the failure pulse, seen by every switch in the
  // walk that follows the press.
  fixture().RunFrames(1, [&](int, SceneField& f) {
    // Two presses have left switchNext at 2, which is switches[2]; index 3 is therefore out of
    // turn. The checks sit inside the callback because the pulse is gone once the frame has ended.
    switches[3]->PressSwitch(&f);
    EXPECT_EQ(f.switchFailed, 1);
    EXPECT_EQ(f.switchNext, 0);
  });
  EXPECT_EQ(field().switchFailed, 0) << "cleared after the walk";
  // One puff and 18 particles from each of the four switches, 72 particles in all, including the
  // two that were never pressed.
  EXPECT_EQ(CountEffects(field(), ExplosionType::Destroy), 4);
  EXPECT_EQ(CountEffects(field(), ExplosionType::Particle), 4 * 18);
  EXPECT_EQ(States(), std::vector<int>({0, 0, 0, 0}));
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Fa), 0);
}

// With switchNext still at 0 there is no progress to lose, so a press out of turn raises no
// failure pulse, unlike one made after the first switch.
TEST_F(BlockSwitch, ALaterSwitchBeforeTheFirstChangesNothing) {
  StandOn(1);
  StandOn(3);
  EXPECT_EQ(field().switchNext, 0);
  EXPECT_EQ(field().switchFailed, 0);
  EXPECT_EQ(States(), std::vector<int>({0, 0, 0, 0}));
  EXPECT_TRUE(fixture().PlayedSoundEffects().empty());
  EXPECT_EQ(CountEffects(field(), ExplosionType::Particle), 0);
}

TEST_F(BlockSwitch, UnpressedSwitchFlickersByItsDrawsAndPressedOneIsDark) {
  Game().tileBrightness = 200;
  Block& b = Add(166, 100, 100);
  const struct {
    std::vector<int> draws;
    int additivePasses;
  } cases[] = {{{0}, 0}, {{1, 0}, 1}, {{2, 2, 1}, 2}, {{2, 1}, 1}};
  // The cases fit a loop that draws its bound again before each pass. With {2, 2, 1}, 0 < 2 and 1
  // < 2 give two additive passes, and 2 < 1 ends it after three draws.
  for (const auto& c : cases) {
    KitTestQueueRandom({});
    for (int r : c.draws) KitTestQueueRandom({r});
    const std::vector<Draw> draws = UpdateOnce(b, field());
    ASSERT_EQ(static_cast<int>(draws.size()), 1 + c.additivePasses);
    EXPECT_EQ(std::vector<int>({draws[0].srcX, draws[0].srcY, draws[0].width, draws[0].height}),
              std::vector<int>({40, 40, 40, 40}));
    EXPECT_EQ(draws[0].image, kSkinBase + 49);
    EXPECT_EQ(draws[0].red, 200);
    for (int i = 1; i < int(draws.size()); ++i) {
      EXPECT_EQ(draws[i].blendMode, static_cast<int>(KitBlendMode::Add));
      EXPECT_EQ(draws[i].blendParam, 128);
    }
    // Every queued number must be taken, which pins the count of draws as well as the count of
    // passes.
    EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
  }
  b.state = 2;
  const std::vector<Draw> pressed = UpdateOnce(b, field());
  ASSERT_EQ(pressed.size(), 1u);
  // The dark tint is fixed at 64 and does not follow the tile brightness of 200 set above.
  EXPECT_EQ(std::vector<int>({pressed[0].red, pressed[0].green, pressed[0].blue}), std::vector<int>({64, 64, 64}));
  // The brightness has to be back at full, or whatever is drawn next would be darkened too.
  EXPECT_EQ(LastBrightness(), std::vector<int>({255, 255, 255}));
}

TEST_F(BlockSwitch, GateOpensAfterTheSolveAndStaysOpen) {
  Block& gate = Add(110, 100, 100);
  // The walk that sees the solved pulse starts the opening.
  fixture().RunFrames(1, [](int, SceneField& f) { f.switchSolved = 1; });
  fixture().RunFrames(4);
  // The sixth walk since the pulse, counting the one that saw it: at 4 a walk, gate.frame is now
  // 24.
  std::vector<Draw> draws = UpdateOnce(gate, field());
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(std::vector<int>({draws[0].srcX, draws[0].srcY, draws[0].width, draws[0].height}),
            std::vector<int>({60, 0, 20, 120}));
  EXPECT_EQ(std::vector<int>({draws[1].srcX, draws[1].srcY, draws[1].width, draws[1].height}),
            std::vector<int>({0, 0, 40, 120}));
  // Half open is still closed to the player; solid drops only by the end of the opening.
  EXPECT_EQ(gate.solid, 1);

  // An open pause window holds it.
  field().overlayMode = 1;
  fixture().RunFrames(10);
  EXPECT_EQ(gate.frame, 24);
  field().overlayMode = 0;

  fixture().RunFrames(14);
  // 24 + 14 * 4 = 80; the ten paused frames added nothing.
  EXPECT_EQ(gate.frame, 80);
  EXPECT_EQ(std::vector<int>({gate.solid, gate.stopsShots}), std::vector<int>({0, 0}));
  // A counter that kept adding 4 would pass 160000 here, far beyond 16 bits, so this shows that it
  // stops at 80 instead of wrapping and closing the gate.
  for (int i = 0; i < 40000; ++i) gate.Update(&field());
  EXPECT_EQ(gate.frame, 80);
  draws = UpdateOnce(gate, field());
  ASSERT_EQ(draws.size(), 1u) << "the leaf draws nothing";
  EXPECT_EQ(draws[0].width, 40);
}

}  // namespace
