// The trial mode's screens: the select with the recorded grades, the result
// with its grade and the record it writes, and the three picture screens
// with their fades and the inputs each takes.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/input_action.h"
#include "core/progress.h"
#include "core/scene_id.h"
#include "menu_scene_fixture.h"
#include "platform/kit_files.h"
#include "platform/kit_system.h"
#include "scenes/scene_trial_end.h"
#include "scenes/scene_trial_ending.h"
#include "scenes/scene_trial_info.h"
#include "scenes/scene_trial_result.h"
#include "scenes/scene_trial_select.h"
#include "scenes/trial_record.h"

namespace {

// The background test compares these paths as text with the path in each traced load, so the
// leading ./ counts and must match what the scenes pass.
constexpr char kBackground[] = "./data/gsx/system/stage_select.png";
constexpr char kRareBackground[] = "./data/gsx/system/stage_select2.png";
constexpr char kOverlay[] = "./data/gsx/system/stage_select_e.png";
constexpr char kSelectParts[] = "./data/gsx/system/TrialSelectParts.png";
constexpr char kStrings[] = "./data/gsx/system/TrialStageSrring.png";
constexpr char kResult[] = "./data/gsx/system/TrialResult.png";
constexpr char kResultParts[] = "./data/gsx/system/TrialResultParts.png";
constexpr char kInfoPage[] = "data/gsx/system/TrialInfo2.png";
constexpr char kInfoBar[] = "data/gsx/system/TrialResultParts.png";
constexpr char kEnding[] = "data/gsx/system/Trial2_end.png";
constexpr char kEnd1[] = "res/gsx/system/TrialEnd_01.png";
constexpr char kEnd2[] = "res/gsx/system/TrialEnd_02.png";
constexpr char kTrialMusic[] = "data/bgm/trial_bgm_2.ogg";
// The info page test relies on this button raising Action3 without also raising Decide.
constexpr int kAction3 = kPadButton3;

class TrialScreensTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // The info page picture is not in this list; the tests that use it write it themselves.
    WritePictures({kBackground, kRareBackground, kOverlay, kSelectParts, kStrings, kResult, kResultParts, kEnding,
                   kEnd1, kEnd2});
  }
  // Runs Load before the scene is handed to the fixture. The reference is good only until `scene`
  // is assigned again, so a loop that calls this must take a new one on each pass.
  template <class Scene>
  Scene& BuildThenLoad() {
    auto s = std::make_unique<Scene>();
    s->Load();
    scene = std::move(s);
    return static_cast<Scene&>(*scene);
  }
  // Passes a null argument to the constructor and calls no Load, unlike BuildThenLoad. The three
  // picture screens are made this way.
  template <class Scene>
  Scene& Construct() {
    scene = std::make_unique<Scene>(nullptr);
    return static_cast<Scene&>(*scene);
  }
  // The parameters give the source corner first, while the traced call holds the destination in
  // args 0 and 1 and the source in 2 and 3. Matches keep their trace order, so the first entry is
  // the earliest draw. Clear the trace beforehand, or draws from earlier frames are counted too.
  std::vector<KitTraceEvent> DrawsAt(const std::string& path, int srcX, int srcY, int x, int y) const {
    std::vector<KitTraceEvent> out;
    for (const KitTraceEvent& e : DrawsOf(path))
      if (e.op == "KitDrawImageRect" && e.args[0] == x && e.args[1] == y && e.args[2] == srcX && e.args[3] == srcY)
        out.push_back(e);
    return out;
  }
  // An ungraded record. Stage 90 + n keeps its byte at offset 11 * n, for n from 1 to 9, and the
  // byte is grade + 1, with 0 for no grade. Stage 97, for example, uses offset 77.
  static std::vector<uint8_t> Record() { return std::vector<uint8_t>(kTrialRecordSize, 0); }
  // Frames until the scene asks for another, at most `limit`; the count.
  int FramesUntilLeaving(int limit) {
    // Counting starts at 1, so a scene that asks on the very next frame gives 1. A request already
    // pending before the call would also give 1. The -1 for running out of frames cannot equal an
    // expected count.
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (game.nextSceneId != 0) return n;
    }
    return -1;
  }
};

