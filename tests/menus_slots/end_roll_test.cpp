// The staff roll: its music, the pictures chosen by the finished story, the
// pages' timing and cells, the standing heroine, the unlocks with their
// messages, the message page and the final fade that writes the settings
// and leaves for the logo or the closing story event.
#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "scenes/end_roll_unlocks.h"
#include "scenes/scene_end_roll.h"

namespace {

// The paths are compared with trace text and, for the three staff pictures, also by pointer, so
// the tests must name these arrays and not repeat the literals.
constexpr char kMusic[] = "res/bgm/staff.ogg";
constexpr char kArt[] = "data/gsx/system/staff_gra.png";
constexpr char kArtSecond[] = "data/gsx/system/staff_gra_f.png";
constexpr char kArtFinal[] = "data/gsx/system/staff_gra_m.png";
constexpr char kText[] = "data/gsx/system/staff.png";
constexpr char kWall[] = "res/gsx/system/wall_01.png";
constexpr char kBack[] = "res/gsx/system/end_back_01.png";
constexpr char kHeroine[] = "res/gsx/player/sorane_wait_r.png";

// One page: its wait, the picture's fade-in, the text's fade-in, the
// reading, the text's and the picture's fade-out and the turn.
constexpr int kPageStateFrames[] = {51, 51, 52, 201, 52, 51, 1};
// Written out by hand and checked against the sum of the seven entries: 51 + 51 + 52 + 201 + 52 +
// 51 + 1 = 459.
constexpr int kPageFrames = 459;
// Page 1 is passed over, so eleven pages are shown and the roll proper takes 11 * 459 = 5049
// frames.
constexpr int kPagesShown[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

using State = SceneEndRoll::State;

// Builds the scene over placeholder pictures and reads its behaviour from its public fields and
// from the drawing trace. The trace grows until it is cleared, so a test clears it before the
// frames it wants to count.
class EndRollTest : public MenuSceneTest {
 protected:
  // Character 1 with three retries is the default story. On route 0 it earns just the first
  // message and flag 49, because the second unlock needs a retry count of 0 or 255.
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({kArt, kArtSecond, kArtFinal, kText, kWall, kBack, kHeroine, "res/gsx/bg/common/bg_1.png",
                   "res/gsx/bg/common/bg_3.png"});
    game.character = 1;
    game.retryCount = 3;
  }
  SceneEndRoll& Build() {
    scene = std::make_unique<SceneEndRoll>(nullptr);
    return Roll();
  }
  SceneEndRoll& Roll() { return static_cast<SceneEndRoll&>(*scene); }
  // Frames with neither drawing nor trace, until the state is reached (at
  // most the limit); the frames run.
  int RunQuietlyUntil(State state, int limit = 6000) {
    // The state is tested before each frame, so a call made while already in that state runs no
    // frame. The limit of 6000 covers the whole roll: 5049 frames of pages, the music wait and 101
    // more. Reaching the limit is not reported, so callers check the state where it matters, or
    // pass a small limit to advance an exact number of frames.
    KitTraceSetEnabled(false);
    KitTestSetDrawing(false);
    int n = 0;
    while (Roll().state != state && n < limit) {
      Frame();
      ++n;
    }
    KitTestSetDrawing(true);
    KitTraceSetEnabled(true);
    // Starts the caller with an empty trace, so what it reads next comes from the frames it runs
    // itself.
    KitTraceClear();
    return n;
  }
  // The blend alpha of the full-screen black cover drawn in the last
  // frames' trace, or -1 when none.
  std::vector<int> CoverAlphas() const {
    // Collects one entry per cover in drawing order and stays empty when none was drawn, so the
    // size of the result also tells in how many frames the cover appeared. The full 1024 by 768
    // size and blend mode 1 tell the cover from other rectangles.
    std::vector<int> alphas;
    for (const KitTraceEvent& e : KitTraceEvents())
      if (e.op == "KitDrawRectangle" && e.args[2] == 1024 && e.args[3] == 768 && e.blendMode == 1)
        alphas.push_back(e.blendParam);
    return alphas;
  }
  bool Loaded(const std::string& path) const {
    for (const KitTraceEvent& e : KitTraceEvents())
      if (e.op == "KitLoadImage" && e.text == path) return true;
    return false;
  }
};

// The final chapter outranks the character: with it set, characters 1 and 2 both get the same
// picture. Outside it the character decides, and character 3 loads none of the three.
TEST_F(EndRollTest, BuildingStopsTheMusicTheFirstFrameStartsTheRollsAndTheStoryPicksThePictures) {
  struct Case {
    uint8_t finalChapter, character;
    const char* art;
  };
  for (const Case& c : {Case{0, 1, kArt}, Case{0, 2, kArtSecond}, Case{0, 3, nullptr}, Case{1, 1, kArtFinal},
                        Case{1, 2, kArtFinal}}) {
    SCOPED_TRACE(std::to_string(c.finalChapter) + "/" + std::to_string(c.character));
    game.finalChapter = c.finalChapter;
    game.character = c.character;
    // Cleared before building, so the stop and the image loads counted below belong to this case's
    // constructor alone. No frame runs inside the loop, which is why no music start may appear
    // yet.
    KitTraceClear();
    Build();
    int stops = 0;
    for (const KitTraceEvent& e : KitTraceEvents()) stops += e.op == "KitStopBackgroundMusic";
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(MusicStarts(kMusic), 0);
    // Compares addresses, which works because the case table and this list use the same arrays. A
    // null art matches none of them, so all three must then be absent.
    for (const char* art : {kArt, kArtSecond, kArtFinal}) EXPECT_EQ(Loaded(art), art == c.art) << art;
    for (const char* picture : {kText, kWall, kBack, kHeroine}) EXPECT_TRUE(Loaded(picture)) << picture;
  }
  // A setting of 70 must reach the platform as 140, twice the stored value, both before and after
  // the music starts.
  game.musicVolume = 70;
  KitTraceClear();
  Frame();
  std::vector<std::string> music;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op == "KitSetMusicVolume") music.push_back("volume " + std::to_string(int(e.args[0])));
    if (e.op == "KitPlayBackgroundMusic") music.push_back("play " + std::to_string(int(e.args[0])) + " " + e.text);
  }
  EXPECT_EQ(music, (std::vector<std::string>{"volume 140", std::string("play 1 ") + kMusic, "volume 140"}));
  KitTraceClear();
  Frames(5);
  EXPECT_EQ(MusicStarts(kMusic), 0) << "once only";
}

