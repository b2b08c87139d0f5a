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
  for (KitHandle& handle : table) KitDeleteHandle(handle);
}

}  // namespace

GameState::~GameState() {
  // The far backgrounds, movie pictures and sounds are left to the kit,
  // which frees everything it holds at KitEnd.
  ReleaseTable(playerSprites);
  ReleaseTable(enemySprites);
  ReleaseTable(bulletSheets);
  ReleaseTable(explosionSheets);
  ReleaseTable(blockSkins);
  ReleaseTable(uiSheets);
  ReleaseTable(effectSheets);
  ReleaseTable(particleSheets);
  ReleaseTable(bgChipPictures);
}

namespace {
// Constructed during static initialisation, before main, and destroyed at
// process exit, after the kit has ended.
GameState theGame;
}  // namespace

GameState& Game() { return theGame; }

void ResetGame() {
  // Built on the heap: the state is too large for a comfortable stack copy.
  auto fresh = std::make_unique<GameState>();
  theGame = *fresh;
}