// ---- The record file ----

TEST_F(TrialScreensTest, AMissingRecordIsCreatedEmptyAndAReadFileFillsTheResults) {
  game.trialResults[2] = 4;
  const uint64_t before = kit_harness::ClockMs();
  ReadTrialRecord();
  // Creating the record moves the harness clock on by 500 ms, the same as each save in the next
  // test.
  EXPECT_EQ(kit_harness::ClockMs() - before, 500u);
  EXPECT_EQ(ReadFile("Trial_o.dat"), Record());
  EXPECT_EQ(game.trialResults[2], 4) << "a created record leaves the results as they were";

  std::vector<uint8_t> file = Record();
  // Offsets 11 to 110 get 1, 2, 3, 4, 5, 0, 1, 2, 3, 4. Neighbouring results differ, so a read
  // shifted by one entry would fail.
  for (int n = 1; n <= 10; ++n) file[size_t(11 * n)] = uint8_t(n % 6);
  // This byte belongs to no grade; it shows that the image takes in the file beyond the grades.
  file[1500] = 0x5a;
  WriteFile("Trial_o.dat", file);
  ReadTrialRecord();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game.trialResults[i], (i + 1) % 6) << i;
  EXPECT_EQ(game.trialRecordImage[1500], 0x5a);

  // A short file leaves the rest of the image as it was.
  WriteFile("Trial_o.dat", std::vector<uint8_t>(40, 2));
  // Forty bytes cover offsets 11, 22 and 33 but not 44, so results 0 to 2 change and result 3
  // keeps the 4 from the read before.
  ReadTrialRecord();
  EXPECT_EQ(game.trialResults[2], 2);
  EXPECT_EQ(game.trialResults[3], 4) << "offset 44 lies past the short file";
  EXPECT_EQ(game.trialRecordImage[1500], 0x5a);
}

TEST_F(TrialScreensTest, ABetterGradeReplacesTheRecordedOneAndTheFileIsAlwaysWrittenWhole) {
  std::vector<uint8_t> file = Record();
  file[77] = 3;
  WriteFile("Trial_o.dat", file);
  ReadTrialRecord();
  game.stageId = 97;
  // The steps build on each other and their order matters. From a stored 3, grade 2 gives 3 again,
  // grade 3 would give 4 and is refused, grade 1 lowers it to 2, grade 4 would give 5 and is
  // refused, and grade 0 ends at 1.
  struct Step {
    int grade;
    uint8_t stored;
  };
  // Stored is grade + 1; a worse (higher) one never replaces a better one.
  for (const Step& s : {Step{2, 3}, Step{3, 3}, Step{1, 2}, Step{4, 2}, Step{0, 1}}) {
    const uint64_t before = kit_harness::ClockMs();
    SaveTrialRecord(s.grade);
    EXPECT_EQ(kit_harness::ClockMs() - before, 500u);
    const std::vector<uint8_t> written = ReadFile("Trial_o.dat");
    ASSERT_EQ(written.size(), 2048u);
    EXPECT_EQ(written[77], s.stored) << s.grade;
  }
}

TEST_F(TrialScreensTest, TheMarksAreSetOnceEveryStageIsGradedAndOnceEveryGradeIsBest) {
  std::vector<uint8_t> file = Record();
  // Eight of the nine stages already hold the best grade, so stage 99 alone decides both marks.
  // Offset 110 stays 0 and the marks are still set, so the tenth entry does not count towards
  // them.
  for (int n = 1; n <= 8; ++n) file[size_t(11 * n)] = 1;
  WriteFile("Trial_o.dat", file);
  ReadTrialRecord();
  game.stageId = 99;
  SaveTrialRecord(1);
  std::vector<uint8_t> written = ReadFile("Trial_o.dat");
  EXPECT_EQ(written[99], 2);
  // Byte 3 needs all nine stages graded. Byte 4 needs all nine stored as 1, and stage 99 is still
  // at 2 here.
  EXPECT_EQ(written[3], 'A');
  EXPECT_EQ(written[4], 0);
  SaveTrialRecord(0);
  written = ReadFile("Trial_o.dat");
  // The second save sets the other mark and leaves this one in place.
  EXPECT_EQ(written[3], 'A');
  EXPECT_EQ(written[4], 'K');
}

