// The one-shot channel: one sound at a time, its volume, its end.
#include "kit_audio/audio_fixture.h"

namespace {

// Plays constant-level files on the one-shot channel and checks it from two sides: the rendered
// samples and the volume the test hook reports. With a constant level, each fade, cut or gap shows
// as a plain number. Playback moves on only as a test calls Render, so the order of the play,
// volume and render calls is part of each check.
class OneShotTest : public AudioTest {};

TEST_F(OneShotTest, NewOneShotReplacesTheOldAndStartsAtFullVolume) {
  const std::string first = ConstantWav("first.wav", 0.25f, 48000);
  const std::string second = ConstantWav("second.wav", 0.5f, 48000);
  EXPECT_EQ(KitSetOneShotVolume(32), -1);  // nothing playing yet

  ASSERT_EQ(KitPlayOneShot(first.c_str(), KitPlayType::Background), 0);
  EXPECT_EQ(KitAudioTestOneShotVolume(), 255);
  EXPECT_FLOAT_EQ(Render(100).Left(50), Quantised(0.25f));

  // 32 of 255 takes 0.25 down to about 0.031. Two ramps are rendered so that the glide is over
  // before the last frame is read.
  ASSERT_EQ(KitSetOneShotVolume(32), 0);
  EXPECT_EQ(KitAudioTestOneShotVolume(), 32);
  const Rendered quiet = Render(2 * kRamp);
  EXPECT_NEAR(quiet.Left(quiet.frames() - 1), Quantised(0.25f) * 32 / 255, 1e-4);

  ASSERT_EQ(KitPlayOneShot(second.c_str(), KitPlayType::Background), 0);
  EXPECT_EQ(KitAudioTestOneShotVolume(), 255);
  const Rendered r = Render(2 * kRamp);
  EXPECT_NEAR(r.Left(r.frames() - 1), Quantised(0.5f), 1e-6);
}

TEST_F(OneShotTest, EndsOnItsOwnAndThenTakesNoVolume) {
  ASSERT_EQ(KitPlayOneShot(ConstantWav("short.wav", 0.25f, 2400).c_str(),
                           KitPlayType::Background),
            0);
  const Rendered r = Render(4800);
  // Frames count from 0, so 2399 is the last one of the sound and 2400 must already be silent.
  EXPECT_FLOAT_EQ(r.Left(2399), Quantised(0.25f));
  EXPECT_FLOAT_EQ(r.Peak(2400, 4800), 0.0f);
  EXPECT_EQ(KitAudioTestOneShotVolume(), -1);
  EXPECT_EQ(KitSetOneShotVolume(100), -1);
}

TEST_F(OneShotTest, LoopingOneShotKeepsPlaying) {
  ASSERT_EQ(KitPlayOneShot(ConstantWav("loop.wav", 0.25f, 1000).c_str(), KitPlayType::Loop), 0);
  // 48 passes of 1000 frames, so 47 seams; a single missing frame would read as 0.
  const Rendered r = Render(48000);
  for (size_t i = 0; i < r.frames(); ++i) ASSERT_FLOAT_EQ(r.Left(i), Quantised(0.25f)) << i;
}

TEST_F(OneShotTest, AFailedOneShotStillStopsThePreviousOne) {
  ASSERT_EQ(KitPlayOneShot(ConstantWav("playing.wav", 0.25f, 48000).c_str(),
                           KitPlayType::Background),
            0);
  Render(100);
  EXPECT_EQ(KitPlayOneShot(dir_.File("missing.ogg").c_str(), KitPlayType::Background), -1);
  const Rendered r = Render(2 * kRamp);
  // Still near 0.25 in the first frame: the old sound fades from its full level and is not cut
  // off.
  EXPECT_GT(r.Left(0), 0.2f);
  EXPECT_LE(r.MaxStep(0, r.frames()), Quantised(0.25f) / kRamp * 1.01f);
  EXPECT_LT(r.Peak(kRamp + 2, r.frames()), 1e-6f);
  EXPECT_EQ(KitAudioTestOneShotVolume(), -1);
}

TEST_F(OneShotTest, CallsAreTraced) {
  const std::string path = ConstantWav("t.wav", 0.25f, 480);
  kit_harness::ClearTrace();
  KitSetOneShotVolume(32);
  KitPlayOneShot(path.c_str(), KitPlayType::Background);
  const auto plays = kit_harness::TraceOf("KitPlayOneShot");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].text, path);
  // The play type is traced as a number: 0 for Background, where the music test sees 1 for Loop.
  EXPECT_EQ(plays[0].args, (std::vector<double>{0}));
  ASSERT_EQ(kit_harness::CountTrace("KitSetOneShotVolume"), 1);
  EXPECT_EQ(kit_harness::TraceOf("KitSetOneShotVolume")[0].args, (std::vector<double>{32}));
}

}  // namespace
