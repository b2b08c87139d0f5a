// The clock-tower menu: what it opens with, the best times, the character
// and run-kind rows, the locked second character, the third character's
// start popup, the glow rule and the start of a tower game.
#include <string>
#include <vector>

#include "core/best_times.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/scene_special_mode_menu.h"

namespace {

constexpr char kMain[] = "patch2/gsx/system/clock_tower_main.png";
constexpr char kMenu[] = "patch1/gsx/system/clock_tower_menu.png";
constexpr char kLock[] = "patch2/gsx/system/f_lock.png";
constexpr char kPopup[] = "data/gsx/system/load_data.png";
constexpr char kDigits[] = "res/gsx/system/num.png";
// As each Press runs two frames, a fade begun by one needs 24 more to finish.
constexpr int kFadeFrames = 25;

using Menu = SceneSpecialModeMenu;

class ClockTowerTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({kMain, kMenu, kLock, kPopup, kDigits});
    // The digits are drawn from the shared sheet in game state, not from a picture the menu loads,
    // so the fixture has to supply it. The file must be written first.
    game.uiSheets[2] = KitLoadImage(kDigits);
  }
  // A new game state between the cases of one test, its cursor sounds set
  // as the fixture sets them.
  void FreshGame() {
    // The old menu is destroyed before the state it worked on is reset. After the reset the sounds
    // and the digit sheet have to be put back, or the sound counts and digit draws of the next
    // case would not match.
    scene.reset();
    ResetGame();
    game.soundEffects[static_cast<int>(SoundEffect::Select1)] = kMoveSound;
    game.soundEffects[static_cast<int>(SoundEffect::Select2)] = kDecideSound;
    game.soundEffects[static_cast<int>(SoundEffect::Select3)] = kBackSound;
    game.uiSheets[2] = KitLoadImage(kDigits);
  }
  Menu& Open() {
    // This scene takes a separate Load after its construction, before the first frame. It is
    // called while the pointer still has the menu's own type.
    auto menu = std::make_unique<Menu>();
    menu->Load();
    scene = std::move(menu);
    return static_cast<Menu&>(*scene);
  }
  Menu& OpenReady() {
    Menu& m = Open();
    Frames(kFadeFrames);
    EXPECT_EQ(m.state, Menu::kMenu);
    return m;
  }
  // Every KitRandom of the next frames answers 0.
  static void QueueZeros(int n) {
    for (int i = 0; i < n; ++i) KitTestQueueRandom({0});
  }
  // The source cell comes first in the parameters and the place on screen last, while the traced
  // arguments hold the place first. Whole events are returned so that tests can also check colour
  // and blending.
  std::vector<KitTraceEvent> DrawsAt(const std::string& path, int srcX, int srcY, int x, int y) const {
    std::vector<KitTraceEvent> out;
    for (const KitTraceEvent& e : DrawsOf(path))
      if (e.op == "KitDrawImageRect" && e.args[0] == x && e.args[1] == y && e.args[2] == srcX && e.args[3] == srcY)
        out.push_back(e);
    return out;
  }
};

TEST_F(ClockTowerTest, OpensWithTheThirdCharacterRunKindZeroAndNoMusic) {
  game.character = 1;
  game.towerRunKind = 1;
  // A value that opening must overwrite: with no file present, the table is filled with the unset
  // time, whose fields are 59.
  game.bestTimes[0][0][0] = 7;
  ASSERT_FALSE(Exists("cdata.dat"));
  Menu& m = Open();
  EXPECT_EQ(game.character, 3);
  EXPECT_EQ(game.towerRunKind, 0);
  EXPECT_EQ(m.popupCursor, 1);
  EXPECT_EQ(m.row, Menu::kStartRow);
  EXPECT_EQ(m.state, Menu::kFadeIn);
  // The missing best-time file was made with every time unset.
  EXPECT_EQ(ReadFile("cdata.dat").size(), 200u);
  EXPECT_EQ(game.bestTimes[0][0][0], 59);
  Frames(3);
  EXPECT_EQ(MusicStarts(""), 0);
  for (const KitTraceEvent& e : KitTraceEvents()) EXPECT_NE(e.op, "KitStopBackgroundMusic");
}

