// KitPlaySound and KitSetSoundVolume, checked on the rendered samples.
#include "kit_audio/audio_fixture.h"

namespace {

// Loads constant-level sounds, so that the level of a rendered frame tells how many voices sound
// and how loud: three plays at 0.2 add up to 0.6. The position hook shows the voices themselves,
// which Render moves on frame by frame. Tests that change a volume or stop a voice render past the
// fade ramp before they read the final level.
class SoundPlayTest : public AudioTest {};

TEST_F(SoundPlayTest, PlaysFromTheStartAndEnds) {
  const KitHandle h = LoadConstant(0.25f, 4800);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Background), 0);
  const Rendered r = Render(9600);
  EXPECT_FLOAT_EQ(r.Left(0), Quantised(0.25f));
  EXPECT_FLOAT_EQ(r.Right(4799), Quantised(0.25f));
  EXPECT_FLOAT_EQ(r.Peak(4800, 9600), 0.0f);
  std::vector<int64_t> positions;
  // The hook still succeeds for a loaded sound that has gone quiet; only its list of voices is
  // empty.
  ASSERT_TRUE(KitAudioTestVoicePositions(h, &positions));
  EXPECT_TRUE(positions.empty());
}

TEST_F(SoundPlayTest, LoopRepeatsWithoutAGap) {
  const KitHandle h = LoadConstant(0.25f, 1000);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Loop), 0);
  const Rendered r = Render(10000);
  for (size_t i = 0; i < r.frames(); ++i) ASSERT_FLOAT_EQ(r.Left(i), Quantised(0.25f)) << i;
}

TEST_F(SoundPlayTest, FourthOverlappingPlayRestartsTheOldest) {
  const KitHandle h = LoadConstant(0.2f, 48000);
  const float one = Quantised(0.2f);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(KitPlaySound(h, KitPlayType::Background), 0);
    Render(4800);
  }
  std::vector<int64_t> positions;
  ASSERT_TRUE(KitAudioTestVoicePositions(h, &positions));
  // Oldest first: the first play has been through all three renders of 4800 frames, the last
  // through one.
  EXPECT_EQ(positions, (std::vector<int64_t>{14400, 9600, 4800}));
  EXPECT_NEAR(Render(1).Left(0), 3 * one, 1e-6);

  ASSERT_EQ(KitPlaySound(h, KitPlayType::Background), 0);
  ASSERT_TRUE(KitAudioTestVoicePositions(h, &positions));
  // The oldest voice, then at 14401, has gone back to 0 and now stands last as the newest; the
  // other two moved on by the one frame rendered above.
  EXPECT_EQ(positions, (std::vector<int64_t>{9601, 4801, 0}));
  // Three voices sound at once; the old play of the restarted one fades out
  // instead of stopping mid-wave.
  const Rendered r = Render(2 * kRamp);
  // The replaced play still sounds under its successor, so the sum starts near 0.8.
  EXPECT_GT(r.Left(0), 3 * one);
  // From there the sum may only fall to 0.6; a rise would mean a jump in the fade. The small
  // margin allows for float rounding.
  for (size_t i = 1; i < r.frames(); ++i) EXPECT_LE(r.Left(i), r.Left(i - 1) + 1e-6) << i;
  EXPECT_NEAR(r.Left(r.frames() - 1), 3 * one, 1e-6);
}

TEST_F(SoundPlayTest, PlayNotFromStartLeavesASoundingVoiceAlone) {
  const KitHandle h = LoadConstant(0.2f, 48000);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Background, 0), 0);  // idle: starts from the start
  Render(100);
  // This call succeeds but adds no voice: the one already sounding stays at 100 and is not
  // restarted.
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Background, 0), 0);
  std::vector<int64_t> positions;
  ASSERT_TRUE(KitAudioTestVoicePositions(h, &positions));
  EXPECT_EQ(positions, (std::vector<int64_t>{100}));
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Background, 1), 0);
  ASSERT_TRUE(KitAudioTestVoicePositions(h, &positions));
  EXPECT_EQ(positions, (std::vector<int64_t>{100, 0}));
}

