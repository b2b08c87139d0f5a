// Writes the map fuzzer's seeds into a folder: files of the lengths the
// reader treats apart (0, 1, one short of the grid, the grid, the image, a
// longer file), grids of 0xFF, of wide solids (21) and of tall solids (27)
// only, and the demo grid.
//   make_map_seeds tools/fuzz_map/corpus
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/map_grid_file.h"
#include "tools/demo_data/demo_map.h"
#include "tools/fuzz_archive/seed_writer.h"

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> seeds = SeedFolder(argc, argv, "make_map_seeds");
  if (!seeds) return 2;
  const std::filesystem::path& folder = *seeds;
  bool ok = true;

  // Every byte value in turn, so each length holds every tile code.
  for (int length : {0, 1, kMapFileTiles - 1, kMapFileTiles, kMapFileImageSize, 4000}) {
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 256);
    ok &= WriteSeed(folder / ("length_" + std::to_string(length)), bytes);
  }
  ok &= WriteSeed(folder / "all_ff", std::vector<uint8_t>(kMapFileTiles, 0xFF));
  ok &= WriteSeed(folder / "all_21", std::vector<uint8_t>(kMapFileTiles, 21));
  ok &= WriteSeed(folder / "all_27", std::vector<uint8_t>(kMapFileTiles, 27));
  ok &= WriteSeed(folder / "demo_1-1", DemoMapBytes());
  return ok ? 0 : 1;
}
