// The scene factory: which class each scene number builds and how its load
// work runs before the scene's first update.
#include <memory>

#include "app/nemesis.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "field/effects/explosions/explosion.h"
#include "field/scene_field.h"
#include "scenes/scene_area_select.h"
#include "scenes/scene_customize.h"
#include "scenes/scene_data_load.h"
#include "scenes/scene_end_roll.h"
#include "scenes/scene_error.h"
#include "event/scene_event.h"
#include "scenes/scene_execute.h"
#include "scenes/scene_key_config.h"
#include "scenes/scene_logo.h"
#include "scenes/scene_map.h"
#include "scenes/scene_option.h"
#include "scenes/scene_stage_select.h"
#include "field/restart/scene_restart.h"
#include "scenes/scene_title.h"
#include "scenes/scene_special_mode_menu.h"
#include "scenes/scene_trial_end.h"
#include "scenes/scene_trial_ending.h"
#include "scenes/scene_trial_info.h"
#include "scenes/scene_trial_result.h"
#include "scenes/scene_trial_select.h"

namespace {

using Builder = std::unique_ptr<SceneBase> (*)(Nemesis* frame);

// The constructor takes the frame and does the scene's load work itself.
template <class Scene>
std::unique_ptr<SceneBase> BuildLoadedByConstructor(Nemesis* frame) {
  // Nothing may be loaded again here: the constructor has already done it by the time make_unique
  // returns.
  return std::make_unique<Scene>(frame);
}

// Built here, then loaded.
template <class Scene>
std::unique_ptr<SceneBase> BuildThenLoad(Nemesis* frame) {
  // The constructor gets no frame, so the order here matters: the frame is set before Load runs,
  // and the load work can use it.
  auto scene = std::make_unique<Scene>();
  scene->frame = frame;
  scene->Load();
  return scene;
}

// Has no load step: the scene starts with its frame set and its counter at 0.
std::unique_ptr<SceneBase> BuildRestart(Nemesis* frame) {
  auto scene = std::make_unique<SceneRestart>();
  scene->frame = frame;
  scene->frameCounter = 0;
  return scene;
}

// Has no load step either, but besides the scene's own two counters it clears sceneFirstFrameDone
// in the shared game state, so building this scene has an effect outside the object returned.
std::unique_ptr<SceneBase> BuildError(Nemesis* frame) {
  auto scene = std::make_unique<SceneError>();
  scene->frame = frame;
  Game().sceneFirstFrameDone = 0;
  scene->counters[0] = 0;
  scene->counters[1] = 0;
  return scene;
}

// Both builder templates and the two special builders share one signature, so a plain function
// pointer can stand for each way of loading.
struct FactoryEntry {
  SceneId id;
  Builder build;
};

// A new scene needs a row here, with the builder that fits its constructor; without one its number
// yields null. The order of the rows carries no meaning as long as no id appears twice. LogoAlt
// and Logo build the same class, and the builder is passed only the frame, not the number that was
// asked for.
constexpr FactoryEntry kFactory[] = {
    {SceneId::LogoAlt, BuildLoadedByConstructor<SceneLogo>},
    {SceneId::Logo, BuildLoadedByConstructor<SceneLogo>},
    {SceneId::Title, BuildThenLoad<SceneTitle>},
    {SceneId::DataLoad, BuildLoadedByConstructor<SceneDataLoad>},
    {SceneId::Map, BuildLoadedByConstructor<SceneMap>},
    {SceneId::Field, BuildLoadedByConstructor<SceneField>},
    {SceneId::Restart, BuildRestart},
    {SceneId::TrialSelect, BuildThenLoad<SceneTrialSelect>},
    {SceneId::TrialResult, BuildThenLoad<SceneTrialResult>},
    {SceneId::TrialInfo, BuildLoadedByConstructor<SceneTrialInfo>},
    {SceneId::TrialEnding, BuildLoadedByConstructor<SceneTrialEnding>},
    {SceneId::StageSelect, BuildLoadedByConstructor<SceneStageSelect>},
    {SceneId::AreaSelect, BuildLoadedByConstructor<SceneAreaSelect>},
    {SceneId::Customize, BuildLoadedByConstructor<SceneCustomize>},
    {SceneId::Option, BuildLoadedByConstructor<SceneOption>},
    {SceneId::KeyConfig, BuildLoadedByConstructor<SceneKeyConfig>},
    {SceneId::Error, BuildError},
    {SceneId::EndRoll, BuildLoadedByConstructor<SceneEndRoll>},
    {SceneId::Execute, BuildLoadedByConstructor<SceneExecute>},
    {SceneId::SpecialModeMenu, BuildThenLoad<SceneSpecialModeMenu>},
    {SceneId::Event, BuildLoadedByConstructor<SceneEvent>},
    {SceneId::TrialEnd, BuildLoadedByConstructor<SceneTrialEnd>},
};

}  // namespace

// Set at construction, so the maker is in place before CreateScene can run on this object.
Nemesis::Nemesis() { effectMaker = MakeFrameExplosion; }

// Searches the table from the top and returns the first match, already loaded where its builder
// loads. The builder gets this as a plain pointer, so a scene that keeps it must not outlive the
// frame. The caller owns the scene and must be ready for null.
std::unique_ptr<SceneBase> Nemesis::CreateScene(int sceneId) {
  for (const FactoryEntry& entry : kFactory) {
    if (ToInt(entry.id) == sceneId) return entry.build(this);
  }
  return nullptr;  // an unknown number builds no scene
}
