// The demo menus read as a new player meets them: the screens are put
// together here as the game lays their pictures (each cut at the place its
// screen draws it, with the alpha it draws it with), and on the result every
// row's words show, nothing of a stand-in (a file name, a cell number, a
// grid line) lies under them, not even in the mist a screen draws over
// them, the chosen row is the brightest and the highlight laid over it
// leaves the other rows as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo_data/screen_compose.h"
#include "field/overlays/overlay_menu_layout.h"
#include "scenes/area_select_layout.h"
#include "scenes/menu_backdrop.h"
#include "scenes/option_screens_layout.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

using namespace screen_compose;

// A picture of the demo set as drawn, and drawn with every word empty.
const Drawn& Picture(const std::string& file) {
  const Drawn& drawn = DemoPicture(file);
  EXPECT_EQ(drawn.error, "") << file;
  return drawn;
}

// The screen with what is laid under its rows, and with `withHighlight`
// what is laid over them for the chosen one.
Screen Compose(const std::vector<Lay>& under, const std::vector<Lay>& highlight, bool withHighlight,
               bool blankWords) {
  std::vector<Lay> lays = under;
  if (withHighlight) lays.insert(lays.end(), highlight.begin(), highlight.end());
  for (const Lay& lay : lays)
    if (lay.file != nullptr) Picture(lay.file);
  return screen_compose::Compose(lays, blankWords);
}

// A menu as one state of its screen shows it: what is laid under the rows
// and the rows themselves, the highlight laid for the chosen row, and where
// each row stands on the screen. A row's line is what the row is read as
// (its label and what stands beside it; the row's own rectangle when none
// are given): the highlight lights words in the chosen row's line alone.
// In a list's rectangle, words stand in the rows' lines alone.
struct MenuState {
  std::string name;
  std::vector<Lay> under;
  std::vector<Lay> highlight;
  std::vector<PictureCell> rows;
  int chosen;
  std::vector<PictureCell> lines = {};
  std::vector<PictureCell> lists = {};
};

bool Inside(const PictureCell& cell, int x, int y) {
  return x >= cell.x && y >= cell.y && x < cell.x + cell.width && y < cell.y + cell.height;
}

// A menu state's screen with and without the highlight, each with its
// words and with them empty.
struct ComposedMenu {
  explicit ComposedMenu(const MenuState& menu)
      : shown(Compose(menu.under, menu.highlight, true, false)),
        shownBlank(Compose(menu.under, menu.highlight, true, true)),
        plain(Compose(menu.under, menu.highlight, false, false)),
        plainBlank(Compose(menu.under, menu.highlight, false, true)) {}
  Screen shown, shownBlank, plain, plainBlank;
};

// How much brighter the chosen row's words are than any other row's: as
// far as a word stands from the ground it is written on.
constexpr int kClearlyBrighter = 64;

void ExpectReadable(const MenuState& menu) {
  SCOPED_TRACE(menu.name);
  const ComposedMenu composed(menu);
  const Screen& shown = composed.shown;
  const Screen& shownBlank = composed.shownBlank;
  const Screen& plain = composed.plain;
  const Screen& plainBlank = composed.plainBlank;
  std::vector<int> brightest(menu.rows.size(), 0);
  for (size_t i = 0; i < menu.rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    // The words as the rows show them, and with the highlight laid.
    const Box under = WordsIn(plain, plainBlank, menu.rows[i]);
    const Box over = WordsIn(shown, shownBlank, menu.rows[i]);
    const Box& box = int(i) == menu.chosen ? over : under;
    ASSERT_GT(box.count, 40) << "the row shows no words";
    // Under the words' box, nothing but one flat colour: no stand-in's
    // label, number or line (up to the faint trace of a line two
    // translucent panes cover).
    const Screen& bare = int(i) == menu.chosen ? shownBlank : plainBlank;
    EXPECT_EQ(UnlikeIn(bare, box, bare.At(box.left, box.top)), 0)
        << "stand-in pixels under the words at " << box.left << ", " << box.top;
    brightest[i] = Luminance(BrightestIn(int(i) == menu.chosen ? shown : plain, box));
    if (int(i) == menu.chosen) continue;
    // The highlight leaves the other rows' words as they are.
    EXPECT_EQ(ChangedIn(shown, plain, under), 0) << "the highlight covers the row's words";
  }
  for (size_t i = 0; i < menu.rows.size(); ++i)
    if (int(i) != menu.chosen) {
      EXPECT_GE(brightest[size_t(menu.chosen)] - brightest[i], kClearlyBrighter)
          << "row " << i << " nearly as bright: " << brightest[size_t(menu.chosen)] << " and " << brightest[i];
    }
  const std::vector<PictureCell>& lines = menu.lines.empty() ? menu.rows : menu.lines;
  // The words the highlight lights lie in the chosen row's line.
  Box astray;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (shown.At(x, y) != shownBlank.At(x, y) && shown.At(x, y) != plain.At(x, y) &&
          !Inside(lines[size_t(menu.chosen)], x, y))
        astray.Add(x, y);
  EXPECT_EQ(astray.count, 0) << "the highlight lights words outside the chosen row, at " << astray.left << ", "
                             << astray.top << " to " << astray.right << ", " << astray.bottom;
  // No words in a list but its rows'.
  for (const PictureCell& list : menu.lists) {
    Box stray;
    for (int y = list.y; y < list.y + list.height; ++y)
      for (int x = list.x; x < list.x + list.width; ++x)
        if (plain.At(x, y) != plainBlank.At(x, y) &&
            std::none_of(lines.begin(), lines.end(), [&](const PictureCell& line) { return Inside(line, x, y); }))
          stray.Add(x, y);
    EXPECT_EQ(stray.count, 0) << "words outside every row, at " << stray.left << ", " << stray.top << " to "
                              << stray.right << ", " << stray.bottom;
  }
}