// Follows the scene from its first frame to the final fade and records it as runs of frames with
// the same state and page. Comparing the whole list catches a wrong length, a wrong order and a
// page shown by mistake in one check.
TEST_F(EndRollTest, EachShownPageTakesItsFramesThenTheMusicWaitLastsTheMusicVolume) {
  game.character = 3;  // nothing to unlock
  // The wait after the last page lasts as many frames as this value, hence the run of 30 expected
  // below.
  game.musicVolume = 30;
  SceneEndRoll& roll = Build();
  struct Run {
    int state, page, frames;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  std::vector<int> offsetsAtTurns;
  KitTraceSetEnabled(false);
  KitTestSetDrawing(false);
  for (int n = 0; n < 12000 && roll.state != State::kFinalFade; ++n) {
    // Sampled before the frame runs, so a frame is credited to the state it began in, even when it
    // ends by moving on to the next one.
    const int state = roll.state, page = roll.page;
    if (runs.empty() || runs.back().state != state || runs.back().page != page) runs.push_back({state, page, 0});
    ++runs.back().frames;
    Frame();
    // Catches the offset on the frame that leaves a text fade. Two fades on each of eleven pages
    // give the 22 entries checked below, with even indexes for fade-ins and odd ones for
    // fade-outs.
    if (state != roll.state && (state == State::kTextIn || state == State::kTextOut))
      offsetsAtTurns.push_back(roll.textOffset);
  }
  std::vector<Run> expected;
  for (int page : kPagesShown)
    for (int s = 0; s < 7; ++s) expected.push_back({s, page, kPageStateFrames[s]});
  expected.push_back({State::kMusicWait, 11, 30});
  expected.push_back({State::kAfterMusic, 11, 101});
  // With nothing to unlock this state lasts a single frame and goes straight to the final fade,
  // which ends the recording loop.
  expected.push_back({State::kUnlocks, 11, 1});
  EXPECT_EQ(runs, expected);
  int sum = 0;
  for (int frames : kPageStateFrames) sum += frames;
  EXPECT_EQ(sum, kPageFrames);
  // The text rises a pixel a frame through both its fades.
  ASSERT_EQ(offsetsAtTurns.size(), 22u);
  // 52 frames of fade-in move the text up 52 pixels, the reading leaves it there, and 52 frames of
  // fade-out bring it to -104.
  EXPECT_EQ(offsetsAtTurns[0], -52);
  EXPECT_EQ(offsetsAtTurns[1], -104);
  EXPECT_EQ(offsetsAtTurns[20], -52) << "each page starts again from its place";
}

TEST_F(EndRollTest, APagesTextRisesFromItsPlaceAtTheTextAlphaBesideItsPictureAtTheArtAlpha) {
  struct Draw {
    double x, y, srcX, srcY, width, height;
    int blend, alpha;
    bool operator==(const Draw&) const = default;
  };
  // Keeps the position, source rectangle and blending of each draw of one picture, so a comparison
  // also fails when the picture is drawn more often than expected.
  auto drawOf = [&](const char* path) {
    std::vector<Draw> draws;
    for (const KitTraceEvent& e : DrawsOf(path))
      draws.push_back({e.args[0], e.args[1], e.args[2], e.args[3], e.args[4], e.args[5], e.blendMode, e.blendParam});
    return draws;
  };
  SceneEndRoll& roll = Build();
  // Page 0, the tenth frame of the text's fade-in.
  RunQuietlyUntil(State::kTextIn);
  // The limit is what stops this call: the fade-in lasts 52 frames, so nine of them pass and the
  // state is still kTextIn.
  RunQuietlyUntil(State::kReading, 9);
  Frame();
  // A frame draws its values before stepping them, so the tenth frame shows nine steps: alpha 9 *
  // 5 = 45 and a text 9 pixels above its starting height of 330.
  EXPECT_EQ(drawOf(kText), (std::vector<Draw>{{500, 321, 0, 0, 400, 200, 1, 45}}));
  EXPECT_EQ(drawOf(kArt), (std::vector<Draw>{{170, 220, 0, 0, 280, 200, 1, 255}}));
  // Page 3 while it is read, and as its picture fades out.
  RunQuietlyUntil(State::kPageWait);
  while (roll.page != 3 || roll.state != State::kReading) RunQuietlyUntil(State(roll.state == 3 ? 4 : 3));
  Frame();
  // The loop above enters a reading state, leaves it through state 4 and enters the next until
  // page 3 is reached. The text has then risen its 52 pixels and both alphas are full.
  EXPECT_EQ(drawOf(kText), (std::vector<Draw>{{500, 380 - 52, 0, 300, 400, 100, 1, 255}}));
  EXPECT_EQ(drawOf(kArt), (std::vector<Draw>{{170, 220, 0, 200, 280, 200, 1, 255}}));
  RunQuietlyUntil(State::kArtOut);
  Frames(2);
  // The text is still drawn while the picture fades, at alpha 0 and at its final height. The
  // picture's first frame shows 255 and its second 250, again because drawing comes before the
  // step.
  EXPECT_EQ(drawOf(kText), (std::vector<Draw>{{500, 380 - 104, 0, 300, 400, 100, 1, 0},
                                              {500, 380 - 104, 0, 300, 400, 100, 1, 0}}));
  EXPECT_EQ(drawOf(kArt), (std::vector<Draw>{{170, 220, 0, 200, 280, 200, 1, 255},
                                             {170, 220, 0, 200, 280, 200, 1, 250}}));
  // Blending is off again for what follows (the next frame's background).
  KitTraceClear();
  Frame();
  EXPECT_EQ(DrawsOf(kBack).at(0).blendMode, 0);
}

// A loop is six cells of six frames, 36 in all. The first four cells lie side by side, 120 pixels
// apart, and the last two start the row 108 pixels below. The twelve frames after the sixth loop
// check that the cycle returns to its first row.
TEST_F(EndRollTest, TheHeroineStandsTintedAtTheLowerLeftThroughSixLoopsOfHerWaitingCells) {
  Build();
  for (int f = 0; f < 6 * 36 + 12; ++f) {
    SCOPED_TRACE(f);
    KitTraceClear();
    Frame();
    const std::vector<KitTraceEvent> draws = DrawsOf(kHeroine);
    ASSERT_EQ(draws.size(), 1u);
    const KitTraceEvent& e = draws[0];
    // The sixth loop of every six uses the cells 216 pixels lower. Frame 205, for example, is in
    // loop 5 at position 25, so phase 4 and row 216, which gives the source cell (0, 324).
    const int inLoop = f % 36, phase = inLoop / 6, row = (f / 36) % 6 == 5 ? 216 : 0;
    const int srcX = phase < 4 ? 120 * phase : 120 * (phase - 4), srcY = phase < 4 ? row : row + 108;
    EXPECT_EQ(std::vector<double>(e.args.begin(), e.args.begin() + 6),
              (std::vector<double>{20, 488, double(srcX), double(srcY), 120, 108}));
    EXPECT_EQ(std::vector<int>({e.red, e.green, e.blue}), (std::vector<int>{128, 128, 255}));
    // Only the heroine is tinted: the backdrop drawn after her is not.
    const std::vector<KitTraceEvent> layers = DrawsOf("res/gsx/bg/common/bg_1.png");
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(std::vector<int>({layers[0].red, layers[0].green, layers[0].blue}), (std::vector<int>{255, 255, 255}));
  }
}

// ---- The unlocks ----

std::vector<int> Messages(const EndRollUnlocks& unlocks) {
  // Reads just the first count entries; the order is kept because the message page lists them in
  // it.
  std::vector<int> out;
  for (int k = 0; k < unlocks.count; ++k) out.push_back(int(unlocks.messages[k]));
  return out;
}

std::vector<int> FlagsSet(const GameState& game) {
  std::vector<int> out;
  // Covers the whole range of unlock flags, so a flag set by mistake shows up as well as a missing
  // one.
  for (int f = 49; f <= 59; ++f)
    if (game.gameFlags[f] != 0) out.push_back(f);
  return out;
}

// Character 1 earns flag 49, or 50 on route 2, and flag 58 when the retry count is 0 or 255.
// Character 2 earns 51, and 59 when no counted skill was learned. The final chapter adds 52 or 53
// by route; its cases set 58 without the fourth message, and either of 52 and 53 marks it as done,
// so the repeated case with 53 adds nothing even on route 1.
TEST_F(EndRollTest, EachFinishedStoryUnlocksWhatItEarnedOnceInTheFixedOrder) {
  struct Case {
    const char* name;
    uint8_t character, route, finalChapter, retries;
    std::vector<int> flagsBefore;
    int boughtGroup3Slot0;
    std::vector<int> messages, flagsAfter;
  };
  const Case cases[] = {
      {"first clear on the ghost route, no retry yet", 1, 2, 0, 255, {}, 0, {1, 4}, {50, 58}},
      {"first clear on the human route, no retry", 1, 1, 0, 0, {}, 0, {1, 4}, {49, 58}},
      {"a clear with retries", 1, 0, 0, 3, {}, 0, {1}, {49}},
      {"a later clear", 1, 2, 0, 255, {49, 58}, 0, {}, {49, 58}},
      {"the second story open, moon guard not yet", 1, 2, 0, 0, {50}, 0, {4}, {50, 58}},
      {"second heroine, no skill learned", 2, 0, 0, 9, {}, 0, {2, 5}, {51, 59}},
      {"second heroine with a skill bought", 2, 0, 0, 9, {}, 1, {2}, {51}},
      {"second heroine again", 2, 0, 0, 9, {51, 59}, 0, {}, {51, 59}},
      {"final chapter on the human route", 1, 1, 1, 0, {49}, 0, {3}, {49, 52, 58}},
      {"final chapter on the ghost route", 1, 2, 1, 255, {}, 0, {3, 1}, {50, 53, 58}},
      {"final chapter again", 1, 1, 1, 0, {49, 53}, 0, {}, {49, 53}},
      {"third heroine", 3, 0, 0, 0, {}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The grant writes into the game's flags, so each case needs a fresh state or it would count
    // as a later clear.
    ResetGame();
    game.character = c.character;
    game.humanGhostRoute = c.route;
    game.finalChapter = c.finalChapter;
    game.retryCount = c.retries;
    for (int f : c.flagsBefore) game.gameFlags[f] = 1;
    // As a new game leaves them: the first slot of groups 1 and 2 active.
    game.skillStates[0][0] = game.skillStates[1][0] = 2;
    // The starting skills set above must not count as learned, while a single bought slot in group
    // 3 must cost message 5 and flag 59.
    game.skillStates[2][0] = uint8_t(c.boughtGroup3Slot0);
    EXPECT_EQ(Messages(GrantEndRollUnlocks(game)), c.messages);
    EXPECT_EQ(FlagsSet(game), c.flagsAfter);
  }
}

// Probes the edges of each group's counted range: slots up to 4 in groups 1 and 2, up to 6 in
// group 3 and up to 8 in group 4, with nothing in group 5. Groups are numbered from 1 here and
// slots from 0.
TEST_F(EndRollTest, AnyLaterSkillOfTheFourGroupsCostsTheHiddenBlade) {
  struct Slot {
    int group, slot;
    bool counts;
  };
  for (const Slot& s : {Slot{1, 1, true}, Slot{1, 4, true}, Slot{1, 5, false}, Slot{2, 4, true}, Slot{3, 6, true},
                        Slot{3, 7, false}, Slot{4, 0, true}, Slot{4, 8, true}, Slot{4, 9, false}, Slot{5, 0, false}}) {
    SCOPED_TRACE(std::to_string(s.group) + "/" + std::to_string(s.slot));
    ResetGame();
    game.character = 2;
    // The value 1 is already enough to count; the skill need not be active, which is state 2.
    game.skillStates[s.group - 1][s.slot] = 1;
    const std::vector<int> expected = s.counts ? std::vector<int>{2} : std::vector<int>{2, 5};
    EXPECT_EQ(Messages(GrantEndRollUnlocks(game)), expected);
  }
}

TEST_F(EndRollTest, TheMessagesAreTheFiveTextsInCp932) {
  // Written as byte escapes so the comparison does not depend on the encoding this source is read
  // in. One character even has 0x5c, the backslash, as its second byte.
  EXPECT_STREQ(EndRollMessageText(EndRollMessage::SecondStory),
               "\x90\xe7\x8f\xbb\x95\xd2\x82\xaa\x83\x76\x83\x8c\x83\x43\x89\xc2\x94\x5c\x82\xc9\x82\xc8\x82\xe8"
               "\x82\xdc\x82\xb5\x82\xbd\x81\x42");
  const std::string third = EndRollMessageText(EndRollMessage::InnerPower);
  // The literal is split before the 1 because a hex escape takes in every hex digit that follows
  // it. The eight bytes are two double-byte characters and four ASCII ones.
  EXPECT_EQ(third.substr(0, 8), "\x93\xc1\x93\x54" "1/3 ");
  EXPECT_EQ(third.size(), 66u);
  // Lengths are in bytes, not characters: 32 bytes are sixteen double-byte characters.
  const size_t lengths[] = {32, 32, 66, 82, 78};
  for (int m = 1; m <= 5; ++m) EXPECT_EQ(std::string(EndRollMessageText(EndRollMessage(m))).size(), lengths[m - 1]);
  EXPECT_STREQ(EndRollMessageText(EndRollMessage(0)), "");
  EXPECT_STREQ(EndRollMessageText(EndRollMessage(6)), "");
}

// ---- The message page and the end ----

TEST_F(EndRollTest, TheMessagePageListsTheUnlocksUntilDecideOrCancelWithoutASound) {
  for (const int button : {kDecide, kCancel}) {
    SCOPED_TRACE(button);
    ResetGame();
    // Gives the three menu sounds known handles, so that a play of one of them would be found in
    // the trace at the end.
    game.soundEffects[static_cast<int>(SoundEffect::Select1)] = kMoveSound;
    game.soundEffects[static_cast<int>(SoundEffect::Select2)] = kDecideSound;
    game.soundEffects[static_cast<int>(SoundEffect::Select3)] = kBackSound;
    game.character = 1;
    game.humanGhostRoute = 2;
    // With route 2 this earns two messages, enough to check the spacing between lines.
    game.retryCount = 255;
    SceneEndRoll& roll = Build();
    RunQuietlyUntil(State::kUnlocks);
    Frame();
    EXPECT_EQ(roll.state, State::kMessagesIn);
    // The flags are granted in the single frame of kUnlocks, before the page is visible, so they
    // do not depend on the player closing it.
    EXPECT_EQ(FlagsSet(game), (std::vector<int>{50, 58}));
    KitTraceClear();
    Frames(51);
    EXPECT_EQ(roll.state, State::kMessages);
    const std::vector<int> fadeIn = CoverAlphas();
    ASSERT_EQ(fadeIn.size(), 51u);
    // The cover loses 5 a frame and is drawn before the step: 255 on the first frame and 255 - 50
    // * 5 = 5 on the last.
    EXPECT_EQ(fadeIn.front(), 255);
    EXPECT_EQ(fadeIn.back(), 5);
    EXPECT_TRUE(Texts().empty()) << "the messages show once the page is in";
    // The page lies under the cover, opaque.
    const std::vector<KitTraceEvent> wall = DrawsOf(kWall);
    ASSERT_EQ(wall.size(), 51u);
    EXPECT_EQ(wall[0].op, "KitDrawImage");
    EXPECT_EQ(wall[0].args[3], 0) << "opaque";

    KitTraceClear();
    Frames(30);
    const std::vector<KitTraceEvent> texts = Texts();
    // Both messages are drawn anew in each of the 30 frames, and the second stands 30 pixels below
    // the first.
    ASSERT_EQ(texts.size(), 60u);
    EXPECT_EQ(std::vector<double>(texts[0].args.begin(), texts[0].args.end()),
              (std::vector<double>{50, 20, double(KitMakeColor(255, 255, 255))}));
    EXPECT_EQ(texts[0].text, EndRollMessageText(EndRollMessage::SecondStory));
    EXPECT_EQ(std::vector<double>(texts[1].args.begin(), texts[1].args.begin() + 2), (std::vector<double>{50, 50}));
    EXPECT_EQ(texts[1].text, EndRollMessageText(EndRollMessage::MoonGuard));
    EXPECT_EQ(roll.state, State::kMessages);

    Hold(button);
    Frame();
    EXPECT_EQ(roll.state, State::kMessagesOut);
    Release();
    KitTraceClear();
    Frames(51);
    EXPECT_EQ(roll.state, State::kFinalFade);
    const std::vector<int> fadeOut = CoverAlphas();
    ASSERT_EQ(fadeOut.size(), 51u);
    // The way out mirrors the way in: from 0 in steps of 5, reaching 250 on the last of 51 frames.
    EXPECT_EQ(fadeOut.front(), 0);
    EXPECT_EQ(fadeOut.back(), 250);
    for (KitHandle sound : {kMoveSound, kDecideSound, kBackSound}) EXPECT_EQ(Plays(sound), 0);
  }
}

TEST_F(EndRollTest, AHeldButtonDoesNotEndTheMessagePageUntilItIsPressedAgain) {
  game.humanGhostRoute = 2;
  game.retryCount = 255;
  SceneEndRoll& roll = Build();
  RunQuietlyUntil(State::kMessages);
  // Set after the page is reached, so the held button meets the latch there. While both last, the
  // page must ignore the button.
  game.menuInputLatch = 1;  // the press that ended the story scene, still held
  Hold(kDecide);
  Frames(5);
  EXPECT_EQ(roll.state, State::kMessages);
  Release();
  // A frame with nothing held has to pass first, so that the next press counts as a new one.
  Frame();
  Press(kDecide);
  EXPECT_EQ(roll.state, State::kMessagesOut);
}

TEST_F(EndRollTest, WithNothingUnlockedTheFinalFadeFollowsTheRollAndEndsAtTheLogoWritingTheSettings) {
  // Both unlocks are already set, so nothing new is granted. They also serve as the values looked
  // for in the settings file at the end.
  game.gameFlags[49] = game.gameFlags[58] = 1;
  SceneEndRoll& roll = Build();
  RunQuietlyUntil(State::kUnlocks);
  Frame();
  EXPECT_EQ(roll.state, State::kFinalFade) << "no message page";
  // The final fade counts its frames in artAlpha, so it has to start from 0.
  EXPECT_EQ(roll.artAlpha, 0);
  KitTraceClear();
  // The cover's alpha is twice the frame count, held at 255: frame 127 gives 254 and frame 128
  // would give 256. The remaining frames stay black, and the scene is left on the 301st.
  Frames(300);
  EXPECT_EQ(game.nextSceneId, 0);
  const std::vector<int> covers = CoverAlphas();
  ASSERT_EQ(covers.size(), 300u);
  EXPECT_EQ(covers[0], 0);
  EXPECT_EQ(covers[1], 2);
  EXPECT_EQ(covers[127], 254);
  EXPECT_EQ(covers[128], 255) << "clamped";
  EXPECT_EQ(covers[299], 255);
  EXPECT_TRUE(DrawsOf(kWall).empty());
  EXPECT_FALSE(Exists(kSettingsFileName));
  KitTraceClear();
  // The clock is read around the one frame that stops the music, writes the file and chooses the
  // next scene.
  const uint64_t before = kit_harness::ClockMs();
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Logo));
  EXPECT_GE(kit_harness::ClockMs() - before, 500u) << "the settings are written with the wait";
  bool stopped = false;
  for (const KitTraceEvent& e : KitTraceEvents()) stopped = stopped || e.op == "KitStopBackgroundMusic";
  EXPECT_TRUE(stopped);
  const std::vector<uint8_t> settings = ReadFile(kSettingsFileName);
  ASSERT_EQ(settings.size(), 100u);
  // The unlock bytes follow the flags from 49 on, so offset 0 is flag 49 and offset 9 is flag 58.
  EXPECT_EQ(settings[kSettingsUnlocksOffset + 0], 1);
  EXPECT_EQ(settings[kSettingsUnlocksOffset + 9], 1);
}

