// What the HUD tests read back from the kit trace: the picture cells drawn
// (with the sheet, blending and brightness in force), the boxes and the
// texts, on a field built by the field fixture whose picture tables hold
// made-up handles, one per sheet, so each draw names its sheet.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "core/game_state.h"
#include "platform/harness/harness.h"
#include "platform/harness/trace_views.h"

namespace hud_test {

// Handle numbers the kit never gives out.
constexpr KitHandle kUiBase = 0x50000000;
constexpr KitHandle kEffectBase = 0x51000000;
constexpr KitHandle UiSheet(int entry) { return kUiBase + entry; }
constexpr KitHandle EffectSheet(int entry) { return kEffectBase + entry; }
constexpr KitHandle kHud = UiSheet(30);
constexpr KitHandle kProgress = UiSheet(31);
constexpr KitHandle kDigits = UiSheet(2);

using Cell = kit_harness::TracedCell;
using DrawnCell = kit_harness::DrawnCell;
using Box = kit_harness::TracedBox;
using Text = kit_harness::TracedText;

inline std::vector<DrawnCell> DrawnCells() { return kit_harness::DrawnCells(); }

// The cells drawn from one sheet, in order.
inline std::vector<Cell> CellsOf(KitHandle sheet) {
  std::vector<Cell> out;
  for (const DrawnCell& d : DrawnCells())
    if (d.cell.sheet == sheet) out.push_back(d.cell);
  return out;
}

inline std::vector<Box> Boxes() { return kit_harness::TracedBoxes(); }
inline std::vector<Text> Texts() { return kit_harness::TracedTexts(); }

// A loaded field (no stage file: an empty stage) with made-up sheet handles.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixture_.kitOk());
    fixture_.StartField();
    GameState& game = Game();
    for (int i = 0; i < kUiSheetCount; ++i) game.uiSheets[i] = UiSheet(i);
    for (int i = 0; i < kEffectSheetCount; ++i) game.effectSheets[i] = EffectSheet(i);
    kit_harness::ClearTrace();
  }
  void TearDown() override {
    // The made-up handles are not the kit's: leave nothing for the reset to
    // release.
    GameState& game = Game();
    for (KitHandle& h : game.uiSheets) h = kKitNoHandle;
    for (KitHandle& h : game.effectSheets) h = kKitNoHandle;
  }
  SceneField& field() { return fixture_.field(); }
  GameState& game() { return Game(); }

  FieldFixture fixture_;
};

}  // namespace hud_test
