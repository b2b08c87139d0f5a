#include "tools/demo_data/picture_sizes.h"

#include <array>
#include <cctype>
#include <cstddef>

#include "scenes/area_select_layout.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/demo_data/demo_screen_pictures.h"
#include "tools/demo_data/layout_cells.h"

namespace {

using S = PictureStyle;
namespace option = option_screens_layout::option;
namespace key_config = option_screens_layout::key_config;
namespace pause = overlay_layout::pause;
namespace game_over = overlay_layout::game_over;

constexpr PictureCell kDoorCells[] = {{0, 0, 120, 120}, {120, 0, 120, 60}};
// The small glow the decorations cut out of the first light picture.
constexpr PictureCell kGlowCells[] = {{67, 7, 60, 60}};

// The HUD sheet: every cell the status bar (and the skill screen's pips)
// cut, each numbered in this order.
constexpr PictureCell kHudCells[] = {
    {0, 0, 32, 16},    {32, 0, 32, 16},    {64, 0, 32, 16},     // HP slot, point, label
    {0, 32, 16, 16},   {32, 32, 32, 16},   {64, 32, 32, 16},    // MP slot, point, label
    {0, 64, 32, 32},                                            // spell frame
    {32, 64, 32, 32},  {64, 64, 32, 32},   {96, 64, 32, 32},    {128, 64, 32, 32},  {160, 64, 32, 32},
    {192, 64, 32, 32}, {224, 64, 32, 32},  {256, 64, 32, 32},   {288, 64, 32, 32},  {320, 64, 32, 32},
    {0, 96, 32, 32},                                            // spell label
    {0, 128, 33, 32},                                           // quick-use frame
    {0, 160, 32, 32},  {32, 160, 32, 32},  {64, 160, 32, 32},   {96, 160, 32, 32},  {128, 160, 32, 32},
    {160, 160, 32, 32}, {192, 160, 32, 32}, {224, 160, 32, 32}, {256, 160, 32, 32}, {288, 160, 32, 32},
    {320, 160, 32, 32}, {352, 160, 32, 32}, {384, 160, 32, 32}, {416, 160, 32, 32}, {448, 160, 32, 32},
    {480, 160, 32, 32},                                         // quick-use items 0..15
    {0, 192, 64, 64},  {64, 192, 64, 64},                       // portrait, ghost portrait
    {0, 320, 226, 36}, {256, 320, 24, 21},                      // balance, ghost route
    {0, 384, 226, 36}, {256, 384, 24, 21},                      // open
    {0, 448, 226, 36}, {256, 448, 24, 21},                      // human route
};

// The options' parts: the title, the row labels (all of them, then each
// bright), the bar cell, the two arrows, the window-mode labels and hint.
constexpr PictureCell kOptionPartsCells[] = {
    CellOf(option::kTitle),
    CellOf(option::kAllLabels),
    CellOf(option::kBrightLabels[0]),
    CellOf(option::kBrightLabels[1]),
    CellOf(option::kBrightLabels[2]),
    CellOf(option::kBrightLabels[3]),
    CellOf(option::kBrightLabels[4]),
    {option::kBarCellX, option::kBarCellY, option::kBarCellWidth, option::kBarCellHeight},
    {option::kLeftArrowCellX, option::kArrowCellY, option::kArrowWidth, option::kArrowHeight},
    {option::kRightArrowCellX, option::kArrowCellY, option::kArrowWidth, option::kArrowHeight},
    CellOf(option::kFullScreenLabel),
    CellOf(option::kWindowLabel),
    CellOf(option::kWindowHint),
};
// What the option screen's rows say: the title, the five rows (the label
// cells the screen cuts for each, all of which also show, dimmed, in the
// cell of all labels), the window modes and the hint beside them. The
// screen lays the window label 60 pixels right of the full-screen label and
// the hint 70 further, each cell 150 or more wide: each choice's words
// stand in the part of its cell that the next one leaves free. The key
// configuration's "Key config" heading is the option row's own bright label.
constexpr PictureLabel kOptionPartsWords[] = {
    {0, 7, 127, 47, "Options"},        {0, 46, 220, 45, "Volume: music"}, {0, 91, 220, 45, "Volume: sounds"},
    {0, 136, 220, 45, "Screen mode"},  {0, 181, 220, 40, "Key config"},  {0, 226, 220, 40, "Back"},
    {0, 596, 104, 43, "fullscreen"},   {46, 641, 64, 40, "window"},      {63, 683, 90, 29, "(restart)"},
};
// The window modes and the hint are drawn over each other: only their words
// show. The cell of all labels runs on past the last row, over the cell the
// key configuration cuts for its title (0, 340): that part stays empty, so
// the option screen shows its five rows and nothing under them, and the key
// configuration no title over its heading.
constexpr PictureCell kOptionPartsClear[] = {
    {0, 266, 220, 162}, {0, 596, 220, 43}, {0, 641, 220, 40}, {3, 683, 150, 29}};
// The key configuration's rows: all action labels, each row's label and
// the labels of buttons 1 to 6.
constexpr PictureCell KeyRowLabel(int row) {
  return {0, key_config::kRowPitch * key_config::LabelSlot(row), key_config::kLabelWidth, key_config::kLabelHeight};
}
constexpr PictureCell KeyButtonLabel(int button) {
  return {key_config::kButtonCellX, key_config::ButtonCellY(button), key_config::kButtonLabelWidth,
          key_config::kLabelHeight};
}
constexpr PictureCell kKeyRowCells[] = {
    {0, 0, key_config::kLabelWidth, key_config::kAllLabelsHeight},
    KeyRowLabel(0),
    KeyRowLabel(1),
    KeyRowLabel(2),
    KeyRowLabel(3),
    KeyRowLabel(4),
    KeyRowLabel(5),
    KeyRowLabel(6),
    KeyRowLabel(7),
    KeyButtonLabel(1),
    KeyButtonLabel(2),
    KeyButtonLabel(3),
    KeyButtonLabel(4),
    KeyButtonLabel(5),
    KeyButtonLabel(6),
};
// What they say: the six actions a button can be given (as each acts in
// menus and in the field), apply and cancel, and buttons 1 to 6 with their
// keys.
constexpr PictureLabel kKeyRowWords[] = {
    {0, 0, 215, 31, "Decide - strike"}, {0, 30, 215, 31, "Cancel - jump"}, {0, 60, 215, 31, "Spell - skill"},
    {0, 90, 215, 31, "Quick item"},     {0, 120, 215, 31, "Next spell"},   {0, 150, 215, 31, "Pause"},
    {0, 210, 215, 31, "Apply"},         {0, 240, 215, 31, "Cancel"},
    {286, 0, 180, 31, "Button 1 - z"},  {286, 30, 180, 31, "Button 2 - x"}, {286, 60, 180, 31, "Button 3 - c"},
    {286, 90, 180, 31, "Button 4 - a"}, {286, 120, 180, 31, "Button 5 - s"}, {286, 150, 180, 31, "Button 6 - d"},
};
// Buttons 7 and 8 keep actions 7 and 8, which have no row: the screen lays
// their labels beside the gap above Apply and beside Apply, and lights them
// with Apply and Cancel, so their cells (286, 180 and 286, 210) stay empty,
// as do the gap and the rest of the cell of all labels below Cancel.
constexpr PictureCell kKeyRowClear[] = {{0, 181, 215, 29}, {0, 271, 215, 64}};
// The game-over menu's pieces: the two panels, the cell of all three rows,
// the cursor bar and each row's highlighted cell.
constexpr PictureCell kGameOverCells[] = {
    CellOf(game_over::kFrame[0].cut), CellOf(game_over::kFrame[1].cut), CellOf(game_over::kFrame[2].cut),
    CellOf(game_over::kBar),          CellOf(game_over::OptionCut(0)),  CellOf(game_over::OptionCut(1)),
    CellOf(game_over::OptionCut(2)),
};
// The menu shows its rows (a row every 30 pixels) dimmed and lays the
// chosen row's cell over its row, where the same words stand bright,
// pixel on pixel.
constexpr PictureLabel kGameOverWords[] = {
    {3, 253, 129, 39, "Retry", true}, {3, 283, 129, 39, "Title", true}, {3, 313, 129, 35, "Quit game", true},
    {379, 253, 129, 39, "Retry"},     {379, 301, 129, 39, "Title"},     {379, 350, 129, 35, "Quit game"},
};
// The cursor bar and the highlighted cells are laid over the rows: 40 high
// on rows 30 apart, the bar 10 pixels below the chosen row's middle. Only
// their words show, and the bar is two arrowheads beside the chosen row.
constexpr PictureCell kGameOverClear[] = {CellOf(game_over::kBar), CellOf(game_over::OptionCut(0)),
                                          CellOf(game_over::OptionCut(1)), CellOf(game_over::OptionCut(2))};
constexpr PicturePanel kGameOverPointers[] = {
    {{159, 259, 16, 16}, 16, PanelLook::PointRight},
    {{325, 259, 16, 16}, 16, PanelLook::PointLeft},
};
// The title's rows where the title screen cuts them: start (the save
// slots), options (in both its cells: the menu's variant takes the one
// in the first column), the achievements list and quit. The fifth cell,
// shown dimmed under quit while quit is chosen, is no row and stays bare.
// In small letters: the font's bold capitals M and W are wider than the
// half-width cell the kit steps by, and run into their neighbours.
constexpr PictureLabel kTitleMenuWords[] = {
    {0, 0, 210, 40, "Start"},        {0, 40, 210, 40, "Options"},   {210, 40, 210, 40, "Options"},
    {0, 80, 210, 40, "Achievements"}, {0, 120, 210, 40, "Quit game"},
};
// The title's frame around the chosen row, cut at (10, 510), 86 high on
// rows 40 apart, so that it reaches into both neighbours: only a border
// around the chosen row's words, inside its 40 pixels; the rest of the cut
// is transparent, so all the rows' words show.
constexpr PictureCell kTitleFrameClear[] = {{10, 510, 262, 86}};
constexpr PicturePanel kTitleFrame[] = {{{10, 519, 262, 48}, 262, PanelLook::Hollow}};
// The pause panel: cut 310 pixels wide and placed at x 724, so its last 10
// columns would fall past the screen's right edge; the panel shows in the
// 300 that stay on the screen.
// The pause panel's menu (130 x 160, a row every 32 pixels) and its cursor
// bars, one per row (160 x 63 at 337, 14 + 60 r), which the panel lays 14
// pixels left of the menu and 15 (row 0) or 16 pixels above the chosen row:
// each bar holds its row's words bright where they fall on the dimmed ones,
// in a frame around the row alone, transparent elsewhere, so that the rows
// above and below show through it.
constexpr PictureCell kPauseClear[] = {CellOf(pause::kRows), CellOf(pause::BarCut(0)), CellOf(pause::BarCut(1)),
                                       CellOf(pause::BarCut(2)), CellOf(pause::BarCut(3))};
constexpr PicturePanel kPausePanels[] = {
    {{0, 0, 310, 310}, 300},
    {{30, 344, 130, 160}, 130},
    {{337, 28, 160, 35}, 160, PanelLook::Hollow},
    {{337, 88, 160, 35}, 160, PanelLook::Hollow},
    {{337, 148, 160, 35}, 160, PanelLook::Hollow},
    {{337, 208, 160, 35}, 160, PanelLook::Hollow},
};
constexpr PictureLabel kPauseMenuWords[] = {
    {30, 344, 130, 32, "Resume", true}, {30, 376, 130, 32, "Retry", true}, {30, 408, 130, 32, "Back", true},
    {30, 440, 130, 32, "Title", true},  {351, 29, 130, 32, "Resume"},      {351, 90, 130, 32, "Retry"},
    {351, 150, 130, 32, "Back"},        {351, 210, 130, 32, "Title"},
};

// The stone shop's parts: window, stones panel, cursor bar, help bar, popup.
constexpr PictureCell kShopPartsCells[] = {
    {0, 0, 330, 517}, {338, 270, 206, 66}, {0, 520, 300, 35}, {0, 558, 674, 44}, {335, 10, 240, 170},
};
// Its strings: the ten digits, the six goods' names, the exit and the stone
// mark, then the popups' question, yes, no and the three refusals.
constexpr PictureCell kShopStringCells[] = {
    {0, 0, 30, 26},     {0, 26, 30, 26},    {0, 52, 30, 26},    {0, 78, 30, 26},
    {0, 104, 30, 26},   {0, 130, 30, 26},   {0, 156, 30, 26},   {0, 182, 30, 26},
    {0, 208, 30, 26},   {0, 234, 30, 26},
    {40, 0, 190, 26},   {40, 26, 190, 26},  {40, 52, 190, 26},  {40, 78, 190, 26},
    {40, 104, 190, 26}, {40, 130, 190, 26},
    {0, 312, 40, 26},   {0, 338, 40, 26},
    {220, 0, 210, 26},  {220, 26, 210, 26}, {220, 52, 210, 26}, {220, 78, 210, 26},
    {220, 130, 210, 26}, {220, 208, 210, 26},
};

// The treasure box: the closed chest, the opening's four cells, and the
// beam of light over it.
constexpr PictureCell kChestCells[] = {
    {0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}, {0, 100, 100, 100}, {100, 100, 100, 100},
    {78, 329, 150, 166},
};

// The last doll's body: four rows of 120 x 108 cells, then the thrown
// doll bomb and the blade doll.
constexpr PictureCell kLastDollCells[] = {
    {0, 0, 120, 108},   {120, 0, 120, 108},   {240, 0, 120, 108},   {360, 0, 120, 108},
    {0, 108, 120, 108}, {120, 108, 120, 108}, {240, 108, 120, 108}, {360, 108, 120, 108},
    {0, 216, 120, 108}, {120, 216, 120, 108}, {240, 216, 120, 108}, {360, 216, 120, 108},
    {0, 324, 120, 108}, {120, 324, 120, 108}, {240, 324, 120, 108}, {360, 324, 120, 108},
    {0, 432, 23, 7},    {0, 472, 70, 8},
};

// The frog's sheet: every cell its poses cut, 180 x 150, and the wide
// 250 x 150 ones of the hop and the pound.
constexpr PictureCell kFrogCells[] = {
    {0, 0, 180, 150},   {180, 0, 180, 150},   {360, 0, 180, 150},   {540, 0, 180, 150},   {720, 0, 180, 150},
    {0, 150, 180, 150}, {180, 150, 180, 150}, {360, 150, 180, 150}, {540, 150, 180, 150},
    {0, 300, 180, 150}, {180, 300, 180, 150}, {360, 300, 250, 150}, {610, 300, 250, 150},
    {0, 450, 250, 150},
    {0, 600, 180, 150}, {180, 600, 180, 150}, {360, 600, 180, 150}, {540, 600, 180, 150}, {720, 600, 180, 150},
};

// Sorane's first sheet: 120 x 108 cells in two blocks of four columns (x 0
// to 360 and 512 to 872), each of eight rows (y 0 to 324 and 512 to 836).
constexpr std::array<PictureCell, 64> SoraneSheetCells() {
  constexpr int kColumns[] = {0, 120, 240, 360, 512, 632, 752, 872};
  constexpr int kRows[] = {0, 108, 216, 324, 512, 620, 728, 836};
  std::array<PictureCell, 64> cells{};
  size_t i = 0;
  for (int y : kRows)
    for (int x : kColumns) cells[i++] = {x, y, 120, 108};
  return cells;
}
constexpr std::array<PictureCell, 64> kSoraneSheetCells = SoraneSheetCells();

// The trial select's parts: the level tags, the grade marks 1 to 5, the
// cursor frame, and the plain and lit plates of the nine stages.
constexpr PictureCell kTrialSelectCells[] = {
    {0, 0, 60, 28},     {0, 27, 60, 28},    {0, 54, 60, 28},                      // level tags
    {0, 81, 30, 28},    {0, 108, 30, 28},   {0, 135, 30, 28},  {0, 162, 30, 28},  // grades 1-4
    {0, 189, 30, 28},                                                            // grade 5
    {79, 4, 178, 38},                                                            // cursor frame
    {7, 232, 100, 30},  {7, 259, 100, 30},  {7, 286, 100, 30}, {7, 313, 100, 30}, {7, 340, 100, 30},
    {7, 367, 100, 30},  {7, 394, 100, 30},  {7, 421, 100, 30}, {7, 448, 100, 30},
    {126, 232, 100, 30}, {126, 259, 100, 30}, {126, 286, 100, 30}, {126, 313, 100, 30}, {126, 340, 100, 30},
    {126, 367, 100, 30}, {126, 394, 100, 30}, {126, 421, 100, 30}, {126, 448, 100, 30},
};
constexpr PictureCell kTrialStringCells[] = {
    {90, 0, 108, 60},   {222, 0, 700, 60},   {90, 60, 108, 60},  {222, 60, 700, 60},  {90, 120, 108, 60},
    {222, 120, 700, 60}, {90, 180, 108, 60}, {222, 180, 700, 60}, {90, 240, 108, 60}, {222, 240, 700, 60},
    {90, 300, 108, 60}, {222, 300, 700, 60}, {90, 360, 108, 60}, {222, 360, 700, 60}, {90, 420, 108, 60},
    {222, 420, 700, 60}, {90, 480, 108, 60}, {222, 480, 700, 60},
};

// Later entries are only reached when no earlier one matches: put exact
// names before the patterns that would also cover them.
// The telop's title strips, by row: the story events' "telop_set" rows
// (demo_events.cpp): 1 the first heroine's prologue, 2 the second's, 3 the
// final chapter.
constexpr const char* kTelopTitles[] = {"PROLOGUE - THE MIST", "PROLOGUE - THE MANSION", "FINAL CHAPTER"};

// The sprite characters' sheets: every cell a layout's animations cut, each
// titled with its layout, animation and phases (the cells a sheet shares
// between animations carry them all).
constexpr PictureCell kDotBigCells[] = {
    {0, 0, 120, 180},     {120, 0, 120, 180},   {240, 0, 120, 180},   {360, 0, 120, 180},   {0, 180, 120, 180},
    {330, 180, 150, 180}, {0, 360, 120, 180},   {120, 360, 120, 180}, {240, 360, 120, 180}, {360, 360, 120, 180},
    {480, 360, 120, 180}, {600, 360, 120, 180}, {0, 540, 120, 180},   {120, 540, 120, 180},
};
constexpr const char* kDotBigTitles[] = {
    "BIG IDLE 0-99", "BIG IDLE 100 110", "BIG IDLE 105-109", "BIG BLOWN FACEDOWN", "BIG UPRIGHT",
    "BIG DEFEATED",  "BIG WALK 0 SIDE",  "BIG WALK 6-11",    "BIG WALK 12-17",     "BIG WALK 18-23",
    "BIG WALK 24-29", "BIG WALK 30-35",  "BIG WALK 36-41",   "BIG WALK 42-47",
};
constexpr PictureCell kDotSmallCells[] = {
    {0, 0, 180, 150},     {120, 0, 120, 108},   {240, 0, 120, 108},   {360, 0, 120, 108},   {0, 108, 120, 108},
    {120, 108, 120, 108}, {120, 432, 120, 108}, {240, 432, 120, 108}, {360, 432, 120, 108}, {0, 540, 120, 108},
    {120, 540, 120, 108}, {240, 540, 120, 108}, {360, 540, 120, 108}, {0, 648, 120, 108},   {120, 648, 120, 108},
    {240, 648, 120, 108}, {360, 648, 120, 108}, {0, 756, 120, 108},   {0, 864, 120, 108},   {120, 864, 120, 108},
    {240, 864, 120, 108},
};
constexpr const char* kDotSmallTitles[] = {
    "SMALL DEAD2",     "SMALL IDLE 0-7",   "SMALL IDLE 8-15",  "SMALL IDLE 16-23", "SMALL IDLE 24-31",
    "SMALL IDLE 32-39", "SMALL WALK 0-4",  "SMALL WALK 5-9",   "SMALL WALK 10-14", "SMALL WALK 15-19",
    "SMALL WALK 20-24", "SMALL WALK 25-29", "SMALL WALK 30-34", "SMALL GETUP 20-",  "SMALL GETUP 15-19",
    "SMALL GETUP 10-14", "SMALL GETUP 5-9", "SMALL GETUP 0-4",  "DEAD SIT 0-239",   "SIT 240 248-",
    "SIT 244-247",
};
// Small2's loop and Small3 (Small2's walk uses a sheet laid out as Small's).
constexpr PictureCell kDotSmall2Cells[] = {{120, 0, 120, 108}, {240, 0, 120, 108}};
constexpr const char* kDotSmall2Titles[] = {"SMALL2 3 0-7 16-23", "SMALL2 3 8-15"};
constexpr PictureCell kDotKaedeCells[] = {{0, 0, 240, 240}, {0, 240, 240, 240}, {0, 480, 240, 240}};
constexpr const char* kDotKaedeTitles[] = {"KAEDE 0-99", "KAEDE 100-107 116-", "KAEDE 108-115"};
constexpr PictureCell kDotRuriCells[] = {{0, 0, 120, 180}, {120, 0, 120, 180}, {240, 0, 120, 180}};
constexpr const char* kDotRuriTitles[] = {"RURI 0-99", "RURI 100 116", "RURI 108-115"};

// The mansion floor map's panel parts: the command panel, its rows, the
// pointer, the item markers and the message frame.
constexpr PictureCell kMapPartsCells[] = {
    {0, 0, 100, 180},   {100, 0, 100, 36},   {100, 36, 100, 36}, {100, 72, 100, 36}, {100, 108, 100, 36},
    {100, 144, 100, 36}, {248, 5, 151, 45},  {418, 4, 48, 40},   {418, 44, 48, 40},  {0, 435, 800, 106},
};
// The command panel's five rows (a row every 36 pixels), shown as they are
// while a command is chosen, and each row's selected cell, laid over its
// row with the same words bright. The pointer (151 x 45) is laid 28 pixels
// left of the panel and 12 below the chosen row's top, over that row and
// the next: it is an arrowhead left of the row, transparent elsewhere.
constexpr PictureLabel kMapPartsWords[] = {
    {0, 0, 100, 36, "Travel", true},   {0, 36, 100, 36, "Info", true}, {0, 72, 100, 36, "Shop", true},
    {0, 108, 100, 36, "Save", true}, {0, 144, 100, 36, "Quit", true}, {100, 0, 100, 36, "Travel"},
    {100, 36, 100, 36, "Info"},      {100, 72, 100, 36, "Shop"},      {100, 108, 100, 36, "Save"},
    {100, 144, 100, 36, "Quit"},
};
constexpr PictureCell kMapPointerClear[] = {{248, 5, 151, 45}};
constexpr PicturePanel kMapPointer[] = {{{252, 5, 20, 13}, 20, PanelLook::PointRight}};
// Its text strips: the five help lines, move mode's, and the room mark.
constexpr PictureCell kMapStringCells[] = {
    {0, 0, 620, 24}, {0, 24, 620, 24}, {0, 48, 620, 24}, {0, 72, 620, 24},
    {0, 96, 620, 24}, {0, 168, 620, 24}, {0, 408, 30, 24},
};
// The help line of each command, and move mode's.
constexpr PictureLabel kMapStringWords[] = {
    {0, 0, 620, 24, "Travel: go from room to room"},    {0, 24, 620, 24, "Info: the items and keys you carry"},
    {0, 48, 620, 24, "Shop: buy with the coins you found"}, {0, 72, 620, 24, "Save: keep the game in its slot"},
    {0, 96, 620, 24, "Quit: back to the title"},
    {0, 168, 620, 24, "Arrows: walk   Decide: enter the room   Cancel: commands"},
};
// The messages, one a row: 3 follows a save, the others a locked way.
constexpr PictureLabel kMapMessageWords[] = {
    {0, 0, 512, 36, "Locked"},
    {0, 36, 512, 36, "Locked - a door key opens it"},
    {0, 72, 512, 36, "The game is saved"},
    {0, 108, 512, 36, "Locked - a door key opens it"},
    {0, 144, 512, 36, "Locked - a door key opens this path"},
    {0, 180, 512, 36, "Locked - a door key opens it"},
    {0, 216, 512, 36, "Locked - a door key opens it"},
};

// The staff roll's text: page 0's double-height strip, then a 100-high
// strip for each of pages 2 to 11 (page 0's covers page 1), each titled
// with its page.
constexpr PictureCell kStaffTextCells[] = {
    {0, 0, 400, 200},   {0, 200, 400, 100}, {0, 300, 400, 100}, {0, 400, 400, 100},
    {0, 500, 400, 100}, {0, 600, 400, 100}, {0, 700, 400, 100}, {0, 800, 400, 100},
    {0, 900, 400, 100}, {0, 1000, 400, 100}, {0, 1100, 400, 100},
};
constexpr const char* kStaffTextTitles[] = {"PAGE 0", "PAGE 2", "PAGE 3", "PAGE 4",  "PAGE 5", "PAGE 6",
                                            "PAGE 7", "PAGE 8", "PAGE 9", "PAGE 10", "PAGE 11"};
// Its pictures, three to a row: cell n is page n's.
constexpr const char* kStaffArtTitles[] = {"ART 0", "ART 1", "ART 2", "ART 3", "ART 4",  "ART 5",
                                           "ART 6", "ART 7", "ART 8", "ART 9", "ART 10", "ART 11"};

// The save-slot screen's base: the back button, which the screen marks
// with its highlight (200 x 88 at 705, 587).
constexpr PictureLabel kSlotBaseWords[] = {{705, 587, 200, 88, "Back to title"}};
// Its parts: the slot highlight, the final chapter's panel highlight and
// panel, the two portraits. The highlights are frames laid around a slot's
// summary and the panel, which show through them.
constexpr PictureCell kSlotPartsCells[] = {
    {0, 0, 576, 196}, {0, 192, 320, 384}, {320, 192, 256, 384}, {0, 576, 384, 192}, {384, 576, 384, 192},
};
constexpr PictureCell kSlotPartsClear[] = {{0, 0, 576, 196}, {0, 192, 320, 384}};
constexpr PicturePanel kSlotPartsFrames[] = {
    {{0, 0, 576, 196}, 576, PanelLook::Hollow},
    {{0, 192, 320, 384}, 320, PanelLook::Hollow},
};
constexpr PictureLabel kSlotPartsWords[] = {{320, 342, 256, 40, "Final chapter"}};
// The back button's highlight, a frame around the button.
constexpr PictureCell kSlotBackClear[] = {{0, 211, 200, 88}};
constexpr PicturePanel kSlotBackFrame[] = {{{0, 211, 200, 88}, 200, PanelLook::Hollow}};
// The slot screen's labels: its pop-up windows, the 130 x 22 labels of the
// slot menu, the delete question, the character choice and the final
// chapter's menu, and the locked panel; the clock-tower menu's pop-up asks
// with the same sheet (its title cell, the yes and no labels and a cancel).
// Each menu shows every row's label and lays the chosen row's lit label
// over it: the lit labels stand 88 pixels above the plain ones (44 for the
// question's answers), their words bright, the plain ones' dimmed.
constexpr PictureCell kLoadDataCells[] = {
    {530, 0, 235, 120},  {530, 130, 235, 120}, {645, 314, 155, 22}, {662, 260, 128, 55},
    {670, 336, 130, 22}, {670, 358, 130, 22},  {670, 380, 130, 22}, {670, 402, 130, 22},
    {670, 424, 130, 22}, {670, 446, 130, 22},  {670, 468, 130, 22}, {670, 490, 130, 22},
    {670, 512, 130, 22}, {670, 534, 130, 22},  {670, 556, 130, 22}, {670, 578, 130, 22},
    {540, 424, 130, 22}, {540, 446, 130, 22},  {540, 468, 130, 22}, {540, 512, 130, 22},
    {540, 534, 130, 22}, {540, 556, 130, 22},  {395, 424, 130, 22}, {395, 446, 130, 22},
    {395, 468, 130, 22}, {395, 512, 130, 22},  {395, 534, 130, 22}, {395, 556, 130, 22},
    {270, 505, 94, 32},
};
// On an empty slot the slot menu lays its delete row, plain and lit, at
// half strength: on the sheet's dark ground the plain words are dim enough
// that the lit ones, half over them, still stand out as the chosen row.
constexpr int kLoadDataDimLevel = 90;
constexpr PictureLabel kLoadDataWords[] = {
    {645, 314, 155, 22, "Delete slot?"},     {662, 260, 128, 55, "Skip story?"},
    {670, 336, 130, 22, "Yes"},              {670, 358, 130, 22, "No"},
    {670, 380, 130, 22, "Yes", true},        {670, 402, 130, 22, "No", true},
    {670, 424, 130, 22, "No data"},          {670, 446, 130, 22, "Load / start"},
    {670, 468, 130, 22, "Delete"},           {670, 490, 130, 22, "Cancel"},
    {670, 512, 130, 22, "No data", true},    {670, 534, 130, 22, "Load / start", true},
    {670, 556, 130, 22, "Delete", true},     {670, 578, 130, 22, "Cancel", true},
    {540, 424, 130, 22, "Sorane"},           {540, 446, 130, 22, "Chiaki"},
    {540, 468, 130, 22, "Cancel"},           {540, 512, 130, 22, "Sorane", true},
    {540, 534, 130, 22, "Chiaki", true},     {540, 556, 130, 22, "Cancel", true},
    {395, 424, 130, 22, "Human side"},       {395, 446, 130, 22, "Ghost side"},
    {395, 468, 130, 22, "Cancel"},           {395, 512, 130, 22, "Human side", true},
    {395, 534, 130, 22, "Ghost side", true}, {395, 556, 130, 22, "Cancel", true},
    {270, 505, 94, 32, "Locked"},
};
// The area select's buttons in its frame layer, where the sparkle marks
// the chosen one (96 x 96 at 465 and 815, 661), and the areas' names.
constexpr PictureLabel kAreaButtonWords[] = {
    {433, 689, 160, 40, "Skills"}, {783, 689, 160, 40, "Save slots"}};
// Each name stands in the part of its plate left of where the cursor's
// stars are laid over the chosen area's plate.
constexpr int kNameShown = area_select_layout::kStarDx[0] - area_select_layout::kNameDx;
constexpr PictureLabel kAreaNameWords[] = {
    {0, 0, kNameShown, 32, "Area 1"},     {0, 32, kNameShown, 32, "Area 2"},    {0, 64, kNameShown, 32, "Area 3"},
    {0, 96, kNameShown, 32, "Area 4"},    {0, 128, kNameShown, 32, "Area 5"},   {0, 160, kNameShown, 32, "Area 6"},
    {0, 192, kNameShown, 32, "Area 7"},   {0, 224, kNameShown, 32, "Area 8"},   {0, 256, kNameShown, 32, "Area 9"},
    {0, 288, kNameShown, 32, "Area 10"},  {200, 224, kNameShown, 32, "Area 8"}, {200, 256, kNameShown, 32, "Area 9"},
    {200, 288, kNameShown, 32, "Area 10"},
};
// The area cursor, a frame laid around the chosen area's thumbnail, white
// between black edges so that it shows on every page's window.
constexpr PictureCell kAreaCursorClear[] = {{255, 0, 240, 180}};
constexpr PicturePanel kAreaCursorFrame[] = {{{255, 0, 240, 180}, 240, PanelLook::Outline}};
// The cursor's stars over the chosen area's plate (and the status bar's
// stage marks): stars, transparent around.
constexpr PicturePanel kStarCells[] = {{{0, 32, 32, 32}, 32, PanelLook::Star}};
// The achievements list's cursor (256 x 64), laid 59 pixels left of the
// chosen title and 21 above it, over its neighbours: an arrowhead before
// the title, transparent elsewhere.
constexpr PictureCell kAchievementCursorClear[] = {{0, 0, 256, 64}};
constexpr PicturePanel kAchievementCursor[] = {{{34, 22, 18, 17}, 18, PanelLook::PointRight}};
// The trial select's words: the level tags, the grades 1 (best) to 5, the
// plain plates dimmed and the lit ones bright, each lit one laid over its
// plain one. The cursor frame (laid 30 pixels left of the plates and 8
// below the chosen one's top, over the next) is an arrowhead before the
// chosen plate.
constexpr PictureLabel kTrialSelectWords[] = {
    {0, 0, 60, 28, "Lv 1"},   {0, 27, 60, 28, "Lv 2"},  {0, 54, 60, 28, "Lv 3"},
    {0, 81, 30, 28, "S"},     {0, 108, 30, 28, "A"},    {0, 135, 30, 28, "B"},   {0, 162, 30, 28, "C"},
    {0, 189, 30, 28, "D"},
    {7, 232, 100, 30, "Trial 1", true},   {7, 259, 100, 30, "Trial 2", true},   {7, 286, 100, 30, "Trial 3", true},
    {7, 313, 100, 30, "Trial 4", true},   {7, 340, 100, 30, "Trial 5", true},   {7, 367, 100, 30, "Trial 6", true},
    {7, 394, 100, 30, "Trial 7", true},   {7, 421, 100, 30, "Trial 8", true},   {7, 448, 100, 30, "Trial 9", true},
    {126, 232, 100, 30, "Trial 1"}, {126, 259, 100, 30, "Trial 2"}, {126, 286, 100, 30, "Trial 3"},
    {126, 313, 100, 30, "Trial 4"}, {126, 340, 100, 30, "Trial 5"}, {126, 367, 100, 30, "Trial 6"},
    {126, 394, 100, 30, "Trial 7"}, {126, 421, 100, 30, "Trial 8"}, {126, 448, 100, 30, "Trial 9"},
};
constexpr PictureCell kTrialCursorClear[] = {{79, 4, 178, 38}};
constexpr PicturePanel kTrialCursor[] = {{{83, 4, 20, 14}, 20, PanelLook::PointRight}};
// Each trial stage's name and what it asks.
constexpr PictureLabel kTrialStringWords[] = {
    {90, 0, 108, 60, "Trial 1"},   {222, 0, 700, 60, "Trial stage 1 of 9: clear it for a grade"},
    {90, 60, 108, 60, "Trial 2"},  {222, 60, 700, 60, "Trial stage 2 of 9: clear it for a grade"},
    {90, 120, 108, 60, "Trial 3"}, {222, 120, 700, 60, "Trial stage 3 of 9: clear it for a grade"},
    {90, 180, 108, 60, "Trial 4"}, {222, 180, 700, 60, "Trial stage 4 of 9: clear it for a grade"},
    {90, 240, 108, 60, "Trial 5"}, {222, 240, 700, 60, "Trial stage 5 of 9: clear it for a grade"},
    {90, 300, 108, 60, "Trial 6"}, {222, 300, 700, 60, "Trial stage 6 of 9: clear it for a grade"},
    {90, 360, 108, 60, "Trial 7"}, {222, 360, 700, 60, "Trial stage 7 of 9: clear it for a grade"},
    {90, 420, 108, 60, "Trial 8"}, {222, 420, 700, 60, "Trial stage 8 of 9: clear it for a grade"},
    {90, 480, 108, 60, "Trial 9"}, {222, 480, 700, 60, "Trial stage 9 of 9: clear it for a grade"},
};

constexpr PictureLabel kTrialInfoWords[] = {
    {100, 200, 600, 60, "Trial mode"}, {100, 280, 600, 60, "Nine stages, each graded when you clear it"}};
constexpr PictureLabel kTrialEndingWords[] = {{100, 270, 600, 60, "The trial is complete"}};
constexpr PictureLabel kTrialEndWords[] = {{212, 354, 600, 60, "Thank you for playing"}};

constexpr PictureSize kSizes[] = {
    // Start-up and menu screens.
    {"patch1/gsx/patch*.bmp", 32, 32, 0, 0, S::Screen},
    {"data/gsx/system/logo.png", 1024, 768, 128, 128, S::Screen},
    {"res/gsx/system/num.png", 90, 71, 9, 0, S::Digits},
    {"data/gsx/system/loading.png", 300, 230, 100, 115},
    {"patch2/gsx/system/loading_*.png", 300, 230, 100, 115},
    {.pattern = "data/gsx/system/TrialInfo2.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Screen, .words = kTrialInfoWords, .wordsOver = true},
    {.pattern = "data/gsx/system/Trial2_end.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Screen, .words = kTrialEndingWords, .wordsOver = true},
    {.pattern = "res/gsx/system/TrialEnd_0*.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Screen, .words = kTrialEndWords, .wordsOver = true},
    // The staff roll.
    {"data/gsx/system/staff_gra*.png", 840, 800, 280, 200, S::Sheet, {}, false, kStaffArtTitles},
    {"data/gsx/system/staff.png", 400, 1200, 0, 0, S::Sheet, kStaffTextCells, false, kStaffTextTitles},
    {"res/gsx/system/end_back_01.png", 1024, 768, 256, 256, S::Screen},
    {.pattern = "data/gsx/system/stage_select.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Screen, .wordsOver = true},
    {.pattern = "data/gsx/system/stage_select2.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Screen, .wordsOver = true},
    // Drawn over the list, and additively again with the glow.
    {.pattern = "data/gsx/system/stage_select_e.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Faint, .wordsOver = true},
    // The plates, cursor frame, level tags and grade marks.
    {.pattern = "data/gsx/system/TrialSelectParts.png", .width = 257, .height = 508, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kTrialSelectCells, .words = kTrialSelectWords, .panels = kTrialCursor, .clear = kTrialCursorClear},
    // A name and a description strip per stage, rows of 60.
    {.pattern = "data/gsx/system/TrialStageSrring.png", .width = 922, .height = 540, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kTrialStringCells, .words = kTrialStringWords},
    // Clock-tower menu.
    // Title.
    {"res/gsx/system/title_back.png", 1024, 768, 256, 256, S::Faint},
    {"res/gsx/system/title_01.png", 1024, 768, 256, 256, S::Faint},
    {"res/gsx/system/title_p_0*.png", 1024, 768, 256, 256, S::Faint},
    {.pattern = "data/gsx/system/title_02.png", .width = 272, .height = 596, .cellWidth = 0, .cellHeight = 0, .panels = kTitleFrame, .clear = kTitleFrameClear},
    {"patch1/gsx/system/TitleMenu.png", 420, 200, 210, 40, S::Sheet, {}, false, {}, kTitleMenuWords},
    {"patch1/gsx/system/TitleCursor.png", 65, 130, 65, 65, S::Arrows},
    // Save slots.
    {.pattern = "res/gsx/system/DataSelectBase_new.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Screen, .words = kSlotBaseWords, .wordsOver = true},
    {.pattern = "res/gsx/system/DataSelectParts_new.png", .width = 768, .height = 768, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kSlotPartsCells, .words = kSlotPartsWords, .panels = kSlotPartsFrames, .clear = kSlotPartsClear, .wordsOver = true},
    {.pattern = "data/gsx/system/load_data.png", .width = 800, .height = 600, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kLoadDataCells, .words = kLoadDataWords, .wordsOver = true, .dimLevel = kLoadDataDimLevel},
    {.pattern = "res/gsx/system/DataSelectParts.png", .width = 256, .height = 320, .cellWidth = 200, .cellHeight = 88, .style = S::Sheet, .panels = kSlotBackFrame, .clear = kSlotBackClear},
    // Area select.
    {.pattern = "res/gsx/system/area_base_01.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Screen, .wordsOver = true},
    {.pattern = "res/gsx/system/area_leaf_0*.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Faint, .wordsOver = true},
    {.pattern = "res/gsx/system/area_parts_01.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Faint, .words = kAreaButtonWords, .wordsOver = true},
    {"res/gsx/system/area_sorane.png", 256, 256, 64, 128},
    {"res/gsx/system/area_chiaki.png", 450, 300, 150, 150},
    // As wide as the cursor's cut reaches (255 + 240).
    {.pattern = "res/gsx/system/area_parts_02.png", .width = 512, .height = 504, .cellWidth = 32, .cellHeight = 32, .style = S::Sheet, .panels = kAreaCursorFrame, .clear = kAreaCursorClear},
    {.pattern = "res/gsx/system/area_thm.png", .width = 940, .height = 870, .cellWidth = 235, .cellHeight = 174, .style = S::Sheet, .wordsOver = true},
    {"res/gsx/system/area_win_01.png", 386, 262, 0, 0},
    {"res/gsx/system/area_win_0*.png", 600, 600, 0, 0},
    {.pattern = "res/gsx/system/area_stage_name_1.png", .width = 400, .height = 320, .cellWidth = 200, .cellHeight = 32, .style = S::Sheet, .words = kAreaNameWords},
    {.pattern = "res/gsx/system/star.png", .width = 64, .height = 64, .cellWidth = 32, .cellHeight = 32, .style = S::Sheet, .panels = kStarCells},
    // Options and key configuration.
    {.pattern = "data/gsx/system/option.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Screen, .wordsOver = true},
    {.pattern = "res/gsx/system/option_window*.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Faint, .wordsOver = true},
    {.pattern = "patch2/gsx/system/option02.png", .width = 220, .height = 712, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kOptionPartsCells, .words = kOptionPartsWords, .clear = kOptionPartsClear},
    {.pattern = "patch2/gsx/system/option03.png", .width = 466, .height = 335, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kKeyRowCells, .words = kKeyRowWords, .clear = kKeyRowClear},
    // Skill customisation.
    {"res/gsx/system/custom_ch_0*.png", 596, 768, 0, 0},
    {"res/gsx/system/custom_name_0*.png", 590, 200, 118, 20},
    {"res/gsx/system/custom_c_01.png", 256, 256, 64, 64},
    // Achievements list.
    {.pattern = "patch1/gsx/execute_check.png", .width = 1024, .height = 768, .cellWidth = 256, .cellHeight = 256, .style = S::Screen, .wordsOver = true},
    {.pattern = "patch1/gsx/execute_cursor.png", .width = 256, .height = 64, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .panels = kAchievementCursor, .clear = kAchievementCursorClear},
    {"res/gsx/system/execute_mark.png", 64, 96, 32, 32},
    // Event pictures: the talk windows (placed at 75, 490), the name plates,
    // the telop's rows of 800 x 42 and the portraits.
    {"res/evx/talk_window*.png", 874, 260, 0, 0},
    {"data/evx/etc2*.png", 180, 52, 0, 0},
    {"data/evx/telop.png", 800, 168, 800, 42, S::Sheet, {}, false, kTelopTitles},
    {"data/evx/dot_big.png", 720, 720, 0, 0, S::Sheet, kDotBigCells, true, kDotBigTitles},
    {"data/evx/dot_small.png", 480, 972, 0, 0, S::Sheet, kDotSmallCells, true, kDotSmallTitles},
    {"data/evx/dot_small2.png", 360, 108, 0, 0, S::Sheet, kDotSmall2Cells, true, kDotSmall2Titles},
    {"data/evx/dot_kaede.png", 240, 720, 0, 0, S::Sheet, kDotKaedeCells, true, kDotKaedeTitles},
    {"data/evx/dot_ruri.png", 360, 180, 0, 0, S::Sheet, kDotRuriCells, true, kDotRuriTitles},
    {"data/evx/*.png", 624, 768, 0, 0},
    // Interface sheets.
    {"patch1/gsx/hp_bar.png", 256, 320, 32, 26},
    {.pattern = "data/gsx/game_over.png", .width = 528, .height = 520, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kGameOverCells, .words = kGameOverWords, .panels = kGameOverPointers, .clear = kGameOverClear},
    {.pattern = "data/gsx/system/main_menu.png", .width = 680, .height = 600, .cellWidth = 64, .cellHeight = 64, .style = S::Sheet, .words = kPauseMenuWords, .panels = kPausePanels, .clear = kPauseClear},
    {"data/gsx/system/equip_menu.png", 512, 600, 64, 64},
    {"patch2/gsx/system/skill_name.png", 768, 340, 256, 34},
    // The field's stone shop and music box.
    {"data/gsx/system/stone_shop_parts.png", 680, 610, 0, 0, S::Sheet, kShopPartsCells},
    {"data/gsx/system/stone_shop_string.png", 440, 370, 0, 0, S::Sheet, kShopStringCells},
    {"patch1/gsx/system/stone_shop_string2.png", 512, 144, 512, 24},
    {"patch2/gsx/system/music_box_parts.png", 512, 330, 0, 0},
    {"patch2/gsx/system/music_box_string.png", 512, 520, 256, 40},
    {"res/gsx/hp_bar_mc*.png", 512, 484, 32, 16, S::Sheet, kHudCells},
    {"patch1/gsx/etc/execute.png", 512, 450, 240, 90},
    // Mansion floor map and its shop.
    {"data/gsx/ojyou_map_01.png", 360, 368, 36, 46},
    {"data/gsx/rosel_map_01.png", 360, 368, 36, 46},
    {"data/gsx/RPG/map_f*.png", 1600, 1024, 0, 0, S::Mansion},
    {"data/gsx/RPG/map_b*.png", 1600, 1024, 0, 0, S::Mansion},
    {"data/gsx/RPG/map_waku*.png", 1024, 768, 0, 0, S::Mansion},
    {.pattern = "data/gsx/RPG/map_parts.png", .width = 800, .height = 541, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kMapPartsCells, .words = kMapPartsWords, .panels = kMapPointer, .clear = kMapPointerClear},
    {.pattern = "data/gsx/RPG/string.png", .width = 620, .height = 432, .cellWidth = 0, .cellHeight = 0, .style = S::Sheet, .cells = kMapStringCells, .words = kMapStringWords},
    {.pattern = "data/gsx/RPG/info.png", .width = 512, .height = 252, .cellWidth = 512, .cellHeight = 36, .style = S::Sheet, .words = kMapMessageWords},
    {"data/gsx/RPG/name_window.png", 360, 280, 180, 70},
    {"data/gsx/RPG/room_icon*.png", 600, 520, 150, 130, S::Sheet, {}, true},
    {"data/gsx/RPG/room_name_*.png", 212, 608, 106, 38},
    {"data/gsx/RPG/talisman_ef.png", 350, 140, 70, 70},
    {"data/gsx/RPG/talisman.png", 500, 400, 100, 200},
    {"patch2/gsx/RPG/talisman_*.png", 500, 400, 100, 200},
    // Map screen: the floor under the tiles, the frame clear over the map.
    // Shots and explosions.
    // The player's shot and strike cells, labelled with their origin.
    {"data/gsx/bullet_01.png", 140, 150, 70, 50, S::Sheet, {}, true},
    {"data/gsx/bullet_02.png", 64, 64, 15, 15},
    {"data/gsx/s_shot_1.png", 256, 256, 0, 0},
    {"data/gsx/s_shot_1_2.png", 256, 256, 0, 0},
    {"data/gsx/vesper_1.png", 150, 315, 150, 105},
    {"data/gsx/bullet_03.png", 64, 64, 15, 15},
    {"data/gsx/bullet_04.png", 70, 150, 70, 50, S::Sheet, {}, true},
    {"data/gsx/bullet_05.png", 150, 315, 150, 105},
    {"data/gsx/bullet_star.png", 45, 30, 15, 15},
    {"data/gsx/bullet_06.png", 256, 192, 0, 0},
    {"data/gsx/bullet_07.png", 160, 160, 0, 0},
    {"data/gsx/bullet_08.png", 180, 140, 180, 70},
    {"data/gsx/bullet_09.png", 48, 48, 0, 0},
    {"data/gsx/bullet_10.png", 180, 70, 0, 0},
    {"patch2/gsx/bullet_11.png", 228, 90, 0, 0},
    {"patch2/gsx/bullet_12.png", 256, 256, 128, 128},
    {"patch2/gsx/bullet_13.png", 64, 64, 0, 0},
    {"patch2/gsx/bullet_14.png", 256, 256, 128, 128},
    {"res/gsx/electric.png", 256, 512, 128, 512},
    {"data/gsx/exp01.png", 256, 256, 64, 64},
    {"data/gsx/light01.png", 256, 256, 0, 0, S::Sheet, kGlowCells},
    {"data/gsx/light02.png", 256, 256, 0, 0, S::Faint},
    // The glow around a pickup, drawn whole.
    {"data/gsx/system/item_effect.png", 120, 120, 0, 0},
    {"data/gsx/plasma.png", 20, 20, 0, 0},
    {"data/gsx/plasma_2.png", 20, 20, 0, 0},
    {"data/gsx/vesper_exp_1.png", 32, 32, 0, 0},
    {"data/gsx/vesper_exp_2.png", 630, 90, 90, 90},
    {"data/gsx/destroy_2.png", 640, 960, 160, 160},
    // Effects.
    {"data/gsx/etc/en_rock_1.png", 80, 80, 40, 40},
    {"data/gsx/etc/door_ring_1.png", 280, 200, 140, 100},
    {"data/gsx/etc/spawn_1.png", 90, 90, 0, 0},
    {"data/gsx/etc/charge_1.png", 744, 372, 186, 186},
    {"data/gsx/etc/spark_1.png", 450, 180, 90, 90},
    {"data/gsx/etc/spark_2.png", 225, 45, 45, 45},
    // The pickups are drawn whole, centred: small, medium and large orbs
    // and coins at 10, 20 and 30 pixels.
    {"data/gsx/etc/power_*_1.png", 10, 10, 0, 0},
    {"data/gsx/etc/power_*_2.png", 20, 20, 0, 0},
    {"data/gsx/etc/power_*_3.png", 30, 30, 0, 0},
    {"data/gsx/etc/hit_1.png", 240, 180, 60, 60},
    {"data/gsx/etc/charge_shot_1.png", 200, 420, 200, 140},
    {"data/gsx/etc/h_jump_ef_1.png", 250, 350, 125, 70},
    {"data/gsx/etc/wave_1.png", 128, 128, 72, 101},
    {"data/gsx/etc/fire_1.png", 54, 54, 0, 0},
    {"data/gsx/etc/item.png", 400, 240, 40, 40},
    {"data/gsx/etc/magic_circle_1.png", 350, 350, 0, 0},
    {"data/gsx/etc/magic_circle_2.png", 400, 400, 0, 0},
    // The pinwheel blade and the barrage shot's glow, cut whole.
    {"data/gsx/etc/ptric_1.png", 256, 192, 0, 0},
    {"data/gsx/etc/s2_ef.png", 256, 256, 0, 0},
    {"data/gsx/etc/erace_1.png", 400, 200, 100, 100},
    {"data/gsx/etc/p_wave.png", 512, 512, 170, 170},
    // The area select's sparkle at the cursor's corner.
    {"data/gsx/etc/effect_set_01.png", 288, 288, 96, 96, S::Twinkles},
    {"res/gsx/etc/blood_0*.png", 1024, 768, 256, 256, S::Faint},
    {"res/gsx/etc/zyouka_01.png", 1024, 768, 256, 256, S::Faint},
    {"res/gsx/etc/zyouka_comp_*.png", 512, 512, 256, 256},
    {"res/gsx/etc/spell_dark_01.png", 1024, 256, 128, 128},
    // The amulet's and the star shot's seals and the ice shard's three sizes,
    // each drawn whole or as one 64-pixel cell.
    {"res/gsx/etc/amulet_01.png", 64, 64, 0, 0},
    {"res/gsx/etc/spell_ice_1.png", 64, 64, 0, 0},
    {"res/gsx/etc/guard_01.png", 48, 48, 0, 0},
    {"res/gsx/etc/ice_1.png", 20, 20, 0, 0},
    {"res/gsx/etc/ice_2.png", 30, 30, 0, 0},
    {"res/gsx/etc/ice_3.png", 40, 40, 0, 0},
    {"res/gsx/etc/zangeki_005.png", 600, 600, 200, 200},
    {"res/gsx/etc/katana_ef_h_1.png", 400, 300, 200, 300},
    {"res/gsx/etc/ef_pack_02.png", 192, 384, 192, 192},
    {"res/gsx/etc/water.png", 120, 120, 120, 40},
    // The talk prompt's badge over the doll-user's remains.
    {"data/gsx/etc/pack.png", 80, 50, 0, 0},
    // The air pickup's bubbles.
    {"res/gsx/etc/air_02.png", 120, 120, 60, 60},
    {"res/gsx/etc/clear_level.png", 48, 48, 0, 0},
    {"patch1/gsx/etc/emo.png", 256, 320, 40, 40},
    {"res/gsx/kt_j_00.png", 700, 280, 140, 140},
    {"res/gsx/etc/en_001.png", 576, 576, 192, 192},
    {"res/gsx/etc/spell_start_01.png", 768, 288, 96, 96},
    {"res/gsx/etc/zangeki_001.png", 800, 445, 200, 89},
    {"res/gsx/etc/zangeki_002.png", 646, 720, 323, 60},
    {"res/gsx/etc/zangeki_004.png", 256, 256, 128, 128},
    {"res/gsx/etc/spell_dark_02.png", 256, 256, 64, 64},
    {"res/gsx/etc/spell_dark_03.png", 256, 256, 64, 64},
    {"res/gsx/etc/onmyou_01.png", 256, 256, 0, 0},
    {"res/gsx/etc/s_katana_1.png", 64, 64, 0, 0},
    {"res/gsx/etc/ghost_4_1.png", 20, 20, 0, 0},
    {"res/gsx/etc/ghost_4_2.png", 40, 40, 0, 0},
    {"res/gsx/etc/ghost_4_3.png", 60, 60, 0, 0},
    // Weather: four 32-pixel frames.
    {"res/gsx/sakura*.png", 64, 64, 32, 32},
    {"res/gsx/etc/chiaki_half.png", 120, 60, 60, 60},
    {"res/gsx/etc/skill_hi.png", 240, 210, 120, 70},
    {"res/gsx/etc/skill_tou.png", 360, 210, 120, 70},
    {"res/gsx/etc/exp_001.png", 600, 600, 150, 150},
    {"res/gsx/etc/exp_002.png", 750, 900, 150, 150},
    {"res/gsx/etc/warp_*.png", 1024, 256, 128, 128},
    {"res/gsx/etc/dengeki_01.png", 480, 600, 160, 200},
    {"res/gsx/etc/ef_fire_01.png", 400, 360, 200, 180},
    {"res/gsx/pa/c/c_*.png", 732, 732, 183, 183, S::Faint},
    // Player sheets: 120x108 poses.
    {"res/gsx/player/aura_0*.png", 468, 300, 117, 150, S::Sheet, {}, true},
    {"data/gsx/player/ojyou_cutin.png", 800, 926, 200, 200, S::Faint},
    {"*/gsx/player/*_k_n.png", 720, 540, 120, 108, S::Sheet, {}, true},
    {"*/gsx/player/*.png", 480, 432, 120, 108, S::Sheet, {}, true},
    // Enemy sheets.
    {"res/gsx/enemy/yousei_s_*.png", 180, 230, 36, 46},
    {"res/gsx/enemy/hone_s_1.png", 216, 46, 36, 46},
    {"res/gsx/enemy/hitodama.png", 216, 138, 36, 46},
    {"res/gsx/enemy/bourei_1.png", 113, 143, 0, 0},
    {"res/gsx/enemy/yousei_l*.png", 450, 450, 150, 150},
    {"data/gsx/enemy/yousei_l_e2.png", 128, 128, 64, 64},
    {"data/gsx/enemy/water_1.png", 128, 128, 0, 0},
    {"data/gsx/enemy/yousei_b_*.png", 450, 450, 150, 150},
    {"data/gsx/enemy/yousei_w_*.png", 450, 450, 150, 150},
    {"data/gsx/enemy/death_3.png", 750, 750, 250, 250},
    {"data/gsx/enemy/death_4.png", 750, 750, 250, 250},
    {"data/gsx/enemy/death_5.png", 750, 750, 250, 250},
    {"data/gsx/enemy/dark_dream_5.png", 290, 290, 0, 0},
    // The boss attacks' beam, thunder and volley sheets.
    {"data/gsx/enemy/komari_ef.png", 400, 100, 400, 50},
    {"data/gsx/enemy/dark_dream_6.png", 360, 250, 90, 250},
    {"data/gsx/enemy/dark_dream_8.png", 200, 200, 100, 100},
    {"data/gsx/enemy/dark_dream_4.png", 769, 192, 192, 192},
    {"data/gsx/enemy/t_box_1.png", 300, 495, 100, 100, S::Sheet, kChestCells},
    {"data/gsx/enemy/death_2.png", 750, 450, 150, 150},
    {"data/gsx/enemy/slime_*.png", 500, 300, 100, 100},
    {"data/gsx/enemy/yoroi_ef.png", 450, 480, 150, 120},
    {"res/gsx/enemy/kaeru_1.png", 1024, 768, 0, 0, S::Sheet, kFrogCells, true},
    {"res/gsx/enemy/kaeru_*.png", 1024, 768, 250, 150},
    {"res/gsx/enemy/last_doll_1.png", 480, 480, 0, 0, S::Sheet, kLastDollCells, true},
    {"res/gsx/enemy/last_doll_2.png", 480, 432, 120, 108, S::Sheet, {}, true},
    {"res/gsx/enemy/last_doll_4.png", 256, 256, 0, 0},
    {"res/gsx/enemy/kitsune_1_*.png", 720, 600, 180, 150, S::Sheet, {}, true},
    {"res/gsx/enemy/boss_snake_1.png", 480, 432, 120, 108, S::Sheet, {}, true},
    {"res/gsx/enemy/last_doll_3.png", 512, 16, 0, 0},
    {"res/gsx/enemy/b_sorane_1.png", 992, 944, 124, 118, S::Sheet, kSoraneSheetCells, true},
    // Akari: her body cells, her casting cells, the pillar's two halves.
    {"res/gsx/enemy/akari_01.png", 900, 900, 180, 150, S::Sheet, {}, true},
    // Tall enough for the hovering figure effect cut from it too.
    {"res/gsx/enemy/akari_02.png", 720, 450, 180, 150, S::Sheet, {}, true},
    {"res/gsx/enemy/akari_03.png", 1024, 768, 512, 768, S::Sheet, {}, true},
    {"res/gsx/enemy/akari_04.png", 1024, 768, 512, 768, S::Sheet, {}, true},
    {"res/gsx/enemy/akari_05.png", 512, 256, 0, 0},
    {"data/gsx/enemy/bomb_1.png", 480, 320, 80, 80},
    {"patch1/gsx/enemy/death_6.png", 450, 300, 150, 150},
    // The spiders: the hanging spider's four cells, the boss's sheet, the
    // small spiders' 40-px cells and the thread drawn whole.
    {"res/gsx/enemy/spider_1.png", 240, 216, 120, 108, S::Sheet, {}, true},
    {"res/gsx/enemy/boss_kumo_1.png", 480, 432, 120, 108, S::Sheet, {}, true},
    {"res/gsx/enemy/small_kumo_1.png", 120, 120, 40, 40, S::Sheet, {}, true},
    {"res/gsx/enemy/kumo_ito_1.png", 128, 128, 0, 0, S::Sheet, {}, true},
    {"*/gsx/enemy/*.png", 480, 432, 120, 108},
    // Field pictures.
    {"res/gsx/block_skin_1/common/torii.png", 400, 400, 0, 0},
    {"res/gsx/block_skin_1/*/46.png", 300, 400, 150, 200},
    {"res/gsx/block_skin_1/*/47.png", 300, 400, 150, 200},
    // Tiles, platforms, pillars and blocks: every cell the block drawing
    // cuts, in its own size.
    {"res/gsx/block_skin_1/*/10.png", 240, 40, 40, 40},
    {"res/gsx/block_skin_1/*/16.png", 80, 120, 80, 40},
    {"res/gsx/block_skin_1/*/19.png", 120, 80, 40, 80},
    {"res/gsx/block_skin_1/*/22.png", 120, 120, 120, 40},
    {"res/gsx/block_skin_1/*/25.png", 120, 120, 40, 120},
    {"res/gsx/block_skin_1/*/32.png", 160, 160, 80, 80},
    // The door and, beside it, the prompt.
    {"res/gsx/block_skin_1/*/91.png", 240, 120, 0, 0, S::Sheet, kDoorCells},
    {"res/gsx/block_skin_1/*/98*.png", 360, 216, 120, 108},
    {"res/gsx/block_skin_1/*/140.png", 320, 40, 40, 40},
    // Breakable blocks: the tile in row 0 (the glowing block's cells to
    // x 120), their debris in rows 40 and 80; jars, crates, the pillar.
    {"res/gsx/block_skin_1/*/35.png", 160, 120, 40, 40},
    {"res/gsx/block_skin_1/*/36.png", 160, 120, 40, 40},
    {"res/gsx/block_skin_1/*/40.png", 180, 110, 60, 110},
    {"res/gsx/block_skin_1/*/43.png", 300, 80, 100, 80},
    {"res/gsx/block_skin_1/*/77.png", 40, 80, 40, 80},
    // The decorations with halos.
    {"res/gsx/block_skin_1/*/190.png", 40, 80, 40, 80},
    // The beam turret's spinning piece.
    {"res/gsx/block_skin_1/*/90.png", 80, 80, 0, 0},
    {"res/gsx/block_skin_1/*/191.png", 240, 120, 120, 120},
    {"res/gsx/block_skin_1/*/192.png", 50, 60, 50, 60},
    {"res/gsx/block_skin_1/*/193.png", 40, 50, 40, 50},
    {"res/gsx/block_skin_1/*/194.png", 120, 200, 60, 200},
    {"res/gsx/block_skin_1/*/197.png", 40, 120, 40, 120},
    // The gimmicks whose cells are not 40 by 40: the falling and moving
    // platforms, the switch gate and key door, the seal pillar, the chest.
    {"res/gsx/block_skin_1/*/62.png", 80, 240, 80, 40},
    {"res/gsx/block_skin_1/*/64.png", 80, 40, 80, 40},
    {"res/gsx/block_skin_1/*/70.png", 80, 40, 80, 40},
    {"res/gsx/block_skin_1/*/110.png", 80, 120, 40, 120},
    {"res/gsx/block_skin_1/*/79.png", 120, 120, 40, 120},
    {"res/gsx/block_skin_1/*/97.png", 240, 120, 80, 120},
    {"res/gsx/block_skin_1/*/01.png", 160, 120, 80, 120},
    {"res/gsx/block_skin_1/*/*.png", 320, 240, 40, 40},
    // Far backgrounds: wide enough for the camera's whole stage width (the
    // near layer moves at half its speed, the far one at a third).
    {"res/gsx/bg_0/*/back_bg_1_1.png", 2104, 768, 256, 256, S::Faint},
    {"res/gsx/bg_0/*/back_bg_1_2.png", 1744, 768, 256, 256, S::Faint},
    {"res/gsx/bg_0/*/back_bg_1_*.png", 1024, 768, 256, 256, S::Faint},
    {"res/gsx/bg/bg_*/15*.png", 256, 256, 64, 64, S::Faint},
};

constexpr int kSkinSets[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19};
constexpr int kBackgroundSets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Match(const char* p, const char* s) {
  if (*p == '\0') return *s == '\0';
  if (*p == '*') {
    // Try every run (not crossing '/') the star may cover.
    for (const char* t = s;; ++t) {
      if (Match(p + 1, t)) return true;
      if (*t == '\0' || *t == '/') return false;
    }
  }
  return *s != '\0' && Lower(*p) == Lower(*s) && Match(p + 1, s + 1);
}

}  // namespace

bool MatchesPattern(const char* pattern, const std::string& path) { return Match(pattern, path.c_str()); }

const PictureSize& PictureSizeFor(const std::string& path) {
  for (const PictureSize& size : DemoFieldScenePictureSizes())
    if (MatchesPattern(size.pattern, path)) return size;
  for (const PictureSize& size : DemoScreenPictureSizes())
    if (MatchesPattern(size.pattern, path)) return size;
  for (const PictureSize& size : kSizes)
    if (MatchesPattern(size.pattern, path)) return size;
  return kDefaultPictureSize;
}

std::span<const PictureSize> PictureSizeTable() { return kSizes; }
std::span<const int> DemoSkinSets() { return kSkinSets; }
std::span<const int> DemoBackgroundSets() { return kBackgroundSets; }
