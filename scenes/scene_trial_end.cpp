/*
 * Shows two pictures in turn and then returns to the title. The constructor stops the music and
 * loads both pictures. Update draws the first picture with the second blended over it by
 * crossValue, then moves the counters, then runs the fade states. The counter runs in every state,
 * so the waits are measured from the first frame, not from the end of the fade-in.
 */
#include "scenes/scene_trial_end.h"

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/scene_id.h"
#include "platform/kit_audio.h"
#include "platform/kit_graphics.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

constexpr int kFadeStep = 5;
constexpr int kFadeEndValue = 254;
// Above both thresholds in the header, so the counter can stop here without blocking either of
// them.
constexpr int kCounterTop = 255;
constexpr int kCrossStep = 3;
constexpr int kCrossTop = 254;

}  // namespace

SceneTrialEnd::SceneTrialEnd(Nemesis* owner) {
  frame = owner;
  KitStopBackgroundMusic();
  Game().returnToMansion = 0;
  first_ = resources_.LoadPicture("res/gsx/system/TrialEnd_01.png");
  second_ = resources_.LoadPicture("res/gsx/system/TrialEnd_02.png");
}

int SceneTrialEnd::Update() {
  GameState& game = Game();
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1);
  DrawMenuCell(first_, 0, 0, 1024, 768, 0, 0, 0);
  SetAlphaBlend(crossValue);
  DrawMenuCell(second_, 0, 0, 1024, 768, 0, 0, 0);
  ResetBlend();

  if (counter < kCounterTop) ++counter;
  if (counter > kCrossAfter) crossing = 1;
  // Adds 3 up to 255, which takes 85 frames. Starting when the counter reaches 101, the second
  // picture is complete at 185, before decide is accepted.
  if (crossing != 0 && crossValue < kCrossTop) crossValue = static_cast<int16_t>(crossValue + kCrossStep);

  switch (state) {
    case kFadeIn:
      DrawFadeCover(255 - fade);
      fade = static_cast<int16_t>(fade + kFadeStep);
      if (fade >= kFadeEndValue) {
        state = kWaiting;
        // The fade-out counts up in the same member, so it has to start from 0 again.
        fade = 0;
      }
      break;
    case kFadeOut:
      DrawFadeCover(fade);
      fade = static_cast<int16_t>(fade + kFadeStep);
      if (fade >= kFadeEndValue) LeaveTo(game, SceneId::Title);
      break;
    case kWaiting: {
      const bool decide = game.actionFlags[ActionIndex(InputAction::Decide)] != 0;
      if (!decide) {
        // Releasing decide clears the latch. A press that began earlier and is still held counts
        // once the counter passes 200, provided the latch is clear.
        game.menuInputLatch = 0;
      } else if (counter > kDecideAfter && game.menuInputLatch == 0) {
        game.menuInputLatch = 1;
        state = kFadeOut;
      }
      break;
    }
    default:
      break;
  }
  return 0;
}
