#include "event/scene_event.h"

#include "core/effect_list.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "platform/kit_graphics.h"
#include "platform/kit_audio.h"

namespace {
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kFadeStep = 10;
constexpr int kFadeDone = 250;

void BlackBox() { KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1); }
}  // namespace

SceneEvent::SceneEvent(Nemesis* owner) {
  frame = owner;
  Load();
}

SceneEvent::~SceneEvent() {
  script.reset();
  effects.clear();
}

void SceneEvent::Load() {
  KitStopBackgroundMusic();
  fadeLevel = 0;
  state = kFadingIn;
  script = std::make_unique<EventScript>(Game().pendingEventId, this);
}

void SceneEvent::SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                             int32_t variant) {
  effects.push_back(std::make_unique<Explosion>(this, type, x, y, vx, vy, param, variant, 0, 0));
}

int SceneEvent::Update() {
  GameState& game = Game();
  BlackBox();
  // The story scene is no field: the commands that need one get no scene.
  if (script) script->Run(nullptr);
  RunEffectList(effects, nullptr);
  if (state == kFadingIn) {
    KitSetBlendMode(KitBlendMode::Alpha, 255 - fadeLevel);
    BlackBox();
    KitSetBlendMode(KitBlendMode::None, 0);
    fadeLevel = static_cast<int16_t>(fadeLevel + kFadeStep);
    if (fadeLevel >= kFadeDone) {
      state = kRunning;
      fadeLevel = 0;
    }
  }
  if (state == kRunning) {
    // A decide still held at the switch is a press the next scene must not
    // take again.
    game.menuInputLatch = game.actionFlags[ActionIndex(InputAction::Decide)] != 0 ? 1 : 0;
  }
  return 0;
}
