// The field's heads-up display: the status bar along the bottom (hit and
// magic points, spells, portrait, ghost meter, stage progress, quick-use item,
// human/ghost balance), the ailment and air bars at the top, the boss gauge
// and the money counter. The play clock is in field_hud_clock.cpp.
#include <algorithm>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "field/hud/field_hud.h"
#include "player/player.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int kHudSheet = kHpBarEntry;  // GameState::uiSheets
constexpr int kProgressSheet = 31;
constexpr int kDigitSheet = 2;

// Spells are skill group 2; the bar shows the first ten.
constexpr uint8_t kSpellGroup = 2;
constexpr int kBarSpells = 10;
constexpr int kSpellSelectionBase = 100;
constexpr int kDimBrightness = 96;

constexpr int kNoQuickItem = 99;
constexpr int kMoneyShown = 999999;

struct Cell {
  int x, y, width, height;
};

// A HUD-sheet cell at a screen position, transparent, without the shake.
void DrawCell(KitHandle sheet, const Cell& cell, int x, int y) {
  KitDrawImageRect(x, y, cell.x, cell.y, cell.width, cell.height, sheet, 1, 0);
}

void FillBox(int x1, int y1, int x2, int y2, int red, int green, int blue) {
  DrawColoredBox(1, x1, y1, x2, y2, MakeColor(red, green, blue));
}

void OutlineBox(int x1, int y1, int x2, int y2, int red, int green, int blue) {
  DrawColoredBox(0, x1, y1, x2, y2, MakeColor(red, green, blue));
}

// Hit points, magic points, the spells and the portrait; dy moves them down
// for the second heroine.
void DrawPointsAndSpells(const Player& player, int dy) {
  const GameState& game = Game();
  const KitHandle sheet = game.uiSheets[kHudSheet];

  DrawCell(sheet, {64, 0, 32, 16}, 75, 717 + dy);
  for (int i = 0; i < player.maxHp; ++i) DrawCell(sheet, {0, 0, 32, 16}, 97 + 28 * i, 718 + dy);
  for (int i = 0; i < player.hp; ++i) DrawCell(sheet, {32, 0, 32, 16}, 97 + 28 * i, 718 + dy);

  // The magic-point cells are 32 wide but only 14 apart: neighbours overlap.
  DrawCell(sheet, {64, 32, 32, 16}, 75, 733 + dy);
  for (int i = 0; i < player.maxMp; ++i) DrawCell(sheet, {0, 32, 16, 16}, 97 + 14 * i, 734 + dy);
  for (int i = 0; i < player.mp; ++i) DrawCell(sheet, {32, 32, 32, 16}, 97 + 14 * i, 734 + dy);

  DrawCell(sheet, {0, 96, 32, 32}, 75, 693 + dy);
  int learned = 0;
  for (int i = 0; i < kBarSpells; ++i) learned += IsSkillLearned(kSpellGroup, uint8_t(i)) ? 1 : 0;
  for (int n = 0; n < learned; ++n) DrawCell(sheet, {0, 64, 32, 32}, 97 + 28 * n, 690 + dy);
  int rank = 0;
  for (int i = 0; i < kBarSpells; ++i) {
    if (!IsSkillLearned(kSpellGroup, uint8_t(i))) continue;
    const int brightness = player.selectedSpell == kSpellSelectionBase + i ? 255 : kDimBrightness;
    KitSetDrawBrightness(brightness, brightness, brightness);
    DrawCell(sheet, {32 + 32 * i, 64, 32, 32}, 97 + 28 * rank, 690 + dy);
    ++rank;
  }
  KitSetDrawBrightness(255, 255, 255);

  if (game.ghostActive != 0) {
    DrawCell(sheet, {64, 192, 64, 64}, 4, 685);
  } else {
    DrawCell(sheet, {0, 192, 64, 64}, 4, 685 + dy);
  }
}

void DrawGhostMeter() {
  const GameState& game = Game();
  const int m = game.ghostMeter / 10;
  OutlineBox(4, 751, 406, 757, 168, 168, 168);
  SetAlphaBlend(168);
  if (game.ghostActive != 0) {
    FillBox(5, 752, 5 + m, 756, 255, 43, 43);
    if (KitRandom(10) < 5) {
      SetAddBlend(32 + KitRandom(64));
      FillBox(5, 752, 5 + m, 756, 255, 43, 43);
    }
  } else {
    FillBox(5, 752, 5 + m, 756, 156, 10, 214);
  }
  ResetBlend();
  FillBox(4 + m, 752, 5 + m, 756, 226, 153, 255);
}

