// The restart scene: ten empty frames, then the field again or the story
// scene of a pending event.
#include <gtest/gtest.h>

#include <memory>

#include "app/nemesis.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/harness/harness.h"
#include "field/restart/scene_restart.h"

namespace {

// Has the application object create the restart scene and steps its Update by hand, reading the
// requested next scene from the shared game state. That state is reset before and after each test,
// because a request or pending event left in it would carry over into the next one.
class RestartSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit_.ok());
    ResetGame();
  }
  void TearDown() override { ResetGame(); }

  // Built by the factory, as the frame builds it.
  std::unique_ptr<SceneRestart> Build() {
    std::unique_ptr<SceneBase> scene = frame_.CreateScene(ToInt(SceneId::Restart));
    auto* restart = dynamic_cast<SceneRestart*>(scene.get());
    if (restart == nullptr) return nullptr;
    // Ownership moves only after the cast has succeeded; with another scene type the first pointer
    // still deletes the object and the caller gets null.
    scene.release();
    return std::unique_ptr<SceneRestart>(restart);
  }

  kit_harness::HeadlessKit kit_;
  Nemesis frame_;
};

TEST_F(RestartSceneTest, RequestsTheFieldAfterTenIdleFramesAndDrawsNothing) {
  std::unique_ptr<SceneRestart> scene = Build();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->frameCounter, 0);
  EXPECT_EQ(scene->frame, &frame_);
  GameState& game = Game();
  game.nextSceneId = ToInt(SceneId::Restart);
  kit_harness::ClearTrace();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scene->Update(), 0);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Restart));
  scene->Update();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
  EXPECT_TRUE(kit_harness::Trace().empty());

  scene->Load();
  EXPECT_EQ(scene->frameCounter, 0);
}

TEST_F(RestartSceneTest, APendingEventGoesToTheStorySceneOnce) {
  std::unique_ptr<SceneRestart> scene = Build();
  ASSERT_NE(scene, nullptr);
  GameState& game = Game();
  game.eventPending = 12;
  // Ten idle updates, then the eleventh makes the request.
  for (int i = 0; i < 11; ++i) scene->Update();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Event));
  EXPECT_EQ(game.pendingEventId, 12);
  EXPECT_EQ(game.eventPending, 0);
  // The wait is already over and the event was consumed, so this update asks for the field.
  scene->Update();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
}

}  // namespace