TEST_F(TrialScreensTest, AStageOutsideTheTrialsChangesNoGradeButTheFileIsStillWritten) {
  std::vector<uint8_t> file = Record();
  // Offset 99 is left at 0, so the stages are not all graded and no mark can be set. That lets the
  // written file be compared byte for byte with the one that was read.
  for (int n = 1; n <= 8; ++n) file[size_t(11 * n)] = 5;
  // By the offset rule stage 100 would land here. A 5 would give way to grade 0 if that stage were
  // accepted.
  file[110] = 5;
  WriteFile("Trial_o.dat", file);
  ReadTrialRecord();
  for (int stage : {20, 90, 100, 0, 255}) {
    game.stageId = uint8_t(stage);
    // Without the removal, a save that wrote nothing would still pass by finding the earlier file.
    std::filesystem::remove(File("Trial_o.dat"));
    SaveTrialRecord(0);
    EXPECT_EQ(ReadFile("Trial_o.dat"), file) << stage;
  }
}

TEST_F(TrialScreensTest, ASlotWrittenBetweenSelectAndResultLeavesTheRecordAlone) {
  std::vector<uint8_t> file = Record();
  file[66] = 4;
  WriteFile("Trial_o.dat", file);
  // Loading the select reads the record; the result later saves on its first frame. Everything
  // between the two is there to disturb the record held in memory.
  BuildThenLoad<SceneTrialSelect>();
  Frame();
  game.stageId = 96;
  StartNewGame(game, 2);
  KitMakeGameDirectory("save");
  TakeSnapshot(game, 1, 1);
  // A slot has the same 2048 bytes as the trial record, so a size check could not tell them apart.
  // The comparison of the whole file at the end does.
  ASSERT_EQ(ReadFile("save/save1.dat").size(), 2048u);
  // Set again so that the save goes to offset 66, whatever the new game and the snapshot did to
  // the stage.
  game.stageId = 96;
  game.trialSubGrades[0] = 5;  // grade 2, stored as 3
  BuildThenLoad<SceneTrialResult>();
  Frame();
  const std::vector<uint8_t> written = ReadFile("Trial_o.dat");
  ASSERT_EQ(written.size(), 2048u);
  std::vector<uint8_t> expected = file;
  expected[66] = 3;
  EXPECT_EQ(written, expected) << "only offset 66 changed; no slot bytes";
}

// ---- The select ----

TEST_F(TrialScreensTest, TheSelectMarksEachRecordedGradeAndNoneForStagesNeverPlayed) {
  std::vector<uint8_t> file = Record();
  file[55] = 3;
  // Tenth entry: it is read into the results, but the select draws no mark for it.
  file[110] = 2;
  WriteFile("Trial_o.dat", file);
  BuildThenLoad<SceneTrialSelect>();
  EXPECT_EQ(game.trialResults[4], 3);
  EXPECT_EQ(game.trialResults[9], 2);
  KitTraceClear();
  Frame();
  EXPECT_EQ(DrawsAt(kSelectParts, 0, 135, 175, 226).size(), 1u);
  // Counts what is drawn in the mark column over all rows. The single hit is the stage at index 4,
  // so the ungraded rows and the tenth entry add nothing.
  int marks = 0;
  for (const KitTraceEvent& e : DrawsOf(kSelectParts))
    if (e.args[0] == 175 && e.args[4] == 30) ++marks;
  EXPECT_EQ(marks, 1);
}

