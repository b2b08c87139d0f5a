// The lookups of the bosses' pose tables: the row of a pose, and the cell
// of a frame within a row's cells (each cell covers the frames first to
// last). Both answer null when nothing matches.
#pragma once
#include <cstdint>
#include <span>

template <typename Row>
const Row* FindPoseRow(std::span<const Row> rows, int16_t pose) {
  for (const Row& row : rows)
    if (static_cast<int16_t>(row.pose) == pose) return &row;
  return nullptr;
}

template <typename Cell>
const Cell* FindFrameCell(std::span<const Cell> cells, int16_t frame) {
  for (const Cell& cell : cells)
    if (frame >= cell.first && frame <= cell.last) return &cell;
  return nullptr;
}
