// The achievements list: titles, secret entries, medals, the detail line,
// wrapping cursor with hold-to-repeat, cancel back to the title, and its own
// effect list.
#include <string>
#include <vector>

#include "core/content_tables.h"
#include "core/scene_id.h"
#include "menu_scene_fixture.h"
#include "scenes/scene_execute.h"

namespace {

constexpr char kMarks[] = "./res/gsx/system/execute_mark.png";
constexpr char kCursor[] = "patch1/gsx/execute_cursor.png";
constexpr int kFadeFrames = 25;

const std::string kSecretTitle = "\xA5\xA5\xA5\x94\xE9\x96\xA7\x82\xCC\x8E\xC0\x90\xD1";  // ･･･秘密の実績
const std::string kSecretDescription = kSecretTitle + "\x82\xC5\x82\xB7";               // ･･･秘密の実績です

// Works on the scene's public state and on the traced draws. Achievement ids run from 1 to 32,
// while the content tables and the game flags are indexed from 0, so id n is found at n - 1.
class ExecuteTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({"patch1/gsx/execute_check.png", kCursor, kMarks});
  }
  SceneExecute& Open() {
    scene = std::make_unique<SceneExecute>(nullptr);
    return static_cast<SceneExecute&>(*scene);
  }
  // Runs the whole fade-in first, so that the scene is in its list state before a test sends
  // input.
  SceneExecute& OpenReady() {
    SceneExecute& s = Open();
    Frames(kFadeFrames);
    EXPECT_EQ(s.state, SceneExecute::kList);
    return s;
  }
  // The text drawn at (x, y) in the traced frame.
  const KitTraceEvent* TextAt(int x, int y) {
    // The copy is kept in a member because the returned pointer points into it. The next call
    // replaces the copy, so a caller must finish with one result before asking for another.
    texts_ = Texts();
    for (const KitTraceEvent& e : texts_) {
      if (e.args[0] == x && e.args[1] == y) return &e;
    }
    return nullptr;
  }
  std::string Title(int id) { return AchievementTitles[id - 1]; }

 private:
  std::vector<KitTraceEvent> texts_;
};

TEST_F(ExecuteTest, SecretFlagsAreTheNineSecretAchievements) {
  std::vector<int> secret;
  for (int id = 1; id <= 32; ++id) {
    if (AchievementSecretFlags[id - 1] != 0) secret.push_back(id);
  }
  EXPECT_EQ(secret, (std::vector<int>{3, 6, 14, 15, 24, 28, 29, 30, 31}));
}

// Sixteen rows of 36 pixels fill each column, so id 14 stands at 120 + 13 * 36 = 588 and id 17
// starts the right column at 120. Secrecy matters only while an entry is locked: id 6 is secret
// but unlocked and shows its real title.
TEST_F(ExecuteTest, LockedEntriesAreGreyAndSecretOnesHidden) {
  game.gameFlags[0] = 1;   // 1, ordinary, unlocked
  game.gameFlags[5] = 1;   // 6, secret, unlocked
  game.gameFlags[16] = 1;  // 17, right column
  Open();
  KitTraceClear();
  Frame();
  struct Case {
    int id;
    int x, y;
    std::string text;
    int brightness;
  };
  const Case cases[] = {
      {1, 202, 120, Title(1), 255},           {2, 202, 156, Title(2), 128},
      {3, 202, 192, kSecretTitle, 128},       {6, 202, 300, Title(6), 255},
      {14, 202, 588, kSecretTitle, 128},      {17, 580, 120, Title(17), 255},
      {18, 580, 156, Title(18), 128},         {31, 580, 624, kSecretTitle, 128},
      {32, 580, 660, Title(32), 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const KitTraceEvent* e = TextAt(c.x, c.y);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text, c.text);
    EXPECT_EQ(e->red, c.brightness);
    EXPECT_EQ(e->green, c.brightness);
    EXPECT_EQ(e->blue, c.brightness);
  }
  // Medal marks: an unlocked entry its rank's cell, a locked one the
  // locked cell.
  const int medalCells[5][2] = {{0, 0}, {0, 32}, {0, 64}, {32, 0}, {32, 32}};
  // The medal value is an index into the cells above, and cell 0 is the locked one. Marks sit 8
  // pixels higher than their titles, at 112 + 36 * row.
  const int medal1 = AchievementMedals[0];
  const int medal17 = AchievementMedals[16];
  EXPECT_TRUE(Drew(kMarks, medalCells[medal1][0], medalCells[medal1][1], 463, 112));
  EXPECT_TRUE(Drew(kMarks, medalCells[medal17][0], medalCells[medal17][1], 840, 112));
  EXPECT_TRUE(Drew(kMarks, 0, 0, 463, 112 + 36 * 2)) << "secret, locked";
  EXPECT_TRUE(Drew(kMarks, 0, 0, 840, 112 + 36 * 15));
}