constexpr int kHalf = 128;

PictureCell CellOf(const overlay_layout::Cut& cut) { return {cut.x, cut.y, cut.width, cut.height}; }

// The pause panel open: the slide at the panel's rest.
std::vector<MenuState> PauseMenus() {
  namespace pause = overlay_layout::pause;
  constexpr const char* kSheet = "data/gsx/system/main_menu.png";
  constexpr int kSlideX = pause::kPanelX, kPanelY = pause::kPanelY;
  // The rows' cell holds a row every 32 pixels.
  constexpr int kRowPitch = 32;
  const int rowsX = kSlideX + pause::kRowsDx, rowsY = kPanelY + pause::kRowsDy;
  std::vector<MenuState> menus;
  for (int chosen = 0; chosen < 4; ++chosen) {
    MenuState menu{"pause, row " + std::to_string(chosen),
                   {{kSheet, CellOf(pause::kPanel), pause::kPanelX, kPanelY},
                    {kSheet, CellOf(pause::kRows), rowsX, rowsY}},
                   {{kSheet, CellOf(pause::BarCut(chosen)), kSlideX + pause::kBarDx, kPanelY + pause::kCursorBarY[chosen]}},
                   {},
                   chosen};
    for (int row = 0; row < 4; ++row) menu.rows.push_back({rowsX, rowsY + kRowPitch * row, pause::kRows.width, kRowPitch});
    menus.push_back(menu);
  }
  return menus;
}

std::vector<MenuState> GameOverMenus() {
  namespace over = overlay_layout::game_over;
  constexpr const char* kSheet = "data/gsx/game_over.png";
  // The rows' cell holds a row every 30 pixels, as the bar steps.
  const over::Placed& rows = over::kFrame[2];
  std::vector<MenuState> menus;
  for (int chosen = 0; chosen < over::kChoices; ++chosen) {
    MenuState menu{"game over, row " + std::to_string(chosen), {}, {
                       {kSheet, CellOf(over::kBar), over::kBarX, over::kBarY + over::kBarPitch * chosen},
                       {kSheet, CellOf(over::OptionCut(chosen)), over::kOptionX, over::kOptionY[chosen]}},
                   {},
                   chosen};
    for (const over::Placed& part : over::kFrame) menu.under.push_back({kSheet, CellOf(part.cut), part.x, part.y});
    for (int row = 0; row < over::kChoices; ++row)
      menu.rows.push_back({rows.x, rows.y + over::kBarPitch * row, rows.cut.width, over::kBarPitch});
    menus.push_back(menu);
  }
  return menus;
}

std::vector<MenuState> TitleMenus() {
  // The options row's cell without the menu's variant flag.
  const PictureCell cells[] = {{0, 0, 210, 40}, {210, 40, 210, 40}, {0, 80, 210, 40}, {0, 120, 210, 40}};
  std::vector<MenuState> menus;
  for (int cursor = 0; cursor < 4; ++cursor) {
    MenuState menu{"title, row " + std::to_string(cursor), {}, {}, {}, 1};
    for (int row = std::max(cursor - 1, 0); row <= std::min(cursor + 1, 3); ++row) {
      const int y = 625 + 40 * (row - cursor);
      menu.under.push_back({"patch1/gsx/system/TitleMenu.png", cells[row], 409, y, row == cursor ? 255 : kHalf});
      if (row == cursor) menu.chosen = int(menu.rows.size());
      menu.rows.push_back({409, y, 210, 40});
    }
    menu.highlight.push_back({"data/gsx/system/title_02.png", {10, 510, 262, 86}, 381, 610});
    if (cursor > 0) menu.highlight.push_back({"patch1/gsx/system/TitleCursor.png", {0, 0, 65, 65}, 480, 580});
    if (cursor < 3) menu.highlight.push_back({"patch1/gsx/system/TitleCursor.png", {0, 65, 65, 65}, 480, 650});
    menus.push_back(menu);
  }
  return menus;
}

