// The logo and the title as the whole program runs them, frame by frame from
// start-up, with scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "menu_folder.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "tools/replay/replay_session.h"

namespace {

constexpr int kDecide = 0x10;  // pad button 1 carries decide by default
constexpr int kCancel = 0x20;
constexpr int kEsc = 1;

// The logo without input: 50 frames of fade-in (jingle in the 20th), 101 of
// hold and 50 of fade-out; the title runs from the next frame.
constexpr int kJingleFrame = 19;
constexpr int kTitleFirstFrame = 201;
// Decide held from the first frame: the skip, one nearly black frame, then
// the title.
constexpr int kSkippedTitleFirstFrame = 2;
// The title's fade-in is 25 frames; the menu reads input from the next one.
constexpr int kTitleFadeIn = 25;

int SoundHandle(SoundEffect effect) { return Game().soundEffects[static_cast<int>(effect)]; }

std::vector<int> SoundFrames(SoundEffect effect) {
  return FramesOf("KitPlaySound", SoundHandle(effect));
}

// Frames where the title's first update ran: it loads its wall picture
// during the switch of that frame.
std::vector<int> TitleLoads() {
  return FramesWithText("KitLoadImage", "res/gsx/system/wall_01.png");
}

ReplayOptions RunFor(int frames) {
  ReplayOptions options;
  options.frameLimit = frames;
  return options;
}

// Skips the logo by holding decide for the first frames, so the title's menu
// reads input from frame kMenuFrame.
constexpr int kMenuFrame = kSkippedTitleFirstFrame + kTitleFadeIn;
ReplayOptions SkipToTitle(int frames) {
  ReplayOptions options = RunFor(frames);
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  return options;
}

void Press(ReplayOptions& options, int frame, int padMask) {
  options.input.Set(frame, frame, {.padMask = padMask, .keys = {}});
}

TEST(LogoRun, WithoutInputRunsItsFramesAndPlaysTheJingleOnce) {
  MenuFolder folder;
  folder.WriteTitleSet();
  const ReplayResult result = RunReplay(RunFor(kTitleFirstFrame + 5));
  EXPECT_EQ(result.status, 0);
  ASSERT_NE(SoundHandle(SoundEffect::Hardmode1), -1);
  EXPECT_EQ(SoundFrames(SoundEffect::Hardmode1), (std::vector<int>{kJingleFrame}));
  EXPECT_EQ(TitleLoads(), (std::vector<int>{kTitleFirstFrame}));
  EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Title));

  // Each frame of the logo: white, the logo opaque, the backdrop; the black
  // cover fades out over the first 50 frames and in over the last 50.
  std::vector<int> coverFrames;
  for (const TracedCall& call : CallsOf("KitDrawRectangle")) {
    if (call.frame >= kTitleFirstFrame) break;
    if (call.event.blendMode == 1) coverFrames.push_back(call.frame);
  }
  ASSERT_EQ(coverFrames.size(), 100u);
  EXPECT_EQ(coverFrames[49], 49);
  EXPECT_EQ(coverFrames[50], 151);
  EXPECT_EQ(coverFrames[99], 200);
}

TEST(LogoRun, DecideHeldFromTheStartSkipsWithoutTheJingleAndTheTitleWaitsForRelease) {
  MenuFolder folder;
  folder.WriteTitleSet();
  ReplayOptions options = RunFor(200);
  options.input.Set(0, 99, {.padMask = kDecide, .keys = {}});
  options.input.Set(110, 110, {.padMask = kDecide, .keys = {}});
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(SoundFrames(SoundEffect::Hardmode1).empty());
  EXPECT_EQ(TitleLoads(), (std::vector<int>{kSkippedTitleFirstFrame}));
  // Held through the switch and the whole fade-in: nothing is chosen until
  // decide was released; the next press chooses.
  EXPECT_EQ(SoundFrames(SoundEffect::Select2), (std::vector<int>{110}));
  EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::DataLoad));
}

TEST(LogoRun, DecideDuringTheFadeInLeavesAfterOneNearlyBlackFrame) {
  MenuFolder folder;
  folder.WriteTitleSet();
  ReplayOptions options = RunFor(40);
  Press(options, 10, kDecide);
  RunReplay(options);
  EXPECT_TRUE(SoundFrames(SoundEffect::Hardmode1).empty());
  EXPECT_EQ(TitleLoads(), (std::vector<int>{12}));
  std::vector<int> frame11Covers;
  for (const TracedCall& call : CallsOf("KitDrawRectangle"))
    if (call.frame == 11 && call.event.blendMode == 1) frame11Covers.push_back(call.event.blendParam);
  EXPECT_EQ(frame11Covers, (std::vector<int>{250}));
}

