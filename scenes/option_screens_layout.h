// Where the options and the key configuration lay the cells of their sheets
// over the base and the window (both drawn whole at the screen's corner):
// each cut and where it goes, and the rows those screens have. The scenes
// draw from these tables alone, so whatever lays the same screens (the demo
// set's menu test) lays them where the game does.
#pragma once

// The option screen's rows, GameState::menuCursor's values on that screen.
enum class OptionRow : int { MusicVolume = 0, SoundVolume = 1, WindowMode = 2, KeyConfig = 3, Back = 4 };
constexpr int kOptionRowCount = 5;

// The key configuration's rows, GameState::menuCursor's values on that
// screen: rows 0..5 the actions 1..6, then the two buttons.
enum class KeyConfigRow : int { FirstAction = 0, LastAction = 5, Apply = 6, Cancel = 7 };
constexpr int kKeyConfigRowCount = 8;

namespace option_screens_layout {

// A cut of a sheet and where it goes on the screen.
struct Cell {
  int srcX, srcY, width, height, x, y;
};

// The alpha the labels of the rows not chosen are drawn with.
constexpr int kDimmed = 128;

namespace option {

// Cells of the parts sheet: the title, the cell of all row labels (drawn
// dimmed) and each row's own label drawn bright over it.
constexpr Cell kTitle = {0, 7, 127, 47, 452, 132};
constexpr Cell kAllLabels = {0, 48, 220, 380, 279, 227};
constexpr Cell kBrightLabels[kOptionRowCount] = {
    {0, 46, 220, 45, 279, 225},  {0, 91, 220, 45, 279, 270},  {0, 136, 220, 45, 279, 315},
    {0, 181, 220, 40, 279, 360}, {0, 226, 220, 40, 279, 405},
};
// The window modes, both dimmed and the one set bright, and the hint while
// the window-mode row is chosen.
constexpr Cell kFullScreenLabel = {0, 596, 220, 43, 522, 315};
constexpr Cell kWindowLabel = {0, 641, 220, 40, 582, 318};
constexpr Cell kWindowHint = {3, 683, 150, 29, 652, 325};

// The volume bars: one cell per step of ten, 22 pixels apart, with the
// arrows beside them while their row is selected.
constexpr int kBarCellX = 12;
constexpr int kBarCellY = 514;
constexpr int kBarCellWidth = 25;
constexpr int kBarCellHeight = 40;
constexpr int kBarX = 532;
constexpr int kBarPitch = 22;
constexpr int kMusicBarY = 235;
constexpr int kSoundBarY = 276;
constexpr int kArrowWidth = 23;
constexpr int kArrowHeight = 33;
constexpr int kLeftArrowCellX = 9;
constexpr int kRightArrowCellX = 67;
constexpr int kArrowCellY = 558;
constexpr int kLeftArrowX = 507;
constexpr int kRightArrowX = 757;
constexpr int kArrowDropY = 3;  // the arrows sit 3 pixels below their bar

}  // namespace option

namespace key_config {

// Cells of the parts sheet: the title, and the heading (the option row's
// own bright label).
constexpr Cell kTitle = {0, 340, 220, 40, 320, 32};
constexpr Cell kHeading = {0, 181, 220, 40, 429, 140};

// The rows sheet: the action labels at x 0 and the button labels at x 286,
// one row of 30 pixels each, laid on the screen as they stand in the sheet.
constexpr int kRowPitch = 30;
constexpr int kLabelWidth = 215;
constexpr int kLabelHeight = 31;
constexpr int kLabelX = 312;
constexpr int kFirstRowY = 260;
constexpr int kAllLabelsHeight = 335;
constexpr int kButtonCellX = 286;
constexpr int kButtonLabelWidth = 180;
constexpr int kButtonLabelX = 547;

constexpr int kActionRows = static_cast<int>(KeyConfigRow::LastAction) + 1;

// The slot of the sheet (and of the screen) a row's label stands in: the
// two buttons' labels sit a slot further down than the actions', the gap
// holding actions 7 and 8's buttons.
constexpr int LabelSlot(int row) { return row < kActionRows ? row : row + 1; }
constexpr int SlotY(int slot) { return kFirstRowY + kRowPitch * slot; }

// Pad button b's label stands in slot b - 1 of the sheet; the screen lists
// the button that does action a in slot a - 1, so actions 7 and 8, which
// have no row, show their buttons where rows 6 and 7 would be.
constexpr int ButtonCellY(int button) { return kRowPitch * (button - 1); }
constexpr int ButtonY(int action) { return SlotY(action - 1); }

}  // namespace key_config

}  // namespace option_screens_layout