// A flag's byte in the file is its number plus 31: flags 50 and 58 become bytes 81 and 89, and 49,
// 52 and 58 become 80, 83 and 89.
TEST_F(EndRollTest, TheUnlocksOfTheFirstClearReachTheSettingsFileAndAFinalChapterEndsInItsStoryEvent) {
  struct Case {
    uint8_t finalChapter;
    int scene, event;
    std::vector<int> bytesSet;
  };
  // The first clear on the ghost route sets flags 50 and 58; the final
  // chapter on the human route 52 and 58 (49 was set before).
  for (const Case& c :
       {Case{0, ToInt(SceneId::Logo), 0, {81, 89}}, Case{1, ToInt(SceneId::Event), 130, {80, 83, 89}}}) {
    SCOPED_TRACE(c.finalChapter);
    ResetGame();
    game.character = 1;
    game.humanGhostRoute = c.finalChapter ? 1 : 2;
    game.finalChapter = c.finalChapter;
    game.gameFlags[49] = c.finalChapter;  // the final chapter then opens nothing more
    game.retryCount = 255;
    SceneEndRoll& roll = Build();
    RunQuietlyUntil(State::kMessages);
    Press(kDecide);
    RunQuietlyUntil(State::kFinalFade);
    // RunQuietlyUntil turned drawing back on, so it is switched off again for the long fade.
    KitTestSetDrawing(false);
    // Stops as soon as a scene is chosen; the limit of 400 leaves room for the 301 frames the fade
    // needs and keeps a stuck scene from looping for ever.
    for (int n = 0; n < 400 && game.nextSceneId == 0; ++n) Frame();
    EXPECT_EQ(roll.artAlpha, 301);
    EXPECT_EQ(game.nextSceneId, c.scene);
    EXPECT_EQ(game.pendingEventId, c.event);
    const std::vector<uint8_t> settings = ReadFile(kSettingsFileName);
    ASSERT_EQ(settings.size(), 100u);
    std::vector<int> set;
    for (int b = kSettingsUnlocksOffset; b < kSettingsUnlocksOffset + 11; ++b)
      if (settings[size_t(b)] != 0) set.push_back(b);
    EXPECT_EQ(set, c.bytesSet);
  }
}

}  // namespace
