/*
 * Loads the game's picture tables once and carries their handles across the resets between inputs.
 * Load fills the global state's tables and copies the handles; Withdraw then zeroes them in the
 * state before ResetGame, and Restore puts them back after it. Load must come first, since the
 * copies are matched to the tables by position.
 */
#include "tools/fuzz_event_script/kept_pictures.h"

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/owned_handle.h"

namespace {

bool Live(KitHandle handle) {
  int width = 0, height = 0;
  return KitGetImageSize(handle, &width, &height) == 0;
}

}  // namespace

// The spans point into the given state, and their order and sizes must not change between calls.
std::vector<std::span<KitHandle>> KeptPictures::Tables(GameState& game) {
  std::vector<std::span<KitHandle>> tables;
  for (const CommonPictureTable& table : CommonPictureTables()) tables.push_back(table.entries(game));
  tables.push_back(game.playerSprites);
  tables.push_back(game.enemySprites);
  tables.push_back(game.blockSkins);
  tables.push_back(game.farBackgrounds);
  tables.push_back(game.bgChipPictures);
  return tables;
}

void KeptPictures::Load() {
  GameState& game = Game();
  game.character = 1;
  LoadCommonGraphics(game);
  LoadPlayerGraphics(game);
  LoadBlockSkin();
  LoadFarBackgrounds();
  LoadBGChipPictures();
  for (int type = 1; type <= kLastEnemyType; ++type) {
    for (const PictureFile& file : EnemyPictureFiles(type)) LoadEnemySheet(file.entry, file.path);
  }
  kept_.clear();
  for (std::span<KitHandle> table : Tables(game)) kept_.emplace_back(table.begin(), table.end());
}

void KeptPictures::Withdraw() {
  const std::vector<std::span<KitHandle>> tables = Tables(Game());
  for (size_t t = 0; t < tables.size(); ++t) {
    for (size_t i = 0; i < tables[t].size(); ++i) {
      // A handle the input put there itself differs from the kept one and is left for ResetGame.
      if (tables[t][i] == kept_[t][i]) tables[t][i] = 0;
    }
  }
}

void KeptPictures::Restore() {
  bool lost = false;
  for (const std::vector<KitHandle>& table : kept_) {
    for (KitHandle handle : table) lost = lost || (KitHandleIsSet(handle) && !Live(handle));
  }
  if (lost) {
    for (const std::vector<KitHandle>& table : kept_) {
      for (KitHandle handle : table) {
        // Load drops the old copies, so surviving pictures are deleted first.
        if (KitHandleIsSet(handle) && Live(handle)) KitDeleteHandle(handle);
      }
    }
    // Loaded into a state of their own, so that the input gets the same
    // fresh state as after any other.
    Load();
    // Load has written to the global state again, so the withdrawal and reset are repeated before
    // the common path below.
    Withdraw();
    ResetGame();
  }
  const std::vector<std::span<KitHandle>> tables = Tables(Game());
  for (size_t t = 0; t < tables.size(); ++t) {
    for (size_t i = 0; i < tables[t].size(); ++i) tables[t][i] = kept_[t][i];
  }
}
