// Writes the map fuzzer's seeds into a folder: files of the lengths the
// reader treats apart (0, 1, one short of the grid, the grid, the image, a
// longer file), grids of 0xFF, of wide solids (21) and of tall solids (27)
// only, and the demo grid.
//   make_map_seeds tools/fuzz_map/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scenes/map_grid_file.h"
#include "tools/demo_data/demo_map.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_map_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = true;

  // Every byte value in turn, so each length holds every tile code.
  for (int length : {0, 1, kMapFileTiles - 1, kMapFileTiles, kMapFileImageSize, 4000}) {
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 256);
    ok &= Write(folder / ("length_" + std::to_string(length)), bytes);
  }
  ok &= Write(folder / "all_ff", std::vector<uint8_t>(kMapFileTiles, 0xFF));
  ok &= Write(folder / "all_21", std::vector<uint8_t>(kMapFileTiles, 21));
  ok &= Write(folder / "all_27", std::vector<uint8_t>(kMapFileTiles, 27));
  ok &= Write(folder / "demo_1-1", DemoMapBytes());
  return ok ? 0 : 1;
}
