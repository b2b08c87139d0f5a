// PlaySoundHandle, the one-shot voices and StartMusic / ApplyMusicFade.
#include <string>

#include "sound_tables/sound_fixture.h"

namespace {

// Checks each sound call from two sides: the trace shows which kit calls were made, in what order
// and with what arguments, and the mixed output shows what would be heard. Constant-valued files
// make the second check simple, since the output level then tells both the piece and its volume.
class MusicAndVoicesTest : public SoundTest {
 protected:
  // Keeps just the call names, in order, so one comparison catches a missing, extra or misplaced
  // call.
  static std::vector<std::string> Ops() {
    std::vector<std::string> ops;
    for (const auto& e : kit_harness::Trace()) ops.push_back(e.op);
    return ops;
  }
  // Renders 1000 stereo frames and returns the first channel of the last one, index 1998, when
  // volume ramps have settled. Each call moves playback on by 1000 frames, so the file under test
  // must be longer than that.
  static float LevelAfterRamp() {
    std::vector<float> out(2 * 1000);
    KitAudioTestRender(out.data(), 1000);
    return out[2 * 999];
  }
};

TEST_F(MusicAndVoicesTest, PlaySoundHandleSkipsEmptyHandles) {
  WriteConstantWav("s.wav", 0.25f, 4800);
  const KitHandle h = KitLoadSound("s.wav");
  ASSERT_GT(h, 0);
  kit_harness::ClearTrace();
  // Neither 0 nor -1 may reach the kit, so the trace holds a single play, the one for h.
  PlaySoundHandle(0);
  PlaySoundHandle(-1);
  PlaySoundHandle(h);
  const auto plays = kit_harness::TraceOf("KitPlaySound");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].args, (std::vector<double>{double(h), 0, 1}));
  EXPECT_NEAR(LevelAfterRamp(), 0.25f, 1e-3);
}

TEST_F(MusicAndVoicesTest, EventAndReleaseVoicesQuietTheOldOneFirst) {
  kit_harness::ClearTrace();
  PlayEventVoice("ev_01");
  PlayReleaseVoice("rel_02");
  const auto& t = kit_harness::Trace();
  // Each voice first sends two volume calls and then its play call. The event voice's volume calls
  // both carry 32, which quiets whatever is still playing on the channel.
  ASSERT_EQ(Ops(), (std::vector<std::string>{"KitSetOneShotVolume", "KitSetOneShotVolume",
                                             "KitPlayOneShot", "KitSetOneShotVolume",
                                             "KitSetOneShotVolume", "KitPlayOneShot"}));
  EXPECT_EQ(t[0].args, (std::vector<double>{32}));
  EXPECT_EQ(t[1].args, (std::vector<double>{32}));
  EXPECT_EQ(t[2].text, "res/voice/event/ev_01.ogg");
  EXPECT_EQ(t[2].args, (std::vector<double>{0}));
  EXPECT_EQ(t[5].text, "res/voice/release/rel_02.ogg");
}

TEST_F(MusicAndVoicesTest, VoiceNamesTooLongForThePathPlayNothing) {
  // "res/voice/event/" + name + ".ogg" must fit in 127 characters.
  struct Case {
    size_t length;
    bool plays;
  };
  // The event path takes 16 + 107 + 4 = 127 characters and just fits; 108 gives 128 and is
  // dropped. The release prefix is two characters longer, so its path is already too long at 107.
  for (const Case c : {Case{107, true}, Case{108, false}, Case{200, false}, Case{5000, false}}) {
    SCOPED_TRACE(c.length);
    const std::string name(c.length, 'v');
    kit_harness::ClearTrace();
    PlayEventVoice(name.c_str());
    PlayReleaseVoice(name.c_str());
    if (c.plays) {
      ASSERT_EQ(kit_harness::CountTrace("KitPlayOneShot"), 1);  // the release path is longer
      EXPECT_EQ(kit_harness::TraceOf("KitPlayOneShot")[0].text.size(), 127u);
    } else {
      // An overlong name is refused before the volume calls too, so a voice already playing is not
      // quieted for nothing.
      EXPECT_TRUE(kit_harness::Trace().empty());
    }
  }
}

