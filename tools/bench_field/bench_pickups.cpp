// BM_FieldPickups: the pickup and darkness walks over 500 drifting orbs and
// coins (each drawing its six trail copies and itself) and 30 darkness
// areas, every picture from one real sheet on the headless software
// renderer, the camera over them and the player out of reach. Only the
// walks are timed (no flips).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/nemesis.h"
#include "core/game_state.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "tools/bench_field/bench_sheet.h"

namespace {

constexpr int kSheetSide = 64;
constexpr int kItems = 500;
constexpr int kAreas = 30;
constexpr DropItemKind kKinds[] = {DropItemKind::HpOrb1, DropItemKind::HpOrb2, DropItemKind::HpOrb3,
                                   DropItemKind::MpOrb2, DropItemKind::MpOrb4, DropItemKind::MpOrb6,
                                   DropItemKind::Coin1,  DropItemKind::Coin10, DropItemKind::Coin100,
                                   DropItemKind::GhostOrb};

void BM_FieldPickups(benchmark::State& state) {
  NoiseSheetKit kit;
  if (!kit.Start(state, kSheetSide)) return;
  const KitHandle handle = kit.sheet;
  GameState& game = Game();
  for (KitHandle& h : game.effectSheets) h = handle;
  game.nextSceneId = 20;
  Nemesis frame;
  SceneField field(&frame, SceneField::Unloaded{});
  field.player.x = -100000.0f;
  field.player.y = -100000.0f;
  game.cameraX = 0.0f;
  game.cameraY = 0.0f;
  for (int i = 0; i < kItems; ++i) {
    field.SpawnDropItem(kKinds[size_t(i) % std::size(kKinds)], float(40 + (i * 37) % 940), float(40 + (i * 53) % 690),
                        2 + i % 5, 0, 0);
  }
  for (int i = 0; i < kAreas; ++i) {
    field.darkSpaces.Append(std::make_unique<DarkSpace>(&field, 19, float((i % 6) * 160), float((i / 6) * 150), 3,
                                                        3, uint8_t(i % 2)));
  }
  const auto walk = [&] {
    field.dropItems.Walk([&](DropItem& item) {
      item.life = DropItem::kLife;  // they never expire here
      item.Update(&field);
    });
    field.darkSpaces.Walk([&](DarkSpace& area) { area.Update(&field); });
  };
  const int drawn = CountWalkDraws(walk);
  for (auto _ : state) walk();
  state.counters["items"] = double(field.dropItems.size());
  state.counters["areas"] = double(field.darkSpaces.size());
  state.counters["draws"] = double(drawn);
}
BENCHMARK(BM_FieldPickups)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
