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
#include "platform/harness/trace_views.h"
#include "platform/kit_types.h"

// Handles the kit never gives out, one per table entry.
constexpr KitHandle kSkinBase = 0x70000;
constexpr KitHandle kEffectBase = 0x71000;
constexpr KitHandle kChipBase = 0x72000;
constexpr KitHandle kFarBase = 0x73000;
constexpr KitHandle kFakeEnd = 0x74000;

// The draws read back (kit_harness::TracedDraw).
using Draw = kit_harness::TracedDraw;

inline void FakePictures(GameState& game) {
  for (int i = 0; i < kBlockSkinCount; ++i) game.blockSkins[i] = kSkinBase + i;
  for (int i = 0; i < kEffectSheetCount; ++i) game.effectSheets[i] = kEffectBase + i;
  for (int i = 0; i < kBgChipPictureCount; ++i) game.bgChipPictures[i] = kChipBase + i;
  for (int i = 0; i < kFarBackgroundCount; ++i) game.farBackgrounds[i] = kFarBase + i;
}

// The cell and whole-picture draws of the fake pictures and every
// rectangle since the trace was last cleared (or among the events given).
inline std::vector<Draw> Draws(const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<Draw> draws;
  for (const Draw& d : kit_harness::TracedDraws(events)) {
    const bool picture = d.op == "KitDrawImageRect" || d.op == "KitDrawImage";
    if (d.op == "KitDrawRectangle" || (picture && d.image >= kSkinBase && d.image < kFakeEnd)) draws.push_back(d);
  }
  return draws;
}

using kit_harness::LastBrightness;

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
