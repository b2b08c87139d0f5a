#include "tools/demo_data/demo_map.h"

#include <iterator>

#include "scenes/map_grid_file.h"

namespace {

constexpr uint8_t kWall = 16;
constexpr uint8_t kWideSolid = 24;  // 2 x 1 tiles
constexpr uint8_t kTallSolid = 30;  // 1 x 2 tiles
// Decorations without collision, of every size the map draws: 96 x 32,
// 32 x 96, 64 x 64 and 32 x 32 cut from the field's skins, 64 x 64 from
// the last skin.
constexpr uint8_t kDecorations[] = {36, 42, 48, 37, 43, 49, 90, 91, 92, 93, 96, 97, 38, 44, 50, 94, 95};

}  // namespace

bool IsDemoMapPath(const std::string& path) { return path == kDemoMapPath; }

std::vector<uint8_t> DemoMapBytes() {
  std::vector<uint8_t> bytes(kMapFileTiles, 0);
  auto set = [&](int tx, int ty, uint8_t code) { bytes[size_t(ty * kMapFileColumns + tx)] = code; };
  int decoration = 0;
  for (int ty = 1; ty < kMapFileRows; ++ty) {
    for (int tx = 0; tx < kMapFileColumns; ++tx) {
      if (tx == 0 || tx == kMapFileColumns - 1 || ty == kMapFileRows - 1) {
        set(tx, ty, kWall);
        continue;
      }
      // Every sixth row a wide solid each ten columns, three rows below it
      // a tall one between them; decorations in the rows between, clear of
      // the solids, so ways stay open around each.
      if (ty % 6 == 3 && tx % 10 == 4) set(tx, ty, kWideSolid);
      else if (ty % 6 == 0 && tx % 10 == 8) set(tx, ty, kTallSolid);
      else if ((ty % 6 == 1 && tx % 10 == 1) || (ty % 6 == 4 && tx % 10 == 6))
        set(tx, ty, kDecorations[decoration++ % std::size(kDecorations)]);
    }
  }
  return bytes;
}
