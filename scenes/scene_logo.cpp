#include "scenes/scene_logo.h"

#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "core/start_up_failure.h"
#include "platform/kit_graphics.h"
#include "scenes/menu_frame.h"

namespace {

constexpr const char* kLogoFile = "./data/gsx/system/logo.png";
constexpr int kLogoFadeStep = 5;
// The fade value at which the jingle starts: the 20th frame of the fade-in.
constexpr int kJingleFade = 100;
// The hold ends once the counter passes this: 101 frames.
constexpr int kHoldFrames = 100;

}  // namespace

SceneLogo::SceneLogo(Nemesis* owner) {
  frame = owner;
  backdrop_.Init(resources_);
  Reset();
}

void SceneLogo::Load() { Reset(); }

void SceneLogo::Reset() {
  GameState& game = Game();
  game.sceneFirstFrameDone = 0;
  state = 0;
  holdCounter = 0;
  fade = 0;
  resources_.Release(logo_);
  logo_ = resources_.LoadPicture(kLogoFile);
  // A logo that does not load is a damaged or incomplete data set, like any
  // start-up picture: said on stderr, and the file error screen follows
  // (ending the game quietly would look like success).
  if (logo_ == -1) {
    ReportStartUpPicture("start-up picture", kLogoFile);
    RequestFileErrorScreen(game);
  }
}

void SceneLogo::Release() { resources_.Release(logo_); }

int SceneLogo::Update() {
  GameState& game = Game();
  // Without its logo the scene only waits for the error screen it asked for.
  if (logo_ == -1) return 0;
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(255, 255, 255), 1);
  KitDrawImageRect(0, 0, 0, 0, 1024, 768, logo_, 0, 0);
  backdrop_.Draw();
  StepState();
  // Decide skips, in every state, to the last frame of the fade-out.
  if (ReadLatchedInput(game, {MenuInput::Decide}) == MenuInput::Decide) {
    state = 2;
    fade = kFadeEnd;
  }
  return 0;
}

void SceneLogo::StepState() {
  GameState& game = Game();
  switch (state) {
    case 0:
      DrawFadeCover(255 - fade);
      fade = static_cast<int16_t>(fade + kLogoFadeStep);
      if (fade == kJingleFade) {
        PlaySound(SoundEffect::Hardmode1);
      }
      if (fade >= kFadeEnd) {
        state = 1;
        fade = 0;
      }
      break;
    case 1:
      ++holdCounter;
      if (holdCounter > kHoldFrames) state = 2;
      break;
    case 2:
      if (StepFadeOut(fade, kLogoFadeStep)) {
        LeaveTo(game, SceneId::Title);
        fade = 0;
      }
      break;
    default:
      break;
  }
}
