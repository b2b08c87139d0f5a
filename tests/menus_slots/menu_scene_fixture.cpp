/*
 * Runs a scene frame by frame on a headless kit and answers questions about what it drew and
 * played from the kit's trace. Hold only stores the input; Frame makes the kit read it, maps it to
 * actions, updates the scene and flips. The queries see everything traced since the last clear, so
 * a test clears the trace just before the step it measures. A scene must be set before the first
 * Frame.
 */
#include "menu_scene_fixture.h"

#include "core/input_mapping.h"
#include "core/sound.h"
#include "platform/harness/harness.h"
#include "platform/kit_system.h"

void MenuSceneTest::SetUp() {
  ResetGame();

  held_ = std::make_shared<KitTestInput>();
  KitTestConfig config;
  config.headless = true;
  config.virtualClock = true;
  config.seedRandom = true;
  config.skipInstanceLock = true;
  // The callback shares ownership of the held input, so a later Hold reaches the kit without
  // configuring it again.
  config.input = [held = held_](int, KitTestInput* input) { *input = *held; };
  KitTestConfigure(config);
  KitTraceClear();
  KitTraceSetEnabled(true);
  // On failure kitRunning_ stays false, and TearDown does not stop a kit that never started.
  ASSERT_EQ(KitInit(), 0);
  kitRunning_ = true;
  game.soundEffects[static_cast<int>(SoundEffect::Select1)] = kMoveSound;
  game.soundEffects[static_cast<int>(SoundEffect::Select2)] = kDecideSound;
  game.soundEffects[static_cast<int>(SoundEffect::Select3)] = kBackSound;
}

void MenuSceneTest::TearDown() {
  // The scene goes first, while the kit its destructor may call is still running.
  scene.reset();
  if (kitRunning_) kit_harness::Stop();
  kitRunning_ = false;
  ResetGame();
}

std::string MenuSceneTest::File(const std::string& relative) const { return folder_.path() + "/" + relative; }

void MenuSceneTest::WritePictures(std::initializer_list<const char*> paths) const {
  for (const char* path : paths) WritePicture(path);
}

// The whole state is replaced, so keys and buttons of an earlier Hold are let go.
void MenuSceneTest::Hold(int padMask, std::vector<int> keys) {
  *held_ = KitTestInput{};
  held_->padMask = padMask;
  for (int key : keys) held_->keys[key] = true;
}

void MenuSceneTest::Frame() {
  game.inputMask = KitGetPadState(KitInputType::KeyboardAndPad1);
  MapButtonsToActions(game.inputMask);
  ASSERT_NE(scene, nullptr);
  scene->Update();
  KitFlipScreen();
}

void MenuSceneTest::Press(int padMask, std::vector<int> keys) {
  Hold(padMask, std::move(keys));
  Frame();
  Release();
  Frame();
}

int MenuSceneTest::Plays(KitHandle sound) const {
  int count = 0;
  for (const KitTraceEvent& event : KitTraceEvents()) {
    if (event.op == "KitPlaySound" && !event.args.empty() && event.args[0] == sound) ++count;
  }
  return count;
}

int MenuSceneTest::MusicStarts(const std::string& path) const {
  int plays = 0;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op == "KitPlayBackgroundMusic") {
      ++plays;
      EXPECT_EQ(e.text, path);
    }
  }
  return plays;
}

std::vector<KitTraceEvent> MenuSceneTest::DrawsOf(const std::string& path) const {
  std::vector<KitTraceEvent> out;
  for (const KitTraceEvent& event : KitTraceEvents()) {
    if ((event.op == "KitDrawImageRect" || event.op == "KitDrawImage") && event.text == path) {
      out.push_back(event);
    }
  }
  return out;
}

bool MenuSceneTest::Drew(const std::string& path, int srcX, int srcY, int x, int y) const {
  for (const KitTraceEvent& event : DrawsOf(path)) {
    // A plain KitDrawImage has no source cell to compare.
    if (event.op != "KitDrawImageRect") continue;
    // The trace lists the target position before the source cell, the reverse of this method's
    // parameters.
    if (event.args[0] == x && event.args[1] == y && event.args[2] == srcX && event.args[3] == srcY) return true;
  }
  return false;
}

std::vector<KitTraceEvent> MenuSceneTest::Texts() const {
  std::vector<KitTraceEvent> out;
  for (const KitTraceEvent& event : KitTraceEvents()) {
    if (event.op == "KitDrawFormattedText") out.push_back(event);
  }
  return out;
}
