// Area select: the page and cursor it opens on, slides that hold input, the
// areas the bosses open, the completion marks and their achievements, the
// field start and the two buttons.
#include <string>
#include <vector>

#include "core/achievements.h"
#include "core/content_tables.h"
#include "core/progress.h"
#include "core/scene_id.h"
#include "menu_scene_fixture.h"
#include "scenes/scene_area_select.h"

namespace {

constexpr char kParts[] = "res/gsx/system/area_parts_02.png";
constexpr char kNames[] = "res/gsx/system/area_stage_name_1.png";
constexpr char kThumbnails[] = "res/gsx/system/area_thm.png";
// The fade-in and the fade-out are the same length. Press runs two frames, one with the button
// down and one after its release, so a fade started by a press has already used one of its frames
// when Press returns.
constexpr int kFadeFrames = 25;
// Two phases of 26 frames each: the old page leaves, then the new one arrives. After the press
// that starts a slide 51 frames are left, so running all 52 ends with one idle frame.
constexpr int kSlideFrames = 52;

class AreaSelectTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({"res/gsx/system/area_base_01.png", "res/gsx/system/area_parts_01.png", kParts, kNames,
                   kThumbnails, "res/gsx/system/area_win_01.png", "res/gsx/system/area_win_02.png",
                   "res/gsx/system/area_win_03.png", "res/gsx/system/area_sorane.png",
                   "res/gsx/system/area_chiaki.png", "data/gsx/etc/effect_set_01.png",
                   "res/gsx/system/star.png"});
    game.character = 1;
  }

  // The constructor alone sets the page, the cursor and the music, so tests may check those before
  // any frame has run. A new scene replaces the one before it, and references from earlier calls
  // must not be used afterwards.
  SceneAreaSelect& Open() {
    scene = std::make_unique<SceneAreaSelect>(nullptr);
    return static_cast<SceneAreaSelect&>(*scene);
  }
  // EXPECT is used here because a gtest ASSERT returns without a value and so does not compile in
  // a function that returns a reference.
  SceneAreaSelect& OpenReady() {
    SceneAreaSelect& s = Open();
    Frames(kFadeFrames);
    EXPECT_EQ(s.state, SceneAreaSelect::kMenu);
    return s;
  }
  // Bosses met in the first n areas.
  void MeetBosses(int n) {
    // Areas past n are set back to 0, so a later case with fewer bosses does not inherit the
    // earlier ones. The array is indexed by the area number itself, unlike the stage tables, which
    // start at area - 1.
    for (int area = 1; area <= 12; ++area) game.areaBossState[area] = area <= n ? 3 : 0;
  }
  void SetAllStages(int area, uint8_t value) {
    for (int s = 0; s < StagesPerArea[area - 1]; ++s) StageState(area - 1, s) = value;
  }
  // Goes to the last page (needs seven bosses): right twice from area 2.
  void GoToLastPage(SceneAreaSelect& s) {
    // The first press only moves the cursor from area 2 to area 3 in the right column; the second
    // leaves the page. With fewer than seven bosses the page stays and the asserts fail, but they
    // leave only this helper and the calling test goes on.
    Press(kPadRight);
    Press(kPadRight);
    Frames(kSlideFrames);
    ASSERT_EQ(s.currentPage, 2);
    ASSERT_TRUE(s.AtRest());
  }
};

TEST_F(AreaSelectTest, OpensOnTheSecondPageWithTheCursorOnAreaTwo) {
  // A leftover cursor row, to show that opening puts it back to 0.
  game.menuCursor = 2;
  SceneAreaSelect& s = Open();
  EXPECT_EQ(s.currentPage, 1);
  EXPECT_EQ(game.menuCursor, 0);
  EXPECT_EQ(s.column, 0);
  Frames(kFadeFrames);
  // The trace is emptied before the one frame of interest, so that a match cannot come from a draw
  // of the fade-in.
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kParts, 255, 0, 474, 112)) << "the cursor frame on area 2";
  // Page 1 shows areas 2 to 7 with their names.
  for (int area = 2; area <= 7; ++area) {
    SCOPED_TRACE(area);
    // Even areas stand in the left column and odd ones in the right, two to a row. Area 5 gets x
    // 744 and y 112 + 188 * 1 = 300, as (5 - 2) / 2 rounds down to 1, and its name comes from
    // source row 32 * 4 = 128.
    const int x = area % 2 == 0 ? 474 : 744;
    const int y = 112 + 188 * ((area - 2) / 2);
    EXPECT_TRUE(Drew(kNames, 0, 32 * (area - 1), x + 18, y + 5));
  }
}