constexpr const char* kOptionParts = "patch2/gsx/system/option02.png";
constexpr const char* kKeyRows = "patch2/gsx/system/option03.png";

namespace option_screens = option_screens_layout;

// A cell's cut of its sheet, and where it lands on its screen.
PictureCell CutOf(const option_screens::Cell& cell) { return {cell.srcX, cell.srcY, cell.width, cell.height}; }
PictureCell PlaceOf(const option_screens::Cell& cell) { return {cell.x, cell.y, cell.width, cell.height}; }

// A cell of a sheet laid where its screen lays it.
Lay LaidCell(const char* file, const option_screens::Cell& cell, int alpha = 255) {
  return {file, CutOf(cell), cell.x, cell.y, alpha};
}

std::vector<MenuState> OptionMenus() {
  namespace option = option_screens::option;
  const Lay base = {"data/gsx/system/option.png", {0, 0, 1024, 768}, 0, 0};
  const Lay window = {"res/gsx/system/option_window.png", {0, 0, 1024, 768}, 0, 0};
  std::vector<MenuState> menus;
  for (int chosen = 0; chosen < kOptionRowCount; ++chosen) {
    MenuState menu{"options, row " + std::to_string(chosen),
                   {base, window, LaidCell(kOptionParts, option::kAllLabels, option_screens::kDimmed)},
                   {LaidCell(kOptionParts, option::kBrightLabels[chosen])},
                   {},
                   chosen};
    for (const option_screens::Cell& label : option::kBrightLabels) menu.rows.push_back(PlaceOf(label));
    // The cell of all labels, as the screen lays it.
    menu.lists.push_back(PlaceOf(option::kAllLabels));
    menus.push_back(menu);
  }
  return menus;
}

// The key configuration with the buttons as they start: button b does
// action b. The screen lays each action's button label beside the action's
// row (actions 7 and 8, which have no row, where rows 6 and 7 would be:
// beside the gap above Apply and beside Apply), dimmed, and lights the one
// beside the chosen row as the chosen action's (Apply lights action 7's,
// Cancel action 8's).
std::vector<MenuState> KeyConfigMenus() {
  namespace keys = option_screens::key_config;
  const Lay base = {"data/gsx/system/option.png", {0, 0, 1024, 768}, 0, 0};
  const Lay window = {"res/gsx/system/option_window_2.png", {0, 0, 1024, 768}, 0, 0};
  constexpr int kActions = 8;
  // A row's line runs from its label across its button's label.
  constexpr int kLineWidth = keys::kButtonLabelX + keys::kButtonLabelWidth - keys::kLabelX;
  const auto button = [&](int action, int alpha) {
    return Lay{kKeyRows,
               {keys::kButtonCellX, keys::ButtonCellY(action), keys::kButtonLabelWidth, keys::kLabelHeight},
               keys::kButtonLabelX,
               keys::ButtonY(action),
               alpha};
  };
  const auto label = [&](int row) {
    const int slot = keys::LabelSlot(row);
    return Lay{kKeyRows, {0, keys::kRowPitch * slot, keys::kLabelWidth, keys::kLabelHeight}, keys::kLabelX,
               keys::SlotY(slot)};
  };
  std::vector<MenuState> menus;
  for (int chosen = 0; chosen < kKeyConfigRowCount; ++chosen) {
    MenuState menu{"key configuration, row " + std::to_string(chosen),
                   {base, window,
                    {kKeyRows, {0, 0, keys::kLabelWidth, keys::kAllLabelsHeight}, keys::kLabelX, keys::kFirstRowY,
                     option_screens::kDimmed}},
                   {label(chosen), button(chosen + 1, 255)},
                   {},
                   chosen};
    for (int action = 1; action <= kActions; ++action) menu.under.push_back(button(action, option_screens::kDimmed));
    for (int row = 0; row < kKeyConfigRowCount; ++row) {
      const int y = label(row).y;
      menu.rows.push_back({keys::kLabelX, y, keys::kLabelWidth, keys::kRowPitch});
      menu.lines.push_back({keys::kLabelX, y, kLineWidth, keys::kLabelHeight});
    }
    menu.lists.push_back({keys::kLabelX, keys::kFirstRowY, kLineWidth, keys::kAllLabelsHeight});
    menus.push_back(menu);
  }
  return menus;
}

