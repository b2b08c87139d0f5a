#include "core/game_state.h"

#include <memory>

#include "platform/kit_system.h"

uint8_t* InventoryArrays::Array(int n) {
  switch (n) {
    case 0: return array1;
    case 1: return array2;
    case 2: return array3;
    case 3: return array4;
    case 4: return array5;
    case 5: return array6;
    case 6: return array7;
    default: return nullptr;
  }
}

const uint8_t* InventoryArrays::Array(int n) const {
  return const_cast<InventoryArrays*>(this)->Array(n);
}

GameState::GameState() {
  for (auto& row : bestTimes)
    for (auto& place : row)
      for (auto& value : place) value = 59;
}

namespace {

template <int N>
void ReleaseTable(KitHandle (&table)[N]) {
  for (KitHandle& handle : table) {
    KitDeleteHandle(handle);
    handle = 0;
  }
}

}  // namespace

void GameState::ReleaseHandles() {
  ReleaseTable(playerSprites);
  ReleaseTable(enemySprites);
  ReleaseTable(bulletSheets);
  ReleaseTable(explosionSheets);
  ReleaseTable(blockSkins);
  ReleaseTable(uiSheets);
  ReleaseTable(effectSheets);
  ReleaseTable(particleSheets);
  ReleaseTable(bgChipPictures);
  ReleaseTable(farBackgrounds);
  ReleaseTable(moviePictures);
  ReleaseTable(soundEffects);
  ReleaseTable(heroineVoices);
  ReleaseTable(secondVoices);
  ReleaseTable(thirdVoices);
  ReleaseTable(bossVoices);
}

GameState::~GameState() { ReleaseHandles(); }

namespace game_state_detail {
GameState theGame;
}  // namespace game_state_detail

using game_state_detail::theGame;

void ResetGame() {
  // The live handles go back to the kit; then a fresh state is built in
  // place (it is too large for a comfortable stack copy, and cannot be
  // copied anyway).
  theGame.ReleaseHandles();
  std::destroy_at(&theGame);
  std::construct_at(&theGame);
}
