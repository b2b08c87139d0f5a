/*
 * Turns a flat, row-by-row array of tile codes into two column-first grids with twice the
 * resolution. LoadMansionMap fills the image and hands it to StoreMapTiles, which asks
 * MapTileBlockOf how far each code blocks.
 */
#include "scenes/map_grid_file.h"

#include <cstdio>
#include <cstring>

#include "platform/kit_files.h"
#include "platform/owned_handle.h"
#include "scenes/map_tiles.h"

namespace {

constexpr char kMapFileFormat[] = "data/r_map/r_map_1-%d.mpb";
constexpr int kMapFileNumber = 1;

// Wide and tall tiles at the edge can reach past the grid, so the bounds are tested here for each
// cell.
void Mark(MapGrid& collision, int column, int row) {
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return;
  collision[column][row] = 1;
}

// The 2 x 2 cells from (column, row).
void MarkBlock(MapGrid& collision, int column, int row) {
  for (int dc = 0; dc < 2; ++dc)
    for (int dr = 0; dr < 2; ++dr) Mark(collision, column + dc, row + dr);
}

}  // namespace

void StoreMapTiles(const uint8_t* image, MapGrid& tiles, MapGrid& collision) {
  for (int ty = 0; ty < kMapFileRows; ++ty) {
    for (int tx = 0; tx < kMapFileColumns; ++tx) {
      const uint8_t code = image[ty * kMapFileColumns + tx];
      const int column = 2 * tx;
      const int row = 2 * ty;
      // Tile (3, 2) is byte 2 x 52 + 3 = 107 and goes to cell (6, 4); the other three cells of its
      // block are not written. As a WithRight tile it would block columns 6 to 9 in rows 4 and 5.
      tiles[column][row] = code;
      switch (MapTileBlockOf(code)) {
        case MapTileBlock::None:
          break;
        case MapTileBlock::Own:
          MarkBlock(collision, column, row);
          break;
        case MapTileBlock::WithRight:
          MarkBlock(collision, column, row);
          MarkBlock(collision, column + 2, row);
          break;
        case MapTileBlock::WithBelow:
          MarkBlock(collision, column, row);
          MarkBlock(collision, column, row + 2);
          break;
      }
    }
  }
}

bool LoadMansionMap() {
  GameState& game = Game();
  std::memset(game.mapFileImage, 0, sizeof game.mapFileImage);
  char path[32];
  std::snprintf(path, sizeof path, kMapFileFormat, kMapFileNumber);
  const int64_t size = KitGetFileSize(path);
  OwnedHandle file(KitOpenFile(path));
  if (!file) return false;
  // A negative size asks for the whole image, and a larger file is cut to it. After a shorter file
  // the tail keeps the zeros set above.
  const int wanted = size >= 0 && size < kMapFileImageSize ? static_cast<int>(size) : kMapFileImageSize;
  KitReadFile(game.mapFileImage, wanted, file.get());
  file.reset();
  StoreMapTiles(game.mapFileImage, game.mapTileGrid, game.mapCollisionGrid);
  return true;
}