std::vector<MenuState> MansionMenus() {
  std::vector<MenuState> menus;
  for (int chosen = 0; chosen < 5; ++chosen) {
    MenuState menu{"mansion commands, row " + std::to_string(chosen),
                   {{"data/gsx/RPG/map_parts.png", {0, 0, 100, 180}, 658, 300}},
                   {{"data/gsx/RPG/map_parts.png", {100, 36 * chosen, 100, 36}, 658, 300 + 36 * chosen},
                    {"data/gsx/RPG/map_parts.png", {248, 5, 151, 45}, 630, 312 + 36 * chosen}},
                   {},
                   chosen};
    for (int row = 0; row < 5; ++row) menu.rows.push_back({658, 300 + 36 * row, 100, 36});
    menus.push_back(menu);
  }
  return menus;
}

constexpr const char* kLoadData = "data/gsx/system/load_data.png";

// The slot screen's pop-ups for the first slot (B = 160): the slot menu,
// the delete question, the character choice; and the final chapter's menu.
std::vector<MenuState> SlotMenus() {
  const std::vector<Lay> base = {{"res/gsx/system/DataSelectBase_new.png", {0, 0, 1024, 768}, 0, 0}};
  constexpr int kB = 160;
  std::vector<MenuState> menus;
  const auto window = [](int x, int y) {
    return std::vector<Lay>{{kLoadData, {530, 0, 235, 120}, x, y}, {kLoadData, {530, 130, 235, 120}, x, y}};
  };
  // On an empty slot the menu lays its delete row, plain and lit, at half
  // strength.
  for (const bool used : {true, false})
    for (int chosen = 0; chosen < 3; ++chosen) {
      MenuState menu{std::string(used ? "slot menu" : "empty slot's menu") + ", row " + std::to_string(chosen), base,
                     {}, {}, chosen};
      for (const Lay& lay : window(420, kB)) menu.under.push_back(lay);
      const auto alpha = [&](int row) { return !used && row == 1 ? kHalf : 255; };
      for (int row = 0; row < 3; ++row) {
        menu.under.push_back({kLoadData, {670, 534 + 22 * row, 130, 22}, 462, kB + 24 + 25 * row, alpha(row)});
        menu.rows.push_back({462, kB + 24 + 25 * row, 130, 22});
      }
      menu.highlight.push_back(
          {kLoadData, {670, 446 + 22 * chosen, 130, 22}, 462, kB + 24 + 25 * chosen, alpha(chosen)});
      menus.push_back(menu);
    }
  for (int chosen = 0; chosen < 2; ++chosen) {
    MenuState menu{"delete question, row " + std::to_string(chosen), base, {}, {}, chosen};
    for (const Lay& lay : window(420, kB)) menu.under.push_back(lay);
    for (const Lay& lay : window(440, kB + 20)) menu.under.push_back(lay);
    for (int row = 0; row < 2; ++row) {
      menu.under.push_back({kLoadData, {670, 380 + 22 * row, 130, 22}, 487, kB + 67 + 25 * row});
      menu.rows.push_back({487, kB + 67 + 25 * row, 130, 22});
    }
    menu.highlight.push_back({kLoadData, {670, 336 + 22 * chosen, 130, 22}, 487, kB + 67 + 25 * chosen});
    menus.push_back(menu);
  }
  const struct {
    const char* name;
    int column, x, y;
    int windowX, windowY;
    bool second;
  } choices[] = {{"character choice", 540, 482, kB + 44, 420, kB, true}, {"final chapter", 395, 732, 483, 690, 460, false}};
  for (const auto& choice : choices) {
    for (int chosen = 0; chosen < 3; ++chosen) {
      MenuState menu{std::string(choice.name) + ", row " + std::to_string(chosen), base, {}, {}, chosen};
      for (const Lay& lay : window(choice.windowX, choice.windowY)) menu.under.push_back(lay);
      if (choice.second)
        for (const Lay& lay : window(choice.windowX + 20, choice.windowY + 20)) menu.under.push_back(lay);
      for (int row = 0; row < 3; ++row) {
        menu.under.push_back({kLoadData, {choice.column, 512 + 22 * row, 130, 22}, choice.x, choice.y + 25 * row});
        menu.rows.push_back({choice.x, choice.y + 25 * row, 130, 22});
      }
      menu.highlight.push_back({kLoadData, {choice.column, 424 + 22 * chosen, 130, 22}, choice.x, choice.y + 25 * chosen});
      menus.push_back(menu);
    }
  }
  return menus;
}

