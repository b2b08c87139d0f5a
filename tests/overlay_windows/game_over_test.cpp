// The game-over menu, the fade out of a room being left and the trial
// failure screen.
#include <algorithm>
#include <iterator>

#include "core/scene_id.h"
#include "overlay_windows/overlay_test_support.h"
#include "platform/kit_graphics.h"

namespace overlay_test {
namespace {

constexpr KitHandle kGameOverSheet = UiSheet(1);

using GameOverTest = OverlayTest;

TEST_F(GameOverTest, DarknessRisesToItsEndThenTheMenuAppears) {
  Open(OverlayMode::GameOver);
  for (int update = 1; update <= 130; ++update) {
    Frame();
    const auto boxes = hud_test::Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].blendParam, std::min(update - 1, 128)) << "update " << update;
    const auto cells = CellsOf(kGameOverSheet);
    if (update < 128) {
      EXPECT_TRUE(cells.empty()) << "update " << update;
    } else {
      ASSERT_GE(cells.size(), 5u) << "update " << update;
      EXPECT_EQ(cells[0], (Cell{kGameOverSheet, 0, 357, 343, 156, 337, 175}));
      EXPECT_EQ(cells[3], (Cell{kGameOverSheet, 153, 257, 196, 40, 414, 330}));
      EXPECT_EQ(cells[4], (Cell{kGameOverSheet, 379, 253, 141, 39, 442, 320}));
    }
  }
  EXPECT_EQ(window().gameOverDarkness, 128);
}

TEST_F(GameOverTest, EveryActionButtonDecidesAndTheCursorWraps) {
  for (InputAction action : {InputAction::Decide, InputAction::Cancel, InputAction::Action3,
                             InputAction::QuickItem}) {
    SCOPED_TRACE(static_cast<int>(action));
    Open(OverlayMode::GameOver);
    game().nextSceneId = ToInt(SceneId::Field);
    Frame();  // nothing held: the latch of the last press is let go
    Frame(kPadUp);
    EXPECT_EQ(window().gameOverCursor, 2);
    Frame();
    Frame(kPadUp);
    EXPECT_EQ(window().gameOverCursor, 1);
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select1)}));
    Frame();
    Frame(0, {action});
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select2)}));
    EXPECT_EQ(game().nextSceneId, ToInt(SceneId::Title));
  }
  Open(OverlayMode::GameOver);
  window().gameOverCursor = 2;
  Frame();
  Frame(kPadDown);
  EXPECT_EQ(window().gameOverCursor, 0);
  Frame();
  window().gameOverCursor = 2;
  Frame(0, {InputAction::Decide});
  EXPECT_EQ(game().quitRequested, 1);
}

TEST_F(GameOverTest, LeavingARoomStoresThePointsAndGoesToItsDestination) {
  struct Case {
    uint8_t exitRequested, returnToMansion;
    int scene;
  };
  const Case cases[] = {
      {1, 0, ToInt(SceneId::Restart)},
      {1, 1, ToInt(SceneId::Restart)},
      {0, 1, ToInt(SceneId::StageSelect)},
      {0, 0, ToInt(SceneId::StageSelect)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "exit " << int(c.exitRequested) << " mansion "
                                    << int(c.returnToMansion));
    GameState& g = game();
    Player& p = field().player;
    p.hp = 3;
    p.maxHp = 9;
    p.mp = 300;  // stored as a byte
    p.maxMp = 12;
    g.areaId = 4;
    g.stageId = 2;
    g.entryDoor = 1;
    g.roomId = 7;
    g.exitRequested = c.exitRequested;
    g.returnToMansion = c.returnToMansion;
    const uint8_t back[4] = {21, 22, 23, 11};
    std::copy(std::begin(back), std::end(back), std::begin(g.mansionReturnPos));
    field().exitArea = 4;
    field().exitStage = 5;
    field().exitDoor = 6;
    g.nextSceneId = ToInt(SceneId::Field);

    Open(OverlayMode::LeaveRoom);
    for (int update = 1; update <= 15; ++update) {
      Frame();
      EXPECT_EQ(hud_test::Boxes().at(0).blendParam, 15 * (update - 1));
    }
    EXPECT_EQ(g.nextSceneId, ToInt(SceneId::Field));
    EXPECT_EQ(g.hp, 0);
    Frame();
    EXPECT_EQ(g.nextSceneId, c.scene);
    EXPECT_EQ(window().blinkCounter, 0);
    EXPECT_EQ(g.hp, 3);
    EXPECT_EQ(g.maxHp, 9);
    EXPECT_EQ(g.mp, 300 % 256);
    EXPECT_EQ(g.maxMp, 12);
    EXPECT_EQ(g.exitRequested, 0);
    if (c.exitRequested != 0) {
      EXPECT_EQ(std::vector<int>({g.areaId, g.stageId, g.entryDoor, g.roomId}),
                std::vector<int>({4, 5, 6, 7}));
      EXPECT_EQ(g.returnToMansion, c.returnToMansion);  // left for the next leave
    } else if (c.returnToMansion != 0) {
      EXPECT_EQ(std::vector<int>({g.roomId, g.stageId, g.entryDoor, g.areaId}),
                std::vector<int>({21, 22, 23, 11}));
      EXPECT_EQ(g.returnToMansion, 0);
    } else {
      EXPECT_EQ(std::vector<int>({g.areaId, g.stageId, g.entryDoor, g.roomId}),
                std::vector<int>({4, 2, 1, 7}));
    }
    g.hp = 0;
  }
}

TEST_F(GameOverTest, TrialFailureDarkensThenWaitsForDecide) {
  Open(OverlayMode::TrialFailed);
  game().nextSceneId = ToInt(SceneId::Field);
  for (int update = 1; update <= 100; ++update) {
    Frame();
    EXPECT_EQ(hud_test::Boxes().at(0).blendParam, update - 1);
  }
  EXPECT_EQ(window().blinkCounter, 100);
  Frame();
  ASSERT_EQ(hud_test::Boxes().size(), 1u);
  EXPECT_EQ(hud_test::Boxes()[0].colour, static_cast<int>(KitMakeColor(0, 0, 68)));
  EXPECT_EQ(window().blinkCounter, 100);
  Frame(0, {InputAction::Decide});
  EXPECT_EQ(game().nextSceneId, ToInt(SceneId::TrialSelect));
}

}  // namespace
}  // namespace overlay_test
