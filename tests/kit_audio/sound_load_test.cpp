// KitLoadSound: formats by content, resampling to the mix rate, and every
// way a file can fail to load.
#include "kit_audio/audio_fixture.h"

namespace {

using test_sound::Pcm;
using test_sound::Sine;

// Writes files with known contents, loads them, and checks the handle, the length in frames at the
// mix rate and, where the sound itself matters, the rendered samples. Failures must show as -1.
// The batch and trace tests also check when a load happens and what it records, so they clear the
// trace after making their files and before the calls under test.
class SoundLoadTest : public AudioTest {};

TEST_F(SoundLoadTest, LoadsEachFormatAtTheMixRate) {
  struct Case {
    const char* name;
    std::string bytes;
    int64_t frames;  // the length at 48 kHz, exactly
  };
  // The lengths follow from the duration, not from the source rate: 0.5 s at 22050 Hz is 11025
  // frames in the file and 24000 once resampled.
  const Case cases[] = {
      {"stereo48.wav", test_sound::WavBytes(Sine(480, 0.5, 0.5f)), 24000},
      {"mono22.wav", test_sound::WavBytes(Sine(300, 0.5, 0.5f, 22050, 1)), 24000},
      {"stereo44.ogg", test_sound::OggBytes(Sine(440, 0.25, 0.5f, 44100)), 12000},
      {"mono48.ogg", test_sound::OggBytes(Sine(480, 0.25, 0.5f, 48000, 1)), 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KitHandle h = KitLoadSound(Write(c.name, c.bytes).c_str());
    ASSERT_GT(h, 0);
    EXPECT_EQ(KitAudioTestSoundFrames(h), c.frames);
    EXPECT_EQ(KitAudioTestSoundVolume(h), 255);
    // The sine survives conversion right to its last frames, mono on both sides.
    ASSERT_EQ(KitPlaySound(h, KitPlayType::Background), 0);
    const Rendered r = Render(static_cast<int>(c.frames));
    // The last tenth is checked on its own, from frame 21600 of 24000, because a sound that died
    // away early would still pass on its overall peak.
    const size_t tail = static_cast<size_t>(c.frames) * 9 / 10;
    EXPECT_NEAR(r.Peak(0, tail), 0.5f, 0.03f);
    EXPECT_NEAR(r.Peak(tail, r.frames()), 0.5f, 0.03f);
    // A step of 97 shares no factor with the 100-frame period of the 480 Hz cases, so the samples
    // compared fall at different points of the wave.
    for (size_t i = 0; i < r.frames(); i += 97) ASSERT_FLOAT_EQ(r.Left(i), r.Right(i)) << i;
  }
}

// Each name carries the wrong extension for its bytes, so a loader that went by the name would
// pick the wrong decoder.
TEST_F(SoundLoadTest, FormatIsTakenFromTheContentNotTheName) {
  const std::string ogg = test_sound::OggBytes(Sine(480, 0.25, 0.5f));
  const std::string wav = test_sound::WavBytes(Sine(480, 0.25, 0.5f));
  EXPECT_GT(KitLoadSound(Write("ogg_inside.wav", ogg).c_str()), 0);
  EXPECT_GT(KitLoadSound(Write("wav_inside.ogg", wav).c_str()), 0);
  EXPECT_GT(KitLoadSound(Write("wav_inside.mp3", wav).c_str()), 0);
  // Bytes after the last page that are no page at all do not count as a cut.
  EXPECT_GT(KitLoadSound(Write("tagged.ogg", ogg + "TAG:xyz").c_str()), 0);
}

TEST_F(SoundLoadTest, DecodesMp3) {
  const std::string mp3 = test_sound::Mp3Bytes(Sine(441, 1.0, 0.5f, 44100));
  if (mp3.empty()) GTEST_SKIP() << "FFmpeg has no MP3 encoder here";
  const KitHandle h = KitLoadSound(Write("door.mp3", mp3).c_str());
  ASSERT_GT(h, 0);
  // The encoder adds its delay and pads the last frame.
  EXPECT_GE(KitAudioTestSoundFrames(h), 48000);
  // One second is 48000 frames after resampling, which leaves up to 4000 for the encoder's delay
  // and padding.
  EXPECT_LE(KitAudioTestSoundFrames(h), 52000);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Background), 0);
  const Rendered r = Render(24000);
  // Measured from a quarter of a second in, well past the silence that the encoder puts in front.
  EXPECT_NEAR(r.Peak(12000, 24000), 0.5f, 0.05f);
}

