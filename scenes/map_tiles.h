// The tile codes of the map screen's grid file: which block-skin picture a
// code is cut from, where its cell lies, how large it is drawn and what it
// blocks. Code 0 is empty; codes no row names are neither drawn nor solid.
#pragma once
#include <cstdint>

class MapChip;

// What a tile blocks of the map's 16-pixel cells (a tile covers 2 x 2).
enum class MapTileBlock : uint8_t {
  None,
  Own,        // its own 2 x 2 cells
  WithRight,  // and the 2 x 2 cells to its right
  WithBelow,  // and the 2 x 2 cells below it
};

struct MapTileKind {
  uint8_t firstCode;
  uint8_t lastCode;
  uint8_t skin;       // GameState::blockSkins entry
  int16_t cellStep;   // the cell's x is cellStep * (code - firstCode), its y 0
  int16_t width;
  int16_t height;
  MapTileBlock block;
};

// The row of the code; null for 0 and for codes without a row.
const MapTileKind* FindMapTileKind(int code);

// What the code blocks (None for codes without a row).
MapTileBlock MapTileBlockOf(int code);

// The chip's cell at its position less the view, plus the map's 50-pixel
// margin and the shake offsets, transparent; codes without a row draw
// nothing.
void DrawMapChip(const MapChip& chip, int viewX, int viewY);
