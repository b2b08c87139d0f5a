// The frame's order, the scene-switch protocol, F1, the banner start, the
// queued achievement and the frame's effect list, on a headless kit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/game_folder.h"
#include "core/achievements.h"
#include "app/nemesis.h"
#include "core/game_state.h"
#include "core/save_notice.h"
#include "core/save_notice_drawing.h"
#include "core/scene_id.h"
#include "field/effects/explosions/explosion.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"

namespace {

// A global, since scenes are built inside the frame and are not handed the fixture. It is null
// between tests, and Log then drops the event.
std::vector<std::string>* gLog = nullptr;  // the running test's event log

void Log(const std::string& event) {
  if (gLog != nullptr) gLog->push_back(event);
}

std::string Tag(int id) { return std::to_string(id); }

// A scene that logs what the frame does to it, with the frame number.
class RecordingScene : public SceneBase {
 public:
  // The current scene number is logged during construction to show whether the frame changes it
  // before or after building the new scene.
  explicit RecordingScene(int id) : id_(id) {
    Log("construct " + Tag(id_) + " current=" + Tag(Game().currentSceneId) + " @" +
        Tag(KitTestFlipCount()));
  }
  ~RecordingScene() override { Log("destroy " + Tag(id_)); }
  void Load() override { Log("load " + Tag(id_)); }
  int Update() override {
    Log("update " + Tag(id_) + " @" + Tag(KitTestFlipCount()));
    // The flip count is the number of the frame now running. The default of -1 matches no frame,
    // so a scene requests nothing unless told to.
    if (requestAtFrame >= 0 && KitTestFlipCount() == requestAtFrame) Game().nextSceneId = request;
    return -1;  // the frame never looks at the result
  }
  void Release() override { Log("release " + Tag(id_)); }

  int requestAtFrame = -1;
  int request = 0;

 private:
  int id_;
};

// Knows scenes 5, 10 and 20; anything else builds nothing.
class RecordingFrame : public GameFrame {
 public:
  // The banner and its sparkles as the game makes them.
  RecordingFrame() { effectMaker = MakeFrameExplosion; }
  std::unique_ptr<SceneBase> CreateScene(int sceneId) override {
    // An unknown number leaves last as it was, so after such a switch it may point to a scene
    // already destroyed.
    if (sceneId != 5 && sceneId != 10 && sceneId != 20) return nullptr;
    auto scene = std::make_unique<RecordingScene>(sceneId);
    scene->Load();
    // The frame owns the scene; this pointer is good only until the next switch.
    last = scene.get();
    return scene;
  }
  // Starts in scene `id` as Init would, without its pictures.
  void StartIn(int id) {
    // The requested and current numbers end up equal, so the first frame sees no pending switch.
    // The current number is set last, after the scene is built, in the same order as a switch
    // inside a frame.
    Game().nextSceneId = id;
    scene = CreateScene(id);
    Game().currentSceneId = id;
  }
  RecordingScene* last = nullptr;
};

class GameFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game state is shared by the whole process, so each test starts by resetting it.
    ResetGame();
    gLog = &log;
  }
  // The log is a member of the fixture, so the global must let go of it before the fixture is
  // destroyed.
  void TearDown() override { gLog = nullptr; }

  // Frames are numbered by the flips before them.
  void RunFrames(GameFrame& frame, int n) {
    for (int i = 0; i < n; ++i) frame.RunFrame();
  }

  std::vector<std::string> log;
};

TEST_F(GameFrameTest, ARequestSwitchesAtTheStartOfTheNextFrame) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  frame.last->requestAtFrame = 2;
  frame.last->request = 10;
  // Drops the construct and load events of StartIn, leaving only what the frames do.
  log.clear();
  RunFrames(frame, 4);
  const std::vector<std::string> expected = {
      "update 5 @0", "update 5 @1", "update 5 @2",
      // frame 3: the old scene goes, the new one is built while the current
      // number is still the old one, then it runs its first update
      "release 5", "destroy 5", "construct 10 current=5 @3", "load 10", "update 10 @3",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(Game().currentSceneId, 10);
}

TEST_F(GameFrameTest, RequestingTheRunningSceneRebuildsNothing) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(20);
  // The request names the scene already running, so no release, destroy or construct may show up
  // in the log.
  frame.last->requestAtFrame = 0;
  frame.last->request = 20;
  log.clear();
  RunFrames(frame, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"update 20 @0", "update 20 @1", "update 20 @2"}));
}

