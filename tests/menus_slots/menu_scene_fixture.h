// A menu scene under test: a fresh game state in a throw-away game folder,
// the kit running headless on its virtual clock, and input held frame by
// frame the way the game reads it (pad mask, then the button table).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/game_folder.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "platform/harness/harness.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"
#include "platform/kit_types.h"

// Stand-in handles of the three cursor sounds: PlaySoundHandle passes them to
// the kit, whose trace shows which one played.
constexpr KitHandle kMoveSound = 9016;
constexpr KitHandle kDecideSound = 9017;
constexpr KitHandle kBackSound = 9018;

// Pad buttons 1 and 2 carry decide and cancel in the default button table.
constexpr int kDecide = kPadButton1;
constexpr int kCancel = kPadButton2;

class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The folder the game runs in.
  std::string File(const std::string& relative) const;
  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    folder_.Write(relative, bytes);
  }
  std::vector<uint8_t> ReadFile(const std::string& relative) const { return folder_.Read(relative); }
  bool Exists(const std::string& relative) const { return folder_.Exists(relative); }
  // A 1x1 picture under the name, so loads succeed and draws name it.
  void WritePicture(const std::string& relative) const { folder_.WritePicture(relative); }
  void WritePictures(std::initializer_list<const char*> paths) const;

  // Input held from the next frame on.
  void Hold(int padMask, std::vector<int> keys = {});
  void Release() { Hold(0); }

  // One frame as the game runs it: read the pad, map the buttons, the
  // scene's update, flip.
  void Frame();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Pressed for one frame, then released for one.
  void Press(int padMask, std::vector<int> keys = {});

  // Sound plays of the trace since the last ClearTrace.
  int Plays(KitHandle sound) const;
  // Music starts of the trace since it was last cleared; each one is
  // expected to be of the path.
  int MusicStarts(const std::string& path) const;
  // Picture draws of the trace whose picture was loaded from the path.
  std::vector<KitTraceEvent> DrawsOf(const std::string& path) const;
  // Whether a draw of the path's cell (srcX, srcY) landed at (x, y).
  bool Drew(const std::string& path, int srcX, int srcY, int x, int y) const;
  // Texts drawn, in order.
  std::vector<KitTraceEvent> Texts() const;

  GameState& game = Game();
  std::unique_ptr<SceneBase> scene;

 private:
  GameFolder folder_;  // the current directory while the test runs
  std::shared_ptr<KitTestInput> held_;
  bool kitRunning_ = false;
};
