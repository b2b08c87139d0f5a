/*
 * Fades one picture in, waits for a button and fades it out to the title. Update draws the picture
 * first and then, during a fade, a black cover whose alpha comes from fade. Both fades count fade
 * upwards; the fade-in subtracts it from 255, so the cover thins out.
 */
#include "scenes/scene_trial_ending.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/input_action.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

// Values 0 to 250 are drawn and the step to 260 ends the fade, so a fade takes 26 frames.
constexpr int kFadeStep = 10;
// The fades run until the value passes full black.
constexpr int kFadeTop = 255;

// The black cover over the picture's 800 x 600 only.
void DrawPictureCover(int alpha) {
  // Clamped because fade can step past 255, outside the range of an alpha value.
  KitSetBlendMode(KitBlendMode::Alpha, std::clamp(alpha, 0, 255));
  KitDrawRectangle(0, 0, 800, 600, KitMakeColor(0, 0, 0), 1);
  KitSetBlendMode(KitBlendMode::None, 0);
}

}  // namespace

SceneTrialEnding::SceneTrialEnding(Nemesis* owner) {
  frame = owner;
  picture_ = resources_.LoadPicture("data/gsx/system/Trial2_end.png");
}

int SceneTrialEnding::Update() {
  GameState& game = Game();
  // The flag lives in GameState, not in this object, so the block runs only if the flag was
  // cleared before the scene began.
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    game.firstFrameCounters[0] = 0;
    game.firstFrameCounters[1] = 0;
  }
  DrawMenuCell(picture_, 0, 0, 800, 600, 0, 0, 0);
  switch (state) {
    case kFadeIn:
      DrawPictureCover(255 - fade);
      fade = static_cast<int16_t>(fade + kFadeStep);
      if (fade > kFadeTop) {
        state = kWaiting;
        // Back to 0 because the fade-out uses the same member.
        fade = 0;
      }
      break;
    case kFadeOut:
      DrawPictureCover(fade);
      fade = static_cast<int16_t>(fade + kFadeStep);
      if (fade > kFadeTop) LeaveTo(game, SceneId::Title);
      break;
    case kWaiting:
      // No latch: a button held from the scene before leaves at once.
      if (game.actionFlags[ActionIndex(InputAction::Decide)] != 0 ||
          game.actionFlags[ActionIndex(InputAction::Cancel)] != 0)
        state = kFadeOut;
      break;
    default:
      break;
  }
  return 0;
}
