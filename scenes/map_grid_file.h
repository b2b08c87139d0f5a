// The map screen's grid file: 36 rows of 52 one-byte tile codes, no header,
// read into the game state's file image and turned into its two grids of
// 16-pixel cells (the tiles, and the cells that block the walker).
#pragma once
#include <cstdint>

#include "core/game_state.h"

constexpr int kMapFileColumns = 52;
constexpr int kMapFileRows = 36;
constexpr int kMapFileTiles = kMapFileColumns * kMapFileRows;  // 1872; later bytes are ignored

static_assert(kMapFileTiles <= kMapFileImageSize);

using MapGrid = uint16_t[kMapColumns][kMapRows];

// Reads "data/r_map/r_map_1-1.mpb" through the data-file layer into
// GameState::mapFileImage (cleared first; at most its 3000 bytes) and stores
// its tiles into the game state's grids. False when the file does not open;
// the grids are then as they were.
bool LoadMansionMap();

// The walk over a file image of at least kMapFileTiles bytes: tile (tx, ty)
// goes into tile cell (2 tx, 2 ty); a solid tile marks its 2 x 2 cells in
// the collision grid, a wide or tall one the 2 x 2 cells right of or below
// them too. Marks outside the grid are dropped; no mark is ever cleared.
void StoreMapTiles(const uint8_t* image, MapGrid& tiles, MapGrid& collision);
