// The scenes that keep effects of their own (the mansion floor map, the skill
// screen, the achievements list and the story scene), as the factory builds
// them: an effect asked for through the scene's SpawnEffect joins the end of
// its list, and each update walks the list once, dropping the dead effects
// and running the others with no scene.
#include <list>
#include <memory>

#include "app/nemesis.h"
#include "core/mansion_map_tables.h"
#include "core/scene_id.h"
#include "event/scene_event.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_type.h"
#include "menu_scene_fixture.h"
#include "scenes/scene_customize.h"
#include "scenes/scene_execute.h"
#include "scenes/scene_stage_select.h"

namespace {

using EffectList = std::list<std::unique_ptr<Explosion>>;

// What the walk did to one effect.
struct Calls {
  int updates = 0;
  bool sawAScene = false;
  bool destroyed = false;
};

// An effect of a type without a case (it only keeps its trail and never
// ends) that counts its updates.
class CountedEffect : public Explosion {
 public:
  CountedEffect(SceneBase* owner, Calls* calls) : Explosion(owner, 7, 0, 0, 0, 0, 0, 0, 0, 0), calls_(calls) {}
  ~CountedEffect() override { calls_->destroyed = true; }
  void Update(SceneBase* scene) override {
    ++calls_->updates;
    calls_->sawAScene = calls_->sawAScene || scene != nullptr;
    Explosion::Update(scene);
  }

 private:
  Calls* calls_;
};

struct Row {
  SceneId id;
  EffectList& (*list)(SceneBase& scene);
};

const Row kRows[] = {
    {SceneId::StageSelect, [](SceneBase& s) -> EffectList& { return dynamic_cast<SceneStageSelect&>(s).effects; }},
    {SceneId::Customize, [](SceneBase& s) -> EffectList& { return dynamic_cast<SceneCustomize&>(s).effects; }},
    {SceneId::Execute, [](SceneBase& s) -> EffectList& { return dynamic_cast<SceneExecute&>(s).effects; }},
    {SceneId::Event, [](SceneBase& s) -> EffectList& { return dynamic_cast<SceneEvent&>(s).effects; }},
};

class SceneEffectLists : public MenuSceneTest {};

TEST_F(SceneEffectLists, SpawnedEffectsJoinTheSceneListAndEachUpdateWalksItOnceWithNoScene) {
  Nemesis frame;
  for (const Row& row : kRows) {
    SCOPED_TRACE("scene " + std::to_string(ToInt(row.id)));
    game.character = 1;
    game.areaId = 1;
    game.roomId = 1;
    game.stageId = static_cast<uint8_t>(MansionRoom(1, 1).stage);
    game.pendingEventId = 200;  // no such script: a story scene that spawns nothing
    scene = frame.CreateScene(ToInt(row.id));
    ASSERT_NE(scene, nullptr);
    EffectList& effects = row.list(*scene);
    EXPECT_TRUE(effects.empty()) << "built with an empty list";
    Frames(3);
    EXPECT_TRUE(effects.empty()) << "no effects of its own while nothing happens";

    // Through the base: the scene's own list, at its end, with the last two
    // parameters 0.
    SceneBase& base = *scene;
    base.SpawnEffect(ToInt(ExplosionType::SpawnMarker), 10.0f, 20.0f, 1.5f, -2.0f, 7, 9);
    ASSERT_EQ(effects.size(), 1u);
    const Explosion& spawned = *effects.back();
    EXPECT_EQ(spawned.type, ToInt(ExplosionType::SpawnMarker));
    EXPECT_EQ(spawned.owner, scene.get());
    EXPECT_EQ(spawned.x, 10.0f);
    EXPECT_EQ(spawned.y, 20.0f);
    EXPECT_EQ(spawned.vx, 1.5f);
    EXPECT_EQ(spawned.vy, -2.0f);
    EXPECT_EQ(spawned.param, 7);
    EXPECT_EQ(spawned.variant, 9);
    EXPECT_EQ(spawned.param2, 0);
    EXPECT_EQ(spawned.param3, 0);

    Calls deadCalls, liveCalls;
    effects.push_back(std::make_unique<CountedEffect>(scene.get(), &deadCalls));
    effects.back()->dead = 1;
    effects.push_back(std::make_unique<CountedEffect>(scene.get(), &liveCalls));
    Frame();
    EXPECT_TRUE(deadCalls.destroyed) << "the dead one is dropped";
    EXPECT_EQ(deadCalls.updates, 0) << "and not run again";
    EXPECT_EQ(liveCalls.updates, 1);
    EXPECT_FALSE(liveCalls.sawAScene) << "effects here run with no scene";
    EXPECT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects.front().get(), &spawned);
    EXPECT_NE(spawned.trail.x[0], 0.0f) << "the spawned one ran too";
    Frames(2);
    EXPECT_EQ(liveCalls.updates, 3) << "once a frame";

    scene.reset();
    EXPECT_TRUE(liveCalls.destroyed) << "the scene's end takes its effects";
  }
}

}  // namespace