TEST_F(GameFrameTest, EnteringTheFieldEmptiesEveryEnemyPictureAndLeavingItDoesNot) {
  GameFolder folder;
  folder.WritePicture("enemy.png");
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  const KitHandle picture = KitLoadImage("enemy.png");
  ASSERT_GT(picture, 0);
  // The slots hold a live picture, a -1 and a handle that was never loaded, and entering scene 20
  // has to set them all to 0 without failing on the bad ones.
  Game().enemySprites[0] = picture;
  Game().enemySprites[77] = -1;
  Game().enemySprites[149] = 424242;  // stale: releasing it is harmless
  Game().nextSceneId = 20;
  RunFrames(frame, 1);
  for (int i = 0; i < kEnemySpriteCount; ++i) EXPECT_EQ(Game().enemySprites[i], 0) << i;
  int width = 0, height = 0;
  // Zeroed slots alone would not prove a release; the size query failing on the old handle does.
  EXPECT_EQ(KitGetImageSize(picture, &width, &height), -1) << "the picture was released";

  const KitHandle again = KitLoadImage("enemy.png");
  Game().enemySprites[3] = again;
  Game().nextSceneId = 10;
  RunFrames(frame, 1);
  // Going from 20 to 10 leaves the slot alone: the clearing belongs to entering the field.
  EXPECT_EQ(Game().enemySprites[3], again);
}

TEST_F(GameFrameTest, AnUnknownSceneLeavesTheFrameWithoutASceneAndItCanRecover) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  Game().nextSceneId = 77;
  log.clear();
  RunFrames(frame, 3);
  EXPECT_EQ(frame.scene, nullptr);
  // The unknown number still becomes the current one, so the request counts as served and the
  // later frames do not try to build it again.
  EXPECT_EQ(Game().currentSceneId, 77);
  EXPECT_EQ(log, (std::vector<std::string>{"release 5", "destroy 5"}));
  EXPECT_EQ(KitTestFlipCount(), 3) << "the frames still run";
  Game().nextSceneId = 10;
  log.clear();
  RunFrames(frame, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"construct 10 current=77 @3", "load 10", "update 10 @3"}));
}

TEST_F(GameFrameTest, TheErrorSceneStartsWithItsFirstFrameUndone) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  Nemesis frame;
  // Set to 1 beforehand so that the 0 below can only come from CreateScene.
  Game().sceneFirstFrameDone = 1;
  auto scene = frame.CreateScene(ToInt(SceneId::Error));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Game().sceneFirstFrameDone, 0);
}

TEST_F(GameFrameTest, F1HeldForAHundredFramesTogglesOnce) {
  kit_harness::HarnessOptions options;
  // Frames 0 to 99 hold the key, 100 to 109 release it and 110 to 112 press it again. The latch
  // goes up with the first press and blocks repeats until the release lowers it, so showHitBoxes
  // goes 0, 1, 0.
  options.input.Set(0, 99, {.keys = {59}});
  options.input.Set(110, 112, {.keys = {59}});
  kit_harness::HeadlessKit kit(options);
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  RunFrames(frame, 100);
  EXPECT_EQ(Game().showHitBoxes, 1);
  EXPECT_EQ(Game().f1Latch, 1);
  RunFrames(frame, 10);  // released
  EXPECT_EQ(Game().f1Latch, 0);
  EXPECT_EQ(Game().showHitBoxes, 1);
  RunFrames(frame, 3);  // pressed again
  EXPECT_EQ(Game().showHitBoxes, 0);
}

TEST_F(GameFrameTest, ABannerTriggerStartsOneBannerAboveTheScene) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  RunFrames(frame, 1);
  EXPECT_TRUE(frame.effects.empty()) << "no banner right after start-up";
  Game().popupTrigger = 3;
  RunFrames(frame, 1);
  ASSERT_EQ(frame.effects.size(), 1u);
  // The cast is sound because the frame's effectMaker is MakeFrameExplosion.
  const auto& banner = static_cast<const Explosion&>(*frame.effects.front());
  EXPECT_EQ(banner.type, kExplosionAchievementBanner);
  EXPECT_FLOAT_EQ(banner.x, 512.0f);
  EXPECT_FLOAT_EQ(banner.y, 668.0f);
  EXPECT_FLOAT_EQ(banner.vx, 0.0f);
  EXPECT_FLOAT_EQ(banner.vy, 0.0f);
  EXPECT_EQ(banner.frameOwner, &frame);
  // The trigger goes back to 99, its idle value, which is why the next frame adds no second
  // banner.
  EXPECT_EQ(Game().popupTrigger, 99);
  RunFrames(frame, 1);
  EXPECT_EQ(frame.effects.size(), 1u) << "one trigger, one banner";
}