std::vector<MenuState> TrialSelectMenus() {
  constexpr const char* kParts = "data/gsx/system/TrialSelectParts.png";
  std::vector<MenuState> menus;
  for (int chosen = 0; chosen < 9; ++chosen) {
    MenuState menu{"trial select, row " + std::to_string(chosen),
                   {{"data/gsx/system/stage_select.png", {0, 0, 800, 600}, 0, 0}},
                   {{kParts, {126, 232 + 27 * chosen, 100, 30}, 90, 117 + 27 * chosen},
                    {kParts, {79, 4, 178, 38}, 60, 125 + 27 * chosen},
                    {kParts, {0, 27 * (chosen / 3), 60, 28}, 195, 118 + 27 * chosen}},
                   {},
                   chosen};
    for (int row = 0; row < 9; ++row) {
      menu.under.push_back({kParts, {7, 232 + 27 * row, 100, 30}, 90, 117 + 27 * row});
      menu.rows.push_back({90, 117 + 27 * row, 100, 27});
      // The row's level tag stands beside its plate.
      menu.lines.push_back({90, 117 + 27 * row, 165, 29});
    }
    menus.push_back(menu);
  }
  return menus;
}

TEST(MenuWords, EachMenuReadsWithItsChosenRowBright) {
  for (auto* menus : {PauseMenus, GameOverMenus, TitleMenus, OptionMenus, KeyConfigMenus, MansionMenus, SlotMenus,
                      TrialSelectMenus})
    for (const MenuState& menu : menus()) ExpectReadable(menu);
}

// The area select at rest with the cursor on an area: the page's window,
// each area's thumbnail and name plate, then the cursor: its frame about
// the chosen area, the sparkle (any of its three cuts) added at the
// frame's corner and the stars over its top right.
struct AreaScreen {
  std::string name;
  std::vector<Lay> under;
  std::vector<Lay> cursor;
  std::vector<PictureCell> names;
  PictureCell frame;
};

std::vector<AreaScreen> AreaScreens() {
  namespace areas = area_select_layout;
  constexpr const char* kParts = "res/gsx/system/area_parts_02.png";
  const struct {
    int first, last;
    Lay window;
  } pages[] = {
      {1, 1, {"res/gsx/system/area_win_01.png", {0, 0, areas::kSingleWindowWidth, areas::kSingleWindowHeight},
              areas::kAreas[0].x + areas::kSingleWindowDx, areas::kAreas[0].y + areas::kSingleWindowDy}},
      {2, 7, {"res/gsx/system/area_win_02.png", {0, 0, areas::kPageWindowWidth, areas::kPageWindowHeight},
              areas::kAreas[1].x + areas::kPageWindowDx, areas::kAreas[1].y + areas::kPageWindowDy}},
  };
  std::vector<AreaScreen> screens;
  for (const auto& page : pages)
    for (int chosen = page.first; chosen <= page.last; ++chosen)
      for (int sparkle = 0; sparkle < 3; ++sparkle) {
        AreaScreen screen{"area " + std::to_string(chosen) + ", sparkle " + std::to_string(sparkle), {page.window}, {},
                          {}, {}};
        for (int area = page.first; area <= page.last; ++area) {
          const areas::AreaLayout& at = areas::kAreas[area - 1];
          screen.under.push_back({"res/gsx/system/area_thm.png",
                                  {at.thumbnailX, at.thumbnailY, areas::kThumbnailWidth, areas::kThumbnailHeight},
                                  at.x, at.y});
          const PictureCell plate = {at.x + areas::kNameDx, at.y + areas::kNameDy, areas::kNameWidth, areas::kNameHeight};
          screen.under.push_back({"res/gsx/system/area_stage_name_1.png",
                                  {0, at.nameY, areas::kNameWidth, areas::kNameHeight}, plate.x, plate.y});
          screen.names.push_back(plate);
        }
        const areas::AreaLayout& at = areas::kAreas[chosen - 1];
        screen.frame = {at.x, at.y, areas::kCursorWidth, areas::kCursorHeight};
        screen.cursor.push_back(
            {kParts, {areas::kCursorCellX, areas::kCursorCellY, areas::kCursorWidth, areas::kCursorHeight}, at.x, at.y});
        screen.cursor.push_back({.file = "data/gsx/etc/effect_set_01.png",
                                 .cut = {areas::kSparkleSize * sparkle, 0, areas::kSparkleSize, areas::kSparkleSize},
                                 .x = at.x + areas::kSparkleDx,
                                 .y = at.y + areas::kSparkleDy,
                                 .add = true});
        for (int dx : areas::kStarDx)
          screen.cursor.push_back({"res/gsx/system/star.png",
                                   {areas::kStarCellX, areas::kStarCellY, areas::kStarSize, areas::kStarSize},
                                   at.x + dx, at.y});
        screens.push_back(screen);
      }
  return screens;
}