TEST_F(ClockTowerTest, BestTimesAreDrawnInTheirCharactersColumnAndPlacesRow) {
  ResetBestTimes();
  game.bestTimes[1][1][0] = 1;
  game.bestTimes[1][1][1] = 2;
  game.bestTimes[1][1][2] = 3;
  WriteBestTimes();
  // Wiped again after writing, so that the digits drawn below can only come from the file read on
  // opening.
  ResetBestTimes();
  Open();
  KitTraceClear();
  Frame();
  struct Digit {
    int value, x;
  };
  // The time 01 02 03 as six digits, each cut from the sheet at 9 times its value. Digits of a
  // pair stand 10 apart and the pairs start 25 apart, at 194, 219 and 244.
  for (const Digit& d : {Digit{0, 194}, Digit{1, 204}, Digit{0, 219}, Digit{2, 229}, Digit{0, 244}, Digit{3, 254}})
    EXPECT_TRUE(Drew(kDigits, 9 * d.value, 0, d.x, 515)) << d.x;
  // A time never set shows 59:59:59: character 3's third place.
  EXPECT_TRUE(Drew(kDigits, 45, 0, 292 + 12, 545));
  EXPECT_TRUE(Drew(kDigits, 81, 0, 292 + 22, 545));
}

TEST_F(ClockTowerTest, CharacterAndRunKindRowsStepAndStopAtTheirEnds) {
  Menu& m = OpenReady();
  Press(kPadDown);
  ASSERT_EQ(m.row, Menu::kCharacterRow);
  struct Step {
    int pad;
    int character;
  };
  // The characters stand in the order 3, 1, 2 and the menu opens on 3, the left end. A press past
  // either end changes nothing and does not wrap, unlike the rows of the menu.
  const Step steps[] = {{kPadRight, 1}, {kPadRight, 2}, {kPadRight, 2}, {kPadLeft, 1}, {kPadLeft, 3}, {kPadLeft, 3}};
  for (const Step& s : steps) {
    KitTraceClear();
    Press(s.pad);
    EXPECT_EQ(game.character, s.character);
    EXPECT_EQ(Plays(kMoveSound), 1) << "every accepted press sounds, also at the ends";
  }
  Press(kPadDown);
  ASSERT_EQ(m.row, Menu::kRunKindRow);
  Press(kPadRight);
  EXPECT_EQ(game.towerRunKind, 1);
  Press(kPadLeft);
  EXPECT_EQ(game.towerRunKind, 0);
  // Up from the start row wraps to back, down from back to start.
  Press(kPadDown);
  EXPECT_EQ(m.row, Menu::kBackRow);
  Press(kPadDown);
  EXPECT_EQ(m.row, Menu::kStartRow);
  Press(kPadUp);
  EXPECT_EQ(m.row, Menu::kBackRow);
  // Held, a direction acts once.
  Hold(kPadUp);
  Frames(5);
  EXPECT_EQ(m.row, Menu::kRunKindRow);
}

TEST_F(ClockTowerTest, TheLockedSecondCharacterIsDimmedAndRefusedButBackWorks) {
  Menu& m = OpenReady();
  Press(kPadDown);
  Press(kPadRight);
  Press(kPadRight);
  Press(kPadUp);
  ASSERT_EQ(game.character, 2);
  ASSERT_EQ(m.row, Menu::kStartRow);
  KitTraceClear();
  Frame();
  // The dimmed portrait and the lock share one place on screen. Only the portrait is drawn at half
  // brightness, 128, and the lock over it keeps the full 255.
  const std::vector<KitTraceEvent> portrait = DrawsAt(kMenu, 120, 492, 156, 181);
  ASSERT_EQ(portrait.size(), 1u);
  EXPECT_EQ(portrait[0].red, 128);
  EXPECT_EQ(portrait[0].blue, 128);
  ASSERT_EQ(DrawsAt(kLock, 0, 0, 156, 181).size(), 1u);
  EXPECT_EQ(DrawsAt(kLock, 0, 0, 156, 181)[0].red, 255);

  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(Plays(kDecideSound), 0);
  EXPECT_EQ(m.state, Menu::kMenu);

  // Cancel from any row: back with the decide sound, 25 frames of fade.
  Press(kPadDown);
  KitTraceClear();
  // Held for a single frame instead of using Press, so that the state is seen before the fade has
  // run at all. All 25 fade frames are then counted below: 24 without a scene change, and one that
  // makes it.
  Hold(kCancel);
  Frame();
  EXPECT_EQ(m.row, Menu::kBackRow);
  EXPECT_EQ(m.state, Menu::kFadeOut);
  EXPECT_EQ(Plays(kDecideSound), 1);
  Release();
  Frames(kFadeFrames - 1);
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  EXPECT_EQ(game.keepMusic, 1);
}