TEST_F(TrialScreensTest, TheCursorRowShowsItsPlateFrameTagNameAndDescription) {
  SceneTrialSelect& s = BuildThenLoad<SceneTrialSelect>();
  for (int i = 0; i < 7; ++i) Press(kPadDown);
  ASSERT_EQ(s.cursor, 7);
  KitTraceClear();
  Frame();
  EXPECT_EQ(DrawsAt(kSelectParts, 126, 421, 90, 306).size(), 1u);
  // The cursor frame, plain and then once more for each glow step.
  const std::vector<KitTraceEvent> frames = DrawsAt(kSelectParts, 79, 4, 60, 314);
  // The number of draws depends on the glow level of the frame just drawn, so it is read from the
  // scene and not fixed here.
  ASSERT_EQ(frames.size(), size_t(1 + s.glow.level));
  EXPECT_EQ(frames[0].blendMode, int(KitBlendMode::None));
  EXPECT_EQ(DrawsAt(kSelectParts, 0, 54, 195, 307).size(), 1u);
  EXPECT_EQ(DrawsAt(kStrings, 90, 420, 120, 503).size(), 1u);
  EXPECT_EQ(DrawsAt(kStrings, 222, 420, 240, 490).size(), 1u);
  // Row 8 wraps to row 0 and back.
  Press(kPadDown);
  Press(kPadDown);
  EXPECT_EQ(s.cursor, 0);
  Press(kPadUp);
  EXPECT_EQ(s.cursor, 8);

  KitTraceClear();
  Hold(kCancel);
  Frame();
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
}

TEST_F(TrialScreensTest, DecideStartsTheChosenStageInTheFieldAtOnce) {
  game.areaId = 3;
  SceneTrialSelect& s = BuildThenLoad<SceneTrialSelect>();
  for (int i = 0; i < 4; ++i) Press(kPadDown);
  ASSERT_EQ(s.cursor, 4);
  KitTraceClear();
  Hold(kDecide);
  Frame();
  EXPECT_EQ(Plays(kDecideSound), 1);
  // The stage is 91 plus the cursor row: row 4 gives 95.
  EXPECT_EQ(game.stageId, 95);
  EXPECT_EQ(game.areaId, 3);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
}

TEST_F(TrialScreensTest, AHeldDirectionRepeatsOnFramesOneTwentyTwoAndTwentyFour) {
  SceneTrialSelect& s = BuildThenLoad<SceneTrialSelect>();
  Hold(kPadDown);
  std::vector<int> moves;
  int last = s.cursor;
  for (int f = 1; f <= 25; ++f) {
    Frame();
    if (s.cursor != last) moves.push_back(f);
    // Comparing with the previous frame's row, not the starting one, records each single move.
    last = s.cursor;
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 22, 24}));
}

TEST_F(TrialScreensTest, TheBackgroundIsTheRareOneOnlyWhenTheLoadDrawIsOne) {
  for (int draw : {0, 1, 2}) {
    // Queued before the scene is built, because the background is chosen while it is built and
    // loaded.
    KitTestQueueRandom({draw});
    // Drops the loads of the previous pass, which would otherwise set both flags.
    KitTraceClear();
    BuildThenLoad<SceneTrialSelect>();
    bool rare = false, plain = false;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op != "KitLoadImage") continue;
      rare = rare || e.text == kRareBackground;
      plain = plain || e.text == kBackground;
    }
    EXPECT_EQ(rare, draw == 1) << draw;
    EXPECT_EQ(plain, draw != 1) << draw;
  }
}

// ---- The result ----

TEST_F(TrialScreensTest, TheGradeFollowsTheSumOfTheSubGrades) {
  struct Case {
    uint8_t a, b, c;
    int grade;
  };
  // The sums are 0, 3, 5, 7, 10 and 765. The last shows that the grade stops at 4 however large
  // the sum is.
  for (const Case& k : {Case{0, 0, 0, 0}, Case{1, 1, 1, 1}, Case{2, 2, 1, 2}, Case{3, 3, 1, 3}, Case{4, 3, 3, 4},
                        Case{255, 255, 255, 4}}) {
    game.trialSubGrades[0] = k.a;
    game.trialSubGrades[1] = k.b;
    game.trialSubGrades[2] = k.c;
    SceneTrialResult& r = BuildThenLoad<SceneTrialResult>();
    // Checked before any frame runs: the grade is settled by the load, so the sub-grades have to
    // be set before it.
    EXPECT_EQ(r.grade, k.grade) << k.a + k.b + k.c;
    KitTraceClear();
    Frame();
    // The grade pictures lie 48 pixels apart in the sheet, so grade 3 is taken from y 144.
    EXPECT_EQ(DrawsAt(kResultParts, 93, 48 * k.grade, 501, 312).size(), 1u);
  }
}

