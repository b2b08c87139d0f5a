// What the block and scenery tests read back: the picture and rectangle
// draws of the kit trace with the blending and tint in force, and a loaded
// field on an empty stage whose picture tables hold handles of their own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/field_fixture.h"
#include "core/game_state.h"
#include "field/blocks/block.h"
#include "platform/harness/harness.h"
#include "platform/kit_types.h"

// Handles the kit never gives out, one per table entry.
constexpr KitHandle kSkinBase = 0x70000;
constexpr KitHandle kEffectBase = 0x71000;
constexpr KitHandle kChipBase = 0x72000;
constexpr KitHandle kFarBase = 0x73000;
constexpr KitHandle kFakeEnd = 0x74000;

struct Draw {
  std::string op;  // KitDrawImageRect, KitDrawImage or KitDrawRectangle
  int x = 0, y = 0;
  int x2 = 0, y2 = 0;  // rectangles: the second corner
  int srcX = 0, srcY = 0, width = 0, height = 0;
  KitHandle image = 0;
  int transparent = 0, mirror = 0;
  double colour = 0;
  int fill = 0;
  int blendMode = 0, blendParam = 0;
  int red = 255, green = 255, blue = 255;
};

inline void FakePictures(GameState& game) {
  for (int i = 0; i < kBlockSkinCount; ++i) game.blockSkins[i] = kSkinBase + i;
  for (int i = 0; i < kEffectSheetCount; ++i) game.effectSheets[i] = kEffectBase + i;
  for (int i = 0; i < kBgChipPictureCount; ++i) game.bgChipPictures[i] = kChipBase + i;
  for (int i = 0; i < kFarBackgroundCount; ++i) game.farBackgrounds[i] = kFarBase + i;
}

// The draws of the fake pictures and every rectangle since the trace was
// last cleared (or among the events given).
inline std::vector<Draw> Draws(const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<Draw> draws;
  for (const KitTraceEvent& event : events) {
    Draw d;
    const auto& a = event.args;
    if (event.op == "KitDrawImageRect" && a.size() == 9) {
      d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
      d.width = int(a[4]), d.height = int(a[5]), d.image = KitHandle(a[6]);
      d.transparent = int(a[7]), d.mirror = int(a[8]);
    } else if (event.op == "KitDrawImage" && a.size() == 4) {
      d.x = int(a[0]), d.y = int(a[1]), d.image = KitHandle(a[2]), d.transparent = int(a[3]);
    } else if (event.op == "KitDrawRectangle" && a.size() == 6) {
      d.x = int(a[0]), d.y = int(a[1]), d.x2 = int(a[2]), d.y2 = int(a[3]);
      d.colour = a[4], d.fill = int(a[5]);
    } else {
      continue;
    }
    if (event.op != "KitDrawRectangle" && (d.image < kSkinBase || d.image >= kFakeEnd)) continue;
    d.op = event.op;
    d.blendMode = event.blendMode, d.blendParam = event.blendParam;
    d.red = event.red, d.green = event.green, d.blue = event.blue;
    draws.push_back(d);
  }
  return draws;
}

// The brightness the last KitSetDrawBrightness asked for (white when none).
inline std::vector<int> LastBrightness() {
  std::vector<int> rgb{255, 255, 255};
  for (const KitTraceEvent& event : kit_harness::Trace()) {
    if (event.op == "KitSetDrawBrightness") rgb = {int(event.args[0]), int(event.args[1]), int(event.args[2])};
  }
  return rgb;
}

class BlockTest : public ::testing::Test {
 public:
  void SetUp() override {
    fixture_ = std::make_unique<FieldFixture>();
    ASSERT_TRUE(fixture_->kitOk());
    fixture_->WriteStage(StageSpec{});
    field_ = &fixture_->StartField();
    // Only the objects a test makes.
    field_->frontEffects.Clear();
    field_->backgrounds.Clear();
    field_->blocks.Clear();
    field_->bgChips.Clear();
    field_->blackChips.Clear();
    FakePictures(Game());
    Game().cameraX = 0;
    Game().cameraY = 0;
    Game().shakeX = 0;
    Game().shakeY = 0;
    Game().tileBrightness = 255;
  }
  void TearDown() override { fixture_.reset(); }

  SceneField& field() { return *field_; }
  FieldFixture& fixture() { return *fixture_; }

  Block& Add(int16_t type, float x, float y) {
    return *field_->blocks.Append(std::make_unique<Block>(field_, type, x, y, 0.0f));
  }

  // One update of a single block, as the field's walk makes it; its draws.
  static std::vector<Draw> UpdateOnce(Block& block, SceneField& field) {
    kit_harness::ClearTrace();
    block.Update(&field);
    return Draws();
  }

  // One frame of the whole field; the draws of its objects (not the screen
  // clear, HUD or fade-in around them).
  std::vector<Draw> Frame() {
    kit_harness::ClearTrace();
    fixture_->RunFrames(1);
    return Draws(fixture_->ObjectTrace());
  }

  std::unique_ptr<FieldFixture> fixture_;
  SceneField* field_ = nullptr;
};