TEST_F(GameFrameTest, ADeadEffectIsRemovedWithoutRunningAndALiveOneRuns) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  frame.AddFrameEffect(10.0f, 20.0f, 0.0f, 0.0f, 4);
  frame.AddFrameEffect(30.0f, 40.0f, 0.0f, 0.0f, 5);
  // The list holds owning pointers, so these addresses stay good until their effect is removed.
  // After the frame below only live may be used.
  auto* dead = static_cast<Explosion*>(frame.effects.front().get());
  auto* live = static_cast<Explosion*>(frame.effects.back().get());
  EXPECT_EQ(live->type, kExplosionBannerSparkle);
  EXPECT_EQ(live->param, 5);
  dead->dead = 1;
  RunFrames(frame, 1);
  ASSERT_EQ(frame.effects.size(), 1u);
  EXPECT_EQ(frame.effects.front().get(), live);
  // The phase has moved on, so the remaining effect ran in the same frame that removed the other.
  EXPECT_EQ(live->phase, 1);
}

TEST_F(GameFrameTest, AQueuedAchievementIsTakenOutAndUnlockedWhenItsDelayRunsOut) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  Game().queuedAchievement = 5;
  // The delay drops by one a frame: 1 is left after two frames, and the third brings it to 0 and
  // unlocks. Achievement 5 sets flag 4, as the flags count from 0.
  Game().queuedAchievementDelay = 3;
  RunFrames(frame, 2);
  EXPECT_EQ(Game().queuedAchievement, 5);
  EXPECT_EQ(Game().queuedAchievementDelay, 1);
  EXPECT_EQ(Game().gameFlags[4], 0);
  RunFrames(frame, 1);
  EXPECT_EQ(Game().gameFlags[4], 1);
  EXPECT_EQ(Game().queuedAchievement, 99);
  EXPECT_EQ(Game().queuedAchievementDelay, 0);
}

TEST_F(GameFrameTest, AQueuedAchievementWaitsAgainWhileABannerShows) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(5);
  Game().popupBusy = 1;
  Game().queuedAchievement = 7;
  // The delay runs out in this very frame, but popupBusy holds the unlock back: the achievement
  // stays queued and the delay is set to 450 frames.
  Game().queuedAchievementDelay = 1;
  RunFrames(frame, 1);
  EXPECT_EQ(Game().gameFlags[6], 0);
  EXPECT_EQ(Game().queuedAchievement, 7);
  EXPECT_EQ(Game().queuedAchievementDelay, 450);
}

TEST_F(GameFrameTest, DestroyingTheFrameDestroysItsScene) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  {
    RecordingFrame frame;
    frame.StartIn(10);
    frame.AddFrameEffect(0.0f, 0.0f, 0.0f, 0.0f, 0);
    log.clear();
  }
  // Only a destroy is logged: Release belongs to a scene switch and is not called when the frame
  // itself goes.
  EXPECT_EQ(log, (std::vector<std::string>{"destroy 10"}));
}

// The could-not-save line shows on top of any scene, in the banner's frame
// centred on the 1024-pixel screen with the text centred in it, for 150
// frames.
TEST_F(GameFrameTest, TheCouldNotSaveLineShowsOverTheSceneForABannersTime) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  RecordingFrame frame;
  frame.StartIn(10);
  NoteSaveFailure(Game());
  const int width = KitGetTextWidth(kSaveFailedText, static_cast<int>(std::strlen(kSaveFailedText)));
  int shown = 0;
  int framed = 0;
  // Ten frames beyond the limit show that the line goes away, not just that it appears.
  for (int f = 0; f < kSaveNoticeFrames + 10; ++f) {
    // Cleared before each frame, so the draws found below belong to frame f alone.
    kit_harness::ClearTrace();
    frame.RunFrame();
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawFormattedText")) {
      if (e.text != kSaveFailedText) continue;
      EXPECT_EQ(e.args.at(0), 512 - width / 2);
      EXPECT_EQ(e.args.at(1), 28);
      EXPECT_LT(f, kSaveNoticeFrames);
      ++shown;
    }
    // The banner's frame, its 320 by 52 cell at (192, 462).
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawImageRect")) {
      // Other images may be drawn with the same call, so the banner's frame is picked out by its
      // source cell. Its left edge then has to be (1024 - 320) / 2 = 352.
      if (e.args.at(2) == 192 && e.args.at(3) == 462 && e.args.at(4) == 320) {
        EXPECT_EQ(e.args.at(0), (1024 - 320) / 2);
        EXPECT_EQ(e.args.at(1), 10);
        ++framed;
      }
    }
  }
  // Each count equals the number of frames, so with the limit on f above the text is drawn exactly
  // once in each of them.
  EXPECT_EQ(shown, kSaveNoticeFrames);
  EXPECT_EQ(framed, kSaveNoticeFrames);
  EXPECT_EQ(Game().saveNoticeFrames, 0);
  kit_harness::ClearTrace();
}

}  // namespace
