#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/screen_position.h"
#include "field/blocks/bg.h"
#include "field/blocks/bg_chip.h"
#include "field/blocks/black_chip.h"
#include "field/effects/darkness/dark_fill.h"
#include "platform/kit_graphics.h"

namespace {

// Position and camera truncated separately, as the grid is placed.
int ScreenX(float x) { return WorldToScreenX(x); }
int ScreenY(float y) { return WorldToScreenY(y); }

// Background chip codes with a picture; the loader puts file c in entry
// c - 149 (150 in entry 1).
constexpr int16_t kFirstPictureChip = 150;
constexpr int16_t kLastPictureChip = 158;

}  // namespace

void BG::Update(FieldWorld*) {
  const GameState& game = Game();
  const int cx = TruncToInt(game.cameraX);
  const int cy = TruncToInt(game.cameraY);
  // Integer divisions: the layers move in whole pixels.
  int entry;
  int shiftX;
  if (type == 1) {
    entry = 0;
    shiftX = -(cx / 2);
  } else if (type == 2) {
    entry = 1;
    shiftX = -(cx / 3);
  } else {
    return;
  }
  KitDrawImage(TruncToInt(float(shiftX) + game.shakeX), TruncToInt(float(cy / 2) + game.shakeY),
               game.farBackgrounds[entry], 1);
}

void BGChip::Update(FieldWorld*) {
  if (type < kFirstPictureChip || type > kLastPictureChip) return;
  // The picture of the chip's own file. (Taking entry code - 150 left code
  // 150 without a picture, showed each other chip with the previous file's
  // picture and never showed file 158.)
  DrawImageShaken(Game().bgChipPictures[type - kFirstPictureChip + 1], float(ScreenX(x)), float(ScreenY(y)));
}

void BlackChip::Update(FieldWorld*) {
  // Only the grid's codes 241 to 248 are black chips.
  if (type > 248) return;
  DrawDarkFill(type, ScreenX(x), ScreenY(y));
}
