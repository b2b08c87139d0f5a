// The scene factory, one row per scene number: the class each number builds,
// how its load work runs before the first update (and which pictures it
// loads then), and what its release and its destruction give back. On the
// demo set, so that the loads succeed and the kit's handle count shows what
// each scene still holds.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app/nemesis.h"
#include "core/scene_id.h"
#include "demo_data/archive_kit_fixture.h"
#include "demo_data/demo_fixture.h"
#include "event/scene_event.h"
#include "field/scene_field.h"
#include "field/restart/scene_restart.h"
#include "platform/kit.h"
#include "platform/kit_system.h"
#include "scenes/scene_area_select.h"
#include "scenes/scene_customize.h"
#include "scenes/scene_data_load.h"
#include "scenes/scene_end_roll.h"
#include "scenes/scene_error.h"
#include "scenes/scene_execute.h"
#include "scenes/scene_key_config.h"
#include "scenes/scene_logo.h"
#include "scenes/scene_map.h"
#include "scenes/scene_option.h"
#include "scenes/scene_special_mode_menu.h"
#include "scenes/scene_stage_select.h"
#include "scenes/scene_title.h"
#include "scenes/scene_trial_end.h"
#include "scenes/scene_trial_ending.h"
#include "scenes/scene_trial_info.h"
#include "scenes/scene_trial_result.h"
#include "scenes/scene_trial_select.h"

namespace {

constexpr const char* kBackdrop1 = "res/gsx/bg/common/bg_1.png";
constexpr const char* kBackdrop3 = "res/gsx/bg/common/bg_3.png";

// How a number's scene gets ready for its first update.
enum class BuildPath {
  kThenLoad,                 // the factory builds it, then runs its Load
  kInConstructor,            // its constructor takes the frame and runs the load work
  kConstructorPicturesOnly,  // its constructor takes the frame and loads pictures; no Load
  kInline,                   // the factory builds it and does the load work itself
};

// What the scene's Release gives back of what it holds after its frames.
enum class ReleaseWork { kNothing, kTheLogo, kEverything };

std::vector<std::string> LoadedPictures() {
  std::vector<std::string> paths;
  for (const KitTraceEvent& event : kit_harness::TraceOf("KitLoadImage")) paths.push_back(event.text);
  return paths;
}

// The class of a scene as the source names it ("placeholder::SceneMap").
std::string ClassName(const SceneBase& scene) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(scene).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name != nullptr ? name : typeid(scene).name();
  std::free(name);
  return out;
}

// The class built by hand, without the factory, as its build path says.
struct HandBuild {
  bool takesFrame = false;          // constructible from the frame alone
  bool defaultConstructible = false;
  bool frameSet = false;            // the constructor set the frame
  std::vector<std::string> constructorPictures;
  std::vector<std::string> loadPictures;  // a Load run after the constructor
  size_t loadKitCalls = 0;                // every kit call of that Load
};
using HandBuilder = HandBuild (*)(Nemesis* frame, bool runLoad);

template <class Scene>
HandBuild BuildByHand(Nemesis* frame, bool runLoad) {
  HandBuild out;
  out.takesFrame = std::is_constructible_v<Scene, Nemesis*>;
  out.defaultConstructible = std::is_default_constructible_v<Scene>;
  kit_harness::ClearTrace();
  std::unique_ptr<Scene> scene;
  if constexpr (std::is_constructible_v<Scene, Nemesis*>) {
    scene = std::make_unique<Scene>(frame);
  } else {
    scene = std::make_unique<Scene>();
  }
  out.frameSet = scene->frame == frame;
  out.constructorPictures = LoadedPictures();
  if (runLoad) {
    kit_harness::ClearTrace();
    scene->Load();
    out.loadPictures = LoadedPictures();
    out.loadKitCalls = kit_harness::Trace().size();
  }
  scene->Release();
  return out;
}

// What a row checks of the scene the factory built, beyond the common work.
using ExtraCheck = void (*)(SceneBase& scene);

