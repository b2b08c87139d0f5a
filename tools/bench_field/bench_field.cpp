// Field benchmarks. BM_FieldEffects runs field frames on the headless
// software renderer with 2,000 live effects of the burst, spark and glow
// types in the field's effect list, with every picture they cut from a real
// sheet or with empty tables; an effect that ends is replaced at once. It
// reports milliseconds per frame and the allocations Explosion::Update makes
// per frame (expected: none; these types create nothing).
// BM_DebrisSlashesAndOrbs holds falling debris testing 1,500 solid blocks,
// slash strips and homing orbs. BM_BossFrame
// (bench_boss_frame.cpp) runs a whole heavy boss-like frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench_boss_frame.h"
#include "app/nemesis.h"
#include "core/game_state.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_sheets.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "tools/bench_coverage/covered_counters.h"

// The counting operator new below hands out malloc'd memory, which the
// matching delete frees; GCC cannot see the pairing once they inline.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

long HeapAllocations() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr int kLiveEffects = 2000;
constexpr int kSheetSide = 1024;

// The mix: types of every shape of the family (cells, glows, rings, tinted
// and rotated draws, random cells).
constexpr int16_t kTypes[] = {0,  1,  4,  5,  8,  9,  16, 18, 19, 20, 21, 22, 23, 24, 25, 26,  27,  28,
                              29, 30, 31, 34, 36, 39, 40, 43, 45, 48, 49, 56, 57, 59, 61, 63,  70,  80,
                              126, 140, 141, 142, 144, 173, 190, 232, 241, 242, 244};

std::vector<uint32_t> MakeSheet() {
  std::vector<uint32_t> argb(size_t(kSheetSide) * kSheetSide);
  for (int y = 0; y < kSheetSide; ++y)
    for (int x = 0; x < kSheetSide; ++x)
      argb[size_t(y) * kSheetSide + x] = uint32_t((x ^ y) & 0x80 ? 0xC0 : 0x60) << 24 |
                                         uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | 0x80;
  return argb;
}

// One sheet in every table entry an effect grid names.
bool LoadSheets(const kit_harness::TempDir& dir) {
  const std::string path = dir.File("sheet.png");
  const std::vector<uint32_t> sheet = MakeSheet();
  if (!kit_harness::WritePng(path, sheet.data(), kSheetSide, kSheetSide)) return false;
  const KitHandle handle = KitLoadImage(path.c_str());
  if (handle <= 0) return false;
  GameState& game = Game();
  for (const NamedGrid& named : ExplosionGrids()) {
    const CellGrid& grid = *named.grid;
    switch (grid.table) {
      case SheetTable::Explosion: game.explosionSheets[grid.entry] = handle; break;
      case SheetTable::Bullet: game.bulletSheets[grid.entry] = handle; break;
      case SheetTable::Effect: game.effectSheets[grid.entry] = handle; break;
      case SheetTable::Ui: game.uiSheets[grid.entry] = handle; break;
      case SheetTable::Enemy: game.enemySprites[grid.entry] = handle; break;
      case SheetTable::BlockSkin: game.blockSkins[grid.entry] = handle; break;
      case SheetTable::Player: game.playerSprites[grid.entry] = handle; break;
      case SheetTable::Particle: game.particleSheets[grid.entry] = handle; break;
    }
  }
  game.effectSheets[35] = handle;  // the stretched charge-shot glow
  return true;
}

// The headless kit, the sheets when the benchmark's argument asks for
// pictures, and an unloaded field in a frame, with the trace off.
struct BenchField {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  std::unique_ptr<Nemesis> frame;
  std::unique_ptr<SceneField> field;

  // False (the benchmark skipped with an error) when the kit or the sheet
  // did not start.
  bool Start(benchmark::State& state) {
    const bool pictures = state.range(0) != 0;
    if (!kit.ok() || (pictures && !LoadSheets(dir))) {
      state.SkipWithError("the headless kit or its sheet did not start");
      return false;
    }
    KitTraceSetEnabled(false);
    Game().nextSceneId = 20;
    frame = std::make_unique<Nemesis>();
    field = std::make_unique<SceneField>(frame.get(), SceneField::Unloaded{});
    return true;
  }
};

void Spawn(SceneField& field, int n) {
  const int16_t type = kTypes[n % (sizeof kTypes / sizeof kTypes[0])];
  const float x = float((n * 37) % 1024);
  const float y = float((n * 53) % 768);
  field.SpawnExplosion(static_cast<ExplosionType>(type), x, y, float(n % 5 - 2), float(n % 3 - 1), 1 + n % 3, n % 2, 0, 0);
}

