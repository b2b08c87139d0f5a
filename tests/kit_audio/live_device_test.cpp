// The kit's audio with its device running: the SDL audio thread mixes while
// the game thread loads, plays, changes volumes, starts and stops music and
// one-shots and releases sounds. The results are checked elsewhere on
// rendered samples; this is the run a ThreadSanitizer build watches
// (MISTCHASER_TSAN, see README).
#include <chrono>
#include <thread>

#include "kit_audio/audio_fixture.h"

namespace {

class LiveDeviceTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    KitAudioTestSetManualMix(false);
  }

  kit_harness::HarnessOptions Options() const override {
    kit_harness::HarnessOptions options;
    options.audioDevice = true;
    return options;
  }

  // Waits until the device has called back `count` more times.
  static bool WaitForCallbacks(uint64_t count) {
    const uint64_t until = KitAudioTestDeviceCallbacks() + count;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (KitAudioTestDeviceCallbacks() < until) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

TEST_F(LiveDeviceTest, TheDeviceCallbackRunsUnderManualMixingToo) {
  ASSERT_TRUE(KitAudioTestDeviceOpen());
  KitAudioTestSetManualMix(true);
  EXPECT_TRUE(WaitForCallbacks(3));
}

TEST_F(LiveDeviceTest, TheGameThreadChangesEverythingWhileTheDeviceMixes) {
  ASSERT_TRUE(KitAudioTestDeviceOpen());
  const std::string music = Write("music.ogg", test_sound::OggBytes(test_sound::Sine(440, 0.5, 0.3f)));
  const std::string voice = Write("voice.wav", test_sound::WavBytes(test_sound::Sine(660, 0.2, 0.3f)));
  ASSERT_EQ(KitPlayBackgroundMusic(music.c_str(), KitPlayType::Loop), 0);
  for (int round = 0; round < 12; ++round) {
    const KitHandle a = LoadConstant(0.1f, 2400);
    const KitHandle b = KitLoadSound(voice.c_str());
    ASSERT_GT(b, 0);
    ASSERT_EQ(KitPlaySound(a, KitPlayType::Loop), 0);
    ASSERT_EQ(KitPlaySound(b, KitPlayType::Background), 0);
    ASSERT_TRUE(WaitForCallbacks(1));
    KitSetSoundVolume(40 + round * 10, a);
    KitSetMusicVolume(255 - round * 10);
    if (round % 3 == 0) {
      ASSERT_EQ(KitPlayOneShot(voice.c_str(), KitPlayType::Background), 0);
    }
    KitSetOneShotVolume(128);
    ASSERT_EQ(KitPlaySound(b, KitPlayType::Background, 1), 0);
    ASSERT_TRUE(WaitForCallbacks(1));
    // Released while sounding: the voices fade out on the audio thread.
    EXPECT_EQ(KitDeleteHandle(a), 0);
    EXPECT_EQ(KitDeleteHandle(b), 0);
    if (round == 6) {
      KitStopBackgroundMusic();
      ASSERT_EQ(KitPlayBackgroundMusic(music.c_str(), KitPlayType::Background), 0);
    }
  }
  EXPECT_TRUE(WaitForCallbacks(4));
  KitStopBackgroundMusic();
}

}  // namespace