TEST_F(AreaSelectTest, DecideStartsTheFirstStageOfTheAreaAtFullStrength) {
  // Worn-down values and a running ghost and ailment state, each different from what the start
  // must leave behind, so that a reset that did not happen shows.
  game.maxHp = 12;
  game.hp = 3;
  game.maxMp = 9;
  game.mp = 1;
  game.stageId = 5;
  game.entryDoor = 4;
  game.ghostMeter = 1500;
  game.ghostActive = 1;
  game.ailmentActive = 1;
  game.ailmentTimer = 300;
  game.gameFlags[46] = 1;
  SceneAreaSelect& s = OpenReady();
  Press(kPadDown);
  Press(kPadRight);  // area 5
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kDecideSound), 1);
  EXPECT_EQ(game.areaId, 5);
  EXPECT_EQ(game.stageId, 1);
  EXPECT_EQ(game.entryDoor, 1);
  EXPECT_EQ(game.hp, 12);
  EXPECT_EQ(game.mp, 9);
  EXPECT_EQ(game.ghostMeter, 0);
  EXPECT_EQ(game.ghostActive, 0);
  EXPECT_EQ(game.ailmentActive, 0);
  EXPECT_EQ(game.ailmentTimer, 0);
  EXPECT_EQ(s.state, SceneAreaSelect::kFadeOut);
  // The press used the first fade frame and these 23 make 24, one short of the end. The scene
  // change and the accessory must both wait for the last frame.
  Frames(kFadeFrames - 2);
  EXPECT_EQ(game.nextSceneId, 0);
  EXPECT_EQ(game.purchaseFlags[35], 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(game.menuCursor, 0);
  EXPECT_EQ(game.purchaseFlags[35], 1) << "flag 46 grants accessory 35";
  EXPECT_EQ(game.purchaseFlags[34], 0);
}

TEST_F(AreaSelectTest, ASlideHoldsInputForItsFramesAndEndsAtRest) {
  SceneAreaSelect& s = OpenReady();
  Press(kPadLeft);  // area 2, left column: slide to page 0
  EXPECT_EQ(s.targetPage, 0);
  EXPECT_FALSE(s.AtRest());
  // The press's release frame was the slide's first; try every input during
  // the rest of it, each press started fresh.
  const int inputs[] = {kDecide, kPadRight, kPadDown, kPadLeft, kDecide};
  int frames = 1;
  KitTraceClear();
  // Each press takes two frames, so 25 presses bring the count from 1 to 51 and leave exactly one
  // frame of the slide for the loop below.
  for (int i = 0; frames < kSlideFrames - 1; ++i) {
    Press(inputs[i % 5]);
    frames += 2;
  }
  EXPECT_EQ(Plays(kMoveSound) + Plays(kDecideSound) + Plays(kBackSound), 0);
  EXPECT_EQ(game.nextSceneId, 0);
  EXPECT_EQ(s.state, SceneAreaSelect::kMenu);
  while (frames < kSlideFrames) {
    EXPECT_FALSE(s.AtRest());
    Frame();
    ++frames;
  }
  EXPECT_TRUE(s.AtRest());
  EXPECT_EQ(s.currentPage, 0);
  const int rest[10] = {609, 474, 744, 474, 744, 474, 744, 474, 744, 474};
  // Area 1 is alone on its page and rests in the middle at 609; the others alternate between the
  // columns at 474 and 744. A slide has to bring back these exact positions, or the pages would
  // drift with use.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.areaX[i], rest[i]) << "area " << i + 1;
  // The first press after the slide acts: page 0 holds area 1.
  Press(kDecide);
  EXPECT_EQ(game.areaId, 1);
  EXPECT_EQ(s.state, SceneAreaSelect::kFadeOut);
}