TEST_F(TrialScreensTest, TheResultDrawsItsValuesTitleAndGlowingBar) {
  game.maxCombo = 1234;
  game.trialSubGrades[1] = 2;
  BuildThenLoad<SceneTrialResult>();
  KitTraceClear();
  Frame();
  EXPECT_EQ(DrawsAt(kResultParts, 200, 75, 315, 100).size(), 1u);
  // Line 1: trialValueA 0 as one digit, the mark, its sub-grade.
  EXPECT_EQ(DrawsAt(kResultParts, 0, 0, 400, 180).size(), 1u);
  // A zero in the second digit's place would mean the value was padded.
  EXPECT_EQ(DrawsAt(kResultParts, 0, 0, 415, 180).size(), 0u);
  EXPECT_EQ(DrawsAt(kResultParts, 0, 340, 450, 180).size(), 1u);
  // Line 2: the highest combo, then its sub-grade.
  const int digits[] = {1, 2, 3, 4};
  // Digits are 34 pixels apart in the sheet and 15 on the screen: the 3 of 1234 comes from y 102
  // and goes to x 430.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(DrawsAt(kResultParts, 0, 34 * digits[i], 400 + 15 * i, 213).size(), 1u) << i;
  EXPECT_EQ(DrawsAt(kResultParts, 40, 68, 500, 213).size(), 1u);
  EXPECT_EQ(DrawsAt(kResultParts, 0, 340, 450, 213).size(), 0u);
  // The bar once at alpha 128 (glow level 0: no more).
  std::vector<KitTraceEvent> bar = DrawsAt(kResultParts, 162, 11, 275, 380);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].blendMode, int(KitBlendMode::Alpha));
  EXPECT_EQ(bar[0].blendParam, 128);
  // After 30 frames the glow level is 3: three additive draws at 16.
  Frames(29);
  KitTraceClear();
  Frame();
  bar = DrawsAt(kResultParts, 162, 11, 275, 380);
  ASSERT_EQ(bar.size(), 4u);
  for (size_t i = 1; i < bar.size(); ++i) {
    EXPECT_EQ(bar[i].blendMode, int(KitBlendMode::Add));
    EXPECT_EQ(bar[i].blendParam, 16);
  }
}

TEST_F(TrialScreensTest, DigitsShowOneToSixWithoutLeadingZeros) {
  SceneTrialResult& r = BuildThenLoad<SceneTrialResult>();
  struct Case {
    int32_t value;
    std::vector<int> digits;
  };
  // Values are held between 0 and 999999: 2000000 shows six nines and -5 shows a single 0.
  for (const Case& c : {Case{0, {0}}, Case{7, {7}}, Case{100, {1, 0, 0}}, Case{999999, {9, 9, 9, 9, 9, 9}},
                        Case{2000000, {9, 9, 9, 9, 9, 9}}, Case{-5, {0}}}) {
    KitTraceClear();
    r.DrawDigits(c.value, 300);
    std::vector<int> drawn;
    for (const KitTraceEvent& e : DrawsOf(kResultParts)) {
      // The expected x grows with the digits found so far, which also proves that they are drawn
      // left to right without a gap.
      EXPECT_EQ(e.args[0], 400 + 15 * double(drawn.size()));
      // Turns the source row back into its digit: y 306 / 34 is 9.
      drawn.push_back(int(e.args[3]) / 34);
    }
    EXPECT_EQ(drawn, c.digits) << c.value;
  }
}