void RestartStartsAtFrameZero(SceneBase& scene) {
  auto* restart = dynamic_cast<SceneRestart*>(&scene);
  ASSERT_NE(restart, nullptr);
  EXPECT_EQ(restart->frameCounter, 0);
}

void ErrorStartsWithItsFirstFrameUndone(SceneBase& scene) {
  auto* error = dynamic_cast<SceneError*>(&scene);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(Game().sceneFirstFrameDone, 0);
  EXPECT_EQ(error->counters[0], 0);
  EXPECT_EQ(error->counters[1], 0);
}

void StoryHasItsEngineAndAnEmptyList(SceneBase& scene) {
  auto* story = dynamic_cast<SceneEvent*>(&scene);
  ASSERT_NE(story, nullptr);
  ASSERT_NE(story->script, nullptr);
  EXPECT_EQ(story->script->owner, &scene);
  EXPECT_TRUE(story->effects.empty());
}

void TrialEndClearsTheMansionReturn(SceneBase&) { EXPECT_EQ(Game().returnToMansion, 0); }

struct Row {
  SceneId id;
  const char* className;
  BuildPath path;
  HandBuilder byHand;
  // Pictures loaded before the first update; with `onlyThese`, no others.
  std::vector<const char*> pictures;
  bool onlyThese = false;
  bool stopsMusic = false;  // while it is built
  ReleaseWork release = ReleaseWork::kNothing;
  ExtraCheck extra = nullptr;
};

const std::vector<Row>& Rows() {
  using P = BuildPath;
  using R = ReleaseWork;
  static const std::vector<Row> rows = {
      {SceneId::LogoAlt, "SceneLogo", P::kInConstructor, BuildByHand<SceneLogo>,
       {kBackdrop1, kBackdrop3, "./data/gsx/system/logo.png"}, true, false, R::kTheLogo},
      {SceneId::Logo, "SceneLogo", P::kInConstructor, BuildByHand<SceneLogo>,
       {kBackdrop1, kBackdrop3, "./data/gsx/system/logo.png"}, true, false, R::kTheLogo},
      {SceneId::Title, "SceneTitle", P::kThenLoad, BuildByHand<SceneTitle>, {}},
      {SceneId::DataLoad, "SceneDataLoad", P::kInConstructor, BuildByHand<SceneDataLoad>, {kBackdrop1, kBackdrop3}},
      {SceneId::Map, "SceneMap", P::kInConstructor, BuildByHand<SceneMap>,
       {"./data/gsx/floor.png", "./data/gsx/ojyou_map_01.png", "./data/gsx/map_screen.png"}, true, false,
       R::kEverything},
      {SceneId::Field, "SceneField", P::kInConstructor, BuildByHand<SceneField>, {}},
      {SceneId::Restart, "SceneRestart", P::kInline, BuildByHand<SceneRestart>, {}, true, false, R::kNothing,
       RestartStartsAtFrameZero},
      {SceneId::TrialSelect, "SceneTrialSelect", P::kThenLoad, BuildByHand<SceneTrialSelect>, {}, false, false,
       R::kEverything},
      {SceneId::TrialResult, "SceneTrialResult", P::kThenLoad, BuildByHand<SceneTrialResult>, {}, false, false,
       R::kEverything},
      {SceneId::TrialInfo, "SceneTrialInfo", P::kConstructorPicturesOnly, BuildByHand<SceneTrialInfo>,
       {"data/gsx/system/TrialInfo2.png", "data/gsx/system/TrialResultParts.png"}, true},
      {SceneId::TrialEnding, "SceneTrialEnding", P::kConstructorPicturesOnly, BuildByHand<SceneTrialEnding>,
       {"data/gsx/system/Trial2_end.png"}, true},
      {SceneId::StageSelect, "SceneStageSelect", P::kInConstructor, BuildByHand<SceneStageSelect>, {}, false, false,
       R::kEverything},
      {SceneId::AreaSelect, "SceneAreaSelect", P::kInConstructor, BuildByHand<SceneAreaSelect>, {kBackdrop1, kBackdrop3}},
      {SceneId::Customize, "SceneCustomize", P::kInConstructor, BuildByHand<SceneCustomize>, {kBackdrop1, kBackdrop3}},
      {SceneId::Option, "SceneOption", P::kInConstructor, BuildByHand<SceneOption>, {kBackdrop1, kBackdrop3}},
      {SceneId::KeyConfig, "SceneKeyConfig", P::kInConstructor, BuildByHand<SceneKeyConfig>, {kBackdrop1, kBackdrop3}},
      {SceneId::Error, "SceneError", P::kInline, BuildByHand<SceneError>, {}, true, false, R::kEverything,
       ErrorStartsWithItsFirstFrameUndone},
      {SceneId::EndRoll, "SceneEndRoll", P::kInConstructor, BuildByHand<SceneEndRoll>,
       // character 1, not the final chapter
       {kBackdrop1, kBackdrop3, "data/gsx/system/staff_gra.png", "data/gsx/system/staff.png",
        "res/gsx/system/wall_01.png", "res/gsx/system/end_back_01.png", "res/gsx/player/sorane_wait_r.png"},
       true, true},
      {SceneId::Execute, "SceneExecute", P::kInConstructor, BuildByHand<SceneExecute>, {}},
      {SceneId::SpecialModeMenu, "SceneSpecialModeMenu", P::kThenLoad, BuildByHand<SceneSpecialModeMenu>, {}},
      {SceneId::Event, "SceneEvent", P::kInConstructor, BuildByHand<SceneEvent>, {}, false, true, R::kNothing,
       StoryHasItsEngineAndAnEmptyList},
      {SceneId::TrialEnd, "SceneTrialEnd", P::kConstructorPicturesOnly, BuildByHand<SceneTrialEnd>,
       {"res/gsx/system/TrialEnd_01.png", "res/gsx/system/TrialEnd_02.png"}, true, true, R::kNothing,
       TrialEndClearsTheMansionReturn},
  };
  return rows;
}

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
int SceneHandles() { return kit_harness::LiveHandleCount() - StageTableHandles(); }

