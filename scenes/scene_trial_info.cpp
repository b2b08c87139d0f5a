/*
 * Shows one page until a button is pressed, then fades to the title. Update draws the page and its
 * pulsing bar in every state and then runs the fade or the input check. ActionPressed is called
 * only while waiting, and it shares menuInputLatch in GameState with the other menus.
 */
#include "scenes/scene_trial_info.h"

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

// Decide, cancel, the third action and the quick item all leave the page.
constexpr InputAction kLeavingActions[] = {InputAction::Decide, InputAction::Cancel, InputAction::Action3,
                                           InputAction::QuickItem};

}  // namespace

SceneTrialInfo::SceneTrialInfo(Nemesis* owner) {
  frame = owner;
  page_ = resources_.LoadPicture("data/gsx/system/TrialInfo2.png");
  bar_ = resources_.LoadPicture("data/gsx/system/TrialResultParts.png");
}

// The four actions share one latch. Pressing a second button while the first is held is therefore
// no new press; all four must be up before another counts.
bool SceneTrialInfo::ActionPressed() {
  GameState& game = Game();
  bool down = false;
  for (InputAction action : kLeavingActions) down = down || game.actionFlags[ActionIndex(action)] != 0;
  if (!down) {
    game.menuInputLatch = 0;
    return false;
  }
  if (game.menuInputLatch != 0) return false;
  game.menuInputLatch = 1;
  return true;
}

int SceneTrialInfo::Update() {
  GameState& game = Game();
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    game.firstFrameCounters[0] = 0;
    game.firstFrameCounters[1] = 0;
  }
  // The page covers 800 x 600, so the rest of the 1024 x 768 screen has to be blacked out.
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1);
  DrawMenuCell(page_, 0, 0, 800, 600, 0, 0, 0);
  SetAlphaBlend(128);
  DrawMenuCell(bar_, 162, 11, 240, 50, 285, 562);
  SetAddBlend(16);
  // The bar is first laid down half transparent, then added glow.level more times at low strength,
  // so a higher level looks brighter.
  for (int i = 0; i < glow.level; ++i) DrawMenuCell(bar_, 162, 11, 240, 50, 285, 562);
  ResetBlend();
  glow.Step();

  switch (state) {
    case kFadeIn:
      if (StepFadeIn(fade)) state = kWaiting;
      break;
    case kFadeOut:
      // fade is not reset in this class, so the fade-out starts from the value StepFadeIn left
      // behind.
      if (StepFadeOut(fade)) LeaveTo(game, SceneId::Title);
      break;
    case kWaiting:
      if (ActionPressed()) {
        PlayBackSound(game);
        state = kFadeOut;
      }
      break;
    default:
      break;
  }
  return 0;
}
