// Music, sound effects, voices and the event's own three sounds, through
// the kit calls they make.
#include <cstring>

#include "core/sound.h"
#include "event_engine/event_fixture.h"

namespace {

// Runs a script and looks at the sound calls it leaves in the kit's trace. AudioCalls keeps its
// engine in engine_, so a test can go on to read the current line or the sound slots, or run more
// frames, until the next AudioCalls replaces it.
class SoundTest : public EventTest {
 protected:
  // A short 16-bit mono WAV file.
  void WriteWav(const std::string& path) const {
    // 800 samples at 8000 per second last a tenth of a second; at two bytes each they take 1600
    // bytes.
    const uint32_t samples = 800, rate = 8000, dataBytes = samples * 2;
    std::vector<uint8_t> b;
    auto text = [&](const char* s) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(s[i])); };
    // WAV numbers are little-endian, so the lowest byte goes first: 1636 becomes 64 06 00 00 in
    // hex.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    // The RIFF size leaves out its own 8-byte header: 36 bytes of headers and format plus 1600 of
    // data make 1636.
    text("RIFF"); u32(36 + dataBytes); text("WAVE");
    // A 16-byte format block: PCM, one channel, the sample rate, 16000 bytes per second, 2 bytes
    // per sample frame and 16 bits per sample.
    text("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    text("data"); u32(dataBytes);
    b.resize(b.size() + dataBytes, 0);
    folder_.Write(path, b);
  }
  std::vector<KitTraceEvent> AudioCalls(const std::vector<std::string>& lines, int frames) {
    auto e = Start(lines);
    engine_ = std::move(e);
    // Cleared after the new engine is built and the old one destroyed, so calls made by either
    // step stay out of the result.
    kit_harness::ClearTrace();
    RunFrames(*engine_, frames);
    std::vector<KitTraceEvent> calls;
    // Calls are picked by parts of their names; an audio call whose name has none of these three
    // words would go unnoticed.
    for (const KitTraceEvent& c : kit_harness::Trace())
      if (c.op.find("Sound") != std::string::npos || c.op.find("Music") != std::string::npos ||
          c.op.find("OneShot") != std::string::npos)
        calls.push_back(c);
    return calls;
  }
  std::unique_ptr<EventScript> engine_;
};

TEST_F(SoundTest, SetBgmSetsTheVolumeAroundTheStart) {
  // The zero case shows that silence does not skip the calls: the piece still starts, with volume
  // 0 set before and after.
  for (int volume : {40, 0}) {
    SCOPED_TRACE(volume);
    Game().musicVolume = volume;
    const auto calls = AudioCalls({"set_bgm\tres/bgm/title.ogg", "stop_bgm", "L"}, 2);
    ASSERT_EQ(Ops(calls), (std::vector<std::string>{"KitSetMusicVolume", "KitPlayBackgroundMusic",
                                                     "KitSetMusicVolume", "KitStopBackgroundMusic"}));
    // The kit is given twice the game's volume, so 40 arrives as 80.
    EXPECT_EQ(calls[0].args[0], 2 * volume);
    EXPECT_EQ(calls[1].text, "res/bgm/title.ogg");
    EXPECT_EQ(calls[1].args[0], int(KitPlayType::Loop));
    EXPECT_EQ(calls[2].args[0], 2 * volume);
    EXPECT_EQ(engine_->currentLine, 2);
  }
  // keepMusic does not hold the piece back.
  Game().keepMusic = 1;
  EXPECT_EQ(Only(AudioCalls({"set_bgm\tx.ogg", "L"}, 1), "KitPlayBackgroundMusic").size(), 1u);
}

TEST_F(SoundTest, VoicesAndFileSoundsShareTheOneShotChannel) {
  const auto calls = AudioCalls({"voice\ta01", "voice\ta02", "voice_r\tr01", "set_se\tdata/efx/x.wav",
                                 "voice\t" + std::string(120, 'v'), "L"},
                                5);
  std::vector<std::string> played;
  for (const auto& c : Only(calls, "KitPlayOneShot")) played.push_back(c.text);
  EXPECT_EQ(played, (std::vector<std::string>{"res/voice/event/a01.ogg", "res/voice/event/a02.ogg",
                                              "res/voice/release/r01.ogg", "data/efx/x.wav"}));  // too long: nothing
  // The name of 120 letters plays nothing, yet its line is passed like the others.
  EXPECT_EQ(engine_->currentLine, 5);
}

TEST_F(SoundTest, NumberedSoundsPlayOnlyInsideTheirTables) {
  WriteWav("se.wav");
  // Both ends of the accepted range get a real sound; 96 and -1 lie just outside it and must play
  // nothing.
  Game().soundEffects[95] = KitLoadSound("se.wav");
  Game().soundEffects[0] = KitLoadSound("se.wav");
  ASSERT_GT(Game().soundEffects[95], 0);
  auto calls = AudioCalls({"set_se_mem\t95", "set_se_mem\t96", "set_se_mem\t-1", "set_se_mem\t0", "L"}, 4);
  auto plays = Only(calls, "KitPlaySound");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].args[0], Game().soundEffects[95]);
  EXPECT_EQ(plays[0].args[1], int(KitPlayType::Background));
  EXPECT_EQ(plays[1].args[0], Game().soundEffects[0]);

  Game().soundVolume = 70;
  // Only the first two lines reach the kit. Slot 0 has nothing loaded, and 3 and -1 are no slots,
  // so the six lines leave three calls.
  calls = AudioCalls({"load_se_event\t1\tse.wav", "set_se_event\t1", "set_se_event\t0", "set_se_event\t3",
                      "load_se_event\t3\tse.wav", "load_se_event\t-1\tse.wav", "L"},
                     6);
  ASSERT_EQ(Ops(calls), (std::vector<std::string>{"KitLoadSound", "KitSetSoundVolume", "KitPlaySound"}));
  EXPECT_EQ(calls[0].text, "se.wav");
  EXPECT_EQ(calls[0].args[0], 3);   // play buffers
  EXPECT_EQ(calls[0].args[1], -1);  // no union handle
  // The sound volume is scaled by 2.5: 70 becomes 175.
  EXPECT_EQ(calls[1].args, (std::vector<double>{175, double(engine_->eventSounds[1].get())}));
  EXPECT_EQ(calls[2].args[0], engine_->eventSounds[1].get());
  EXPECT_EQ(engine_->currentLine, 6);

  // A second load into the slot keeps the new sound and releases the old.
  const int live = kit_harness::LiveHandleCount();
  engine_->currentLine = 0;
  const KitHandle old = engine_->eventSounds[1].get();
  RunFrames(*engine_, 1);
  EXPECT_NE(engine_->eventSounds[1].get(), old);
  EXPECT_EQ(kit_harness::LiveHandleCount(), live);
}

}  // namespace
