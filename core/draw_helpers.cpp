/*
 * Passes drawing calls on to the kit after preparing coordinates, flags and blend mode. Shake
 * offsets are read from the shared game state at each call and added as floats before truncation,
 * so fractions combine: x 10.6 with shake 0.6 lands on pixel 11, not 10.
 */
#include "core/draw_helpers.h"

#include <cmath>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "platform/kit_graphics.h"

void SetAlphaBlend(int value) { KitSetBlendMode(KitBlendMode::Alpha, value); }
void SetAddBlend(int value) { KitSetBlendMode(KitBlendMode::Add, value); }
void ResetBlend() { KitSetBlendMode(KitBlendMode::None, 0); }

void DrawImageShaken(KitHandle handle, float x, float y) {
  const GameState& game = Game();
  KitDrawImage(TruncToInt(x + game.shakeX), TruncToInt(y + game.shakeY), handle, 1);
}

void DrawImageRectShaken(float x, float y, KitHandle handle, int srcX, int srcY, int width, int height,
                         int transparent, int mirror, int shake) {
  if (shake != 0) {
    x += Game().shakeX;
    y += Game().shakeY;
  }
  KitDrawImageRect(TruncToInt(x), TruncToInt(y), srcX, srcY, width, height, handle, transparent != 0 ? 1 : 0,
                   mirror != 0 ? 1 : 0);
}

void DrawRectAdditive(int x, int y, int srcX, int srcY, int width, int height, KitHandle handle) {
  SetAddBlend(255);
  KitDrawImageRect(x, y, srcX, srcY, width, height, handle, 1, 0);
  // Blending ends up off, not back at the caller's mode, so a caller that had set its own blend
  // must set it again.
  ResetBlend();
}

void DrawLineThin(KitColor colour, int x1, int y1, int x2, int y2) {
  KitDrawLineSegment(x1, y1, x2, y2, colour, 1);
}

void DrawColoredBox(int fill, int x1, int y1, int x2, int y2, KitColor colour) {
  // Only the low byte reaches the kit: 256 becomes 0 and draws an outline, 257 becomes 1 and
  // fills.
  KitDrawRectangle(x1, y1, x2, y2, colour, fill & 0xFF);
}

KitColor MakeColor(int red, int green, int blue) { return KitMakeColor(red, green, blue); }

float PointDistanceF(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return std::sqrt(dy * dy + dx * dx);
}

// Points (0, 0) and (2, 2) are about 2.83 apart and give 2.
int PointDistance(float x1, float y1, float x2, float y2) { return TruncToInt(PointDistanceF(x1, y1, x2, y2)); }
