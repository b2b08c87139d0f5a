/*
 * Covers a block of stage cells with black and moves its alpha between 255 and 0. Update draws
 * first, then moves a running fade, then tests the player, so a fade that starts in one call first
 * changes the alpha in the next. The flags dark and fading carry the state between calls: dark
 * flips only where a fade ends, and the player test reads it to choose which way the next fade may
 * go.
 */
#include "field/effects/darkness/dark_space.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "field/field_world.h"

DarkSpace::DarkSpace(FieldWorld* scene, int16_t kind, float x_, float y_, uint8_t widthCells_,
                     uint8_t heightCells_, uint8_t refillOnLeave_)
    : owner(scene), widthCells(widthCells_), heightCells(heightCells_), refillOnLeave(refillOnLeave_) {
  type = kind;
  x = x_;
  y = y_;
  Init();
}

void DarkSpace::Init() {
  dark = 1;
  fading = 0;
  alpha = 255;
}

uint8_t DarkSpace::Overlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  const float boxRight = x + static_cast<float>(kCellSize * widthCells);
  const float boxBottom = y + static_cast<float>(kCellSize * heightCells);
  return static_cast<float>(right) > x && static_cast<float>(left) < boxRight &&
                 static_cast<float>(bottom) > y && static_cast<float>(top) < boxBottom
             ? 1
             : 0;
}

void DarkSpace::Update(FieldWorld* scene) {
  const GameState& game = Game();
  // Screen position without the shake: the box stays put while the view
  // shakes.
  const float right = x + static_cast<float>(kCellSize * widthCells);
  const float bottom = y + static_cast<float>(kCellSize * heightCells);
  SetAlphaBlend(alpha);
  DrawColoredBox(1, TruncToInt(x - game.cameraX), TruncToInt(y + game.cameraY),
                 TruncToInt(right - game.cameraX), TruncToInt(bottom + game.cameraY), MakeColor(0, 0, 0));
  ResetBlend();

  if (fading != 0) {
    if (dark != 0) {
      // Steps of 10 from 255 never land on 0: the 25th leaves 5 and the 26th gives -5, so the test
      // is for 0 or less and the value is then set to 0. The fade back passes 250, reaches 260 and
      // is set to 255, also in 26 steps.
      alpha = static_cast<int16_t>(alpha - kFadeStep);
      if (alpha <= 0) {
        dark = 0;
        fading = 0;
        alpha = 0;
      }
    } else {
      alpha = static_cast<int16_t>(alpha + kFadeStep);
      if (alpha >= 255) {
        dark = 1;
        fading = 0;
        alpha = 255;
      }
    }
  }

  // An open window does not stop this: the area reveals itself under it.
  if (scene == nullptr) return;
  const EntityRect hit = scene->player.GetHitRect();
  const bool inside = Overlaps(hit.left, hit.top, hit.right, hit.bottom) != 0;
  if (inside && dark != 0) {
    fading = 1;
  } else if (!inside && dark == 0 && refillOnLeave != 0) {
    // A return during this fade-in does not stop it: only a dark box fades
    // out.
    fading = 1;
  }
}
