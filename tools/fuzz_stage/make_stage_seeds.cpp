// Writes the stage fuzzer's seeds into a folder: files of the lengths the
// reader treats apart (0, 1, the grid alone, a whole file, the buffer, a
// longer file), one of 0xFF bytes, one with every cell code, and the first
// demo stage of each area.
//   make_stage_seeds tools/fuzz_stage/corpus
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo_data/demo_stages.h"
#include "tools/fuzz_archive/seed_writer.h"
#include "tools/stage_writer/stage_writer.h"

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> seeds = SeedFolder(argc, argv, "make_stage_seeds");
  if (!seeds) return 2;
  const std::filesystem::path& folder = *seeds;
  bool ok = true;

  // A busy stage: every cell code in turn, records with markers, a full header.
  StageSpec busy;
  for (int row = 0; row < kStageRows; ++row)
    for (int column = 0; column < kStageColumns; ++column)
      busy.SetCell(column, row, static_cast<uint8_t>((row * kStageColumns + column) % 256));
  for (int j = 0; j < kStageRecordCount; j += 3) {
    StageRecordSpec r;
    r.type = static_cast<uint8_t>(j % 96);
    r.wave = static_cast<uint8_t>(j % 5);
    busy.PlaceRecord(j, 1 + j, 1 + j % 44, r);
  }
  for (int b = 0; b < kStageFileLength - kStageHeaderOffset; ++b) busy.header[b] = static_cast<uint8_t>(b + 1);

  for (int length : {0, 1, 3600, 4142, 4149, 4160, 6000}) {
    busy.length = length;
    ok &= WriteSeed(folder / ("length_" + std::to_string(length)), StageFileBytes(busy));
  }
  ok &= WriteSeed(folder / "all_ff", std::vector<uint8_t>(kStageFileLength, 0xFF));
  ok &= WriteSeed(folder / "all_ff_8192", std::vector<uint8_t>(8192, 0xFF));
  for (int area = 1; area <= kDemoStageAreas; ++area)
    ok &= WriteSeed(folder / ("demo_" + std::to_string(area) + "-1"), DemoStageBytes(area, 1));
  return ok ? 0 : 1;
}
