// The aura the dolls carry at level 2: the player's aura sheet, eight cells
// of 117 x 150 over two rows, five frames each, never mirrored.
#pragma once

class Enemy;
class FieldWorld;

namespace doll_aura {

// The cell by Entity::auxFrame with its top-left at the doll's screen
// position plus (dx, -94); the counter runs (to 40, then 0) only while the
// field runs.
void Draw(Enemy& doll, FieldWorld& field, int dx);

constexpr int kSheet = 24;  // GameState::playerSprites
constexpr int kCellWidth = 117;
constexpr int kCellHeight = 150;
constexpr int kCells = 8;
constexpr int kColumns = 4;

}  // namespace doll_aura