TEST_F(SoundPlayTest, VolumeIsPerHandleClampedAndGlides) {
  const KitHandle a = LoadConstant(0.5f, 48000);
  const KitHandle b = LoadConstant(0.5f, 48000);
  struct Case {
    int asked, kept;
  };
  // Values out of range are accepted and clamped, not refused: 637 is kept as 255 and -4 as 0, and
  // both calls return 0.
  for (const Case c : {Case{250, 250}, Case{0, 0}, Case{255, 255}, Case{637, 255}, Case{-4, 0}}) {
    EXPECT_EQ(KitSetSoundVolume(c.asked, a), 0);
    EXPECT_EQ(KitAudioTestSoundVolume(a), c.kept) << c.asked;
  }
  EXPECT_EQ(KitAudioTestSoundVolume(b), 255);

  ASSERT_EQ(KitSetSoundVolume(255, a), 0);
  ASSERT_EQ(KitPlaySound(a, KitPlayType::Loop), 0);
  Render(100);
  ASSERT_EQ(KitSetSoundVolume(51, a), 0);  // one fifth
  const Rendered r = Render(4 * kRamp);
  const float full = Quantised(0.5f);
  EXPECT_GT(r.Left(0), 0.9f * full);
  // The glide may move by at most the full level spread over one ramp per frame, with 1 % to spare
  // for rounding.
  EXPECT_LE(r.MaxStep(0, r.frames()), full / kRamp * 1.01f);
  EXPECT_NEAR(r.Left(r.frames() - 1), full / 5, 1e-4);

  // A new play starts at the handle's volume.
  ASSERT_EQ(KitSetSoundVolume(0, b), 0);
  ASSERT_EQ(KitPlaySound(b, KitPlayType::Background), 0);
  // The other sound still loops at one fifth, so a total of just that means the new voice is
  // silent from its very first frame, with no glide down from full volume.
  EXPECT_NEAR(Render(1).Left(0), full / 5, 1e-4);
}

TEST_F(SoundPlayTest, EmptyAndStaleHandlesAreRefused) {
  const KitHandle h = LoadConstant(0.25f, 480);
  ASSERT_EQ(KitDeleteHandle(h), 0);
  // In turn: zero, a negative value, a handle already deleted and a number that was not handed out
  // here.
  for (KitHandle bad : {0, -1, h, 123456}) {
    EXPECT_EQ(KitPlaySound(bad, KitPlayType::Background), -1) << bad;
    EXPECT_EQ(KitSetSoundVolume(100, bad), -1) << bad;
  }
}

TEST_F(SoundPlayTest, DeletingAPlayingSoundFadesItsVoicesOut) {
  const KitHandle h = LoadConstant(0.5f, 48000);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Loop), 0);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Loop), 0);
  Render(100);
  ASSERT_EQ(KitDeleteHandle(h), 0);
  const Rendered r = Render(2 * kRamp);
  // Two voices at 0.5 add up to about 1.0, so the first frame after the delete must still be close
  // to that. The step limit below is doubled for the same reason.
  EXPECT_GT(r.Left(0), 0.9f);
  EXPECT_LE(r.MaxStep(0, r.frames()), 2 * Quantised(0.5f) / kRamp * 1.01f);
  EXPECT_LT(r.Peak(kRamp + 2, r.frames()), 1e-6f);
  // Exactly zero this time: once faded, the looping voices must be gone and not merely very quiet.
  EXPECT_FLOAT_EQ(Render(4800).Peak(0, 4800), 0.0f);
  EXPECT_EQ(KitPlaySound(h, KitPlayType::Background), -1);
}

TEST_F(SoundPlayTest, PlaysAndVolumesAreTraced) {
  const KitHandle h = LoadConstant(0.25f, 480);
  kit_harness::ClearTrace();
  KitPlaySound(h, KitPlayType::Background, 1);
  KitSetSoundVolume(250, h);
  KitSetSoundVolume(250, 0);
  const auto plays = kit_harness::TraceOf("KitPlaySound");
  ASSERT_EQ(plays.size(), 1u);
  // The args follow the call: handle, play type as a number (0 for Background), then the start
  // flag.
  EXPECT_EQ(plays[0].args, (std::vector<double>{double(h), 0, 1}));
  const auto volumes = kit_harness::TraceOf("KitSetSoundVolume");
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].args, (std::vector<double>{250, double(h)}));
  // The call on handle 0 is refused, yet it is traced like the other one.
  EXPECT_EQ(volumes[1].args, (std::vector<double>{250, 0}));
}

}  // namespace
