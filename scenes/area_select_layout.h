// Where the area select lays an area and its cursor: each area's window at
// rest and what is laid about it (the name plate, the marks), and the
// cursor about the chosen area: its frame, the sparkle added at its corner
// and the three stars over its top right. The screen draws from these
// tables, so whatever lays the same screen (the demo set's menu test) lays
// it where the game does.
#pragma once
#include <cstdint>

namespace area_select_layout {

constexpr int kAreaCount = 10;

// Where each area's window rests, and its thumbnail and name cells (areas 9
// and 10 pick their thumbnail column, areas 8 to 10 their name column, as
// they are drawn).
struct AreaLayout {
  int16_t x, y;
  int16_t thumbnailX, thumbnailY;
  int16_t nameY;
};
constexpr AreaLayout kAreas[kAreaCount] = {
    {609, 300, 0, 0, 0},     {474, 112, 0, 174, 32},   {744, 112, 0, 348, 64},
    {474, 300, 0, 522, 96},  {744, 300, 0, 696, 128},  {474, 488, 235, 0, 160},
    {744, 488, 235, 174, 192}, {474, 112, 235, 348, 224}, {744, 112, 0, 522, 256},
    {474, 300, 0, 696, 288},
};
constexpr int kThumbnailWidth = 235;
constexpr int kThumbnailHeight = 174;
// The name plate, from the area's corner.
constexpr int kNameWidth = 200;
constexpr int kNameHeight = 32;
constexpr int kNameDx = 18;
constexpr int kNameDy = 5;

// The corner of the window under the cursor: the one area of the first
// page, or on the others the area rows of two columns, as the areas' own
// windows lie.
constexpr int kSingleAreaX = kAreas[0].x;
constexpr int kSingleAreaY = kAreas[0].y;
constexpr int kGridX = kAreas[1].x;
constexpr int kGridY = kAreas[1].y;
constexpr int kColumnPitch = kAreas[2].x - kAreas[1].x;
constexpr int kRowPitch = kAreas[3].y - kAreas[1].y;

// Each page's window (the whole of its picture), laid from the corner of
// the page's first area: the one-area page's, and the two-column pages'.
constexpr int kSingleWindowWidth = 386;
constexpr int kSingleWindowHeight = 262;
constexpr int kSingleWindowDx = -66;
constexpr int kSingleWindowDy = -38;
constexpr int kPageWindowWidth = 600;
constexpr int kPageWindowHeight = 600;
constexpr int kPageWindowDx = -36;
constexpr int kPageWindowDy = -22;

// The cursor's frame, a cut of the parts picture laid at the corner.
constexpr int kCursorCellX = 255;
constexpr int kCursorCellY = 0;
constexpr int kCursorWidth = 240;
constexpr int kCursorHeight = 180;
// The sparkle (one of three cuts side by side, added) from the corner.
constexpr int kSparkleSize = 96;
constexpr int kSparkleDx = -9;
constexpr int kSparkleDy = -12;
// The stars over the frame's top edge, from the corner.
constexpr int kStarSize = 32;
constexpr int kStarCellX = 0;
constexpr int kStarCellY = 32;
constexpr int kStarDx[3] = {150, 170, 190};

}  // namespace area_select_layout