// The ground a name keeps clear about its words, so that they read as words
// and not as part of a glow or a star laid against them.
constexpr int kClearance = 6;

// The band along the frame's edges where its border is looked for.
constexpr int kFrameBand = 4;

// Every area's name reads whole on its plate, the cursor lays nothing over
// any of them, and its frame shows along all four edges of the chosen
// area, on the window of every page.
TEST(MenuWords, TheAreaSelectsNamesStandClearOfItsCursorAndTheCursorShows) {
  for (const AreaScreen& screen : AreaScreens()) {
    SCOPED_TRACE(screen.name);
    const Screen shown = Compose(screen.under, screen.cursor, true, false);
    const Screen shownBlank = Compose(screen.under, screen.cursor, true, true);
    const Screen plain = Compose(screen.under, screen.cursor, false, false);
    for (const PictureCell& plate : screen.names) {
      SCOPED_TRACE("the name at " + std::to_string(plate.x) + ", " + std::to_string(plate.y));
      const Box words = WordsIn(shown, shownBlank, plate);
      ASSERT_GT(words.count, 40) << "the name shows no words";
      const Box clear = {words.left - kClearance, words.top - kClearance, words.right + kClearance,
                         words.bottom + kClearance};
      EXPECT_EQ(UnlikeIn(shownBlank, words, shownBlank.At(words.left, words.top)), 0)
          << "something under the name's words";
      EXPECT_EQ(ChangedIn(shown, plain, clear), 0) << "the cursor lies over the name's words or against them";
    }
    const PictureCell& f = screen.frame;
    const PictureCell sides[] = {{f.x, f.y, f.width, kFrameBand},
                                 {f.x, f.y + f.height - kFrameBand, f.width, kFrameBand},
                                 {f.x, f.y, kFrameBand, f.height},
                                 {f.x + f.width - kFrameBand, f.y, kFrameBand, f.height}};
    const char* sideNames[] = {"top", "bottom", "left", "right"};
    for (int side = 0; side < 4; ++side) {
      const PictureCell& band = sides[side];
      int shows = 0;
      for (int y = band.y; y < band.y + band.height; ++y)
        for (int x = band.x; x < band.x + band.width; ++x) shows += Unlike(shown.At(x, y), plain.At(x, y));
      EXPECT_GE(shows * 4, band.width * band.height * 3) << "the frame's " << sideNames[side] << " edge hardly shows";
    }
  }
}

// The screens with the drifting backdrop (the options, the key
// configuration, the slot screen) draw its two mist layers over everything,
// added at 64 and 16, the second copy of each mirrored.
struct MistLayer {
  const char* file;
  int strength;
};
constexpr MistLayer kMist[2] = {{"res/gsx/bg/common/bg_1.png", 64}, {"res/gsx/bg/common/bg_3.png", 16}};

// The light the mist adds at a screen pixel with its copies where
// `backdrop` has them.
double MistLight(const MenuBackdrop& backdrop, int x, int y) {
  double light = 0;
  for (int layer = 0; layer < 2; ++layer) {
    const Canvas& picture = Picture(kMist[layer].file).words;
    for (int copy = 0; copy < 2; ++copy) {
      const int cx = backdrop.x[2 * layer + copy], cy = backdrop.y[2 * layer + copy];
      if (x < cx || y < cy || x >= cx + picture.width || y >= cy + picture.height) continue;
      const int px = copy == 1 ? picture.width - 1 - (x - cx) : x - cx;
      const uint32_t rgba = picture.At(px, y - cy);
      light += Luminance(rgba >> 8) * double(rgba & 0xFF) / 255 * kMist[layer].strength / 255;
    }
  }
  return light;
}

// A step in the mist's light as sharp as a letter's stroke at the fainter
// layer's strength (16) gives; a cloud's soft edge rises far more gently.
constexpr double kStrokeStep = 6;

