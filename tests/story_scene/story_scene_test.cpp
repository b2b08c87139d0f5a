// The story scene (230) as the factory builds it: its start, its black
// screen and fade-in, its effect list and the decide latch it leaves for
// the next scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/game_folder.h"
#include "app/nemesis.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/scene_id.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "event/scene_event.h"

namespace {

// Builds the scene through Nemesis::CreateScene, from a script file written into a test folder,
// and steps it one Update per harness frame.
class StorySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ASSERT_TRUE(kit_.ok());
  }
  void TearDown() override {
    // The scene goes first, while the kit it drew with and the frame it points to still exist;
    // both are members and outlive TearDown.
    scene_.reset();
    ResetGame();
  }
  // One command per line, with tabs between the command and its arguments; the number in the file
  // name is the event id given to Build.
  void WriteScript(int number, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    folder_.Write("patch1/evx/" + std::to_string(number) + ".txt", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  SceneEvent& Build(int eventId) {
    // Must be set before CreateScene, since the scene opens the pending event while it is being
    // built. The field is 8 bits wide, so ids must stay within 0 to 255.
    Game().pendingEventId = uint8_t(eventId);
    // Ends an earlier scene before the new one is built, so two never live at once.
    scene_.reset();
    std::unique_ptr<SceneBase> built = frame_.CreateScene(ToInt(SceneId::Event));
    // Ownership passes from `built` to scene_. The returned reference holds until the next Build
    // or the end of the test.
    scene_.reset(dynamic_cast<SceneEvent*>(built.release()));
    return *scene_;
  }
  void RunFrames(int n, const std::function<void(int)>& before = {}) {
    kit_harness::RunFrames(n, [&](int frame) {
      if (before) before(frame);
      scene_->Update();
    });
  }

  GameFolder folder_;
  kit_harness::HeadlessKit kit_;
  Nemesis frame_;
  std::unique_ptr<SceneEvent> scene_;
};

TEST_F(StorySceneTest, BuildingItStopsTheMusicOnceAndOpensThePendingEvent) {
  WriteScript(7, {"wait_time\t100"});
  // Cleared after the script is written and before Build, so the one stop counted comes from
  // building the scene.
  kit_harness::ClearTrace();
  SceneEvent& scene = Build(7);
  EXPECT_EQ(kit_harness::CountTrace("KitStopBackgroundMusic"), 1);
  ASSERT_NE(scene.script, nullptr);
  EXPECT_EQ(scene.script->eventNumber, 7);
  EXPECT_EQ(scene.script->lineCount, 1);
  EXPECT_STREQ(scene.script->lines.Command(0), "wait_time");
  EXPECT_EQ(scene.script->owner, &scene);
  EXPECT_EQ(scene.frame, &frame_);
  // No Update has run yet: these are the values the constructor leaves.
  EXPECT_EQ(scene.fadeLevel, 0);
  EXPECT_EQ(scene.state, SceneEvent::kFadingIn);
}

TEST_F(StorySceneTest, ItFadesInOverTheEventsLayersIn25Frames) {
  // The script lights the screen white at once: the fade box covers it.
  WriteScript(2, {"screen_flash\t3", "wait_time\t1000"});
  Build(2);
  std::vector<int> fadeBoxes;
  // One frame more than the fade lasts: the 26th must add no fade box, which the count of 25 below
  // proves.
  for (int frame = 0; frame < 26; ++frame) {
    kit_harness::RunFrames(1, [&](int) {
      kit_harness::ClearTrace();
      scene_->Update();
      const auto boxes = kit_harness::TraceOf("KitDrawRectangle");
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.front().args, (std::vector<double>{0, 0, 1024, 768, 0, 1}));  // the black box first
      EXPECT_EQ(boxes.front().blendMode, int(KitBlendMode::None));
      for (size_t b = 1; b < boxes.size(); ++b)  // after it the flash (white), then the fade (black)
        if (boxes[b].args[4] == 0) fadeBoxes.push_back(boxes[b].blendParam);
    });
    if (frame == 0) {
      // Only the first frame is read back: the fade box is at 255 there and must hide the white
      // flash, while later boxes let it through. The mask drops the top byte and keeps the colour.
      EXPECT_EQ(kit_harness::ReadBackBufferPixel(512, 384) & 0xFFFFFF, 0u);
    }
  }
  ASSERT_EQ(fadeBoxes.size(), 25u);
  EXPECT_EQ(fadeBoxes.front(), 255);
  // 255 down to 15 over 25 boxes is 24 steps of 10; the next step would be 5, but by then the
  // scene is running and draws no box.
  EXPECT_EQ(fadeBoxes.back(), 15);
  EXPECT_EQ(scene_->state, SceneEvent::kRunning);
  EXPECT_EQ(scene_->fadeLevel, 0);
}

TEST_F(StorySceneTest, SpawnedEffectsRunInTheNextUpdateAndDeadOnesGo) {
  WriteScript(3, {"wait_time\t1000"});
  SceneEvent& scene = Build(3);
  // Only puts the effect in the list; its trail stays at 0 until the scene's next Update walks it.
  scene.SpawnEffect(0, 123.0f, 45.0f, 0, 0, 0, 0);
  ASSERT_EQ(scene.effects.size(), 1u);
  Explosion& effect = *scene.effects.front();
  EXPECT_EQ(effect.owner, &scene);
  EXPECT_EQ(effect.trail.x[0], 0.0f);
  RunFrames(1);
  EXPECT_EQ(effect.trail.x[0], 123.0f);  // updated in the walk
  EXPECT_EQ(scene.script->lineTimer, 1);  // and the script ran
  // The next Update drops the effect from the list, so `effect` must not be used after that run.
  effect.dead = 1;
  RunFrames(1);
  EXPECT_TRUE(scene.effects.empty());
}

