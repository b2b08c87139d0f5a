// Shared set-up of the sound-table tests: a fresh game state, a headless kit
// mixed by the test, and a temporary game folder as the current directory.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "common/entered_folder.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "kit_audio/sound_files.h"
#include "platform/audio/audio_test_hooks.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "sound_tables/expected_sounds.h"

class SoundTest : public ::testing::Test {
 public:

 protected:
  void SetUp() override {
    ResetGame();
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    ASSERT_TRUE(kit_->ok());
    KitAudioTestSetManualMix(true);
  }
  void TearDown() override {
    kit_.reset();
    ResetGame();
  }

  // Writes a short sound at every path the tables name (relative to the
  // game folder): Ogg for ".ogg", WAV otherwise (the kit goes by content).
  // Each file has a length of its own, SoundLength(path) frames, so a
  // loaded handle tells which file it came from.
  void WriteAllSounds() {
    for (const ExpectedSound& s : kExpectedSounds) WriteSound(s.path, SoundLength(s.path));
  }
  static void WriteSound(const std::string& path, size_t frames) {
    // Encoded once per process: every test writes the same files.
    static std::map<std::string, std::string> encoded;
    std::string& bytes = encoded[path];
    if (bytes.empty()) {
      const test_sound::Pcm pcm = test_sound::Constant(0.1f, frames);
      bytes = path.ends_with(".ogg") ? test_sound::OggBytes(pcm) : test_sound::WavBytes(pcm);
    }
    ASSERT_TRUE(test_sound::WriteFile(path, bytes)) << path;
  }
 public:
  static int64_t SoundLength(const std::string& path) {
    for (size_t i = 0; i < std::size(kExpectedSounds); ++i)
      if (path == kExpectedSounds[i].path) return 480 + static_cast<int64_t>(i);
    return -1;
  }

 protected:
  // A WAV file of one constant value, at a game path.
  static void WriteConstantWav(const std::string& path, float value, size_t frames) {
    ASSERT_TRUE(test_sound::WriteFile(path, test_sound::WavBytes(test_sound::Constant(value, frames))));
  }

  // A seed after which the first KitRandom(100) gives `draw`.
  static uint32_t SeedForDraw(int draw) {
    for (uint32_t seed = 1;; ++seed) {
      std::mt19937 gen(seed);
      if (static_cast<int>((static_cast<uint64_t>(gen()) * 101) >> 32) == draw) return seed;
    }
  }
  // The second KitRandom(100) after that seed: tells that exactly one draw
  // was taken.
  static int SecondDraw(uint32_t seed) {
    std::mt19937 gen(seed);
    gen();
    return static_cast<int>((static_cast<uint64_t>(gen()) * 101) >> 32);
  }

  EnteredFolder dir_;  // the current directory while the test runs
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};
