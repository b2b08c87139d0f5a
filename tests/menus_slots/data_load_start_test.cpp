// Starting play from the save-slot screen: loading a used slot, slots as
// the game writes them, new games with and without the character choice,
// and the bonus accessories of a game start.
#include <filesystem>

#include "data_load_fixture.h"

namespace {

TEST_F(DataLoadTest, LoadingAUsedSlotLeadsToAreaSelectWithItsProgress) {
  WriteSlot(1, {.character = 1});
  WriteSlot(2, {.character = 2, .money = 12345});
  WriteSlot(3, {.character = 0});
  SceneDataLoad& s = OpenReady();
  Press(kPadDown);
  EXPECT_EQ(s.row, 1);
  KitTraceClear();
  Press(kDecide);  // the slot menu
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  Press(kDecide);  // load
  EXPECT_EQ(Plays(kDecideSound), 2);
  EXPECT_EQ(s.state, SceneDataLoad::kLeaveToGame);
  EXPECT_EQ(game.money, 12345);
  EXPECT_EQ(game.character, 2);
  EXPECT_EQ(game.snapshot.money, 12345);
  EXPECT_EQ(game.currentSaveSlot, 1) << "the slot in use changes only when the fade ends";
  Frames(kFadeFrames - 2);  // the press's second frame was the first of the fade
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
  EXPECT_EQ(game.currentSaveSlot, 2);
  // The last frame shows the loading picture.
  bool loading = false;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    loading = loading || (e.op == "KitDrawImage" && e.args[0] == 724 && e.args[1] == 538);
  }
  EXPECT_TRUE(loading);
}

// Slots as the game writes them (a new game of each character, saved; and
// one saved in a mansion room, whose stage lies outside the stage table)
// still load.
TEST_F(DataLoadTest, SlotsTheGameWritesLoad) {
  struct Case {
    int character;
    uint8_t area;
    uint8_t stage;
  };
  const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {1, 4, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character * 1000 + c.stage);
    StartNewGame(game, c.character);
    game.character = static_cast<uint8_t>(c.character);
    game.areaId = c.area;
    game.stageId = c.stage;
    game.money = 4321;
    TakeSnapshot(game, 1, 1);
    StartNewGame(game, 0);
    game.character = 0;
    game.menuInputLatch = 0;  // the last case left the screen with decide latched
    SceneDataLoad& s = OpenReady();
    Press(kDecide);
    KitTraceClear();
    Press(kDecide);
    EXPECT_EQ(Plays(kDecideSound), 1);
    EXPECT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.money, 4321);
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
    game.nextSceneId = 0;
  }
}

TEST_F(DataLoadTest, NewGameStartsTheOpeningEventOfTheChosenCharacter) {
  struct Case {
    int flag;      // 0: no unlock flag
    int downs;     // presses in the character choice
    int character, event;
  };
  const Case cases[] = {
      {0, 0, 1, 1},   // without the flags: always the first heroine
      {49, 0, 1, 1},  // with either flag the choice opens
      {49, 1, 2, 4},
      {50, 1, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " downs " << c.downs);
    game.gameFlags[49] = game.gameFlags[50] = 0;
    if (c.flag != 0) game.gameFlags[c.flag] = 1;
    game.pendingEventId = 0;
    game.nextSceneId = 0;
    game.menuInputLatch = 0;  // a fresh visit: the last one ended on a press
    WriteEmptySlots();
    SceneDataLoad& s = OpenReady();
    Press(kDecide);
    Press(kDecide);
    if (c.flag != 0) {
      ASSERT_EQ(s.state, SceneDataLoad::kCharacterChoice);
      for (int i = 0; i < c.downs; ++i) Press(kPadDown);
      Press(kDecide);
    }
    ASSERT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.pendingEventId, c.event);
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Event));
    EXPECT_EQ(game.currentSaveSlot, 1);
    // A new game writes nothing yet.
    EXPECT_EQ(ReadFile("save/save1.dat")[99], 0);
  }
}

TEST_F(DataLoadTest, CharacterChoiceBacksOutToTheSlotMenu) {
  game.gameFlags[50] = 1;
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  Press(kDecide);
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kCharacterChoice);
  Press(kPadUp);  // wraps to the third row, the back row
  EXPECT_EQ(s.choiceCursor, 2);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(s.choiceCursor, 0);
  Press(kDecide);
  Press(kPadDown);
  Press(kCancel);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(s.choiceCursor, 0);
}

TEST_F(DataLoadTest, GameStartsGrantTheTrialRecordAccessories) {
  struct Case {
    bool trial, trial2;
    int flags[3];  // game flags 45 to 47
    int expected[6];  // accessories 31 to 36
  };
  const Case cases[] = {
      {false, false, {0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {true, false, {0, 0, 0}, {1, 1, 0, 0, 0, 0}},
      {false, true, {0, 0, 0}, {0, 0, 1, 0, 0, 0}},
      {true, true, {1, 0, 1}, {1, 1, 1, 1, 0, 1}},
      {false, false, {2, 1, 0}, {0, 0, 0, 0, 1, 0}},  // only a flag of 1 counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trial << c.trial2 << c.flags[0] << c.flags[1] << c.flags[2]);
    std::filesystem::remove(File("Trial_o.dat"));
    std::filesystem::remove(File("Trial2_o.dat"));
    if (c.trial) WriteFile("Trial_o.dat", std::vector<uint8_t>(2048, 0));
    if (c.trial2) WriteFile("Trial2_o.dat", std::vector<uint8_t>(10, 0));  // shorter than 100 bytes
    for (int k = 0; k < 3; ++k) game.gameFlags[45 + k] = static_cast<uint8_t>(c.flags[k]);
    WriteEmptySlots();
    WriteSlot(1, {.character = 1});  // a slot that owns none of them
    game.menuInputLatch = 0;         // a fresh visit: the last one ended on a press
    SceneDataLoad& s = OpenReady();
    Press(kDecide);
    Press(kDecide);
    ASSERT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    for (int a = 31; a <= 36; ++a) EXPECT_EQ(game.purchaseFlags[a], 0) << "not before the fade ends";
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
    for (int a = 31; a <= 36; ++a) EXPECT_EQ(game.purchaseFlags[a], c.expected[a - 31]) << "accessory " << a;
    game.nextSceneId = 0;
    std::fill(std::begin(game.purchaseFlags), std::end(game.purchaseFlags), int16_t{0});
  }
}

}  // namespace