// Ordinary entries keep their text when locked and only turn grey; a locked secret one shows a
// single line and no description.
TEST_F(ExecuteTest, TheDetailLineDescribesTheEntryUnderTheCursor) {
  game.gameFlags[1] = 1;  // 2 unlocked
  SceneExecute& s = OpenReady();
  struct Case {
    int downs;
    int id;
    bool secret, unlocked;
  };
  const Case cases[] = {
      {0, 1, false, false},  // locked ordinary: grey, still described
      {1, 2, false, true},
      {1, 3, true, false},   // locked secret: hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The presses add up from case to case because the scene stays open: none, one and one more
    // put the cursor on ids 1, 2 and 3.
    for (int i = 0; i < c.downs; ++i) Press(kPadDown);
    ASSERT_EQ(SceneExecute::AchievementAt(s.column, s.row), c.id);
    KitTraceClear();
    Frame();
    const KitTraceEvent* first = TextAt(177, 730);
    ASSERT_NE(first, nullptr);
    const int brightness = c.unlocked ? 255 : 128;
    EXPECT_EQ(first->red, brightness);
    if (c.secret) {
      EXPECT_EQ(first->text, kSecretDescription);
      EXPECT_EQ(TextAt(287, 730), nullptr);
    } else {
      EXPECT_EQ(first->text, "(" + std::string(MedalNames[AchievementMedals[c.id - 1]]) + ")");
      // This call replaces the stored texts, so everything needed from the first text has been
      // checked before it.
      const KitTraceEvent* description = TextAt(287, 730);
      ASSERT_NE(description, nullptr);
      EXPECT_EQ(description->text, std::string(AchievementDescriptions[c.id - 1]));
      EXPECT_EQ(description->red, brightness);
    }
    // A locked entry gets the locked mark even though the line beside it still names the medal it
    // would earn.
    const int medal = c.unlocked ? AchievementMedals[c.id - 1] : 0;
    const int cells[5][2] = {{0, 0}, {0, 32}, {0, 64}, {32, 0}, {32, 32}};
    EXPECT_TRUE(Drew(kMarks, cells[medal][0], cells[medal][1], 140, 722));
  }
}

// The first move comes at once, the second on frame 22 and the rest every second frame. The
// sixteenth therefore falls on frame 22 + 14 * 2 = 50, inside the 60 allowed.
TEST_F(ExecuteTest, HoldingDownWalksEveryRowAndWrapsToTheFirst) {
  SceneExecute& s = OpenReady();
  Hold(kPadDown);
  std::vector<int> moves;  // hold frames (from 1) in which the row changed
  int previous = s.row;
  for (int frame = 1; frame <= 60; ++frame) {
    Frame();
    if (s.row != previous) moves.push_back(frame);
    previous = s.row;
    if (moves.size() == 16) break;
  }
  ASSERT_EQ(moves.size(), 16u);
  EXPECT_EQ(s.row, 0) << "sixteen moves come back to the first row";
  EXPECT_EQ(moves[0], 1);
  EXPECT_EQ(moves[1], 22);
  for (size_t i = 2; i < moves.size(); ++i) EXPECT_EQ(moves[i], moves[i - 1] + 2);
  Release();
  // A frame without input ends the hold, so the press of Up is a fresh one; from row 0 it must
  // wrap to 15.
  Frame();
  Press(kPadUp);
  EXPECT_EQ(s.row, 15);
}

