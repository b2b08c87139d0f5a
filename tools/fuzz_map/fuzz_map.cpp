// libFuzzer target: arbitrary bytes (up to 4000) as the map screen's grid
// file, read as the screen reads one (a cleared 3000-byte image, at most
// that much of the file) and walked into the two grids. Aborts when the
// walk writes outside the grids, puts a tile anywhere but at an even
// (column, row), or blocks a cell that the tile rules do not.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "scenes/map_grid_file.h"

namespace {

constexpr uint16_t kGuard = 0xA5C3;
constexpr int kGuardCells = 256;

// The grids between guard bands: a write past either grid lands in one.
struct GuardedGrids {
  uint16_t before[kGuardCells];
  MapGrid tiles;
  uint16_t between[kGuardCells];
  MapGrid collision;
  uint16_t after[kGuardCells];
};

void Check(bool holds) {
  if (!holds) std::abort();
}

bool GuardHolds(const uint16_t (&band)[kGuardCells]) {
  return std::all_of(std::begin(band), std::end(band), [](uint16_t v) { return v == kGuard; });
}

// The tile rules, told from the blocked cell's side: a cell is blocked by
// the tile over it when that is solid, by the tile left of that when it is
// a wide solid, by the tile above when it is a tall solid.
bool Solid(int code) { return (code >= 11 && code <= 32) || (code >= 51 && code <= 56); }
bool WideSolid(int code) { return code >= 21 && code <= 26; }
bool TallSolid(int code) { return code >= 27 && code <= 32; }

int TileAt(const uint8_t* image, int tx, int ty) {
  if (tx < 0 || ty < 0) return 0;
  return image[ty * kMapFileColumns + tx];
}

bool ExpectedBlocked(const uint8_t* image, int column, int row) {
  const int tx = column / 2;
  const int ty = row / 2;
  if (tx >= kMapFileColumns || ty >= kMapFileRows) return false;
  return Solid(TileAt(image, tx, ty)) || WideSolid(TileAt(image, tx - 1, ty)) || TallSolid(TileAt(image, tx, ty - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4000) return 0;
  uint8_t image[kMapFileImageSize] = {};
  if (size > 0) std::memcpy(image, data, std::min(size, sizeof image));

  auto grids = std::make_unique<GuardedGrids>();
  std::fill(std::begin(grids->before), std::end(grids->before), kGuard);
  std::fill(std::begin(grids->between), std::end(grids->between), kGuard);
  std::fill(std::begin(grids->after), std::end(grids->after), kGuard);
  std::memset(grids->tiles, 0, sizeof grids->tiles);
  std::memset(grids->collision, 0, sizeof grids->collision);

  StoreMapTiles(image, grids->tiles, grids->collision);

  Check(GuardHolds(grids->before) && GuardHolds(grids->between) && GuardHolds(grids->after));
  for (int column = 0; column < kMapColumns; ++column) {
    for (int row = 0; row < kMapRows; ++row) {
      const uint16_t tile = grids->tiles[column][row];
      if (column % 2 != 0 || row % 2 != 0) {
        Check(tile == 0);
      } else {
        Check(tile == TileAt(image, column / 2, row / 2));
      }
      const uint16_t mark = grids->collision[column][row];
      Check(mark == (ExpectedBlocked(image, column, row) ? 1 : 0));
    }
  }
  return 0;
}
