// Every scene the factory builds gives back each handle it made when it
// ends: on the demo set, the kit's handle count after a scene's release and
// destruction is what it was before the scene was built.
#include <memory>

#include "archive/stream_table.h"
#include "app/nemesis.h"
#include "app/run_game.h"
#include "core/scene_id.h"
#include "demo_data/archive_kit_fixture.h"
#include "demo_data/demo_fixture.h"
#include "platform/audio/audio_test_hooks.h"
#include "platform/kit.h"

namespace {

constexpr SceneId kScenes[] = {
    SceneId::LogoAlt,     SceneId::Logo,        SceneId::Title,           SceneId::DataLoad,
    SceneId::Map,         SceneId::Field,       SceneId::Restart,         SceneId::TrialSelect,
    SceneId::TrialResult, SceneId::TrialInfo,   SceneId::TrialEnding,     SceneId::StageSelect,
    SceneId::AreaSelect,  SceneId::Customize,   SceneId::Option,          SceneId::KeyConfig,
    SceneId::Error,       SceneId::EndRoll,     SceneId::Execute,         SceneId::SpecialModeMenu,
    SceneId::Event,       SceneId::TrialEnd,
};

// The stage's shared picture tables, which the field fills for the stages
// after it and which stay in the game state when it ends.
int StageTableHandles() {
  const GameState& game = Game();
  int live = 0;
  const auto count = [&](const auto& table) {
    for (KitHandle handle : table) live += handle > 0 ? 1 : 0;
  };
  count(game.blockSkins);
  count(game.farBackgrounds);
  count(game.bgChipPictures);
  count(game.enemySprites);
  return live;
}

TEST(SceneHandles, EachSceneReleasesEverythingItLoadedWhenItEnds) {
  ASSERT_TRUE(PackedDemo().result().ok) << PackedDemo().result().error;
  ResetGame();
  InFolder in(PackedDemo().path());
  ASSERT_TRUE(in.ok());
  KitSetFileLayer(GetArchiveFileLayer());
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    UsePackedDemoSet();

    Nemesis frame;
    int scenesThatLoaded = 0;
    for (SceneId id : kScenes) {
      Game().character = 1;
      const int before = kit_harness::LiveHandleCount() - StageTableHandles();
      std::unique_ptr<SceneBase> scene = frame.CreateScene(ToInt(id));
      ASSERT_NE(scene, nullptr) << ToInt(id);
      if (kit_harness::LiveHandleCount() > before) ++scenesThatLoaded;
      // A few frames, so that what a scene makes while it runs counts too.
      kit_harness::RunFrames(3, [&](int) { scene->Update(); });
      scene->Release();
      scene.reset();
      EXPECT_EQ(kit_harness::LiveHandleCount() - StageTableHandles(), before) << "scene " << ToInt(id);
      Game().nextSceneId = Game().currentSceneId = ToInt(id);
    }
    // The menus and most stand-ins load pictures: the count saw them.
    EXPECT_GE(scenesThatLoaded, 10);
  }
  KitSetFileLayer(nullptr);
  ResetGame();
}

}  // namespace
