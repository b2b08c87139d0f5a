// Shared set-up of the kit audio tests: a headless kit whose mix is driven
// by the test, test sounds written into a temporary folder, and helpers to
// look at rendered samples.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kit_audio/sound_files.h"
#include "platform/audio/audio_test_hooks.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

// Interleaved stereo frames as the mixer rendered them.
struct Rendered {
  std::vector<float> samples;
  size_t frames() const { return samples.size() / 2; }
  float Left(size_t frame) const { return samples[frame * 2]; }
  float Right(size_t frame) const { return samples[frame * 2 + 1]; }
  // Largest |left| over frames [first, last).
  float Peak(size_t first, size_t last) const {
    float peak = 0.0f;
    for (size_t i = first; i < last; ++i) peak = std::max(peak, std::fabs(Left(i)));
    return peak;
  }
  // Largest step between neighbouring left samples over [first, last).
  float MaxStep(size_t first, size_t last) const {
    float step = 0.0f;
    for (size_t i = std::max<size_t>(first, 1); i < last; ++i)
      step = std::max(step, std::fabs(Left(i) - Left(i - 1)));
    return step;
  }
};

class AudioTest : public ::testing::Test {
 protected:
  // Frames the kit takes to glide a volume change or a stop (5 ms).
  static constexpr int kRamp = 240;

  void SetUp() override {
    kit_ = std::make_unique<kit_harness::HeadlessKit>(Options());
    ASSERT_TRUE(kit_->ok());
    ASSERT_EQ(KitAudioTestMixRate(), 48000);
    KitAudioTestSetManualMix(true);
  }
  void TearDown() override { kit_.reset(); }
  // The kit's options; the live-device tests open the audio device.
  virtual kit_harness::HarnessOptions Options() const { return {}; }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.File(name);
    EXPECT_TRUE(test_sound::WriteFile(path, bytes)) << path;
    return path;
  }
  // A WAV file of one constant sample value.
  std::string ConstantWav(const std::string& name, float value, size_t frames) {
    return Write(name, test_sound::WavBytes(test_sound::Constant(value, frames)));
  }
  KitHandle LoadConstant(float value, size_t frames) {
    const KitHandle h = KitLoadSound(ConstantWav("c" + std::to_string(count_++) + ".wav", value,
                                                 frames).c_str());
    EXPECT_GT(h, 0);
    return h;
  }

  static Rendered Render(int frames) {
    Rendered r;
    r.samples.resize(static_cast<size_t>(frames) * 2);
    EXPECT_EQ(KitAudioTestRender(r.samples.data(), frames), frames);
    return r;
  }

  std::unique_ptr<kit_harness::HeadlessKit> kit_;
  kit_harness::TempDir dir_;
  int count_ = 0;
};

// The 16-bit value nearest to v, as the mixer reads it back.
inline float Quantised(float v) { return std::lround(v * 32767.0f) / 32768.0f; }