// With two columns, right and left do the same thing: either one switches to the other column,
// keeps the row and plays the move sound once.
TEST_F(ExecuteTest, RightAndLeftSwitchColumnsBothWays) {
  SceneExecute& s = OpenReady();
  Press(kPadDown);
  const std::pair<int, int> steps[] = {{kPadRight, 1}, {kPadRight, 0}, {kPadLeft, 1}, {kPadLeft, 0}};
  for (const auto& [input, column] : steps) {
    KitTraceClear();
    Press(input);
    EXPECT_EQ(s.column, column);
    EXPECT_EQ(s.row, 1);
    EXPECT_EQ(Plays(kMoveSound), 1);
  }
  KitTraceClear();
  Press(kPadRight);
  Frame();
  EXPECT_TRUE(!DrawsOf(kCursor).empty());
  // After four switches the cursor is back in column 0, so this fifth one puts it in column 1, 376
  // pixels to the right, and row 1 puts it 36 down.
  EXPECT_EQ(DrawsOf(kCursor).back().args[0], 143 + 376);
  EXPECT_EQ(DrawsOf(kCursor).back().args[1], 99 + 36);
}

TEST_F(ExecuteTest, CancelReturnsToTheTitleDecideDoesNothing) {
  SceneExecute& s = OpenReady();
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(s.state, SceneExecute::kList);
  // Play counts cannot be negative, so a sum of 0 means that neither sound was played.
  EXPECT_EQ(Plays(kDecideSound) + Plays(kBackSound), 0);
  Press(kCancel);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(s.state, SceneExecute::kFadeOut);
  // The scene must not change before the fade is over: 23 frames after the press nothing is chosen
  // yet, and the next frame names the title.
  Frames(kFadeFrames - 2);
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
}

TEST_F(ExecuteTest, OpeningSetsTheListFontAndResetsTheTowerRun) {
  game.towerRunKind = 1;
  KitTraceClear();
  SceneExecute& s = Open();
  EXPECT_EQ(game.towerRunKind, 0);
  // Lists every font size set since the trace was cleared, so a second call would show as an extra
  // entry even with the same size.
  const auto sizes = [] {
    std::vector<double> out;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == "KitSetDefaultFontSize") out.push_back(e.args[0]);
    }
    return out;
  };
  EXPECT_EQ(sizes(), std::vector<double>{18});
  Frames(3);
  (void)s;
  // The trace is not cleared before the scene is destroyed, so the same single entry proves that
  // neither the frames nor the destructor set a size again.
  scene.reset();
  EXPECT_EQ(sizes(), std::vector<double>{18}) << "the size stays after the scene";
}

// New effects join at the back of the list with the scene as their owner. Marking one dead does
// not remove it at once; the scene's next frame drops it and keeps the others.
TEST_F(ExecuteTest, EffectsSpawnedOnTheSceneRunUntilTheyDie) {
  SceneExecute& s = Open();
  s.SpawnEffect(43, 10.0f, 20.0f, 0.0f, 0.0f, 0, 0);
  s.SpawnEffect(68, 30.0f, 40.0f, 0.0f, 0.0f, 5, 0);
  ASSERT_EQ(s.effects.size(), 2u);
  EXPECT_EQ(s.effects.front()->type, 43);
  EXPECT_EQ(s.effects.back()->param, 5);
  EXPECT_EQ(s.effects.front()->owner, &s);
  s.effects.front()->dead = true;
  Frame();
  // The dead one is gone without running; the other ran this frame (if it
  // ended, it goes on the next walk).
  EXPECT_EQ(s.effects.size(), 1u);
  EXPECT_EQ(s.effects.front()->type, 68);
}

}  // namespace
