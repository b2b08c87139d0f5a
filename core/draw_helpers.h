// Thin helpers over the kit's drawing calls that field objects, the HUD and
// the menus use all the time: blend switches, draws with the screen-shake
// offsets, additive cells, boxes, lines and colours, distances, a rectangle
// setter, the digit renderers and the debug-key help box.
#pragma once
#include <cstdint>

#include "platform/kit_types.h"

// Blending in force for every later draw until changed; the kit clamps the
// value to 0..255.
void SetAlphaBlend(int value);
void SetAddBlend(int value);
void ResetBlend();

// The whole picture with its top-left at (x, y) plus the shake offsets,
// transparent; the sum is truncated to a pixel.
void DrawImageShaken(KitHandle handle, float x, float y);
// A cell of a picture at (x, y), the shake offsets added only with the shake
// flag; the flags count as set when non-zero.
void DrawImageRectShaken(float x, float y, KitHandle handle, int srcX, int srcY, int width, int height,
                         int transparent, int mirror, int shake);
// A cell drawn transparent at additive 255, then blending off.
void DrawRectAdditive(int x, int y, int srcX, int srcY, int width, int height, KitHandle handle);
// A one-pixel line.
void DrawLineThin(KitColor colour, int x1, int y1, int x2, int y2);
// A filled (low byte of the fill flag set) or outlined box, right and
// bottom edges exclusive.
void DrawColoredBox(int fill, int x1, int y1, int x2, int y2, KitColor colour);
KitColor MakeColor(int red, int green, int blue);

// The distance of two points in single precision, truncated to an int or
// kept as a float.
int PointDistance(float x1, float y1, float x2, float y2);
float PointDistanceF(float x1, float y1, float x2, float y2);

// Stores the four ints of a rectangle (left, top, right, bottom members).
template <class Rect>
void SetRect4(Rect* rect, int left, int top, int right, int bottom) {
  rect->left = left;
  rect->top = top;
  rect->right = right;
  rect->bottom = bottom;
}

// Small digits (9 x 11 cells of the digit sheet's top row, 10 px apart) of
// a value 0 to 255 at (x, y) plus the shake offsets; mode 5 tints each digit
// with a random colour.
void DrawSmallNumber(int mode, int value, int x, int y);
// A time h:mm:ss in two-digit groups at x + 12, x + 37 and x + 62, with
// full-width colons between them.
void DrawTimeDigits(int mode, int x, int y, int hours, int minutes, int seconds);
// Large digits (9 x 16 cells, row 1 or row 2 of the digit sheet), up to six;
// alignment 0 starts at x, 2 ends at x, any other draws nothing.
void DrawNumber(uint32_t value, int x, int y, int row, int alignment);
// The debug-key help box (drawn while debug mode is on).
void DrawDebugHelp();