TEST_F(AreaSelectTest, TheSlideMovesTheOldPageOutAndTheNewOneIn) {
  SceneAreaSelect& s = OpenReady();
  Press(kPadLeft);  // slide right (direction 1) to page 0
  // After the press's release frame: one step of 20.
  EXPECT_EQ(s.areaX[0], 609 + 20);
  Frames(25);  // the outgoing phase ends: 59 out, then 118 back
  EXPECT_EQ(s.currentPage, 1);
  // 609 + 59 - 118 is 550, the same place as the 609 - 59 from which the incoming phase starts.
  // The next frame adds the first step of 20 and gives 570, and the phase ends back at 609.
  EXPECT_EQ(s.areaX[0], 609 + 59 - 118);
  Frame();  // the incoming phase begins
  EXPECT_EQ(s.currentPage, 0);
  EXPECT_EQ(s.areaX[0], 609 - 59 + 20);
  Frames(25);
  EXPECT_TRUE(s.AtRest());
  EXPECT_EQ(s.areaX[0], 609);
}

TEST_F(AreaSelectTest, LeftFromTheButtonRowOfPageOneGoesToAreaOne) {
  SceneAreaSelect& s = OpenReady();
  // Up from the top row wraps to the button row. Going left from there must also put the row back
  // to 0, as page 0 has no other area row.
  Press(kPadUp);
  ASSERT_EQ(game.menuCursor, SceneAreaSelect::kButtonRow);
  Press(kPadLeft);
  EXPECT_EQ(game.menuCursor, 0);
  EXPECT_EQ(s.targetPage, 0);
  Frames(kSlideFrames);
  Press(kDecide);
  EXPECT_EQ(game.areaId, 1);
}

TEST_F(AreaSelectTest, BossesOpenTheLastPageAndItsAreas) {
  struct Case {
    int bosses;
    bool lastPage;
    bool area9, area10;
  };
  const Case cases[] = {
      {6, false, false, false},
      {7, true, false, false},
      {8, true, true, false},
      {9, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bosses);
    MeetBosses(c.bosses);
    // Cleared so that a refused choice can be told by the area still being 0.
    game.areaId = 0;
    game.nextSceneId = 0;
    game.menuInputLatch = 0;  // a fresh visit: the last one ended on a press
    SceneAreaSelect& s = OpenReady();
    Press(kPadRight);  // area 3
    KitTraceClear();
    Frame();
    bool rightArrow = false;
    // The first four arguments of a draw are its place, x and y, and then its source, x and y. The
    // right arrow is told by source x 272 and a place at 940 or beyond.
    for (const KitTraceEvent& e : DrawsOf(kParts)) {
      rightArrow = rightArrow || (e.args[2] == 272 && e.args[8] == 0 && e.args[0] >= 940);
    }
    EXPECT_EQ(rightArrow, c.lastPage);
    KitTraceClear();
    Press(kPadRight);
    EXPECT_EQ(Plays(kMoveSound), 1) << "the move sound also when nothing moves";
    EXPECT_EQ(s.targetPage == 2, c.lastPage);
    if (!c.lastPage) {
      EXPECT_TRUE(s.AtRest());
      continue;
    }
    Frames(kSlideFrames);
    ASSERT_EQ(s.currentPage, 2);
    // Area 9 to the right, area 10 below area 8.
    Press(kPadRight);
    KitTraceClear();
    Press(kDecide);
    EXPECT_EQ(Plays(c.area9 ? kDecideSound : kBackSound), 1);
    EXPECT_EQ(game.areaId, c.area9 ? 9 : 0);
    // Choosing area 9 has started the fade-out, which takes no more input. Area 10 is therefore
    // tried here only with seven bosses, where it is refused; its opening has a test of its own
    // below.
    if (c.area9) continue;
    Press(kPadLeft);
    Press(kPadDown);
    ASSERT_EQ(game.menuCursor, 1);
    KitTraceClear();
    Press(kDecide);
    EXPECT_EQ(Plays(c.area10 ? kDecideSound : kBackSound), 1);
    EXPECT_EQ(game.areaId, c.area10 ? 10 : 0);
  }
}

TEST_F(AreaSelectTest, AreaTenOpensWithNineBosses) {
  MeetBosses(9);
  SceneAreaSelect& s = OpenReady();
  GoToLastPage(s);
  // The slide from the top row lands on area 8, and area 10 is the one below it.
  Press(kPadDown);
  Press(kDecide);
  EXPECT_EQ(game.areaId, 10);
}