TEST_F(SoundLoadTest, BadFilesGiveMinusOne) {
  const std::string ogg = test_sound::OggBytes(Sine(480, 0.5, 0.5f));
  const std::string wav = test_sound::WavBytes(Sine(480, 0.5, 0.5f));
  // The cuts below must land in different parts of the stream, which needs a file of some size; an
  // empty result from the encoder would also stop here.
  ASSERT_GT(ogg.size(), 4000u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case breaks off at another stage. The first Ogg page takes 58 bytes, so 60 ends just
  // inside the second one. The WAV is 96044 bytes long; cut to 48023, it holds 47979 bytes of
  // sound where its header promises 96000.
  const Case cases[] = {
      {"empty.wav", ""},
      {"text.ogg", "this is not a sound at all"},
      {"cut_in_audio.ogg", ogg.substr(0, ogg.size() / 2 + 7)},
      {"cut_near_end.ogg", ogg.substr(0, ogg.size() - 3)},
      {"cut_in_headers.ogg", ogg.substr(0, 60)},
      {"only_capture.ogg", "OggS"},
      {"cut_data.wav", wav.substr(0, wav.size() / 2 + 1)},
      {"riff_only.wav", wav.substr(0, 12)},
      {"zero_samples.wav", test_sound::WavBytes(Pcm{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KitLoadSound(Write(c.name, c.bytes).c_str()), -1);
  }
  EXPECT_EQ(KitLoadSound(dir_.File("missing.wav").c_str()), -1);
  EXPECT_EQ(KitLoadSound(nullptr), -1);
}

TEST_F(SoundLoadTest, LoadIsTracedWithItsPath) {
  const std::string path = ConstantWav("traced.wav", 0.1f, 100);
  kit_harness::ClearTrace();
  KitLoadSound(path.c_str(), 3, -1);
  const auto events = kit_harness::TraceOf("KitLoadSound");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, path);
  // The path is kept as text, and the two numbers that follow it in the call are kept as args, in
  // call order.
  EXPECT_EQ(events[0].args, (std::vector<double>{3, -1}));
}

// A batch begun early: nothing is made, written or traced until Finish,
// other loads made meanwhile come first, and Finish then gives every handle
// (good, damaged, missing) what KitLoadSound gives it, in the batch's order.
// One dropped unfinished writes nothing.
TEST_F(SoundLoadTest, ABatchBegunEarlyLoadsAtFinishAsSingleLoadsWould) {
  const std::string good = ConstantWav("good.wav", 0.1f, 4800);
  const std::string damaged = Write("damaged.ogg", test_sound::OggBytes(Sine(480, 0.5, 0.5f)).substr(0, 60));
  const std::string missing = dir_.File("missing.wav");
  const std::string other = ConstantWav("other.wav", 0.2f, 960);
  // The good file appears twice to show that each entry gets a handle of its own, even for the
  // same path.
  const char* paths[] = {good.c_str(), damaged.c_str(), missing.c_str(), good.c_str()};
  // Preset to 7 so that a handle or a -1 written before Finish would show.
  KitHandle handles[4] = {7, 7, 7, 7};
  std::vector<KitSoundLoad> loads;
  // Each entry holds the address of its result slot, so handles must stay in place until Finish
  // has written through it.
  for (int i = 0; i < 4; ++i) loads.push_back({paths[i], 2, -1, &handles[i]});
  kit_harness::ClearTrace();
  KitSoundBatch batch(loads);
  const KitHandle meanwhile = KitLoadSound(other.c_str());
  EXPECT_GT(meanwhile, 0);
  for (KitHandle h : handles) EXPECT_EQ(h, 7);
  EXPECT_EQ(kit_harness::CountTrace("KitLoadSound"), 1);
  batch.Finish();
  // Later handles have larger numbers here, so this shows that the batch made its sounds at
  // Finish, after the load in between.
  EXPECT_GT(handles[0], meanwhile);
  EXPECT_EQ(handles[1], -1);
  EXPECT_EQ(handles[2], -1);
  EXPECT_GT(handles[3], handles[0]);
  EXPECT_EQ(KitAudioTestSoundFrames(handles[0]), 4800);
  EXPECT_EQ(KitAudioTestSoundFrames(handles[3]), 4800);
  const auto events = kit_harness::TraceOf("KitLoadSound");
  // One event for the load in between and four for the batch, failed entries included; hence the
  // offset of 1 below.
  ASSERT_EQ(events.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events[size_t(i) + 1].text, paths[i]);
    EXPECT_EQ(events[size_t(i) + 1].args, (std::vector<double>{2, -1}));
  }

  // Counted after the first batch has finished, so that its sounds are part of the baseline.
  const int live = kit_harness::LiveHandleCount();
  KitHandle untouched = 7;
  const KitSoundLoad dropped[] = {{good.c_str(), 3, -1, &untouched}};
  { KitSoundBatch unfinished(dropped); }
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(kit_harness::LiveHandleCount(), live);
}

TEST_F(SoundLoadTest, CallsAfterKitEndAreHarmless) {
  const KitHandle h = LoadConstant(0.25f, 4800);
  ASSERT_EQ(KitPlaySound(h, KitPlayType::Loop), 0);
  // Written while the kit is still up, so that the refusals below come from the ended kit and not
  // from a missing file.
  const std::string path = ConstantWav("late.wav", 0.1f, 100);
  kit_.reset();
  EXPECT_EQ(KitLoadSound(path.c_str()), -1);
  EXPECT_EQ(KitPlaySound(h, KitPlayType::Background), -1);
  EXPECT_EQ(KitSetSoundVolume(100, h), -1);
  EXPECT_EQ(KitPlayOneShot(path.c_str(), KitPlayType::Background), -1);
  EXPECT_EQ(KitPlayBackgroundMusic(path.c_str(), KitPlayType::Loop), -1);
  EXPECT_EQ(KitSetMusicVolume(10), -1);
  EXPECT_EQ(KitStopBackgroundMusic(), -1);
  KitDeleteHandle(h);  // already released by KitEnd: a harmless no-op
}

}  // namespace
