// The play clock of a tower run: a clock mark at the top left and the run
// time as h:mm:ss in small digits, the colons fading in the second half of
// each second.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "field/hud/field_hud.h"
#include "platform/kit_graphics.h"

namespace {

constexpr int kDigitSheet = 2;
constexpr int kHoursKind = 4;
constexpr int kMinutesKind = 5;
constexpr int kSecondsKind = 6;
constexpr int kZeroKind = 0;  // any kind but 4..6 draws one 0
// "：" (full-width colon) in Shift-JIS.
constexpr const char* kSeparator = "\x81\x46";

}  // namespace

namespace field_hud {

void DrawClockDigits(int kind, int x) {
  const GameState& game = Game();
  int value = 0;
  if (kind == kHoursKind) {
    value = game.clockHours;
  } else if (kind == kMinutesKind) {
    value = game.clockMinutes;
  } else if (kind == kSecondsKind) {
    value = game.clockSeconds;
  }
  static constexpr int kPowers[5] = {1, 10, 100, 1000, 10000};
  int count = 1;
  while (count < 5 && value >= kPowers[count]) ++count;
  for (int i = 0; i < count; ++i) {
    const int power = kPowers[count - 1 - i];
    const int digit = i == 0 ? value / power : value / power % 10;
    KitDrawImageRect(x + 10 * i, 0, 9 * digit, 0, 9, 11, game.uiSheets[kDigitSheet], 1, 0);
  }
}

void DrawPlayClock() {
  const GameState& game = Game();
  KitDrawImageRect(int(game.shakeX), int(game.shakeY), 0, 44, 9, 11, game.uiSheets[kDigitSheet], 1, 0);

  const struct {
    int kind, value, x;
  } groups[3] = {{kHoursKind, game.clockHours, 12},
                 {kMinutesKind, game.clockMinutes, 37},
                 {kSecondsKind, game.clockSeconds, 62}};
  for (const auto& group : groups) {
    if (group.value < 10) {
      DrawClockDigits(kZeroKind, group.x);
      DrawClockDigits(group.kind, group.x + 10);
    } else {
      DrawClockDigits(group.kind, group.x);
    }
  }

  if (game.clockFrames > 30) SetAlphaBlend(128);
  const KitColor black = MakeColor(0, 0, 0);
  const KitColor grey = MakeColor(198, 198, 198);
  KitDrawFormattedText(29, 0, black, "%s", kSeparator);
  KitDrawFormattedText(28, -1, grey, "%s", kSeparator);
  KitDrawFormattedText(54, 0, black, "%s", kSeparator);
  KitDrawFormattedText(53, -1, grey, "%s", kSeparator);
  ResetBlend();
}

}  // namespace field_hud