TEST_F(AreaSelectTest, LockedAreasShowTheLockedThumbnailAndNoName) {
  struct Case {
    int bosses, character, route;
    int area9X, area10X;
    int nameX;
  };
  // Source x 705 is the locked thumbnail. For an open area the cell depends on both character and
  // route: route 1 gives area 9 the cell at 235 with character 1 but the one at 470 with character
  // 2.
  const Case cases[] = {
      {7, 1, 0, 705, 705, 200},
      {8, 1, 1, 235, 705, 0},
      {8, 2, 1, 470, 705, 200},
      {9, 1, 2, 470, 235, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bosses << " " << c.character << " " << c.route);
    MeetBosses(c.bosses);
    game.character = static_cast<uint8_t>(c.character);
    game.humanGhostRoute = static_cast<uint8_t>(c.route);
    SceneAreaSelect& s = OpenReady();
    GoToLastPage(s);
    KitTraceClear();
    Frame();
    EXPECT_TRUE(Drew(kThumbnails, c.area9X, 522, 744, 112));
    EXPECT_TRUE(Drew(kThumbnails, c.area10X, 696, 474, 300));
    EXPECT_TRUE(Drew(kNames, c.nameX, 224, 474 + 18, 112 + 5)) << "area 8's name";
    // The expected value is itself a condition: the name must be drawn when the thumbnail is not
    // the locked one, and must be absent otherwise. The name's source row is 32 * (9 - 1) = 256.
    EXPECT_EQ(Drew(kNames, c.nameX, 256, 744 + 18, 112 + 5), c.area9X != 705);
    EXPECT_EQ(Drew(kNames, c.nameX, 288, 474 + 18, 300 + 5), c.area10X != 705);
  }
}

TEST_F(AreaSelectTest, CompletionMarksFollowTheStageStates) {
  struct Case {
    uint8_t value;
    bool markA, markB;
  };
  // A value of 10 earns only the first mark and 1 only the second, while 11 and 21 earn both. An
  // earned mark is drawn from source x 384 and a missing one from 416.
  const Case cases[] = {{11, true, true}, {10, true, false}, {1, false, true}, {0, false, false}, {21, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.value));
    SetAllStages(2, c.value);
    Open();
    KitTraceClear();
    Frame();
    EXPECT_TRUE(Drew(kParts, c.markA ? 384 : 416, 256, 474 + 190, 112 + 40));
    EXPECT_TRUE(Drew(kParts, c.markB ? 384 : 416, 288, 474 + 190, 112 + 70));
  }
  // One stage short of complete spoils the mark.
  SetAllStages(3, 11);
  // The value 1 still counts for the second mark, so area 3 loses only the first.
  StageState(2, StagesPerArea[2] - 1) = 1;
  EXPECT_FALSE(AreaMarkA(3));
  EXPECT_TRUE(AreaMarkB(3));
  // The boss mark shows for a met boss.
  game.areaBossState[4] = 1;
  Open();
  KitTraceClear();
  Frame();
  // Area 4 stands at (474, 300). Area 5 beside it at (744, 300) has no boss met and serves as the
  // counter-check.
  EXPECT_TRUE(Drew(kParts, 6, 444, 474 + 170, 300 + 100));
  EXPECT_FALSE(Drew(kParts, 6, 444, 744 + 170, 300 + 100));
}

TEST_F(AreaSelectTest, OpeningGrantsTheCompletionAchievementsOfTheCharacter) {
  struct Case {
    int character;
    uint8_t value;
    int first, second;  // 0: none
  };
  // The first number is whatever is unlocked at once, not always the achievement of the first
  // mark: character 2 with every stage at 1 gets 26 directly, since nothing is ahead of it.
  const Case cases[] = {
      {1, 11, 16, 17},
      {2, 11, 25, 26},
      {1, 10, 16, 0},
      {2, 1, 26, 0},
      {1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.character << " " << int(c.value));
    ResetGame();
    game.soundEffects[16] = kMoveSound;
    game.character = static_cast<uint8_t>(c.character);
    for (int area = 1; area <= 10; ++area) SetAllStages(area, c.value);
    Open();
    for (int id : {16, 17, 25, 26}) {
      // Achievements count from 1 and their flags from 0, so achievement 16 is flag 15. The
      // waiting second achievement must still have its flag at 0.
      EXPECT_EQ(game.gameFlags[id - 1], id == c.first ? 1 : 0) << "achievement " << id;
    }
    // A second one waits while the first one's banner shows.
    EXPECT_EQ(game.queuedAchievement, c.second == 0 ? kNoAchievement : c.second);
  }
  // Nine areas complete are not enough.
  ResetGame();
  game.character = 1;
  for (int area = 1; area <= 9; ++area) SetAllStages(area, 11);
  Open();
  EXPECT_EQ(game.gameFlags[15], 0);
  EXPECT_EQ(game.gameFlags[16], 0);
}