TEST_F(StorySceneTest, CreateEffectOrderPutsOneEffectAtTheEndOfTheScenesList) {
  WriteScript(6, {"create_effect_order\t7\t10\t20", "wait_time\t1000"});
  SceneEvent& scene = Build(6);
  ASSERT_NE(scene.script, nullptr);
  EXPECT_TRUE(scene.effects.empty()) << "nothing before the first update";
  // With one effect already present, back() shows that the script's effect is appended and not put
  // in front.
  scene.SpawnEffect(0, 1.0f, 2.0f, 0, 0, 0, 0);  // one already there
  RunFrames(1);
  ASSERT_EQ(scene.effects.size(), 2u);
  const Explosion& made = *scene.effects.back();
  EXPECT_EQ(made.type, 7);
  EXPECT_EQ(made.owner, &scene);
  EXPECT_EQ(made.x, 10.0f);
  EXPECT_EQ(made.y, 20.0f);
  EXPECT_EQ(made.vx, 0.0f);
  EXPECT_EQ(made.vy, 0.0f);
  EXPECT_EQ(made.param, 0);
  EXPECT_EQ(made.variant, 0);
  EXPECT_EQ(made.param2, 0);
  EXPECT_EQ(made.param3, 0);
  // The script runs before the effects are walked, so an effect it creates gets its first update
  // in the same frame.
  EXPECT_EQ(made.trail.x[0], 10.0f) << "it ran in the frame it was made";
  // Five more frames show that the script has moved on to wait_time and does not repeat the create
  // line.
  RunFrames(5);
  EXPECT_EQ(scene.effects.size(), 2u) << "one line, one effect; a type without a case never ends";
}

TEST_F(StorySceneTest, AScriptMayAskForAnyEffectTypeAndTheSceneRunsItSafely) {
  // A script names its types freely; those made for the field only draw
  // here and never advance, since there is no field to ask.
  WriteScript(8, {"wait_time\t1000"});
  SceneEvent& scene = Build(8);
  // Both ends of the 16-bit type range and -1, on top of 0 to 260, so that values outside the
  // usual range reach the effect code too.
  std::vector<int> types = {-32768, -1, 32767};
  for (int type = 0; type <= 260; ++type) types.push_back(type);
  for (int type : types) scene.SpawnEffect(int16_t(type), 300.0f, 200.0f, 1.0f, 1.0f, 1, 1);
  RunFrames(30);
  EXPECT_FALSE(scene.effects.empty());
  for (const auto& effect : scene.effects) EXPECT_EQ(effect->owner, &scene);
}

TEST_F(StorySceneTest, TheDecideLatchFollowsTheButtonOnceTheFadeIsOver) {
  WriteScript(4, {"wait_time\t1000"});
  Build(4);
  GameState& game = Game();
  const int decide = ActionIndex(InputAction::Decide);
  // Held down from before the first frame, so only the fade can keep the latch at 0.
  game.actionFlags[decide] = 1;
  RunFrames(24);
  EXPECT_EQ(game.menuInputLatch, 0);  // still fading in
  // The 25th Update ends the fade and already copies the button to the latch.
  RunFrames(1);
  EXPECT_EQ(game.menuInputLatch, 1);
  game.actionFlags[decide] = 0;
  RunFrames(1);
  EXPECT_EQ(game.menuInputLatch, 0);
}

TEST_F(StorySceneTest, FinishAsksForTheFieldAndEndingTheSceneReleasesEverything) {
  folder_.WritePicture("res/evx/talk_window.png");
  folder_.WritePicture("data/evx/etc2.png");
  WriteScript(5, {"window_load", "load_back\tres/evx/talk_window.png", "finish\tSCENE_FIELD"});
  // Taken before Build, so the difference later is what the scene itself holds.
  const int before = kit_harness::LiveHandleCount();
  Build(5);
  scene_->SpawnEffect(0, 1, 2, 0, 0, 0, 0);
  RunFrames(3);
  EXPECT_EQ(Game().nextSceneId, ToInt(SceneId::Field));
  // Index 2 is the finish line: the script stays on it after asking for the next scene.
  EXPECT_EQ(scene_->script->currentLine, 2);
  // Shows that the scene did load something; without it the equal counts at the end would prove
  // nothing.
  EXPECT_GT(kit_harness::LiveHandleCount(), before);
  scene_.reset();
  EXPECT_EQ(kit_harness::LiveHandleCount(), before);
}

TEST_F(StorySceneTest, AMissingScriptLeavesABlackSceneThatDoesNotFail) {
  SceneEvent& scene = Build(99);
  // 60 frames go well past the 25 of the fade, so the black seen below is the scene's own
  // background and not the fade box.
  RunFrames(60);
  EXPECT_EQ(scene.script->lineCount, 0);
  EXPECT_EQ(Game().nextSceneId, 0);
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(100, 100) & 0xFFFFFF, 0u);
}

}  // namespace
