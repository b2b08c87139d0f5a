// The rectangles the bosses cut from the game's picture tables, gathered
// from their pose tables and cell constants so that a test can hold each
// against the picture it is cut from.
#pragma once
#include <span>
#include <vector>

#include "enemy/boss_shared/aura_sheet.h"
#include "enemy/boss_shared/pose_table.h"

namespace boss_cuts {

enum class SheetTable {
  Enemy,   // GameState::enemySprites
  Effect,  // GameState::effectSheets
  Player,  // GameState::playerSprites
};

struct Cut {
  SheetTable table;
  int entry;
  int x, y, width, height;
};

inline void AddCells(std::vector<Cut>& cuts, std::span<const pose_table::Cell> cells) {
  for (const pose_table::Cell& c : cells)
    cuts.push_back({SheetTable::Enemy, c.sheet, c.srcX, c.srcY, c.width, c.height});
}

inline void AddCell(std::vector<Cut>& cuts, const pose_table::Cell& cell) { AddCells(cuts, {&cell, 1}); }

inline void AddPoses(std::vector<Cut>& cuts, std::span<const pose_table::Pose> poses) {
  for (const pose_table::Pose& pose : poses) AddCells(cuts, pose.cells);
}

// The cells of a grid read row by row, `columns` to a row.
inline void AddGrid(std::vector<Cut>& cuts, SheetTable table, int entry, int width, int height, int columns,
                    int count) {
  for (int cell = 0; cell < count; ++cell)
    cuts.push_back({table, entry, (cell % columns) * width, (cell / columns) * height, width, height});
}

// The aura's eight cells of the player's aura sheet.
inline void AddAura(std::vector<Cut>& cuts) {
  using namespace aura_sheet;
  AddGrid(cuts, SheetTable::Player, kSheet, kCellWidth, kCellHeight, kColumns, kCells);
}

}  // namespace boss_cuts
