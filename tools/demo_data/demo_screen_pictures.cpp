#include "tools/demo_data/demo_screen_pictures.h"

#include "tools/demo_data/layout_cells.h"

namespace {

using S = PictureStyle;
namespace skill = customize_layout;

// ---- The skill screen ----

// The overview layer: the five page rows the highlight is laid on (at 355,
// 200 + 100 r; the quick items' row narrower), each named left of the
// active skills' icons (from x 530), dimmed: the highlight's pane lights the
// chosen one; and the skill points' name before their pips (from 432, 85).
constexpr PictureCell OverviewRow(const skill::Cell& highlight, int row) {
  return {skill::kRowHighlightX, skill::kRowHighlightY + skill::kOverviewRowPitch * row, highlight.width,
          highlight.height};
}
constexpr PictureCell kOverviewCells[] = {
    OverviewRow(skill::kPageRowHighlight, 0), OverviewRow(skill::kPageRowHighlight, 1),
    OverviewRow(skill::kPageRowHighlight, 2), OverviewRow(skill::kPageRowHighlight, 3),
    OverviewRow(skill::kItemRowHighlight, 4), {336, 85, 94, 64},
};
constexpr PictureLabel kOverviewWords[] = {
    {360, 200, 165, 86, "Sword arts", true}, {360, 300, 165, 86, "Spells", true},
    {360, 400, 165, 86, "Upgrades", true},   {360, 500, 165, 86, "Abilities", true},
    {360, 600, 165, 86, "Quick items", true}, {336, 85, 94, 64, "Points"},
};
// The row highlights: panes over the chosen row.
constexpr PictureCell kRowPanes[] = {CellOf(skill::kPageRowHighlight), CellOf(skill::kItemRowHighlight)};
// Sheet 1: the title, the exit button and its highlight, the bought frame.
// The exit button's cut holds the slot cursor's corner (80 wide) and the
// not-bought frame (from x 128): its word stands in the 48 pixels between,
// where the highlight, laid over it, has the same word bright. The cursor
// and the active frame are frames around a slot's icon; the glows, added
// over the exit and the active frame (at 320, 448 and 192, 512), are left
// empty.
constexpr PictureCell kSheet1Cells[] = {
    CellOf(skill::kTitle),
    CellOf(skill::kExitButton),
    CellOf(skill::kExitHighlight),
    CellOf(skill::kBoughtFrame),
};
constexpr PictureLabel kSheet1Words[] = {
    {0, 0, 320, 64, "Skills"},
    {80, 384, 48, 64, "Exit", true},
    {80, 448, 48, 64, "Exit"},
    {448, 384, 64, 64, "Owned"},
};
constexpr PicturePanel kSheet1Frames[] = {
    {CellOf(skill::kSlotCursor), skill::kSlotCursor.width, PanelLook::Hollow},
    {CellOf(skill::kActiveFrame), skill::kActiveFrame.width, PanelLook::Hollow},
};
// Sheet 2: the money frame (the money follows it at 575), the page window
// and its foot, which names the price (drawn at 575) and the skill points'
// cost (at 840).
constexpr PictureCell kSheet2Cells[] = {CellOf(skill::kMoneyFrame), CellOf(skill::kPageWindow),
                                        CellOf(skill::kPageFoot)};
constexpr PictureLabel kSheet2Words[] = {
    {256, 384, 128, 64, "Money"},
    {8, 512, 180, 64, "Price"},
    {300, 512, 160, 64, "Skill points"},
};

// The skill points' pips: a full one bears a mark, an empty one is a frame;
// the glow added over a full one is empty.
constexpr PictureCell kPipCells[] = {CellOf(skill::kFullPip)};
constexpr PictureLabel kPipWords[] = {{0, 0, 64, 64, "+"}};
constexpr PicturePanel kEmptyPip[] = {{CellOf(skill::kEmptyPip), skill::kEmptyPip.width, PanelLook::Hollow}};

// The dialogs, laid at 658, 265: the buy dialog asks, its two choices side
// by side (the highlight laid at 657 + 103 c, 360, over its choice alone);
// the items' dialog buys or uses one, its choices one above the other (the
// highlight at 668, 267 + 92 c); the price and the money stand between, at
// 750 and 790, 337. The three messages, laid at 642, 365, over the dialog.
// The glows added over the highlights (from x 192) are left empty.
constexpr PictureCell kDialogCells[] = {
    CellOf(skill::kBuyDialog),       CellOf(skill::kItemDialog),        CellOf(skill::kNoMoneyMessage),
    CellOf(skill::kStockFullMessage), CellOf(skill::kNoStockMessage),
};
constexpr PictureLabel kDialogWords[] = {
    {0, 6, 256, 50, "Learn this skill?"},
    {0, 95, 100, 64, "Yes", true},
    {130, 95, 100, 64, "No", true},
    {266, 2, 158, 64, "Buy one", true},
    {266, 94, 158, 64, "Use one", true},
    {0, 192, 256, 64, "Not enough money"},
    {0, 256, 256, 64, "You hold the most"},
    {0, 320, 256, 64, "You hold none"},
};
constexpr PicturePanel kDialogHighlights[] = {
    {CellOf(skill::kBuyChoice), skill::kBuyChoice.width, PanelLook::Pane},
    {CellOf(skill::kItemChoice), skill::kItemChoice.width, PanelLook::Pane},
};

// ---- The clock-tower menu ----

// The main picture's title in its first cell and the best times' heading
// over their rows (from 485).
constexpr PictureLabel kTowerMainWords[] = {
    {10, 20, 180, 60, "Clock tower"},
    {40, 440, 360, 40, "Best times"},
};
// The sheet: the portraits with their names above the lock's word, the
// labels (start and back, plain then lit; the two run kinds, plain then
// lit), the arrows (the left one drawn at 91, the right one at 240: each an
// arrowhead at its outer end, clear of the label and the portrait between)
// and the row glows, frames around the chosen row.
constexpr PictureCell kTowerMenuCells[] = {
    {0, 492, 120, 108}, {120, 492, 120, 108}, {240, 492, 120, 108},
    {0, 0, 100, 36},    {0, 36, 100, 36},     {0, 72, 100, 36},     {0, 108, 100, 36},
    {0, 144, 100, 36},  {0, 180, 100, 36},    {0, 216, 100, 36},    {0, 252, 100, 36},
};
// The run kinds: the items a tower run starts with (six, or fifteen).
constexpr PictureLabel kTowerMenuWords[] = {
    {0, 492, 120, 40, "Sorane"},          {120, 492, 120, 40, "Chiaki"},      {240, 492, 120, 40, "Akari"},
    {0, 0, 100, 36, "Start", true},       {0, 36, 100, 36, "Back", true},     {0, 72, 100, 36, "Start"},
    {0, 108, 100, 36, "Back"},            {0, 144, 100, 36, "6 items", true}, {0, 180, 100, 36, "15 items", true},
    {0, 216, 100, 36, "6 items"},         {0, 252, 100, 36, "15 items"},
};
constexpr PicturePanel kTowerMenuPanels[] = {
    {{100, 404, 20, 20}, 20, PanelLook::PointLeft},
    {{180, 440, 20, 20}, 20, PanelLook::PointRight},
    {{412, 82, 224, 127}, 224, PanelLook::Hollow},
    {{412, 220, 224, 66}, 224, PanelLook::Hollow},
};
// The lock laid over a locked portrait: its word under the portrait's name.
constexpr PictureCell kLockCells[] = {{0, 60, 120, 40}};
constexpr PictureLabel kLockWords[] = {{0, 60, 120, 40, "Locked"}};

// ---- The mansion floor map's item window and shop ----

// The item window: its two tabs, its frame (laid twice more for the keys'
// side), the seven goods' names, the counts, their unit and the door keys'
// column.
constexpr PictureCell kItemWindowCells[] = {
    {290, 273, 122, 45}, {290, 318, 122, 45}, {290, 0, 240, 270},
    {140, 0, 120, 26},   {140, 26, 120, 26},  {140, 52, 120, 26},  {140, 78, 120, 26},
    {140, 104, 120, 26}, {140, 130, 120, 26}, {140, 156, 120, 26},
    {256, 0, 25, 26},    {256, 26, 25, 26},   {256, 52, 25, 26},   {256, 78, 25, 26},  {256, 104, 25, 26},
    {256, 130, 25, 26},  {256, 156, 25, 26},  {256, 182, 25, 26},  {256, 208, 25, 26}, {256, 234, 25, 26},
    {256, 260, 25, 26},  {0, 0, 140, 1014},
};
constexpr PictureLabel kItemWindowWords[] = {
    {290, 273, 122, 45, "Items"},  {290, 318, 122, 45, "Door keys"},
    {140, 0, 120, 26, "Candy"},    {140, 26, 120, 26, "Cookie"},    {140, 52, 120, 26, "Cake"},
    {140, 78, 120, 26, "Milk"},    {140, 104, 120, 26, "Black tea"}, {140, 130, 120, 26, "Red wine"},
    {140, 156, 120, 26, "Red charm"},
    {256, 0, 25, 26, "0"},   {256, 26, 25, 26, "1"},  {256, 52, 25, 26, "2"},  {256, 78, 25, 26, "3"},
    {256, 104, 25, 26, "4"}, {256, 130, 25, 26, "5"}, {256, 156, 25, 26, "6"}, {256, 182, 25, 26, "7"},
    {256, 208, 25, 26, "8"}, {256, 234, 25, 26, "9"}, {256, 260, 25, 26, "pc"},
};
// The shop's parts: the list window with its name over the rows (from
// y 90 on the screen, 60 into the window), the count box, the help frame
// and the popup. The count box is laid at 530, 406, its top right over the
// map's command panel (from 658, 300 to 480): that part is left clear, so
// "Save" and "Quit" show through it. The cursor bar, laid under the chosen
// row, is a frame around it with an arrowhead before its words.
constexpr PictureCell kShopPartsCells[] = {
    {0, 0, 330, 517}, {338, 191, 206, 144}, {0, 558, 674, 44}, {335, 10, 240, 170},
};
constexpr PictureLabel kShopPartsWords[] = {
    {0, 0, 330, 56, "Shop"},
    {338, 204, 80, 40, "Held"},
    {338, 290, 60, 40, "Coins"},
};
constexpr PictureCell kShopPartsClear[] = {{466, 191, 78, 75}};
constexpr PicturePanel kShopBar[] = {
    {{0, 520, 300, 35}, 300, PanelLook::Hollow},
    {{4, 527, 14, 20}, 14, PanelLook::PointRight},
};
// The shop's strings: the digits (laid 14 apart, each cell 30 wide: a
// digit stands in its first 14 columns), the coins' unit, the exit (in
// a cell 40 wide: a short word, so it runs into no neighbour), the goods'
// names (14 for the first heroine, 13 for the second) and the popups'
// question, yes, no and three refusals.
constexpr PictureCell kShopStringCells[] = {
    {0, 0, 30, 26},      {0, 26, 30, 26},     {0, 52, 30, 26},     {0, 78, 30, 26},     {0, 104, 30, 26},
    {0, 130, 30, 26},    {0, 156, 30, 26},    {0, 182, 30, 26},    {0, 208, 30, 26},    {0, 234, 30, 26},
    {0, 260, 40, 26},    {0, 312, 40, 26},
    {40, 0, 180, 26},    {40, 26, 180, 26},   {40, 52, 180, 26},   {40, 78, 180, 26},   {40, 104, 180, 26},
    {40, 130, 180, 26},  {40, 156, 180, 26},  {40, 182, 180, 26},  {40, 208, 180, 26},  {40, 234, 180, 26},
    {40, 260, 180, 26},  {40, 286, 180, 26},  {40, 312, 180, 26},  {40, 338, 180, 26},
    {220, 0, 210, 26},   {220, 26, 210, 26},  {220, 52, 210, 26},  {220, 78, 210, 26},  {220, 104, 210, 26},
    {220, 130, 210, 26},
};
#define MC_SHOP_COMMON_WORDS                                                                                  \
  {0, 0, 14, 26, "0"}, {0, 26, 14, 26, "1"}, {0, 52, 14, 26, "2"}, {0, 78, 14, 26, "3"},                      \
      {0, 104, 14, 26, "4"}, {0, 130, 14, 26, "5"}, {0, 156, 14, 26, "6"}, {0, 182, 14, 26, "7"},             \
      {0, 208, 14, 26, "8"}, {0, 234, 14, 26, "9"}, {0, 260, 40, 26, "G"}, {0, 312, 40, 26, "End"},          \
      {40, 0, 180, 26, "Candy"}, {40, 26, 180, 26, "Cookie"}, {40, 52, 180, 26, "Cake"},                      \
      {40, 78, 180, 26, "Milk"}, {40, 104, 180, 26, "Black tea"}, {40, 130, 180, 26, "Red wine"},             \
      {40, 156, 180, 26, "Red charm"}, {40, 182, 180, 26, "Necklace"}, {40, 208, 180, 26, "Energy earring"},  \
      {220, 0, 210, 26, "Buy it?"}, {220, 26, 210, 26, "Yes"}, {220, 52, 210, 26, "No"},                      \
      {220, 78, 210, 26, "Not enough coins"}, {220, 104, 210, 26, "You hold the most"},                       \
      {220, 130, 210, 26, "Already yours"}
constexpr PictureLabel kFirstShopWords[] = {
    MC_SHOP_COMMON_WORDS,
    {40, 234, 180, 26, "Ghost emblem"}, {40, 260, 180, 26, "Circlet"},   {40, 286, 180, 26, "Medal of focus"},
    {40, 312, 180, 26, "Jet brooch"},   {40, 338, 180, 26, "Silver ring"},
};
constexpr PictureLabel kSecondShopWords[] = {
    MC_SHOP_COMMON_WORDS,
    {40, 234, 180, 26, "Spirit earring"}, {40, 260, 180, 26, "Jet brooch"}, {40, 286, 180, 26, "Ghost emblem"},
    {40, 312, 180, 26, "Gold pendant"},
};
#undef MC_SHOP_COMMON_WORDS
// The help line under the list, one a cursor row: the goods', then the
// exit's.
constexpr PictureCell kShopHelpCells[] = {{0, 0, 512, 360}};
#define MC_BUY_HELP(row) {0, 24 * (row), 512, 24, "Decide: buy one   Cancel: leave"}
constexpr PictureLabel kFirstShopHelp[] = {
    MC_BUY_HELP(0),  MC_BUY_HELP(1),  MC_BUY_HELP(2),  MC_BUY_HELP(3),  MC_BUY_HELP(4),
    MC_BUY_HELP(5),  MC_BUY_HELP(6),  MC_BUY_HELP(7),  MC_BUY_HELP(8),  MC_BUY_HELP(9),
    MC_BUY_HELP(10), MC_BUY_HELP(11), MC_BUY_HELP(12), MC_BUY_HELP(13),
    {0, 336, 512, 24, "Decide: leave the shop"},
};
constexpr PictureLabel kSecondShopHelp[] = {
    MC_BUY_HELP(0),  MC_BUY_HELP(1),  MC_BUY_HELP(2),  MC_BUY_HELP(3),  MC_BUY_HELP(4),
    MC_BUY_HELP(5),  MC_BUY_HELP(6),  MC_BUY_HELP(7),  MC_BUY_HELP(8),  MC_BUY_HELP(9),
    MC_BUY_HELP(10), MC_BUY_HELP(11), MC_BUY_HELP(12),
    {0, 312, 512, 24, "Decide: leave the shop"},
};
#undef MC_BUY_HELP

// ---- The map screen ----

// Its frame, laid over the map (the floor at 50, 50, 416 x 384; the chips
// beyond it are the frame's to hide): opaque but for the map's window, with
// a border around that and, right of it, the screen's name and its keys.
// The window reaches 26 rows above the floor, as the walker on the top row
// stands from y 30 (its head may bob 2 higher), and 6 columns either side.
constexpr PictureCell kMapScreenCells[] = {{0, 0, 800, 600}};
constexpr PictureLabel kMapScreenWords[] = {
    {490, 60, 290, 50, "Mansion map"},
    {490, 160, 290, 40, "Arrows: walk"},
    {490, 210, 290, 40, "Esc: leave the map"},
};
constexpr PicturePanel kMapScreenBorder[] = {{{40, 20, 436, 424}, 436, PanelLook::Hollow}};

// ---- The trial result ----

// The words left of its values: the three lines (at 180, 213 and 246, 33
// apart; the first and last measure what the stage sets) and the grade.
constexpr PictureLabel kTrialResultWords[] = {
    {150, 180, 240, 33, "Stage goal"},
    {150, 213, 240, 33, "Highest combo"},
    {150, 246, 240, 33, "Stage score"},
    {150, 312, 330, 48, "Grade"},
};

// Its parts: the ten digits, the separator, the sub-grades and grades (0
// the best), the title and the bar; the information page lays the bar too.
constexpr PictureCell kTrialResultCells[] = {
    {0, 0, 35, 41},     {0, 34, 35, 41},    {0, 68, 35, 41},    {0, 102, 35, 41},   {0, 136, 35, 41},
    {0, 170, 35, 41},   {0, 204, 35, 41},   {0, 238, 35, 41},   {0, 272, 35, 41},   {0, 306, 35, 41},
    {0, 340, 35, 41},   {40, 0, 35, 41},    {40, 34, 35, 41},   {40, 68, 35, 41},   {40, 102, 35, 41},
    {40, 136, 35, 41},  {93, 0, 46, 48},    {93, 48, 46, 48},   {93, 96, 46, 48},   {93, 144, 46, 48},
    {93, 192, 46, 48},  {200, 75, 171, 56}, {162, 11, 240, 50},
};
// A digit's or a sub-grade's cell is cut 41 high from rows 34 apart: each
// one's word stands low in its own 34 rows, from 7 down, so that no cut
// holds a piece of the next one's (nor the screen, which lays the lines 33
// apart, a piece of the line below over it). A value's digits are laid 15
// apart, each cell 35 wide: a digit stands in its first 15 columns, which
// the next digit's cell leaves uncovered.
constexpr PictureLabel kTrialResultPartsWords[] = {
    {0, 7, 15, 27, "0"},     {0, 41, 15, 27, "1"},    {0, 75, 15, 27, "2"},    {0, 109, 15, 27, "3"},
    {0, 143, 15, 27, "4"},   {0, 177, 15, 27, "5"},   {0, 211, 15, 27, "6"},   {0, 245, 15, 27, "7"},
    {0, 279, 15, 27, "8"},   {0, 313, 15, 27, "9"},   {0, 347, 35, 34, "-"},   {40, 7, 35, 27, "S"},
    {40, 41, 35, 27, "A"},   {40, 75, 35, 27, "B"},   {40, 109, 35, 27, "C"},  {40, 143, 35, 27, "D"},
    {93, 0, 46, 48, "S"},    {93, 48, 46, 48, "A"},   {93, 96, 46, 48, "B"},   {93, 144, 46, 48, "C"},
    {93, 192, 46, 48, "D"},  {200, 75, 171, 56, "Trial result"}, {162, 11, 240, 50, "Press decide"},
};

constexpr PictureSize kSizes[] = {
    // The title's wall: also the skill screen's base and the staff roll's
    // message page, where the game writes white lines at 50, 20.
    {"res/gsx/system/wall_01.png", 1024, 768, 0, 0, S::Dark},
    {.pattern = "res/gsx/system/custom_01.png", .width = 512, .height = 576, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kSheet1Cells, .words = kSheet1Words, .panels = kSheet1Frames},
    {.pattern = "res/gsx/system/custom_02.png", .width = 640, .height = 576, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kSheet2Cells, .words = kSheet2Words},
    {.pattern = "res/gsx/system/custom_03.png", .width = 1024, .height = 768, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kOverviewCells, .words = kOverviewWords},
    {.pattern = "res/gsx/system/custom_04.png", .width = 680, .height = 206, .cellWidth = 0, .cellHeight = 0, .style = S::Pane, .cells = kRowPanes},
    {.pattern = "res/gsx/system/custom_05.png", .width = 512, .height = 512, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kDialogCells, .words = kDialogWords, .panels = kDialogHighlights},
    {.pattern = "res/gsx/system/custom_06.png", .width = 128, .height = 128, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kPipCells, .words = kPipWords, .panels = kEmptyPip},
    // The skills' icons: no name across them.
    {.pattern = "res/gsx/system/custom_i_0*.png", .width = 240, .height = 480, .cellWidth = 48, .cellHeight = 48, .style = S::Panels},
    {.pattern = "patch2/gsx/system/clock_tower_main.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Screen, .words = kTowerMainWords, .wordsOver = true},
    {.pattern = "patch1/gsx/system/clock_tower_menu.png", .width = 636, .height = 600, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kTowerMenuCells, .words = kTowerMenuWords, .panels = kTowerMenuPanels},
    {.pattern = "patch2/gsx/system/f_lock.png", .width = 120, .height = 108, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kLockCells, .words = kLockWords},
    {.pattern = "data/gsx/RPG/get_item*.png", .width = 530, .height = 1014, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kItemWindowCells, .words = kItemWindowWords},
    {.pattern = "data/gsx/RPG/shop_parts.png", .width = 680, .height = 610, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kShopPartsCells, .words = kShopPartsWords, .panels = kShopBar, .clear = kShopPartsClear},
    {.pattern = "data/gsx/RPG/shop_string.png", .width = 430, .height = 390, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kShopStringCells, .words = kFirstShopWords},
    {.pattern = "data/gsx/RPG/shop_string_f.png", .width = 430, .height = 390, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kShopStringCells, .words = kSecondShopWords},
    {.pattern = "data/gsx/RPG/string2.png", .width = 512, .height = 360, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kShopHelpCells, .words = kFirstShopHelp},
    {.pattern = "data/gsx/RPG/string2_f.png", .width = 512, .height = 360, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kShopHelpCells, .words = kSecondShopHelp},
    {"data/gsx/floor.png", 416, 384, 0, 0, S::Dark},
    {.pattern = "data/gsx/map_screen.png", .width = 800, .height = 600, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kMapScreenCells, .words = kMapScreenWords, .panels = kMapScreenBorder},
    {.pattern = "data/gsx/system/TrialResultParts.png", .width = 512, .height = 512, .cellWidth = 0, .cellHeight = 0, .style = S::Panels, .cells = kTrialResultCells, .words = kTrialResultPartsWords},
    {.pattern = "data/gsx/system/TrialResult.png", .width = 800, .height = 600, .cellWidth = 200, .cellHeight = 200, .style = S::Screen, .words = kTrialResultWords, .wordsOver = true},
};

}  // namespace

std::span<const PictureSize> DemoScreenPictureSizes() { return kSizes; }
