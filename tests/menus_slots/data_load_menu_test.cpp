// Moving about the save-slot screen's lists.
#include "data_load_fixture.h"

namespace {

TEST_F(DataLoadTest, MainListMovesAndWrapsTheRightPanelSkipsItsMiddleRow) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  struct Step {
    int input;
    int column, row;
  };
  const Step steps[] = {
      {kPadUp, 0, 2},    {kPadDown, 0, 0}, {kPadDown, 0, 1}, {kPadRight, 1, 1},
      {kPadDown, 1, 2},  {kPadUp, 1, 0},   {kPadUp, 1, 2},   {kPadLeft, 0, 2},
      {kPadUp, 0, 1},    {kPadLeft, 1, 1}, {kPadUp, 1, 0},
  };
  for (const Step& step : steps) {
    KitTraceClear();
    Press(step.input);
    EXPECT_EQ(s.column, step.column);
    EXPECT_EQ(s.row, step.row);
    EXPECT_EQ(Plays(kMoveSound), 1);
  }
  // A held direction acts once (row 0 of the panel goes to its row 2).
  Hold(kPadDown);
  Frames(10);
  Release();
  Frame();
  EXPECT_EQ(s.row, 2);
}

TEST_F(DataLoadTest, HoldingDecideThroughTheSwitchSelectsNothing) {
  WriteEmptySlots();
  game.menuInputLatch = 1;  // the press that opened the screen
  Hold(kDecide);
  SceneDataLoad& s = Open();
  Frames(kFadeFrames + 5);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  Release();
  Frame();
  Press(kDecide);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
}

}  // namespace