void BM_FieldEffects(benchmark::State& state) {
  BenchField bench;
  if (!bench.Start(state)) return;
  SceneField& field = *bench.field;
  int spawned = 0;
  for (; spawned < kLiveEffects; ++spawned) Spawn(field, spawned);
  long updateAllocations = 0;
  long frames = 0;
  const auto frame = [&] {
    KitClearScreen();
    field.explosions.Walk([&](Explosion& effect) {
      const long before = gAllocations.load(std::memory_order_relaxed);
      effect.Update(&field);
      updateAllocations += gAllocations.load(std::memory_order_relaxed) - before;
    });
    // Keep 2,000 alive: replace the ones that ended.
    int live = 0;
    for (Explosion* effect : field.explosions) live += effect->dead == 0 ? 1 : 0;
    for (; live < kLiveEffects; ++live) Spawn(field, spawned++);
    KitFlipScreen();
    ++frames;
  };
  const CoveredPixelCounter covered(frame);
  updateAllocations = 0;
  frames = 0;
  const int spawnedBefore = spawned;
  for (auto _ : state) frame();
  state.counters["update_allocs_per_frame"] = double(updateAllocations) / double(frames > 0 ? frames : 1);
  state.counters["effects_replaced"] = double(spawned - spawnedBefore);
  covered.Report(state, frames);
}
// 1: every sheet loaded, so the software renderer draws every cell; 0: the
// tables empty, so each draw call returns at once and the figure is the
// effects' own work with the kit calls they make.
BENCHMARK(BM_FieldEffects)->ArgName("pictures")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A field with 1,500 solid blocks below the view, 300 falling debris pieces
// that test every block each frame (they never land), 200 slash strips and
// 50 orbs homing on a point; the ones that end are replaced at once.
constexpr int kBlocks = 1500;
constexpr int kDebris = 300;
constexpr int kStrips = 200;
constexpr int kOrbs = 50;
constexpr int16_t kDebrisTypes[] = {10, 11, 12, 13, 14, 15, 143};
constexpr int16_t kStripTypes[] = {122, 124, 128, 129, 178, 123, 127};

int Kind(int16_t type) {
  for (int16_t t : kDebrisTypes)
    if (t == type) return 0;
  for (int16_t t : kStripTypes)
    if (t == type) return 1;
  return type == 84 ? 2 : 3;
}

void SpawnOfKind(SceneField& field, int kind, int n) {
  const float x = float((n * 37) % 1024);
  const float y = float((n * 53) % 600);
  if (kind == 0) {
    field.SpawnExplosion(static_cast<ExplosionType>(kDebrisTypes[n % 7]), x, y, float(n % 5 - 2) * 0.5f, 0.0f, n % 4, 0, 0, 0);
  } else if (kind == 1) {
    field.SpawnExplosion(static_cast<ExplosionType>(kStripTypes[n % 7]), x, y, 0.3f * float(n % 10), 0.0f, n % 2, 0, 0, 0);
  } else {
    field.SpawnExplosion(ExplosionType::HomingPower2, x, y, 0.0f, 0.0f, n % 3, n % 2, 5000, 5000);
  }
}

void BM_DebrisSlashesAndOrbs(benchmark::State& state) {
  BenchField bench;
  if (!bench.Start(state)) return;
  SceneField& field = *bench.field;
  for (int i = 0; i < kBlocks; ++i) {
    Block* block = field.blocks.Append(
        std::make_unique<Block>(&field, 1, float((i % 150) * 40), float(4000 + (i / 150) * 40), 0.0f));
    block->solid = 1;
  }
  constexpr int kTargets[3] = {kDebris, kStrips, kOrbs};
  int spawned = 0;
  for (int kind = 0; kind < 3; ++kind)
    for (int i = 0; i < kTargets[kind]; ++i) SpawnOfKind(field, kind, spawned++);
  const auto frame = [&] {
    KitClearScreen();
    field.explosions.Walk([&](Explosion& effect) { effect.Update(&field); });
    int live[4] = {};
    for (Explosion* effect : field.explosions)
      if (effect->dead == 0) ++live[Kind(effect->type)];
    for (int kind = 0; kind < 3; ++kind)
      for (; live[kind] < kTargets[kind]; ++live[kind]) SpawnOfKind(field, kind, spawned++);
    KitFlipScreen();
  };
  const CoveredPixelCounter covered(frame);
  const int spawnedBefore = spawned;
  for (auto _ : state) frame();
  state.counters["effects_replaced"] = double(spawned - spawnedBefore);
  covered.Report(state, state.iterations());
}
BENCHMARK(BM_DebrisSlashesAndOrbs)->ArgName("pictures")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The kit's video layer turns SIGINT and SIGTERM into a window-close
// event when nothing else handles them, and the benchmark loops never pump
// messages, so an interrupt or a timeout would go unheard: the tool ends on
// them itself, as a program killed by the signal.
void EndOnSignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

// --check-frames=N runs the boss frame N frames untimed and checks its
// counts (the ctest); --logic-frames=N runs it N frames with drawing off and
// prints the game's work per frame without and with the bosses; anything
// else goes to Google Benchmark.
int main(int argc, char** argv) {
  // Before the kit starts: it leaves handlers that are already set alone.
  std::signal(SIGINT, EndOnSignal);
  std::signal(SIGTERM, EndOnSignal);
  const std::string check = "--check-frames=";
  const std::string logic = "--logic-frames=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(check, 0) == 0) return CheckBossFrame(std::atoi(arg.c_str() + check.size()));
    if (arg.rfind(logic, 0) == 0) return ProfileBossFrame(std::atoi(arg.c_str() + logic.size()));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
