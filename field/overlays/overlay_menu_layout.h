// Where the pause panel and the game-over menu lay the cells of their
// sheets: each cut and where it goes. The overlays draw from these tables
// alone, so whatever lays the same screens (the demo set's menu test) lays
// them where the game does.
#pragma once

namespace overlay_layout {

// A cut of a sheet.
struct Cut {
  int x, y, width, height;
};

namespace pause {

// The panel slides in from the screen's right edge to its rest.
constexpr int kPanelX = 724;
constexpr int kSlideClosed = 1024;
constexpr int kPanelY = 225;
// The panel, at (kPanelX, panelY) whatever the slide.
constexpr Cut kPanel = {0, 0, 310, 310};
// The rows, at (slideX + kRowsDx, panelY + kRowsDy) once the panel is open.
constexpr Cut kRows = {30, 344, 130, 160};
constexpr int kRowsDx = 110;
constexpr int kRowsDy = 103;
// The cursor bar of a row, at (slideX + kBarDx, panelY + kCursorBarY[row]);
// the table has one row more than the menu has choices.
constexpr int kBarCellX = 337;
constexpr int kBarCellY = 14;
constexpr int kBarCellPitch = 60;
constexpr int kBarWidth = 160;
constexpr int kBarHeight = 63;
constexpr int kBarDx = 96;
constexpr int kCursorBarY[5] = {88, 119, 151, 183, 215};

constexpr Cut BarCut(int row) { return {kBarCellX, kBarCellY + kBarCellPitch * row, kBarWidth, kBarHeight}; }

}  // namespace pause

namespace game_over {

constexpr int kChoices = 3;

// A cut laid at a fixed place.
struct Placed {
  Cut cut;
  int x, y;
};
// The two panels and the cell of all three rows, in drawing order.
constexpr Placed kFrame[3] = {
    {{0, 357, 343, 156}, 337, 175},
    {{0, 0, 512, 246}, 256, 230},
    {{3, 253, 129, 95}, 442, 320},
};
// The cursor bar, at (kBarX, kBarY + kBarPitch * cursor).
constexpr Cut kBar = {153, 257, 196, 40};
constexpr int kBarX = 414;
constexpr int kBarY = 330;
constexpr int kBarPitch = 30;
// Each row's highlighted cell, at (kOptionX, kOptionY[row]).
constexpr int kOptionCellX = 379;
constexpr int kOptionCellY[kChoices] = {253, 301, 350};
constexpr int kOptionWidth = 141;
constexpr int kOptionHeight = 39;
constexpr int kOptionX = 442;
constexpr int kOptionY[kChoices] = {320, 350, 380};

constexpr Cut OptionCut(int row) { return {kOptionCellX, kOptionCellY[row], kOptionWidth, kOptionHeight}; }

}  // namespace game_over

}  // namespace overlay_layout
