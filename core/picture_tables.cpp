// PLACEHOLDER: loads only the first shot sheet, the one shared picture whose
// failure is tested, until the picture-table loaders replace this file.
#include "core/picture_tables.h"

#include "core/game_state.h"
#include "platform/kit_graphics.h"

void LoadCommonGraphics(GameState& game) {
  game.bulletSheets[0] = KitLoadImage("./data/gsx/bullet_01.png");
  if (game.bulletSheets[0] == -1) game.assetLoadFailed = 1;
}
