// Background music: streamed, looped without a gap, one piece at a time,
// and a volume that acts only on the piece already playing.
#include <numbers>

#include "kit_audio/audio_fixture.h"

namespace {

class MusicTest : public AudioTest {};

// 480 Hz at 48 kHz: 100 frames a period, 480 whole periods in one second,
// so a seamless loop of the one-second file is one unbroken sine.
constexpr double kHz = 480.0;
constexpr float kAmplitude = 0.5f;

float IdealSine(size_t frame) {
  return kAmplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * kHz * frame / 48000));
}

TEST_F(MusicTest, OneSecondPieceLoopsWithoutGapOrClick) {
  const std::string path =
      Write("bgm.ogg", test_sound::OggBytes(test_sound::Sine(kHz, 1.0, kAmplitude)));
  ASSERT_EQ(KitPlayBackgroundMusic(path.c_str(), KitPlayType::Loop), 0);
  const Rendered r = Render(120000);  // 2.5 s: two seams
  float worst = 0.0f;
  for (size_t i = 0; i < r.frames(); ++i) worst = std::max(worst, std::fabs(r.Left(i) - IdealSine(i)));
  // Lossy coding leaves a small error; a gap or a jump at a seam would not.
  EXPECT_LT(worst, 0.03f);
  const float slope = kAmplitude * 2 * std::numbers::pi_v<float> / 100;
  for (size_t seam : {48000u, 96000u}) {
    SCOPED_TRACE(seam);
    EXPECT_LT(r.MaxStep(seam - 200, seam + 200), slope * 1.1f);
    EXPECT_GT(r.Peak(seam - 50, seam + 50), 0.9f * kAmplitude);
  }
  EXPECT_EQ(KitAudioTestMusicVolume(), 255);
}

TEST_F(MusicTest, VolumeActsOnlyOnThePiecePlaying) {
  const std::string a = ConstantWav("a.wav", 0.5f, 48000);
  const std::string b = ConstantWav("b.wav", 0.25f, 48000);
  EXPECT_EQ(KitSetMusicVolume(100), -1);
  ASSERT_EQ(KitPlayBackgroundMusic(a.c_str(), KitPlayType::Loop), 0);
  EXPECT_EQ(KitAudioTestMusicVolume(), 255);  // the earlier call did not stick
  EXPECT_FLOAT_EQ(Render(10).Left(5), Quantised(0.5f));

  ASSERT_EQ(KitSetMusicVolume(102), 0);  // 40 %
  const Rendered faded = Render(2 * kRamp);
  EXPECT_LE(faded.MaxStep(0, faded.frames()), Quantised(0.5f) / kRamp * 1.01f);
  EXPECT_NEAR(faded.Left(faded.frames() - 1), Quantised(0.5f) * 0.4f, 1e-4);
  EXPECT_EQ(KitSetMusicVolume(400), 0);
  EXPECT_EQ(KitAudioTestMusicVolume(), 255);
  EXPECT_EQ(KitSetMusicVolume(102), 0);

  // A new piece replaces the old one and starts at full volume.
  ASSERT_EQ(KitPlayBackgroundMusic(b.c_str(), KitPlayType::Loop), 0);
  EXPECT_EQ(KitAudioTestMusicVolume(), 255);
  const Rendered r = Render(2 * kRamp);
  EXPECT_NEAR(r.Left(r.frames() - 1), Quantised(0.25f), 1e-6);
}

TEST_F(MusicTest, StopFadesOutAndLeavesNoPiece) {
  ASSERT_EQ(KitPlayBackgroundMusic(ConstantWav("m.wav", 0.5f, 48000).c_str(), KitPlayType::Loop),
            0);
  Render(100);
  ASSERT_EQ(KitStopBackgroundMusic(), 0);
  const Rendered r = Render(2 * kRamp);
  EXPECT_GT(r.Left(0), 0.45f);
  EXPECT_LE(r.MaxStep(0, r.frames()), Quantised(0.5f) / kRamp * 1.01f);
  EXPECT_LT(r.Peak(kRamp + 2, r.frames()), 1e-6f);
  EXPECT_EQ(KitAudioTestMusicVolume(), -1);
  EXPECT_EQ(KitSetMusicVolume(100), -1);
  EXPECT_EQ(KitStopBackgroundMusic(), 0);
}

TEST_F(MusicTest, BackgroundPieceEndsAfterOnePass) {
  ASSERT_EQ(KitPlayBackgroundMusic(ConstantWav("once.wav", 0.25f, 4800).c_str(),
                                   KitPlayType::Background),
            0);
  const Rendered r = Render(9600);
  EXPECT_FLOAT_EQ(r.Left(4799), Quantised(0.25f));
  EXPECT_FLOAT_EQ(r.Peak(4800, 9600), 0.0f);
  EXPECT_EQ(KitAudioTestMusicVolume(), -1);
}

TEST_F(MusicTest, TruncatedOrMissingPieceFails) {
  const std::string ogg = test_sound::OggBytes(test_sound::Sine(kHz, 1.0, kAmplitude));
  EXPECT_EQ(KitPlayBackgroundMusic(Write("cut.ogg", ogg.substr(0, ogg.size() / 2 + 3)).c_str(),
                                   KitPlayType::Loop),
            -1);
  EXPECT_EQ(KitPlayBackgroundMusic(dir_.File("none.ogg").c_str(), KitPlayType::Loop), -1);
  EXPECT_EQ(KitAudioTestMusicVolume(), -1);
}

TEST_F(MusicTest, CallsAreTraced) {
  const std::string path = ConstantWav("t.wav", 0.25f, 480);
  kit_harness::ClearTrace();
  KitSetMusicVolume(200);
  KitPlayBackgroundMusic(path.c_str(), KitPlayType::Loop);
  KitStopBackgroundMusic();
  const auto& trace = kit_harness::Trace();
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0].op, "KitSetMusicVolume");
  EXPECT_EQ(trace[0].args, (std::vector<double>{200}));
  EXPECT_EQ(trace[1].op, "KitPlayBackgroundMusic");
  EXPECT_EQ(trace[1].text, path);
  EXPECT_EQ(trace[1].args, (std::vector<double>{1}));
  EXPECT_EQ(trace[2].op, "KitStopBackgroundMusic");
}

}  // namespace
