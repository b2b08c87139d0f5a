// The field's services for events, blocks and enemies: the combo and the
// cleared room with its checkpoint.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/field_fixture.h"
#include "core/progress.h"

namespace {

TEST(FieldServices, TheComboCountsOnAndKeepsItsHighestAndResetOnlyClearsTheCount) {
  FieldFixture f;
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  GameState& game = f.game();
  game.comboCount = 5;
  game.maxCombo = 9;
  field.AddCombo();
  EXPECT_EQ(game.comboCount, 6);
  EXPECT_EQ(game.maxCombo, 9);
  for (int i = 0; i < 4; ++i) field.AddCombo();
  EXPECT_EQ(game.comboCount, 10);
  EXPECT_EQ(game.maxCombo, 10);
  ResetCombo();
  EXPECT_EQ(game.comboCount, 0);
  EXPECT_EQ(game.maxCombo, 10);
}

TEST(FieldServices, AClearedRoomMarksItsStageAndBossAndWritesTheSlot) {
  for (uint8_t before : {5, 11}) {
    SCOPED_TRACE(int(before));
    FieldFixture f;
    GameState& game = f.game();
    game.areaId = 12;
    game.stageId = 4;
    game.currentSaveSlot = 2;
    f.WriteStage(StageSpec{});
    f.StartField();
    uint8_t* state = FindStageState(game, 12, 4);
    ASSERT_NE(state, nullptr);
    *state = before;
    std::filesystem::remove("save/save2.dat");
    MarkRoomCleared();
    EXPECT_EQ(*state, before < 10 ? 1 : 11);
    EXPECT_EQ(game.areaBossState[12], 1);
    ASSERT_TRUE(std::filesystem::exists("save/save2.dat"));
    EXPECT_EQ(std::filesystem::file_size("save/save2.dat"), 2048u);
  }
}

}  // namespace
