// A loaded field (empty stage) with made-up sheet handles and its overlay
// window, driven one window frame at a time with chosen input; the kit trace
// then holds only what that frame drew and played.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/input_action.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "hud/hud_trace.h"

namespace overlay_test {

using hud_test::Box;
using hud_test::Cell;
using hud_test::CellsOf;
using hud_test::UiSheet;

// Made-up handles for the window's own pictures (shop and music box).
constexpr KitHandle kWindowPictureBase = 0x52000000;
constexpr KitHandle WindowPicture(int index) { return kWindowPictureBase + index; }

constexpr int Sound(SoundEffect effect) { return static_cast<int>(effect); }

class OverlayTest : public hud_test::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    if (!field().overlayWindow) {
      field().overlayWindow = std::make_unique<FieldOverlayWindow>(&field());
    }
  }
  void TearDown() override {
    // The made-up window pictures are not the kit's either.
    for (OwnedHandle& picture : window().pictures) {
      if (picture.get() >= kWindowPictureBase && picture.get() < kWindowPictureBase + 16) picture.release();
    }
    HudTest::TearDown();
  }

  FieldOverlayWindow& window() { return *field().overlayWindow; }

  // As the game's openers do: the reset, then the mode.
  void Open(OverlayMode mode) {
    window().Reset();
    field().SetOverlayMode(ToByte(mode));
  }
  // The shop and the music box: the mode first, so the reset loads their
  // pictures; then made-up pictures for the draws to name.
  void OpenWithPictures(OverlayMode mode) {
    field().SetOverlayMode(ToByte(mode));
    window().Reset();
    for (int i = 1; i <= 3; ++i) window().pictures[i].reset(WindowPicture(i));
  }
  OverlayMode Mode() { return static_cast<OverlayMode>(field().GetOverlayMode()); }

  // One window frame with the pad mask and the actions held.
  void Frame(int pad = 0, std::initializer_list<InputAction> actions = {}) {
    GameState& g = game();
    g.inputMask = pad;
    for (uint8_t& flag : g.actionFlags) flag = 0;
    for (InputAction action : actions) g.actionFlags[ActionIndex(action)] = 1;
    kit_harness::ClearTrace();
    window().Update();
  }
  void Frames(int n, int pad = 0, std::initializer_list<InputAction> actions = {}) {
    for (int i = 0; i < n; ++i) Frame(pad, actions);
  }
  // A press on its own frame, then a frame with nothing held (which clears
  // the latch for the next press).
  void Press(int pad, std::initializer_list<InputAction> actions = {}) {
    Frame(pad, actions);
    Frame();
  }

  // The sound effects of the last frame.
  std::vector<int> Sounds() { return fixture_.PlayedSoundEffects(); }
};

}  // namespace overlay_test
