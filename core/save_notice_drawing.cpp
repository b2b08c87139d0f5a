/*
 * Draws the failure line over its banner frame and counts down in the same call, so the notice
 * lasts by calls made, not clock time.
 */
#include "core/save_notice_drawing.h"

#include <cstdint>
#include <cstring>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "platform/kit_graphics.h"

// "保存できませんでした" (could not save).
const char kSaveFailedText[] = "\x95\xDB\x91\xB6\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";

namespace {

// The field banner's frame and text place.
constexpr int kFrameSheet = 3;  // GameState::uiSheets
constexpr int kFrameSrcX = 192;
constexpr int kFrameSrcY = 462;
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 52;
// Centred on the 1024-pixel screen.
constexpr int kScreenWidth = 1024;
// (1024 - 320) / 2 = 352, divided as ints before the conversion to float.
constexpr float kFrameX = (kScreenWidth - kFrameWidth) / 2;
constexpr float kFrameY = 10.0f;
constexpr int kTextCentreX = kScreenWidth / 2;
constexpr int kTextY = 28;

}  // namespace

void DrawSaveNotice(GameState& game) {
  if (game.saveNoticeFrames <= 0) return;
  // The call that takes 1 to 0 still draws, so a start at 150 gives 150 drawn frames.
  game.saveNoticeFrames = static_cast<int16_t>(game.saveNoticeFrames - 1);
  DrawImageRectShaken(kFrameX, kFrameY, game.uiSheets[kFrameSheet], kFrameSrcX, kFrameSrcY, kFrameWidth,
                      kFrameHeight, 1, 0, 1);
  // The length is in bytes: 20 for ten two-byte characters.
  const int width = KitGetTextWidth(kSaveFailedText, static_cast<int>(std::strlen(kSaveFailedText)));
  KitDrawFormattedText(kTextCentreX - width / 2, kTextY, MakeColor(255, 255, 255), "%s", kSaveFailedText);
}