TEST(LogoRun, AMissingLogoDrawsNothingAndTheErrorScreenFollowsUntilTheWindowCloses) {
  MenuFolder folder;
  folder.WriteTitleSet();
  folder.Remove("data/gsx/system/logo.png");
  const ReplayResult result = RunReplay(RunFor(100));
  // Closing the window on the error screen still ends as a failure.
  EXPECT_EQ(result.status, kErrorScreenStatus);
  EXPECT_EQ(result.framesPresented, 100);
  EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Error));
  // The logo asks for the error screen as it loads: its texts show from
  // the first frame, the logo scene never draws (no white screen) and the
  // jingle never plays.
  std::vector<int> textFrames;
  for (const TracedCall& call : CallsOf("KitDrawFormattedText")) textFrames.push_back(call.frame);
  ASSERT_FALSE(textFrames.empty());
  EXPECT_EQ(textFrames.front(), 0);
  for (const TracedCall& call : CallsOf("KitDrawRectangle"))
    EXPECT_NE(call.event.args.at(4), double(KitMakeColor(255, 255, 255))) << "frame " << call.frame;
  EXPECT_TRUE(SoundFrames(SoundEffect::Hardmode1).empty());
}

TEST(TitleRun, MusicAndVoiceStartOnTheirFrames) {
  MenuFolder folder;
  folder.WriteTitleSet();
  RunReplay(RunFor(kTitleFirstFrame + 80));
  // The music stops as the title loads and starts at the end of its fade-in.
  EXPECT_EQ(FramesWithText("KitPlayBackgroundMusic", "res/bgm/title.ogg"),
            (std::vector<int>{kTitleFirstFrame + kTitleFadeIn - 1}));
  const std::vector<TracedCall> stops = CallsOf("KitStopBackgroundMusic");
  ASSERT_FALSE(stops.empty());
  EXPECT_EQ(stops.back().frame, kTitleFirstFrame);
  // One of the three title voices, once, on the title's 50th frame.
  std::vector<int> voiceFrames;
  const int voices[] = {Game().heroineVoices[94], Game().heroineVoices[95],
                        Game().secondVoices[94]};
  for (const TracedCall& call : CallsOf("KitPlaySound")) {
    if (std::find(std::begin(voices), std::end(voices), int(call.event.args[0])) !=
        std::end(voices))
      voiceFrames.push_back(call.frame);
  }
  EXPECT_EQ(voiceFrames, (std::vector<int>{kTitleFirstFrame + 49}));
}

TEST(TitleRun, EachSeedPlaysOneOfTheThreeVoicesAndAllThreeOccur) {
  MenuFolder folder;
  folder.WriteTitleSet();
  std::vector<int> seen(3, 0);
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    ReplayOptions options = SkipToTitle(kSkippedTitleFirstFrame + 55);
    options.seed = seed;
    RunReplay(options);
    const int voices[] = {Game().heroineVoices[94], Game().heroineVoices[95],
                          Game().secondVoices[94]};
    int played = 0;
    for (const TracedCall& call : CallsOf("KitPlaySound")) {
      for (int v = 0; v < 3; ++v) {
        if (int(call.event.args[0]) == voices[v]) {
          ++played;
          ++seen[v];
        }
      }
    }
    EXPECT_EQ(played, 1) << "seed " << seed;
  }
  for (int v = 0; v < 3; ++v) EXPECT_GT(seen[v], 0) << "voice " << v;
}

// The y of row 0's label in each frame from..to (-1 when not drawn).
std::vector<int> RowZeroY(int from, int to) {
  std::vector<int> ys(static_cast<size_t>(to - from + 1), -1);
  for (const TracedCall& call : CallsOf("KitDrawImageRect")) {
    const std::vector<double>& a = call.event.args;
    if (call.frame < from || call.frame > to) continue;
    if (a[0] == 409 && a[2] == 0 && a[3] == 0 && a[4] == 210 && a[5] == 40)
      ys[static_cast<size_t>(call.frame - from)] = int(a[1]);
  }
  return ys;
}

TEST(TitleRun, ATurnTakesEightFramesAndIgnoresPressesUntilItEnds) {
  MenuFolder folder;
  folder.WriteTitleSet();
  const int press = kMenuFrame + 5;
  ReplayOptions options = SkipToTitle(press + 40);
  Press(options, press, 0x1);                       // down
  options.input.Set(press + 2, press + 7, {.padMask = 0x1, .keys = {}});  // down again, mid-turn
  Press(options, press + 9, 0x8);                   // up, after a release
  RunReplay(options);
  EXPECT_EQ(RowZeroY(press, press + 9),
            (std::vector<int>{625, 620, 615, 610, 605, 600, 595, 590, 585, 585}));
  // The mid-turn press only played nothing; the up press turns back.
  EXPECT_EQ(SoundFrames(SoundEffect::Select1), (std::vector<int>{press, press + 9}));
  EXPECT_EQ(RowZeroY(press + 16, press + 17), (std::vector<int>{620, 625}));
}

// Presses `count` times, each on one frame with a turn's time and a release
// between them. Returns the frame after the last.
int PressRepeatedly(ReplayOptions& options, int frame, int padMask, int count) {
  for (int i = 0; i < count; ++i, frame += 10) Press(options, frame, padMask);
  return frame;
}