TEST_F(TrialScreensTest, TheResultWritesOnItsFirstFrameThenFadesBackWithTheTrialMusic) {
  game.stageId = 93;
  SceneTrialResult& r = BuildThenLoad<SceneTrialResult>();
  EXPECT_FALSE(Exists("Trial_o.dat")) << "nothing is written before the first frame";
  Frame();
  ASSERT_EQ(ReadFile("Trial_o.dat").size(), 2048u);
  // Stage 93 uses offset 33. The sub-grades are left at zero, so the grade is 0 and is stored as
  // 1.
  EXPECT_EQ(ReadFile("Trial_o.dat")[33], 1);
  // Removed so that a second write during the fade would bring the file back and be noticed.
  std::filesystem::remove(File("Trial_o.dat"));
  Frames(24);
  EXPECT_EQ(r.state, SceneTrialResult::kShown);
  EXPECT_FALSE(Exists("Trial_o.dat")) << "written once";
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kDecideSound), 0);
  EXPECT_EQ(r.state, SceneTrialResult::kFadeOut);
  EXPECT_EQ(FramesUntilLeaving(30), 24) << "the press's own second frame was the first of the fade";
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::TrialSelect));
  EXPECT_EQ(MusicStarts(kTrialMusic), 1);
  EXPECT_EQ(game.keepMusic, 0);
}

TEST_F(TrialScreensTest, KeptMusicIsNotRestartedOnTheWayBack) {
  BuildThenLoad<SceneTrialResult>();
  Frames(25);
  Press(kDecide);
  // Set only after the fade out has begun, so the flag must be read on leaving, not at the press.
  // Leaving then clears it.
  game.keepMusic = 1;
  KitTraceClear();
  FramesUntilLeaving(30);
  EXPECT_EQ(MusicStarts(kTrialMusic), 0);
  EXPECT_EQ(game.keepMusic, 0);
}

// ---- The picture screens ----

TEST_F(TrialScreensTest, TheInfoPageFadesIn25FramesAndLeavesOnTheThirdActionAlone) {
  WritePictures({kInfoPage});
  SceneTrialInfo& s = Construct<SceneTrialInfo>();
  Frames(24);
  EXPECT_EQ(s.state, SceneTrialInfo::kFadeIn);
  Frame();
  EXPECT_EQ(s.state, SceneTrialInfo::kWaiting);
  KitTraceClear();
  Hold(kAction3);
  Frame();
  // Makes sure that the key arrived as the third action alone; otherwise Decide could be what
  // closed the page.
  ASSERT_NE(game.actionFlags[ActionIndex(InputAction::Action3)], 0);
  EXPECT_EQ(game.actionFlags[ActionIndex(InputAction::Decide)], 0);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(s.state, SceneTrialInfo::kFadeOut);
  Release();
  // Holding the key and running one frame leaves the whole fade to count, so this is 25, where the
  // result screen's two-frame press left 24.
  EXPECT_EQ(FramesUntilLeaving(40), 25);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
}

TEST_F(TrialScreensTest, TheInfoPageIgnoresAPressHeldFromTheSceneBefore) {
  WritePictures({kInfoPage});
  // The latch and the held key are both in place before the scene exists, as when a press carries
  // over from another screen.
  game.menuInputLatch = 1;
  Hold(kDecide);
  SceneTrialInfo& s = Construct<SceneTrialInfo>();
  // The fade in takes 25 frames, so the last five have the page waiting with the key still down.
  Frames(30);
  EXPECT_EQ(s.state, SceneTrialInfo::kWaiting);
  Release();
  // One frame without a key ends the hold, so the next press counts.
  Frame();
  Press(kCancel);
  EXPECT_EQ(s.state, SceneTrialInfo::kFadeOut);
}