TEST_F(MusicAndVoicesTest, NewEventVoicePlaysAtNormalVolume) {
  WriteConstantWav("res/voice/event/first.ogg", 0.25f, 48000);  // WAV bytes: the kit goes by content
  WriteConstantWav("res/voice/event/second.ogg", 0.5f, 48000);
  PlayEventVoice("first");
  // The 32 sent before the play call applies to the old voice; the new one must be back at the
  // full 255.
  EXPECT_EQ(KitAudioTestOneShotVolume(), 255);
  EXPECT_NEAR(LevelAfterRamp(), 0.25f, 1e-3);
  PlayEventVoice("second");
  EXPECT_EQ(KitAudioTestOneShotVolume(), 255);
  // Both files are far longer than the rendered part, so a level of 0.5 also shows that the first
  // voice has stopped and is not mixed in.
  EXPECT_NEAR(LevelAfterRamp(), 0.5f, 1e-3);
}

TEST_F(MusicAndVoicesTest, PlayStreamedSoundUsesTheOneShotChannel) {
  WriteConstantWav("res/se/kaidan.ogg", 0.25f, 4800);
  kit_harness::ClearTrace();
  PlayStreamedSound("res/se/kaidan.ogg");
  const auto plays = kit_harness::TraceOf("KitPlayOneShot");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].text, "res/se/kaidan.ogg");
  EXPECT_EQ(plays[0].args, (std::vector<double>{0}));
  EXPECT_EQ(KitAudioTestOneShotVolume(), 255);
}

TEST_F(MusicAndVoicesTest, StartMusicKeepsTheRunningPieceOnce) {
  WriteConstantWav("bgm/a.wav", 0.5f, 48000);
  WriteConstantWav("bgm/b.wav", 0.25f, 48000);
  GameState& g = Game();
  g.musicVolume = 50;
  kit_harness::ClearTrace();
  StartMusic(g, "bgm/a.wav");
  EXPECT_EQ(Ops(), (std::vector<std::string>{"KitSetMusicVolume", "KitPlayBackgroundMusic",
                                             "KitSetMusicVolume"}));
  // The kit gets twice the game's volume: 50 becomes 100 here, and 30 becomes 60 below.
  EXPECT_EQ(kit_harness::Trace()[0].args, (std::vector<double>{100}));
  EXPECT_EQ(kit_harness::Trace()[1].text, "bgm/a.wav");
  EXPECT_EQ(kit_harness::Trace()[1].args, (std::vector<double>{1}));  // loop
  EXPECT_EQ(KitAudioTestMusicVolume(), 100);  // set again on the new piece
  EXPECT_NEAR(LevelAfterRamp(), 0.5f * 100 / 255, 1e-3);

  // keepMusic makes the next StartMusic skip the new piece but still apply the volume. The flag is
  // cleared by that call, so the same request made again further down does start b.
  g.keepMusic = 1;
  g.musicVolume = 30;
  kit_harness::ClearTrace();
  StartMusic(g, "bgm/b.wav");
  EXPECT_EQ(Ops(), (std::vector<std::string>{"KitSetMusicVolume", "KitSetMusicVolume"}));
  EXPECT_EQ(g.keepMusic, 0);
  EXPECT_EQ(KitAudioTestMusicVolume(), 60);
  EXPECT_NEAR(LevelAfterRamp(), 0.5f * 60 / 255, 1e-3);  // still piece a

  kit_harness::ClearTrace();
  StartMusic(g, "bgm/b.wav");
  ASSERT_EQ(kit_harness::CountTrace("KitPlayBackgroundMusic"), 1);
  EXPECT_EQ(kit_harness::TraceOf("KitPlayBackgroundMusic")[0].text, "bgm/b.wav");
  EXPECT_NEAR(LevelAfterRamp(), 0.25f * 60 / 255, 1e-3);
}

TEST_F(MusicAndVoicesTest, ApplyMusicFadeScalesTheMusicVolume) {
  GameState& g = Game();
  struct Case {
    int volume;
    float fade;
    int passed;
  };
  // The value passed is volume * 2 * fade, for example 100 * 2 * 0.97 = 194 and 30 * 2 * 0.25 =
  // 15. A fade of 0 still sends a call, with volume 0.
  for (const Case c : {Case{100, 1.0f, 200}, Case{100, 0.5f, 100}, Case{100, 0.97f, 194},
                       Case{30, 0.25f, 15}, Case{100, 0.0f, 0}}) {
    g.musicVolume = c.volume;
    g.musicFade = c.fade;
    kit_harness::ClearTrace();
    ApplyMusicFade(g);
    ASSERT_EQ(kit_harness::CountTrace("KitSetMusicVolume"), 1);
    EXPECT_EQ(kit_harness::Trace()[0].args, (std::vector<double>{double(c.passed)}))
        << c.volume << " x " << c.fade;
  }
}

}  // namespace