// One mark per stage of the area, ending at the right edge: filled when
// purified, half when cleared, flickering between the two when both.
void DrawStageProgress() {
  GameState& game = Game();
  // An area without an entry in the stage counts (the table has areas 1 to
  // 12) shows no marks rather than reading past the table.
  if (game.areaId < 1 || game.areaId > kAreaCount) return;
  const KitHandle sheet = game.uiSheets[kProgressSheet];
  const int count = StagesPerArea[game.areaId - 1];
  for (int k = 0; k < count; ++k) {
    const int x = 1004 + 15 * (k - count);
    DrawCell(sheet, {0, 32, 32, 32}, x, 738);
    const uint8_t* state = FindStageState(game, game.areaId, k + 1);
    const int s = state != nullptr ? *state : 0;
    if (s == 10) {
      DrawCell(sheet, {0, 0, 32, 32}, x, 738);
    } else if (s >= 1 && s <= 9) {
      DrawCell(sheet, {32, 0, 32, 32}, x, 738);
    } else if (s > 10) {
      const int cellX = KitRandom(10) >= 5 ? 32 : 0;
      DrawCell(sheet, {cellX, 0, 32, 32}, x, 738);
    }
  }
}

void DrawAilmentBar() {
  const GameState& game = Game();
  if (game.ailmentActive == 0) return;
  SetAlphaBlend(168);
  FillBox(412, 10, 412 + game.ailmentTimer / 2, 20, 96, 255, 96);
  ResetBlend();
  OutlineBox(412, 10, 512, 20, 168, 168, 168);
}

bool AirWarningLit(int drownCounter) {
  return (drownCounter >= 0 && drownCounter <= 24) || (drownCounter >= 50 && drownCounter <= 74) ||
         (drownCounter >= 100 && drownCounter <= 124) || (drownCounter >= 150 && drownCounter <= 174);
}

void DrawAirBar(const Player& player, int drownCounter) {
  if (player.airLeft >= 2000) return;
  const int full = 412 + player.airMax / 10;
  if (player.airLeft < 400 && AirWarningLit(drownCounter)) {
    SetAlphaBlend(128);
    FillBox(412, 10, full, 20, 255, 0, 0);
  }
  SetAlphaBlend(168);
  FillBox(412, 10, 412 + player.airLeft / 10, 20, 96, 96, 255);
  ResetBlend();
  OutlineBox(412, 10, full, 20, 168, 168, 168);
}

void DrawQuickItem(int dy) {
  const GameState& game = Game();
  const KitHandle sheet = game.uiSheets[kHudSheet];
  DrawCell(sheet, {0, 128, 33, 32}, 985, 660 + dy);
  const int item = game.selectedQuickItem;
  if (item == kNoQuickItem) return;
  // A selection with no stock entry shows the empty frame instead of
  // reading past the stock table.
  if (item < 0 || item >= int(std::size(game.quickItemStock))) return;
  DrawCell(sheet, {32 * item, 160, 32, 32}, 985, 660 + dy);
  DrawNumber(game.quickItemStock[item], 1007, 672, 1, 0);
}

void DrawBalance() {
  const GameState& game = Game();
  const KitHandle sheet = game.uiSheets[kHudSheet];
  const int row = game.humanGhostRoute == 1 ? 448 : game.humanGhostRoute == 2 ? 320 : 384;
  DrawCell(sheet, {0, row, 226, 36}, 800, 717);
  DrawCell(sheet, {256, row, 24, 21}, 802 + game.humanGhostGauge, 720);
}

}  // namespace

namespace field_hud {

void DrawStatusBar(const Player& player, int16_t drownCounter) {
  const GameState& game = Game();
  const bool first = game.character == 1;
  const int dy = game.character == 2 ? 10 : 0;
  DrawPointsAndSpells(player, dy);
  if (first) DrawGhostMeter();
  DrawStageProgress();
  DrawAilmentBar();
  DrawAirBar(player, drownCounter);
  DrawQuickItem(dy);
  if (first) DrawBalance();
}

void DrawBossGauge(const FieldHudState& hud) {
  if (hud.bossGaugeValue < 0 || hud.bossGaugeMax <= 0) return;
  SetAlphaBlend(128);
  FillBox(162, 30, 162 + hud.bossGaugeValue * 700 / hud.bossGaugeMax, 39, 255, 128, 128);
  ResetBlend();
  OutlineBox(162, 30, 862, 39, 196, 196, 196);
}

void DrawMoney() {
  // The stone shop adds without the cap, so the counter may pass six digits;
  // it shows 999999 then instead of a first "digit" above 9.
  const int value = std::min(Game().money, kMoneyShown);
  int digits[6];
  int count = 0;
  int rest = value;
  do {
    digits[count++] = rest % 10;
    rest /= 10;
  } while (rest > 0 && count < 6);
  const KitHandle sheet = Game().uiSheets[kDigitSheet];
  for (int i = 0; i < count; ++i) {
    const int d = digits[count - 1 - i];
    KitDrawImageRect(1016 - 10 * count + 10 * i, 700, 9 * d, 10, 9, 16, sheet, 1, 0);
  }
}

}  // namespace field_hud
