// What the HUD tests read back from the kit trace: the picture cells drawn
// (with the sheet, blending and brightness in force), the boxes and the
// texts, on a field built by the field fixture whose picture tables hold
// made-up handles, one per sheet, so each draw names its sheet.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "common/field_fixture.h"
#include "core/game_state.h"
#include "platform/harness/harness.h"

namespace hud_test {

// Handle numbers the kit never gives out.
constexpr KitHandle kUiBase = 0x50000000;
constexpr KitHandle kEffectBase = 0x51000000;
constexpr KitHandle UiSheet(int entry) { return kUiBase + entry; }
constexpr KitHandle EffectSheet(int entry) { return kEffectBase + entry; }
constexpr KitHandle kHud = UiSheet(30);
constexpr KitHandle kProgress = UiSheet(31);
constexpr KitHandle kDigits = UiSheet(2);

struct Cell {
  KitHandle sheet;
  int srcX, srcY, width, height, x, y;
  bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Cell& c) {
  return out << "{sheet " << std::hex << c.sheet << std::dec << " (" << c.srcX << ", " << c.srcY << ", "
             << c.width << ", " << c.height << ") at (" << c.x << ", " << c.y << ")}";
}

struct DrawnCell {
  Cell cell;
  int blendMode, blendParam, brightness;
};

struct Box {
  int x1, y1, x2, y2;
  int colour;  // 0xRRGGBB
  int fill;
  int blendMode, blendParam;
  bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "{(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ") colour " << std::hex
             << b.colour << std::dec << " fill " << b.fill << " blend " << b.blendMode << "/" << b.blendParam
             << "}";
}

struct Text {
  int x, y, colour;
  std::string bytes;
  int blendMode;
  bool operator==(const Text&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Text& t) {
  return out << "{(" << t.x << ", " << t.y << ") colour " << std::hex << t.colour << std::dec << " "
             << t.bytes.size() << " bytes, blend " << t.blendMode << "}";
}

inline std::vector<DrawnCell> DrawnCells() {
  std::vector<DrawnCell> out;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawImageRect")) {
    out.push_back({{KitHandle(e.args[6]), int(e.args[2]), int(e.args[3]), int(e.args[4]), int(e.args[5]),
                    int(e.args[0]), int(e.args[1])},
                   e.blendMode, e.blendParam, e.red});
  }
  return out;
}

// The cells drawn from one sheet, in order.
inline std::vector<Cell> CellsOf(KitHandle sheet) {
  std::vector<Cell> out;
  for (const DrawnCell& d : DrawnCells())
    if (d.cell.sheet == sheet) out.push_back(d.cell);
  return out;
}

inline std::vector<Box> Boxes() {
  std::vector<Box> out;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawRectangle")) {
    out.push_back({int(e.args[0]), int(e.args[1]), int(e.args[2]), int(e.args[3]), int(e.args[4]),
                   int(e.args[5]), e.blendMode, e.blendParam});
  }
  return out;
}

inline std::vector<Text> Texts() {
  std::vector<Text> out;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawFormattedText"))
    out.push_back({int(e.args[0]), int(e.args[1]), int(e.args[2]), e.text, e.blendMode});
  return out;
}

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
    // The made-up handles are not the kit's: leave nothing for the reset to release.
    GameState& game = Game();
    for (KitHandle& h : game.uiSheets) h = kKitNoHandle;
    for (KitHandle& h : game.effectSheets) h = kKitNoHandle;
  }
  SceneField& field() { return fixture_.field(); }
  GameState& game() { return Game(); }

  FieldFixture fixture_;
};

}  // namespace hud_test