// The backdrop drifts a pixel a frame, a copy wrapping once it is a screen
// past the edge: over this many frames every column of the layers passes
// under every word.
constexpr int kDriftPeriod = 2 * kScreenWidth + 1;
constexpr int kDriftSample = 16;

TEST(MenuWords, TheDriftingMistLaysNoLettersUnderAnyMenusWords) {
  for (auto* menus : {OptionMenus, KeyConfigMenus, SlotMenus}) {
    // Each row's words, as the menu's states show them.
    std::vector<Box> words;
    for (const MenuState& menu : menus()) {
      const ComposedMenu composed(menu);
      for (size_t i = 0; i < menu.rows.size(); ++i) {
        const bool chosen = int(i) == menu.chosen;
        const Box box = chosen ? WordsIn(composed.shown, composed.shownBlank, menu.rows[i])
                               : WordsIn(composed.plain, composed.plainBlank, menu.rows[i]);
        ASSERT_GT(box.count, 40) << menu.name << ", row " << i << " shows no words";
        const auto same = [&](const Box& b) {
          return b.left == box.left && b.top == box.top && b.right == box.right && b.bottom == box.bottom;
        };
        if (std::none_of(words.begin(), words.end(), same)) words.push_back(box);
      }
    }
    // For each row's words, the first frame whose mist strokes under them.
    std::vector<int> struck(words.size(), -1);
    MenuBackdrop backdrop;
    for (int frame = 0; frame < kDriftPeriod; ++frame, backdrop.Scroll()) {
      if (frame % kDriftSample != 0) continue;
      for (size_t b = 0; b < words.size(); ++b) {
        const Box& box = words[b];
        if (struck[b] >= 0) continue;
        const int width = box.right - box.left;
        std::vector<double> light;
        for (int y = box.top; y < box.bottom; ++y)
          for (int x = box.left; x < box.right; ++x) light.push_back(MistLight(backdrop, x, y));
        bool strokes = false;
        for (size_t i = 0; i < light.size(); ++i) {
          if (int(i % size_t(width)) + 1 < width) strokes |= std::abs(light[i + 1] - light[i]) > kStrokeStep;
          if (i + size_t(width) < light.size()) strokes |= std::abs(light[i + size_t(width)] - light[i]) > kStrokeStep;
        }
        if (strokes) struck[b] = frame;
      }
    }
    for (size_t b = 0; b < words.size(); ++b)
      EXPECT_EQ(struck[b], -1) << menus().front().name << ": the mist draws strokes under the words at "
                               << words[b].left << ", " << words[b].top << " from frame " << struck[b];
  }
}

// The words of a picture's cell, top to bottom, and whether they show.
struct CellWords {
  const char* file;
  PictureCell cut;
  std::vector<std::string> words;
};