TEST_F(TrialScreensTest, TheEndingFadesOver800By600In26FramesAndLeavesOnAHeldDecideSilently) {
  SceneTrialEnding& s = Construct<SceneTrialEnding>();
  // The same latch and held key that the info page ignores; here the key is taken on the first
  // frame after the fade in.
  game.menuInputLatch = 1;
  Hold(kDecide);
  KitTraceClear();
  Frame();
  bool box = false;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op != "KitDrawRectangle") continue;
    EXPECT_EQ(e.args[2], 800);
    EXPECT_EQ(e.args[3], 600);
    box = true;
  }
  EXPECT_TRUE(box);
  // With the frame above this makes 25, one short of the end of the fade.
  Frames(24);
  EXPECT_EQ(s.state, SceneTrialEnding::kFadeIn);
  Frame();
  EXPECT_EQ(s.state, SceneTrialEnding::kWaiting);
  Frame();
  EXPECT_EQ(s.state, SceneTrialEnding::kFadeOut);
  EXPECT_EQ(FramesUntilLeaving(40), 26);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  EXPECT_EQ(Plays(kDecideSound) + Plays(kBackSound) + Plays(kMoveSound), 0);
}

TEST_F(TrialScreensTest, TheEndingTakesNeitherTheThirdActionNorDirections) {
  SceneTrialEnding& s = Construct<SceneTrialEnding>();
  Frames(26);
  ASSERT_EQ(s.state, SceneTrialEnding::kWaiting);
  Hold(kAction3 | kPadDown);
  // Five frames in the waiting state give both inputs time to act; cancel then shows that the
  // screen was ready for input.
  Frames(5);
  EXPECT_EQ(s.state, SceneTrialEnding::kWaiting);
  Hold(kCancel);
  Frame();
  EXPECT_EQ(s.state, SceneTrialEnding::kFadeOut);
}

TEST_F(TrialScreensTest, TheEndStopsTheMusicCrossFadesAndTakesDecideOnlyLate) {
  game.returnToMansion = 1;
  // Cleared before construction because the music stop is expected from the constructor, before
  // any frame.
  KitTraceClear();
  SceneTrialEnd& s = Construct<SceneTrialEnd>();
  EXPECT_EQ(game.returnToMansion, 0);
  EXPECT_TRUE(std::any_of(KitTraceEvents().begin(), KitTraceEvents().end(),
                          [](const KitTraceEvent& e) { return e.op == "KitStopBackgroundMusic"; }));
  Frames(50);
  EXPECT_EQ(s.state, SceneTrialEnd::kFadeIn);
  Frame();
  EXPECT_EQ(s.state, SceneTrialEnd::kWaiting);
  // Picture 2's alpha by frame: 0 up to frame 101, then 3 more each frame
  // until opaque 85 frames later.
  auto secondAlpha = [&] {
    const std::vector<KitTraceEvent> draws = DrawsOf(kEnd2);
    // The last draw is the most recent one, and -1 stands for not drawn, which no alpha value can
    // be mistaken for.
    return draws.empty() ? -1 : draws.back().blendParam;
  };
  Frames(50);  // counter 101
  EXPECT_EQ(s.counter, 101);
  KitTraceClear();
  // Counter 102, the first step of the cross-fade: (102 - 101) * 3 = 3.
  Frame();
  EXPECT_EQ(secondAlpha(), 3);
  // Decide at counter 150 is ignored.
  Frames(47);
  ASSERT_EQ(s.counter, 149);
  Press(kDecide);
  EXPECT_EQ(s.state, SceneTrialEnd::kWaiting);
  // The press took two frames, from 149 to 151, so 33 more reach 184. The next frame gives (185 -
  // 101) * 3 = 252, and the one after it 255.
  Frames(33);  // counter 184
  KitTraceClear();
  Frame();
  EXPECT_EQ(secondAlpha(), 252);
  KitTraceClear();
  Frame();
  EXPECT_EQ(secondAlpha(), 255);
  // At 250 it leaves, 51 frames later, for the title, without a sound.
  while (s.counter < 249) Frame();
  KitTraceClear();
  // The loop stops at 249, so the frame that sees the key is number 250, the first at which Decide
  // is taken here.
  Hold(kDecide);
  Frame();
  EXPECT_EQ(s.state, SceneTrialEnd::kFadeOut);
  EXPECT_EQ(FramesUntilLeaving(60), 51);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  EXPECT_EQ(Plays(kDecideSound) + Plays(kBackSound), 0);
}

}  // namespace