TEST(TitleRun, UpOnTheFirstRowAndDownOnTheLastDoNotWrap) {
  MenuFolder folder;
  folder.WriteTitleSet();
  ReplayOptions options = SkipToTitle(400);
  int frame = PressRepeatedly(options, kMenuFrame + 2, 0x8, 2);  // up on row 0
  const int upsDone = frame;
  frame = PressRepeatedly(options, frame, 0x1, 6);               // down to row 3 and on
  Press(options, frame, kDecide);
  const ReplayResult result = RunReplay(options);
  // Up on row 0 played the sound but did not turn.
  EXPECT_EQ(RowZeroY(upsDone - 1, upsDone - 1), (std::vector<int>{625}));
  EXPECT_EQ(SoundFrames(SoundEffect::Select1).size(), 8u);
  // Row 3 (quit) was chosen: the program ends after the 25-frame fade-out.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.framesPresented, frame + 26);
  EXPECT_EQ(Game().quitRequested, 1);
}

TEST(TitleRun, RowsLeadToTheirScenes) {
  struct Case {
    int downs;
    SceneId scene;
  };
  const Case cases[] = {{0, SceneId::DataLoad}, {1, SceneId::Option}, {2, SceneId::Execute}};
  for (const Case& c : cases) {
    MenuFolder folder;
    folder.WriteTitleSet();
    ReplayOptions options = SkipToTitle(0);
    // The latch of the logo skip stays set through the fade-in, so the menu's
    // first frame only clears it.
    const int decide = PressRepeatedly(options, kMenuFrame + 1, 0x1, c.downs);
    Press(options, decide, kDecide);
    // Cancel does nothing on the title.
    Press(options, decide - 3, kCancel);
    // Stops before the next scene's first frame.
    options.frameLimit = decide + 26;
    RunReplay(options);
    EXPECT_EQ(Game().nextSceneId, static_cast<int>(c.scene)) << c.downs;
    EXPECT_EQ(Game().quitRequested, 0);
    // The request comes in the 25th frame of the fade-out.
    std::vector<int> covers;
    for (const TracedCall& call : CallsOf("KitDrawRectangle"))
      if (call.frame > decide && call.event.blendMode == 1) covers.push_back(call.frame);
    ASSERT_EQ(covers.size(), 25u);
    EXPECT_EQ(covers.back(), decide + 25) << c.downs;
    EXPECT_TRUE(SoundFrames(SoundEffect::Select3).empty());
    // Only the start row shows the loading picture, in the fade's last frame.
    const std::vector<int> loading = FramesOf("KitDrawImage", 724);
    if (c.scene == SceneId::DataLoad) {
      EXPECT_EQ(loading, (std::vector<int>{decide + 25}));
    } else {
      EXPECT_TRUE(loading.empty()) << c.downs;
    }
  }
}

// A settings file that gives no button the Decide action, or cannot be read
// as one, must still let Z (pad button 1 through the key map) leave the
// title for the slot screen.
TEST(TitleRun, ZReachesTheSlotScreenWhateverTheSettingsFileHolds) {
  constexpr int kZ = 44;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool folder;  // the settings path is a folder
  };
  std::vector<uint8_t> zeros(100, 0);
  std::vector<uint8_t> ones(100, 0xFF);
  // Random-looking button bytes, none of them 1, in a file of full size.
  std::vector<uint8_t> scrambled(100, 0);
  const uint8_t buttons[8] = {0x9C, 0x00, 0x37, 0xE2, 0x08, 0x02, 0xB5, 0x40};
  std::copy(std::begin(buttons), std::end(buttons), scrambled.begin() + 1);
  scrambled[9] = 77;
  const Case cases[] = {
      {"empty file", {}, false},
      {"one byte", {0x01}, false},
      {"a folder", {}, true},
      {"buttons all zero", zeros, false},
      {"buttons all 0xFF", ones, false},
      {"buttons scrambled", scrambled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder folder;
    folder.WriteTitleSet();
    if (c.folder) {
      std::filesystem::create_directory("pre.dat");
    } else {
      std::ofstream("pre.dat", std::ios::binary)
          .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    }
    ReplayOptions options = RunFor(200);
    options.input.Set(0, 99, {.padMask = 0, .keys = {kZ}});
    options.input.Set(110, 110, {.padMask = 0, .keys = {kZ}});
    RunReplay(options);
    EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::DataLoad));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Game().buttonActions[k], k) << "button " << k;
    if (c.name == std::string("buttons scrambled")) {
      EXPECT_EQ(Game().musicVolume, 77);
    }
  }
}

TEST(TitleRun, EscEndsTheProgramFromTheTitle) {
  MenuFolder folder;
  folder.WriteTitleSet();
  ReplayOptions options = SkipToTitle(200);
  options.input.Set(60, 60, {.keys = {kEsc}});
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.framesPresented, 60);
}

}  // namespace
