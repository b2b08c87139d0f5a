// The digit renderers of the HUD and the menus, drawing cells of the digit
// sheet (entry 2 of the interface pictures).
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int kDigitSheet = 2;
constexpr int kDigitWidth = 9;
// One pixel more than the cell width, which leaves a gap between neighbouring digits.
constexpr int kDigitPitch = 10;
constexpr int kSmallDigitHeight = 11;
constexpr int kLargeDigitHeight = 16;
constexpr int kLargeRow1Y = 11;
constexpr int kLargeRow2Y = 55;
// "：" (full-width colon) in Shift-JIS.
constexpr const char* kTimeSeparator = "\x81\x46";

KitHandle DigitSheet() { return Game().uiSheets[kDigitSheet]; }

}  // namespace

// Splits the value without leading zeros, so 7 draws one cell, 42 two and 205 three; callers that
// need a fixed width must add the zero themselves.
void DrawSmallNumber(int mode, int value, int x, int y) {
  int digits[3];
  int count;
  if (value >= 100) {
    digits[0] = value / 100;
    digits[1] = value / 10 % 10;
    digits[2] = value % 10;
    count = 3;
  } else if (value >= 10) {
    digits[0] = value / 10;
    digits[1] = value % 10;
    count = 2;
  } else {
    digits[0] = value;
    count = 1;
  }
  for (int i = 0; i < count; ++i) {
    // The tint is drawn anew for each digit, so digits of one number can differ in colour.
    if (mode == 5) {
      const int red = 128 + KitRandom(127);
      const int green = 128 + KitRandom(127);
      const int blue = 128 + KitRandom(127);
      KitSetDrawBrightness(red, green, blue);
    }
    const GameState& game = Game();
    // The shake goes only into the drawn position; x itself stays unshaken, so the offset doesn't
    // add up from digit to digit.
    KitDrawImageRect(TruncToInt(float(x) + game.shakeX), TruncToInt(float(y) + game.shakeY), kDigitWidth * digits[i], 0,
                     kDigitWidth, kSmallDigitHeight, DigitSheet(), 1, 0);
    // Brightness is kit state that outlives this draw; without the reset the tint would carry over
    // to whatever is drawn next.
    KitSetDrawBrightness(255, 255, 255);
    x = SaturatingSum(x, kDigitPitch);
  }
}

void DrawTimeDigits(int mode, int x, int y, int hours, int minutes, int seconds) {
  const int values[3] = {hours, minutes, seconds};
  const int offsets[3] = {12, 37, 62};
  for (int i = 0; i < 3; ++i) {
    // A single digit gets its own zero in front: 7 seconds at x 100 puts 0 at 162 and 7 at 172.
    if (values[i] < 10) {
      DrawSmallNumber(mode, 0, x + offsets[i], y);
      DrawSmallNumber(mode, values[i], x + offsets[i] + kDigitPitch, y);
    } else {
      DrawSmallNumber(mode, values[i], x + offsets[i], y);
    }
  }
  const KitColor black = KitMakeColor(0, 0, 0);
  const KitColor grey = KitMakeColor(198, 198, 198);
  // The black colons go first, one pixel right of and below the grey ones, so they show as a
  // shadow beneath them.
  KitDrawFormattedText(x + 29, y, black, "%s", kTimeSeparator);
  KitDrawFormattedText(x + 54, y, black, "%s", kTimeSeparator);
  KitDrawFormattedText(x + 28, y - 1, grey, "%s", kTimeSeparator);
  KitDrawFormattedText(x + 53, y - 1, grey, "%s", kTimeSeparator);
}

void DrawNumber(uint32_t value, int x, int y, int row, int alignment) {
  // Six digits from 100000 on; the first then holds everything above the
  // last five (more than 9 from a million on).
  static constexpr uint32_t kPowers[6] = {1, 10, 100, 1000, 10000, 100000};
  // Starting at 1 makes zero draw one digit; 1234 stops at 4.
  int count = 1;
  while (count < 6 && value >= kPowers[count]) ++count;
  const int sourceY = row == 2 ? kLargeRow2Y : kLargeRow1Y;
  for (int i = 0; i < count; ++i) {
    const uint32_t power = kPowers[count - 1 - i];
    // For 1234 the powers run 1000, 100, 10, 1 and give 1, 2, 3, 4.
    const uint32_t digit = i == 0 ? value / power : value / power % 10;
    int drawX;
    if (alignment == 0) {
      drawX = x + kDigitPitch * i;
    } else if (alignment == 2) {
      // Three digits ending at x 200 start at 170, 180 and 190.
      drawX = x + kDigitPitch * (i - count);
    } else {
      return;
    }
    KitDrawImageRect(drawX, y, kDigitWidth * int(digit), sourceY, kDigitWidth, kLargeDigitHeight, DigitSheet(), 1,
                     0);
  }
}