TEST(MenuWords, EachScreensPicturesCarryTheirWordsWhereTheScreenCutsThem) {
  const CellWords cells[] = {
      {"res/gsx/system/DataSelectBase_new.png", {705, 587, 200, 88}, {"Back to title"}},
      {"res/gsx/system/DataSelectParts_new.png", {320, 192, 256, 384}, {"Final chapter"}},
      {kLoadData, {670, 424, 130, 22}, {"No data"}},
      {kLoadData, {645, 314, 155, 22}, {"Delete slot?"}},
      {kLoadData, {670, 446, 130, 66}, {"Load / start", "Delete", "Cancel"}},
      {kLoadData, {540, 424, 130, 66}, {"Sorane", "Chiaki", "Cancel"}},
      {kLoadData, {395, 424, 130, 66}, {"Human side", "Ghost side", "Cancel"}},
      {kLoadData, {270, 505, 94, 32}, {"Locked"}},
      {kLoadData, {662, 260, 128, 55}, {"Skip story?"}},
      {"data/gsx/RPG/info.png", {0, 72, 512, 36}, {"The game is saved"}},
      {"data/gsx/RPG/string.png", {0, 72, 620, 24}, {"Save: keep the game in its slot"}},
      {"res/gsx/system/area_stage_name_1.png", {0, 0, 200, 64}, {"Area 1", "Area 2"}},
      {"res/gsx/system/area_parts_01.png", {433, 661, 510, 96}, {"Skills", "Save slots"}},
      {"data/gsx/system/TrialSelectParts.png", {126, 232, 100, 57}, {"Trial 1", "Trial 2"}},
      {"data/gsx/system/TrialStageSrring.png", {90, 0, 108, 60}, {"Trial 1"}},
      {kOptionParts, CutOf(option_screens::option::kFullScreenLabel), {"fullscreen"}},
  };
  for (const CellWords& cell : cells) {
    SCOPED_TRACE(std::string(cell.file) + " " + OriginLabel(cell.cut.x, cell.cut.y));
    const PictureSize& size = PictureSizeFor(cell.file);
    std::vector<PictureLabel> inside;
    for (const PictureLabel& word : size.words)
      if (word.x >= cell.cut.x && word.y >= cell.cut.y && word.x + word.width <= cell.cut.x + cell.cut.width &&
          word.y + word.height <= cell.cut.y + cell.cut.height)
        inside.push_back(word);
    std::stable_sort(inside.begin(), inside.end(),
                     [](const PictureLabel& a, const PictureLabel& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    std::vector<std::string> texts;
    for (const PictureLabel& word : inside) texts.push_back(word.text);
    EXPECT_EQ(texts, cell.words);
    // Each shows whole, in its own rectangle, on one flat colour.
    const Drawn& drawn = Picture(cell.file);
    for (const PictureLabel& word : inside) {
      SCOPED_TRACE(word.text);
      Box box;
      for (int y = 0; y < drawn.words.height; ++y)
        for (int x = 0; x < drawn.words.width; ++x)
          if (drawn.words.At(x, y) != drawn.blank.At(x, y) && x >= word.x && y >= word.y && x < word.x + word.width &&
              y < word.y + word.height)
            box.Add(x, y);
      ASSERT_GT(box.count, 20);
      EXPECT_GT(box.left, word.x);
      EXPECT_GT(box.top, word.y);
      EXPECT_LT(box.right, word.x + word.width);
      EXPECT_LT(box.bottom, word.y + word.height);
      const uint32_t flat = drawn.blank.At(box.left, box.top);
      int unlike = 0;
      for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
          const uint32_t pixel = drawn.blank.At(x, y);
          unlike += Unlike(pixel >> 8, flat >> 8) || std::abs(int(pixel & 0xFF) - int(flat & 0xFF)) > 40;
        }
      EXPECT_EQ(unlike, 0) << "stand-in pixels under the words";
    }
  }
}

// The window-mode row lays its two choices 60 pixels apart and the hint 70
// further, each cell wider than that: their words stand side by side, each
// clear of the others, whichever is drawn bright.
TEST(MenuWords, TheWindowModesAndTheHintStandApart) {
  namespace option = option_screens::option;
  const option_screens::Cell parts[] = {option::kFullScreenLabel, option::kWindowLabel, option::kWindowHint};
  const Drawn& drawn = Picture(kOptionParts);
  std::vector<Box> boxes;
  for (const option_screens::Cell& part : parts) {
    Box box;
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x)
        if ((drawn.words.At(part.srcX + x, part.srcY + y) & 0xFF) != 0) box.Add(part.x + x, part.y + y);
    ASSERT_GT(box.count, 20) << "nothing shows of " << OriginLabel(part.srcX, part.srcY);
    boxes.push_back(box);
  }
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b)
      EXPECT_TRUE(boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left)
          << a << " and " << b << " overlap: " << boxes[a].left << "-" << boxes[a].right << " and " << boxes[b].left
          << "-" << boxes[b].right;
}

// The slot summary's texts, in the game's colour (196, 196, 255), stand on
// the base and a portrait laid under them: both dark enough for them.
TEST(MenuWords, ASlotsSummaryStandsOutOnWhatItIsWrittenOn) {
  constexpr int kTextLuminance = (196 * 3 + 196 * 6 + 255) / 10;
  const Lay base = {"res/gsx/system/DataSelectBase_new.png", {0, 0, 1024, 768}, 0, 0};
  for (int portrait : {0, 384}) {
    for (int slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot) + ", portrait " + std::to_string(portrait));
      const int y = 120 + 194 * slot;
      const Lay face = {"res/gsx/system/DataSelectParts_new.png", {portrait, 576, 384, 192}, 195, y};
      const Lay frame = {"res/gsx/system/DataSelectParts_new.png", {0, 0, 576, 196}, 44, 124 + 194 * slot};
      const Screen shown = Compose({base, face}, {frame}, true, false);
      // The date, the name and the retry count: 18-pixel text from x 130.
      int lightest = 0;
      for (int line = 0; line < 3; ++line)
        for (int dy = 0; dy < 18; ++dy)
          for (int x = 130; x < 330; ++x) lightest = std::max(lightest, Luminance(shown.At(x, y + 80 + 30 * line + dy)));
      EXPECT_LT(lightest, kTextLuminance / 2) << "the summary's background is as light as " << lightest;
    }
  }
}

}  // namespace