// A fresh game of the first character, the previous scene still current,
// and the same random draws from here on.
void FreshGame(int previousScene) {
  ResetGame();
  KitSeedRandom(5489);
  Game().character = 1;
  Game().nextSceneId = Game().currentSceneId = previousScene;
}

// The build path, seen by building the row's class by hand.
void CheckBuildPath(const Row& row, Nemesis& frame, const std::vector<std::string>& factoryPictures) {
  const bool loadAfter = row.path == BuildPath::kThenLoad || row.path == BuildPath::kConstructorPicturesOnly;
  const HandBuild hand = row.byHand(&frame, loadAfter);
  switch (row.path) {
    case BuildPath::kThenLoad:
      EXPECT_TRUE(hand.defaultConstructible && !hand.takesFrame) << "built with no arguments";
      EXPECT_FALSE(hand.frameSet) << "the factory sets the frame";
      EXPECT_TRUE(hand.constructorPictures.empty()) << "the constructor loads nothing";
      EXPECT_EQ(hand.loadPictures, factoryPictures) << "the factory runs Load";
      break;
    case BuildPath::kInConstructor:
    case BuildPath::kConstructorPicturesOnly:
      EXPECT_TRUE(hand.takesFrame && !hand.defaultConstructible) << "built from its frame";
      EXPECT_TRUE(hand.frameSet);
      EXPECT_EQ(hand.constructorPictures, factoryPictures) << "the constructor does the load work";
      if (row.path == BuildPath::kConstructorPicturesOnly) {
        EXPECT_EQ(hand.loadKitCalls, 0u) << "no Load work of its own";
      }
      break;
    case BuildPath::kInline:
      EXPECT_TRUE(hand.defaultConstructible && !hand.takesFrame);
      EXPECT_TRUE(hand.constructorPictures.empty());
      break;
  }
}

