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
#include "field/effects/explosion.h"
#include "field/effects/explosion_sheets.h"
#include "platform/harness/harness.h"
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

struct EffectDraw {
  std::string op;  // KitDrawImageRect, KitDrawImageRectRotated, KitDrawImageStretched,
                   // KitDrawImageRotated, KitDrawImage, KitDrawRectangle
  int x = 0, y = 0;        // top-left, centre, or first corner
  int x2 = 0, y2 = 0;      // second corner of a stretched draw or a rectangle
  int srcX = 0, srcY = 0, width = 0, height = 0;
  double scale = 1.0, angle = 0.0;
  KitHandle image = 0;
  int mirror = 0;
  int blendMode = 0, blendParam = 0;
  int red = 255, green = 255, blue = 255;
};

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

// Reads one draw call into d: the picture draws (whole, a cell, rotated or
// stretched) and the filled rectangles, with the blending and tint in
// force; false for any other call.
inline bool ReadDraw(const KitTraceEvent& event, EffectDraw& d) {
  const auto& a = event.args;
  if (event.op == "KitDrawImageRect" && a.size() == 9) {
    d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
    d.width = int(a[4]), d.height = int(a[5]), d.image = KitHandle(a[6]), d.mirror = int(a[8]);
  } else if (event.op == "KitDrawImageRectRotated" && a.size() == 11) {
    d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
    d.width = int(a[4]), d.height = int(a[5]), d.scale = a[6], d.angle = a[7];
    d.image = KitHandle(a[8]), d.mirror = int(a[10]);
  } else if (event.op == "KitDrawImageRotated" && a.size() == 7) {
    d.x = int(a[0]), d.y = int(a[1]), d.scale = a[2], d.angle = a[3];
    d.image = KitHandle(a[4]), d.mirror = int(a[6]);
  } else if (event.op == "KitDrawImage" && a.size() == 4) {
    d.x = int(a[0]), d.y = int(a[1]), d.image = KitHandle(a[2]);
  } else if (event.op == "KitDrawImageStretched" && a.size() == 6) {
    d.x = int(a[0]), d.y = int(a[1]), d.x2 = int(a[2]), d.y2 = int(a[3]), d.image = KitHandle(a[4]);
  } else if (event.op == "KitDrawRectangle" && a.size() == 6) {
    d.x = int(a[0]), d.y = int(a[1]), d.x2 = int(a[2]), d.y2 = int(a[3]);
  } else {
    return false;
  }
  d.op = event.op;
  d.blendMode = event.blendMode, d.blendParam = event.blendParam;
  d.red = event.red, d.green = event.green, d.blue = event.blue;
  return true;
}

// The picture draws of the fake sheets since the trace was last cleared.
inline std::vector<EffectDraw> EffectDraws(
    const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<EffectDraw> draws;
  for (const KitTraceEvent& event : events) {
    EffectDraw d;
    if (!ReadDraw(event, d)) continue;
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