TEST_F(ClockTowerTest, AnOfferedCharacterStartsTheFieldWithItsTowerValues) {
  struct Case {
    int rightPresses;
    int character;
    uint8_t maxHp, hp, maxMp, mp;
    bool mansionFlags;
  };
  // Two steps right from character 3 reach character 2, and one step reaches character 1. Their
  // starting values differ, and the mansion flags are checked only for character 1.
  const Case cases[] = {{2, 2, 3, 3, 10, 10, false}, {1, 1, 4, 4, 8, 8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    FreshGame();
    // With this flag set the second character is no longer refused at the start row.
    game.gameFlags[Menu::kSecondCharacterFlag] = 1;
    // A clock that is already running, so that its reset at the start of the game can be seen.
    game.clockFrames = 30;
    game.clockHours = 2;
    game.clockMinutes = 3;
    game.clockSeconds = 4;
    Menu& m = OpenReady();
    Press(kPadDown);
    for (int i = 0; i < c.rightPresses; ++i) Press(kPadRight);
    Press(kPadUp);
    ASSERT_EQ(game.character, c.character);
    Press(kDecide);
    ASSERT_EQ(m.state, Menu::kFadeOut);
    Frames(kFadeFrames - 2);
    EXPECT_EQ(game.nextSceneId, 0);
    Frame();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.areaId, 1);
    EXPECT_EQ(game.stageId, 0);
    EXPECT_EQ(game.clockFrames, 0);
    EXPECT_EQ(game.clockHours, 0);
    EXPECT_EQ(game.clockMinutes, 0);
    EXPECT_EQ(game.clockSeconds, 0);
    EXPECT_EQ(game.maxHp, c.maxHp);
    EXPECT_EQ(game.hp, c.hp);
    EXPECT_EQ(game.maxMp, c.maxMp);
    EXPECT_EQ(game.mp, c.mp);
    EXPECT_EQ(game.towerMode, 0);
    if (c.mansionFlags) {
      for (int i = 0; i < 5; ++i) EXPECT_EQ(game.mansionStateFlags[i], 1) << i;
    }
    EXPECT_EQ(game.retryCount, 255) << "a new game was started";
  }
}