TEST(SceneFactory, EveryNumberBuildsItsClassReadyAndItsEndGivesBackWhatItLoaded) {
  const DemoFolder demo(false);  // the scenes write a slot: into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  ResetGame();
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  KitSetFileLayer(GetArchiveFileLayer());
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    UsePackedDemoSet();

    Nemesis frame;
    int previous = ToInt(SceneId::Logo);
    for (const Row& row : Rows()) {
      const int id = ToInt(row.id);
      SCOPED_TRACE("scene " + std::to_string(id));

      FreshGame(previous);
      kit_harness::ClearTrace();
      Game().sceneFirstFrameDone = 1;
      const int before = SceneHandles();
      std::unique_ptr<SceneBase> scene = frame.CreateScene(id);
      ASSERT_NE(scene, nullptr);
      const std::vector<std::string> pictures = LoadedPictures();
      const int stops = kit_harness::CountTrace("KitStopBackgroundMusic");

      const std::string name = ClassName(*scene);
      EXPECT_NE(name.rfind("placeholder::", 0), 0u) << "still the PLACEHOLDER " << name;
      EXPECT_EQ(name, row.className);
      EXPECT_EQ(scene->frame, &frame);
      // Only the field has a player, and it runs with no window open.
      EXPECT_EQ(scene->GetPlayer() != nullptr, row.id == SceneId::Field);
      EXPECT_EQ(scene->GetOverlayMode(), row.id == SceneId::Field ? 0 : 1);
      for (const char* path : row.pictures) {
        EXPECT_TRUE(std::find(pictures.begin(), pictures.end(), path) != pictures.end()) << path << " not loaded";
      }
      if (row.onlyThese) {
        EXPECT_EQ(pictures.size(), row.pictures.size());
      }
      if (row.stopsMusic) {
        EXPECT_GE(stops, 1) << "the music stops";
      }
      if (row.extra != nullptr) row.extra(*scene);
      if (row.id != SceneId::Field) {
        // What field objects ask of any scene: nothing happens here.
        const int held = SceneHandles();
        scene->SpawnBullet(static_cast<BulletKind>(1), 1, 2, 0, 1, 1, 1, 0, 0, 0);
        scene->RequestItemDrop(1, 1, 2, 0, 0);
        scene->RequestCoinDrop(5, 1, 2);
        scene->SpawnFrontEffect(1, 1, 2, 0, 0, 0, nullptr);
        scene->AddCombo();
        scene->PostMessageBanner(2, 1);
        scene->SetOverlayMode(0);
        scene->MarkBossPresent();
        scene->SetFieldFlag(1);
        EXPECT_EQ(scene->GetOverlayMode(), 1);
        EXPECT_EQ(SceneHandles(), held);
      }

      // A few frames, so that what a scene makes while it runs counts too.
      kit_harness::RunFrames(3, [&](int) { scene->Update(); });
      const int running = SceneHandles();
      scene->Release();
      const int released = SceneHandles();
      switch (row.release) {
        case ReleaseWork::kNothing:
          EXPECT_EQ(released, running) << "the default release keeps everything";
          break;
        case ReleaseWork::kTheLogo:
          EXPECT_EQ(released, running - 1) << "only the logo goes";
          break;
        case ReleaseWork::kEverything:
          EXPECT_EQ(released, before) << "the release gives back everything";
          break;
      }
      scene.reset();
      EXPECT_EQ(SceneHandles(), before) << "the destructor gives back the rest";

      // The same class built by hand, from the same start.
      FreshGame(previous);
      CheckBuildPath(row, frame, pictures);
      previous = id;
    }
    for (int id : {-1, 1, 4, 6, 11, 21, 121, 236, 255, 1000}) EXPECT_EQ(frame.CreateScene(id), nullptr) << id;
  }
  KitSetFileLayer(nullptr);
  ResetGame();
}

}  // namespace
