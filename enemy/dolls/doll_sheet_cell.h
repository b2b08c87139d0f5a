// A cell a doll boss cuts from one of the game's picture tables, so that a
// test can hold every cell against the picture it is cut from.
#pragma once
#include <cstdint>

namespace dolls {

enum class SheetTable : uint8_t {
  Enemy,   // GameState::enemySprites
  Player,  // GameState::playerSprites (the aura)
  Effect,  // GameState::effectSheets (the magic circle)
};

struct SheetCell {
  SheetTable table;
  int entry;
  int x, y, width, height;
};

}  // namespace dolls