TEST_F(ClockTowerTest, TheThirdCharactersPopupChoosesTheStoryOrTheField) {
  struct Case {
    std::vector<int> popupMoves;  // pad presses in the popup before its decide
    int pad;                      // the answer: decide or cancel
    int scene;                    // 0: back to the menu
    int decideSounds, backSounds;
  };
  // The sounds are those of the answering press alone. An answer that goes on plays the decide
  // sound twice, option 2 plays one of each, and cancel plays only the back sound.
  const Case cases[] = {
      {{}, kDecide, ToInt(SceneId::Event), 2, 0},            // option 1, the default
      {{kPadUp}, kDecide, ToInt(SceneId::Field), 2, 0},      // option 0 skips the story
      {{kPadDown}, kDecide, 0, 1, 1},                        // option 2 goes back
      {{kPadDown, kPadDown}, kDecide, ToInt(SceneId::Field), 2, 0},  // 1 → 2 → 0, wrapping
      {{}, kCancel, 0, 0, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    FreshGame();
    Menu& m = OpenReady();
    KitTraceClear();
    Press(kDecide);
    ASSERT_EQ(m.state, Menu::kStartPopup);
    EXPECT_EQ(m.popupCursor, 1);
    EXPECT_EQ(Plays(kDecideSound), 1);
    for (int pad : c.popupMoves) Press(pad);
    KitTraceClear();
    Press(c.pad);
    EXPECT_EQ(Plays(kDecideSound), c.decideSounds);
    EXPECT_EQ(Plays(kBackSound), c.backSounds);
    // Going back passes through the fade-in again, so the menu takes input only after those frames
    // have run.
    if (c.scene == 0) {
      EXPECT_EQ(m.state, Menu::kFadeIn);
      Frames(kFadeFrames);
      EXPECT_EQ(m.state, Menu::kMenu);
      EXPECT_EQ(game.nextSceneId, 0);
      continue;
    }
    Frames(kFadeFrames);
    EXPECT_EQ(game.nextSceneId, c.scene);
    if (c.scene == ToInt(SceneId::Event)) {
      EXPECT_EQ(game.pendingEventId, Menu::kOpeningEvent);
    }
    EXPECT_EQ(game.character, 3);
    EXPECT_EQ(game.stageId, 0);
  }
}

TEST_F(ClockTowerTest, OptionTwoPlaysTheRefusalThenTheDecideSound) {
  Menu& m = OpenReady();
  Press(kDecide);
  Press(kPadDown);
  ASSERT_EQ(m.popupCursor, 2);
  KitTraceClear();
  Press(kDecide);
  std::vector<KitHandle> sounds;
  // The sounds are gathered in the order they were played, which the counts in the test above
  // cannot show.
  for (const KitTraceEvent& e : KitTraceEvents())
    if (e.op == "KitPlaySound") sounds.push_back(KitHandle(e.args[0]));
  EXPECT_EQ(sounds, (std::vector<KitHandle>{kBackSound, kDecideSound}));
}

TEST_F(ClockTowerTest, BackWithTheThirdCharacterAsksThePopupAndStillLeavesForTheTitle) {
  Menu& m = OpenReady();
  // Up from the start row wraps to the back row. With the third character the popup opens there as
  // well, and the answer does not change where the menu goes.
  Press(kPadUp);
  Press(kDecide);
  ASSERT_EQ(m.state, Menu::kStartPopup);
  Press(kPadUp);  // option 0 only sets the skip flag here
  Press(kDecide);
  EXPECT_EQ(m.skipStory, 1);
  Frames(kFadeFrames);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  EXPECT_EQ(game.keepMusic, 1);
}

TEST_F(ClockTowerTest, TheRowGlowDrawsPlainThenAdditivelyWhileBelowAFreshDraw) {
  OpenReady();
  // Every draw 0: bound 3 each time, so three draws and a fourth test.
  QueueZeros(4);
  KitTraceClear();
  Frame();
  const std::vector<KitTraceEvent> glow = DrawsAt(kMenu, 412, 220, 100, 100);
  ASSERT_EQ(glow.size(), 3u);
  EXPECT_EQ(glow[0].blendMode, int(KitBlendMode::None));
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(glow[i].blendMode, int(KitBlendMode::Add));
    EXPECT_EQ(glow[i].blendParam, 64);
  }
  // Each test draws afresh: bounds 6, 6, 6, 6, then 3 stop at four draws.
  KitTestQueueRandom({3, 3, 3, 3, 0});
  KitTraceClear();
  Frame();
  EXPECT_EQ(DrawsAt(kMenu, 412, 220, 100, 100).size(), 4u);
}

TEST_F(ClockTowerTest, ThePopupFlickersBrighterWhenItsDrawIsBelowThree) {
  Menu& m = OpenReady();
  Press(kDecide);
  ASSERT_EQ(m.state, Menu::kStartPopup);
  for (int draw : {2, 3}) {
    // The row glow's four draws first, then the popup's.
    KitTestQueueRandom({0, 0, 0, 0, draw});
    KitTraceClear();
    Frame();
    const std::vector<KitTraceEvent> lit = DrawsAt(kPopup, 530, 170, 320, 173);
    // A draw of 2 adds a second, additive copy of the panel; 3 is the first value that does not.
    ASSERT_EQ(lit.size(), draw < 3 ? 2u : 1u) << draw;
    if (draw < 3) {
      EXPECT_EQ(lit[1].blendMode, int(KitBlendMode::Add));
      EXPECT_EQ(lit[1].blendParam, 64);
    }
    // The chosen option, 1, again in its lit cell.
    EXPECT_EQ(DrawsAt(kPopup, 670, 358, 367, 193).size(), 1u);
    EXPECT_EQ(DrawsAt(kPopup, 670, 402, 367, 193).size(), 1u);
  }
}

}  // namespace
