// The windows inside the field's frame: a pause press opens the panel and
// holds the field until a second press has closed it again, and an item
// chosen in the item window is used on the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/field_fixture.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"

namespace {

constexpr int kPauseButton = kPadButton6;  // action 6 on the default buttons

StageSpec FloorStage() {
  StageSpec stage;
  stage.Fill(0, 42, 79, 44, 10);
  return stage;
}

TEST(OverlayFrame, PauseHoldsTheFieldFromThePressUntilTheSecondPressHasClosedThePanel) {
  kit_harness::HarnessOptions options;
  options.input.Set(10, 10, {.padMask = kPauseButton, .keys = {}});
  options.input.Set(40, 40, {.padMask = kPauseButton, .keys = {}});
  FieldFixture f(options);
  ASSERT_TRUE(f.kitOk());
  f.WriteStage(FloorStage());
  SceneField& field = f.StartField();
  ASSERT_NE(field.overlayWindow, nullptr);
  std::vector<int> modes;
  f.RunFrames(60, [&](int, SceneField& s) { modes.push_back(s.overlayMode); });
  // The press of frame 10 opens the panel; it slides in by frame 25, the
  // second press (frame 40) starts it sliding out, and the field runs again
  // after frame 56.
  for (int frame = 0; frame < 60; ++frame) {
    const int expected = frame >= 11 && frame <= 40 + 16 ? 1 : 0;
    EXPECT_EQ(modes[frame], expected) << "frame " << frame;
  }
  const std::vector<int> sounds = f.PlayedSoundEffects();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), static_cast<int>(SoundEffect::Select3)),
            sounds.end());
}

TEST(OverlayFrame, AChosenItemIsTakenFromTheStockAndUsedOnTheNextFrame) {
  FieldFixture f;
  ASSERT_TRUE(f.kitOk());
  f.WriteStage(FloorStage());
  SceneField& field = f.StartField();
  f.game().itemCounts[3] = 2;
  field.player.hp = 2;
  field.player.maxHp = 9;
  field.pendingItem = 3;
  f.RunFrames(1);
  EXPECT_EQ(field.player.hp, 9);
  EXPECT_EQ(field.pendingItem, 0);
  EXPECT_EQ(f.game().itemCounts[3], 1);
}

}  // namespace
