// What the effect tests read back: the picture draws of the kit trace with
// the blending and tint in force, and a field to run effects in, with every
// picture table entry given a handle of its own.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/field_fixture.h"
#include "core/effect_list.h"
#include "core/game_state.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_sheets.h"
#include "platform/harness/harness.h"
#include "platform/harness/trace_views.h"
#include "platform/kit_types.h"

// Handles the kit never gives out, one per table entry.
constexpr KitHandle kExplosionSheetBase = 0x50000;
constexpr KitHandle kBulletSheetBase = 0x51000;
constexpr KitHandle kEffectSheetBase = 0x52000;
constexpr KitHandle kUiSheetBase = 0x53000;
constexpr KitHandle kEnemySpriteBase = 0x54000;
constexpr KitHandle kBlockSkinBase = 0x55000;
constexpr KitHandle kPlayerSpriteBase = 0x56000;
constexpr KitHandle kParticleSheetBase = 0x57000;

constexpr int kAlpha = static_cast<int>(KitBlendMode::Alpha);
constexpr int kAdd = static_cast<int>(KitBlendMode::Add);
constexpr int kNone = static_cast<int>(KitBlendMode::None);

// The draws read back (kit_harness::TracedDraw).
using EffectDraw = kit_harness::TracedDraw;

inline void FakeSheets(GameState& game) {
  for (int i = 0; i < kExplosionSheetCount; ++i) game.explosionSheets[i] = kExplosionSheetBase + i;
  for (int i = 0; i < kBulletSheetCount; ++i) game.bulletSheets[i] = kBulletSheetBase + i;
  for (int i = 0; i < kEffectSheetCount; ++i) game.effectSheets[i] = kEffectSheetBase + i;
  for (int i = 0; i < kUiSheetCount; ++i) game.uiSheets[i] = kUiSheetBase + i;
  for (int i = 0; i < kEnemySpriteCount; ++i) game.enemySprites[i] = kEnemySpriteBase + i;
  for (int i = 0; i < kBlockSkinCount; ++i) game.blockSkins[i] = kBlockSkinBase + i;
  for (int i = 0; i < kPlayerSpriteCount; ++i) game.playerSprites[i] = kPlayerSpriteBase + i;
  // The cut-in's pictures; entries 26 and 27 hold none.
  for (int i = 0; i < kParticleSheetCount; ++i) game.particleSheets[i] = i == 26 || i == 27 ? 0 : kParticleSheetBase + i;
  // Nothing loads these two.
  game.effectSheets[59] = 0;
  game.effectSheets[60] = 0;
}

// The picture draws of the fake sheets since the trace was last cleared.
inline std::vector<EffectDraw> EffectDraws(
    const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<EffectDraw> draws;
  for (const EffectDraw& d : kit_harness::TracedDraws(events)) {
    if (d.image < kExplosionSheetBase || d.image >= kParticleSheetBase + 0x1000) continue;
    draws.push_back(d);
  }
  return draws;
}

// A loaded field on an empty stage, its own front effects (weather and the
// like) removed, the camera at the origin and the fake picture handles.
inline SceneField& StartFakeSheetField(FieldFixture& fixture) {
  fixture.WriteStage(StageSpec{});
  SceneField& field = fixture.StartField();
  field.frontEffects.Clear();
  Game().cameraX = 0.0f;
  Game().cameraY = 0.0f;
  FakeSheets(Game());
  return field;
}

// A loaded field on an empty stage with the fake picture handles; each
// Frame runs one frame of the fixture and returns that frame's effect draws.
class EffectTest : public ::testing::Test {
 public:
  void SetUp() override {
    fixture_ = std::make_unique<FieldFixture>();
    field_ = &StartFakeSheetField(*fixture_);
    // The player stays where a test puts it and out of harm's way: on this
    // floorless stage it would fall, and a fall out of the stage or a death
    // from the effects' shots stops the field.
    field_->player.locked = 1;
    field_->player.intangible = 1;
  }
  void TearDown() override { fixture_.reset(); }

  SceneField& field() { return *field_; }

  Explosion& Spawn(int16_t type, float x, float y, float vx = 0, float vy = 0, int32_t param = 0,
                   int32_t variant = 0, int32_t param2 = 0, int32_t param3 = 0) {
    field_->SpawnExplosion(static_cast<ExplosionType>(type), x, y, vx, vy, param, variant, param2, param3);
    return *field_->explosions.back();
  }

  std::vector<EffectDraw> Frame() {
    kit_harness::ClearTrace();
    fixture_->RunFrames(1);
    lastTrace_ = fixture_->ObjectTrace();
    return EffectDraws(lastTrace_);
  }
  // What the objects and the frame's effect list drew in the last Frame.
  const std::vector<KitTraceEvent>& LastTrace() const { return lastTrace_; }

  // One walk of a list run without a scene, as the menu scenes and the
  // frame run theirs.
  static std::vector<EffectDraw> SceneFreeWalk(std::list<std::unique_ptr<Explosion>>& list) {
    kit_harness::ClearTrace();
    RunEffectList(list);
    return EffectDraws();
  }

  std::unique_ptr<FieldFixture> fixture_;
  SceneField* field_ = nullptr;
  std::vector<KitTraceEvent> lastTrace_;
};

// Runs running frames until the effect is dead, gathering their draws into
// all when given; the number of calls, or -1 after the limit.
inline int CallsUntilDead(EffectTest& test, Explosion& effect, std::vector<EffectDraw>* all = nullptr,
                          int limit = 600) {
  for (int call = 1; call <= limit; ++call) {
    auto draws = test.Frame();
    if (all != nullptr) all->insert(all->end(), draws.begin(), draws.end());
    if (effect.dead != 0) return call;
  }
  return -1;
}

// An effect type, its parameters and the calls from creation to its dead
// flag; the three-number form leaves the variant at 0.
struct Lifetime {
  int16_t type;
  int32_t param;
  int32_t variant;
  int calls;
  constexpr Lifetime(int16_t type, int32_t param, int calls) : type(type), param(param), variant(0), calls(calls) {}
  constexpr Lifetime(int16_t type, int32_t param, int32_t variant, int calls)
      : type(type), param(param), variant(variant), calls(calls) {}
};