TEST_F(AreaSelectTest, TheButtonsLeadToTheSkillScreenAndTheSaveSlots) {
  struct Case {
    int column;
    SceneId target;
  };
  for (const Case& c : {Case{0, SceneId::Customize}, Case{1, SceneId::DataLoad}}) {
    SCOPED_TRACE(c.column);
    game.nextSceneId = 0;
    game.menuInputLatch = 0;  // a fresh visit: the last one ended on a press
    SceneAreaSelect& s = OpenReady();
    // Three presses step through rows 1 and 2 to the button row. There a press to the right picks
    // the other button and does not turn the page.
    for (int i = 0; i < 3; ++i) Press(kPadDown);
    ASSERT_EQ(game.menuCursor, SceneAreaSelect::kButtonRow);
    if (c.column == 1) Press(kPadRight);
    EXPECT_EQ(s.column, c.column);
    EXPECT_EQ(s.currentPage, 1);
    KitTraceClear();
    Press(kDecide);
    EXPECT_EQ(Plays(kDecideSound), 1);
    // The press itself used one fade frame, so these 24 complete it.
    Frames(kFadeFrames - 1);
    EXPECT_EQ(game.nextSceneId, ToInt(c.target));
  }
}

TEST_F(AreaSelectTest, CursorMovesOverThePagesAsLaidOut) {
  MeetBosses(7);
  SceneAreaSelect& s = OpenReady();
  struct Step {
    int input;
    int page, column, row;
  };
  // Rows that a page lacks are skipped or pulled in. The last page has rows 0 and 1 on the left,
  // row 0 on the right and the button row 3 below both, so arriving from row 2 lands on row 1.
  // Page 0 has only rows 0 and 3.
  const Step steps[] = {
      {kPadDown, 1, 0, 1},    {kPadDown, 1, 0, 2},  {kPadDown, 1, 0, 3},  {kPadDown, 1, 0, 0},
      {kPadUp, 1, 0, 3},      {kPadUp, 1, 0, 2},    {kPadRight, 1, 1, 2}, {kPadRight, 2, 0, 1},
      {kPadUp, 2, 0, 0},      {kPadUp, 2, 0, 3},    {kPadUp, 2, 0, 1},    {kPadRight, 2, 1, 0},
      {kPadDown, 2, 1, 3},    {kPadUp, 2, 1, 0},    {kPadRight, 2, 1, 0}, {kPadLeft, 2, 0, 0},
      {kPadDown, 2, 0, 1},    {kPadDown, 2, 0, 3},  {kPadDown, 2, 0, 0},  {kPadLeft, 1, 1, 0},
      {kPadLeft, 1, 0, 0},    {kPadLeft, 0, 0, 0},  {kPadLeft, 0, 0, 0},  {kPadDown, 0, 0, 3},
      {kPadRight, 0, 1, 3},   {kPadUp, 0, 1, 0},    {kPadRight, 1, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "to page " << step.page << " column " << step.column << " row "
                                    << step.row);
    KitTraceClear();
    Press(step.input);
    EXPECT_EQ(Plays(kMoveSound), 1);
    // Only a change of page starts a slide; the other steps are at rest as soon as the press is
    // over.
    if (!s.AtRest()) Frames(kSlideFrames);
    ASSERT_TRUE(s.AtRest());
    EXPECT_EQ(s.currentPage, step.page);
    EXPECT_EQ(s.column, step.column);
    EXPECT_EQ(game.menuCursor, step.row);
  }
}

TEST_F(AreaSelectTest, AreaMusicKeepsRunningBackFromTheSkillScreen) {
  const std::pair<SceneId, int> cases[] = {{SceneId::Customize, 0}, {SceneId::Field, 1}, {SceneId::DataLoad, 1}};
  for (const auto& [from, starts] : cases) {
    SCOPED_TRACE(ToInt(from));
    // The scene reads where it was opened from out of this field, so it has to be set before Open.
    game.currentSceneId = ToInt(from);
    KitTraceClear();
    Open();
    EXPECT_EQ(MusicStarts("res/bgm/area_select.ogg"), starts);
  }
}

}  // namespace
