// The aura the dolls carry at level 2: the player's aura sheet, eight cells
// of 117 x 150 over two rows, five frames each, never mirrored.
#pragma once
#include "enemy/boss_shared/aura_sheet.h"


class Enemy;
class FieldWorld;

namespace doll_aura {

// The cell by Entity::auxFrame with its top-left at the doll's screen
// position plus (dx, -94); the counter runs (to 40, then 0) only while the
// field runs.
void Draw(Enemy& doll, FieldWorld& field, int dx);

using aura_sheet::kCells;
using aura_sheet::kCellWidth;
using aura_sheet::kCellHeight;
using aura_sheet::kColumns;
using aura_sheet::kSheet;

}  // namespace doll_aura
