/*
 * Makes a repeatable noise PNG and loads it through the kit, and counts a walk's draws from the
 * kit's shared trace, which Start turns off and CountWalkDraws turns on for one walk.
 */
#include "tools/bench_field/bench_sheet.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_trace.h"

KitHandle LoadNoiseSheet(const kit_harness::HeadlessKit& kit, kit_harness::TempDir& dir, int side) {
  const std::string path = dir.File("sheet.png");
  std::vector<uint32_t> sheet(size_t(side) * side);
  // For i = 1 the product 0x9E3779B1 shifts to 0x9E3779, giving 0xFF9E3779; the OR forces full
  // alpha.
  for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  if (!kit.ok() || !kit_harness::WritePng(path, sheet.data(), side, side)) return -1;
  return KitLoadImage(path.c_str());
}

bool NoiseSheetKit::Start(benchmark::State& state, int side) {
  sheet = LoadNoiseSheet(kit, dir, side);
  if (sheet < 0) {
    state.SkipWithError("the headless kit or its sheet did not start");
    return false;
  }
  KitTraceSetEnabled(false);
  return true;
}

int CountWalkDraws(const std::function<void()>& walk) {
  KitTraceClear();
  KitTraceSetEnabled(true);
  walk();
  int drawn = 0;
  // Searching back from position 0 can match only there, so this tests the prefix.
  for (const KitTraceEvent& event : KitTraceEvents()) drawn += event.op.rfind("KitDraw", 0) == 0;
  KitTraceSetEnabled(false);
  KitTraceClear();
  return drawn;
}
