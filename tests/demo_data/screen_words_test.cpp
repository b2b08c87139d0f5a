// The demo screens past the menus read as a new player meets them: the
// skill screen, the clock-tower menu, the staff roll's message page, the
// mansion map's item window and shop, the map screen and the trial result,
// each put together as its scene lays its pictures. On each, every row and
// label shows its words whole inside the place the scene gives them, on one
// flat colour (no stand-in's name, number or line under them) that they
// stand out from; the chosen row is the brightest and the highlight laid
// for it leaves the other rows as they were; the text the game writes
// itself stands on a flat base dark enough for its colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/mansion_map_tables.h"
#include "demo_data/screen_compose.h"
#include "scenes/customize_layout.h"
#include "tools/demo_data/layout_cells.h"

namespace {

using namespace screen_compose;

// When a draw is made: in every state, only while no row is chosen, or only
// for the chosen row (the highlight, or a lit cell the scene draws in place
// of the plain one).
enum class When { Always, Plain, Chosen };

struct Draw {
  Lay lay;
  When when = When::Always;
};

// Text the scene writes itself over its pictures, in its colour.
struct GameText {
  PictureCell rect;
  uint32_t rgb;
};

struct ScreenState {
  std::string name;
  std::vector<Draw> draws = {};
  std::vector<PictureCell> rows = {};  // a menu's rows, each where its words go
  int chosen = -1;                // the row the highlight marks
  // False where the scene marks the chosen row by tinting it (the shop's
  // red), which no picture can make the brightest.
  bool chosenBrightest = true;
  std::vector<PictureCell> labels = {};  // words that are no row
  std::vector<GameText> texts = {};
};

std::vector<Lay> Lays(const ScreenState& state, bool chosen) {
  std::vector<Lay> lays;
  for (const Draw& draw : state.draws)
    if (draw.when == When::Always || (draw.when == When::Chosen) == chosen) lays.push_back(draw.lay);
  return lays;
}

// The least contrast the web's accessibility guidelines (level AA) ask of
// text, and of large text (bold from 14 points, as the kit's 20-pixel words
// are) such as the pictures' words.
constexpr double kTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;

// The words of `rect` on the screen shown: present, whole inside it, on one
// flat colour, standing out from it. Returns their brightest luminance.
int ExpectWordsIn(const Screen& shown, const Screen& blank, const PictureCell& rect) {
  SCOPED_TRACE("words at " + OriginLabel(rect.x, rect.y));
  const Box box = WordsIn(shown, blank, rect);
  if (box.count <= 40) {
    ADD_FAILURE() << "no words show";
    return 0;
  }
  EXPECT_TRUE(box.left > rect.x && box.top > rect.y && box.right < rect.x + rect.width &&
              box.bottom < rect.y + rect.height)
      << "the words reach the edge of their place: cut off (" << box.left << "-" << box.right << ", " << box.top
      << "-" << box.bottom << ")";
  const uint32_t flat = blank.At(box.left, box.top);
  const uint32_t brightestRgb = BrightestIn(shown, box);
  EXPECT_EQ(UnlikeIn(blank, box, flat), 0) << "stand-in pixels under the words";
  EXPECT_GE(ContrastRatio(brightestRgb, flat), kLargeTextContrast)
      << "the words hardly stand out from " << std::hex << flat;
  return Luminance(brightestRgb);
}

void ExpectReadable(const ScreenState& state) {
  SCOPED_TRACE(state.name);
  const std::vector<Lay> shownLays = Lays(state, true), plainLays = Lays(state, false);
  for (const Lay& lay : shownLays)
    if (lay.file != nullptr) {
      ASSERT_EQ(DemoPicture(lay.file).error, "") << lay.file;
    }
  const Screen shown = Compose(shownLays, false), shownBlank = Compose(shownLays, true);
  const Screen plain = Compose(plainLays, false), plainBlank = Compose(plainLays, true);
  std::vector<int> brightest;
  for (size_t i = 0; i < state.rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    brightest.push_back(ExpectWordsIn(shown, shownBlank, state.rows[i]));
    if (int(i) == state.chosen || state.chosen < 0) continue;
    EXPECT_EQ(ChangedIn(shown, plain, WordsIn(plain, plainBlank, state.rows[i])), 0)
        << "the highlight covers the row's words";
  }
  if (state.chosen >= 0 && state.chosenBrightest)
    for (size_t i = 0; i < state.rows.size(); ++i)
      if (int(i) != state.chosen) {
        EXPECT_GT(brightest[size_t(state.chosen)], brightest[i]) << "row " << i << " as bright";
      }
  for (const PictureCell& label : state.labels) ExpectWordsIn(shown, shownBlank, label);
  for (const GameText& text : state.texts) {
    SCOPED_TRACE("the game's text at " + OriginLabel(text.rect.x, text.rect.y));
    const uint32_t flat = shown.At(text.rect.x, text.rect.y);
    EXPECT_EQ(UnlikeIn(shown, BoxOf(text.rect), flat), 0) << "stand-in pixels under the text";
    EXPECT_GE(ContrastRatio(text.rgb, flat), kTextContrast) << "the text hardly stands out from " << std::hex << flat;
  }
}

// ---- The skill screen ----

constexpr const char* kWall = "res/gsx/system/wall_01.png";
constexpr const char* kPortrait = "res/gsx/system/custom_ch_01.png";
constexpr const char* kSheet1 = "res/gsx/system/custom_01.png";
constexpr const char* kSheet2 = "res/gsx/system/custom_02.png";
constexpr const char* kOverview = "res/gsx/system/custom_03.png";
constexpr const char* kRowHighlights = "res/gsx/system/custom_04.png";
constexpr const char* kPips = "res/gsx/system/custom_06.png";

namespace skill = customize_layout;

// Where a cell of the skill screen's sheets stands on the screen when laid
// at (x, y).
PictureCell PlaceOf(const skill::Cell& cell, int x, int y) { return {x, y, cell.width, cell.height}; }

// What the screen lays under everything, on the overview at full
// brightness and dimmed to 128 under a page.
std::vector<Draw> SkillScreenBase(int brightness) {
  std::vector<Draw> draws = {
      {WholeAt(kWall, 1024, 768, 0, 0)},
      {WholeAt(kPortrait, skill::kPortraitWidth, 768, -20, 0)},  // at rest
      {{kSheet1, CellOf(skill::kTitle), skill::kTitleX, skill::kTitleY}},
      {{kOverview, {0, 0, 1024, 768}, 0, 0, 255, brightness, brightness, brightness}},
      {{kSheet1, CellOf(skill::kExitButton), skill::kExitX, skill::kExitY, 255, brightness, brightness, brightness}},
  };
  for (int n = 0; n < 10; ++n)
    draws.push_back({{kPips, CellOf(skill::kEmptyPip), skill::kPipX + skill::kPipPitch * n, skill::kPipY}});
  for (int n = 0; n < 3; ++n)
    draws.push_back({{kPips, CellOf(skill::kFullPip), skill::kPipX + skill::kPipPitch * n, skill::kPipY}});
  draws.push_back({{kSheet2, CellOf(skill::kMoneyFrame), skill::kMoneyFrameX, skill::kMoneyFrameY}});
  return draws;
}

const std::vector<PictureCell> kSkillLabels = {PlaceOf(skill::kTitle, skill::kTitleX, skill::kTitleY),
                                               {336, 85, 94, 64},
                                               PlaceOf(skill::kMoneyFrame, skill::kMoneyFrameX, skill::kMoneyFrameY)};

std::vector<ScreenState> SkillOverview() {
  std::vector<ScreenState> states;
  for (int chosen = 0; chosen < 6; ++chosen) {
    ScreenState state{"skill overview, row " + std::to_string(chosen), SkillScreenBase(255), {}, chosen};
    const int rowY = skill::kRowHighlightY + skill::kOverviewRowPitch * chosen;
    if (chosen < 4)
      state.draws.push_back(
          {{kRowHighlights, CellOf(skill::kPageRowHighlight), skill::kRowHighlightX, rowY}, When::Chosen});
    else if (chosen == 4)
      state.draws.push_back(
          {{kRowHighlights, CellOf(skill::kItemRowHighlight), skill::kRowHighlightX, rowY}, When::Chosen});
    else
      state.draws.push_back({{kSheet1, CellOf(skill::kExitHighlight), skill::kExitX, skill::kExitY}, When::Chosen});
    for (int row = 0; row < 5; ++row)
      state.rows.push_back({skill::kRowHighlightX, skill::kRowHighlightY + skill::kOverviewRowPitch * row, 170,
                            skill::kPageRowHighlight.height});
    state.rows.push_back(PlaceOf(skill::kExitButton, skill::kExitX, skill::kExitY));
    state.labels = kSkillLabels;
    states.push_back(state);
  }
  return states;
}

// A page, its first slot chosen and bought: the page window over the dimmed
// overview, its foot, the bought frame and the cursor; the game writes the
// skill's description in white and in its pale red or blue.
std::vector<ScreenState> SkillPage() {
  ScreenState state{"skill page", SkillScreenBase(128)};
  state.draws.push_back({{kSheet2, CellOf(skill::kPageWindow), skill::kPageWindowX, skill::kPageWindowY}});
  state.draws.push_back({{kSheet2, CellOf(skill::kPageFoot), skill::kPageWindowX, skill::kPageFootY}});
  state.draws.push_back({{kSheet1, CellOf(skill::kBoughtFrame), skill::kBoughtFrameX, skill::kBoughtFrameY}});
  state.draws.push_back({{kSheet1, CellOf(skill::kSlotCursor), skill::kSlotCursorX, skill::kSlotCursorY}});
  state.labels = {PlaceOf(skill::kTitle, skill::kTitleX, skill::kTitleY),
                  {380, skill::kPageFootY, 180, 64},
                  {672, skill::kPageFootY, 160, 64},
                  PlaceOf(skill::kBoughtFrame, skill::kBoughtFrameX, skill::kBoughtFrameY)};
  for (uint32_t colour : {0xFFFFFFu, 0xFF9494u, 0x9494FFu})
    state.texts.push_back({{skill::kDescriptionX, skill::kDescriptionY, 560, 110}, colour});
  return {state};
}

// The page's dialogs over it: the buy dialog with either choice, the items'
// dialog with either, and each message over the items' dialog.
constexpr const char* kDialogs = "res/gsx/system/custom_05.png";

std::vector<ScreenState> SkillDialogs() {
  std::vector<ScreenState> states;
  const ScreenState page = SkillPage().front();
  for (int choice = 0; choice < 2; ++choice) {
    ScreenState buy{"skill buy dialog, choice " + std::to_string(choice), page.draws, {}, choice};
    buy.draws.push_back({{kDialogs, CellOf(skill::kBuyDialog), skill::kDialogX, skill::kDialogY}});
    buy.draws.push_back({{kDialogs, CellOf(skill::kBuyChoice), 657 + 103 * choice, 360}, When::Chosen});
    buy.rows = {{658, 360, 100, 64}, {788, 360, 100, 64}};
    buy.labels = {{658, 271, 256, 50}};
    states.push_back(buy);
    ScreenState items{"skill items dialog, choice " + std::to_string(choice), page.draws, {}, choice};
    items.draws.push_back({{kDialogs, CellOf(skill::kItemDialog), skill::kDialogX, skill::kDialogY}});
    items.draws.push_back({{kDialogs, CellOf(skill::kItemChoice), 668, 267 + 92 * choice}, When::Chosen});
    items.rows = {{668, 267, 158, 64}, {668, 359, 158, 64}};
    states.push_back(items);
  }
  const skill::Cell messages[] = {skill::kNoMoneyMessage, skill::kStockFullMessage, skill::kNoStockMessage};
  for (int message = 0; message < 3; ++message) {
    ScreenState shown{"skill message " + std::to_string(message), page.draws};
    shown.draws.push_back({{kDialogs, CellOf(skill::kItemDialog), skill::kDialogX, skill::kDialogY}});
    shown.draws.push_back({{kDialogs, CellOf(messages[message]), skill::kMessageX, skill::kMessageY}});
    shown.labels = {PlaceOf(messages[message], skill::kMessageX, skill::kMessageY)};
    states.push_back(shown);
  }
  return states;
}

// ---- The clock-tower menu ----

constexpr const char* kTowerMain = "patch2/gsx/system/clock_tower_main.png";
constexpr const char* kTowerSheet = "patch1/gsx/system/clock_tower_menu.png";

std::vector<ScreenState> ClockTower() {
  // The glow of each row and its place; the third heroine chosen, run kind 0.
  const Lay glows[4] = {{kTowerSheet, {412, 220, 224, 66}, 100, 100},
                        {kTowerSheet, {412, 82, 224, 127}, 100, 170},
                        {kTowerSheet, {412, 220, 224, 66}, 100, 293},
                        {kTowerSheet, {412, 220, 224, 66}, 100, 355}};
  // The lit label of each row: start, the run kind (lit while the heroine
  // row is chosen), none for the run kind's own row (its arrow marks it),
  // back; the rows are start, run kind and back.
  const int litRow[4] = {0, 1, -1, 2};
  std::vector<ScreenState> states;
  for (int row = 0; row < 4; ++row) {
    ScreenState state{"clock tower, row " + std::to_string(row), {}, {}, litRow[row]};
    state.draws = {{WholeAt(kTowerMain, 800, 600, 0, 0)},
                   {{kTowerSheet, {240, 492, 120, 108}, 158, 175}},
                   {glows[row], When::Chosen}};
    if (row == 1) state.draws.push_back({{kTowerSheet, {100, 432, 100, 36}, 240, 219}, When::Chosen});
    const int cells[3][2] = {{0, 72}, {144, 216}, {36, 108}};
    const int y[3] = {113, 307, 369};
    for (int label = 0; label < 3; ++label) {
      const bool lit = label == litRow[row];
      state.draws.push_back({{kTowerSheet, {0, cells[label][0], 100, 36}, 169, y[label]}, lit ? When::Plain : When::Always});
      if (lit) state.draws.push_back({{kTowerSheet, {0, cells[label][1], 100, 36}, 169, y[label]}, When::Chosen});
      state.rows.push_back({169, y[label], 100, 36});
    }
    if (row == 2) state.draws.push_back({{kTowerSheet, {100, 432, 100, 36}, 240, 309}, When::Chosen});
    state.labels = {{10, 20, 180, 60}, {40, 440, 360, 40}, {158, 175, 120, 40}};
    states.push_back(state);
  }
  return states;
}

// ---- The staff roll's message page ----

std::vector<ScreenState> StaffRollMessages() {
  ScreenState state{"staff roll messages", {{WholeAt(kWall, 1024, 768, 0, 0)}}};
  state.texts = {{{50, 20, 960, 60}, 0xFFFFFFu}};  // two white lines from 50, 20
  return {state};
}

// ---- The mansion floor map ----

constexpr const char* kMapParts = "data/gsx/RPG/map_parts.png";
constexpr const char* kItemWindow = "data/gsx/RPG/get_item.png";
constexpr const char* kShopParts = "data/gsx/RPG/shop_parts.png";
constexpr const char* kShopStrings = "data/gsx/RPG/shop_string.png";
constexpr const char* kShopHelp = "data/gsx/RPG/string2.png";

// The floor map with the walker in the first room and the command panel,
// `command` chosen.
std::vector<Draw> MansionMap(int command) {
  const RoomRecord& room = MansionRoom(1, 1);
  return {{WholeAt("data/gsx/RPG/map_f1.png", 1600, 1024, room.mapX, room.mapY)},
          {WholeAt("data/gsx/RPG/map_waku.png", 1024, 768, 0, 0)},
          {{kMapParts, {0, 0, 100, 180}, 658, 300}},
          {{kMapParts, {100, 36 * command, 100, 36}, 658, 300 + 36 * command}},
          {{kMapParts, {248, 5, 151, 45}, 630, 312 + 36 * command}}};
}

std::vector<ScreenState> ItemWindow() {
  ScreenState state{"mansion item window", MansionMap(1)};
  state.draws.push_back({{nullptr, {0, 0, 1024, 768}, 0, 0, 128}});
  for (const Lay& lay : std::vector<Lay>{{kItemWindow, {290, 0, 240, 270}, 140, 75},
                                         {kItemWindow, {290, 273, 122, 45}, 197, 67},
                                         {kItemWindow, {290, 0, 240, 240}, 420, 75},
                                         {kItemWindow, {290, 80, 240, 80}, 420, 280},
                                         {kItemWindow, {290, 80, 240, 195}, 420, 360},
                                         {kItemWindow, {290, 318, 122, 45}, 477, 67}})
    state.draws.push_back({lay});
  state.labels = {{197, 67, 122, 45}, {477, 67, 122, 45}};
  for (int i = 0; i < 7; ++i) {
    const int y = 120 + 26 * i;
    state.draws.push_back({{kItemWindow, {140, 26 * i, 120, 26}, 170, y}});
    state.draws.push_back({{kItemWindow, {256, 26 * (i + 2), 25, 26}, 300, y}});
    state.draws.push_back({{kItemWindow, {256, 260, 25, 26}, 326, y}});
    for (const PictureCell& label : {PictureCell{170, y, 120, 26}, {300, y, 25, 26}, {326, y, 25, 26}})
      state.labels.push_back(label);
  }
  return {state};
}

// The shop as the map's third command opens it, `cursor` on a row; the
// first heroine's fourteen goods and the exit.
constexpr int kGoods = 14;
std::vector<Draw> ShopDraws(int cursor) {
  std::vector<Draw> draws = {{{nullptr, {0, 0, 800, 600}, 0, 0, 168}},
                             {{kShopParts, {0, 0, 330, 517}, 200, 30}},
                             {{kShopParts, {338, 191, 206, 144}, 530, 406}},
                             {{kShopStrings, {0, 260, 40, 26}, 690, 510}},
                             {{kShopParts, {0, 558, 674, 44}, 63, 550}}};
  const int barY = cursor >= kGoods ? 472 : 82 + 26 * cursor;
  for (int twice = 0; twice < 2; ++twice) draws.push_back({{kShopParts, {0, 520, 300, 35}, 215, barY}, When::Chosen});
  // The chosen row in red: drawn so in place of its plain self.
  const auto row = [&](const Lay& lay, bool chosen) {
    draws.push_back({lay, chosen ? When::Plain : When::Always});
    if (chosen) {
      Lay red = lay;
      red.green = red.blue = 128;
      draws.push_back({red, When::Chosen});
    }
  };
  for (int i = 0; i < kGoods; ++i) {
    row({kShopStrings, {40, 26 * i, 180, 26}, 225, 90 + 26 * i}, i == cursor);
    // Its price, 500 a row more than the last: its digits 14 apart, up to 480.
    const std::string price = std::to_string(500 * (i + 1));
    const int left = 480 - 14 * int(price.size());
    for (size_t d = 0; d < price.size(); ++d)
      draws.push_back({{kShopStrings, {0, 26 * (price[d] - '0'), 30, 26}, left + 14 * int(d), 90 + 26 * i}});
  }
  row({kShopStrings, {0, 312, 40, 26}, 345, 480}, cursor >= kGoods);
  draws.push_back({{kShopHelp, {0, 24 * cursor, 512, 24}, 85, 560}});
  return draws;
}

std::vector<ScreenState> Shop() {
  std::vector<ScreenState> states;
  for (int cursor : {0, 5, kGoods - 1, kGoods}) {
    ScreenState state{"mansion shop, row " + std::to_string(cursor), MansionMap(2), {}, cursor};
    state.chosenBrightest = false;
    for (const Draw& draw : ShopDraws(cursor)) state.draws.push_back(draw);
    for (int i = 0; i < kGoods; ++i) state.rows.push_back({225, 90 + 26 * i, 180, 26});
    state.rows.push_back({345, 480, 40, 26});
    // The digits of the last row's price (7000), each in its own 14 columns.
    for (int d = 0; d < 4; ++d) state.labels.push_back({424 + 14 * d, 90 + 26 * (kGoods - 1), 14, 26});
    state.labels.push_back({200, 30, 330, 56});
    state.labels.push_back({530, 419, 80, 40});
    state.labels.push_back({530, 505, 60, 40});
    state.labels.push_back({85, 560, 512, 24});
    states.push_back(state);
  }
  return states;
}

// ---- The map screen and the trial result ----

std::vector<ScreenState> MapScreen() {
  ScreenState state{"map screen",
                    {{{"data/gsx/floor.png", {0, 0, 416, 384}, 50, 50}},
                     {{"data/gsx/map_screen.png", {0, 0, 800, 600}, 0, 0}}}};
  state.labels = {{490, 60, 290, 50}, {490, 160, 290, 40}, {490, 210, 290, 40}};
  return {state};
}

constexpr const char* kTrialParts = "data/gsx/system/TrialResultParts.png";

std::vector<ScreenState> TrialResult() {
  ScreenState state{"trial result",
                    {{WholeAt("data/gsx/system/TrialResult.png", 800, 600, 0, 0)},
                     {{kTrialParts, {200, 75, 171, 56}, 315, 100}}}};
  constexpr int kLineY[3] = {180, 213, 246};
  const char* values[3] = {"12", "345", "6"};
  for (int line = 0; line < 3; ++line) {
    const std::string value = values[line];
    for (size_t d = 0; d < value.size(); ++d) {
      const int x = 400 + 15 * int(d);
      state.draws.push_back({{kTrialParts, {0, 34 * (value[d] - '0'), 35, 41}, x, kLineY[line]}});
      state.labels.push_back({x, kLineY[line], 15, 33});
    }
    if (line == 0) state.draws.push_back({{kTrialParts, {0, 340, 35, 41}, 450, kLineY[line]}});
    state.draws.push_back({{kTrialParts, {40, 34 * (line + 1), 35, 41}, 500, kLineY[line]}});
    state.labels.push_back({500, kLineY[line], 35, 33});
    state.labels.push_back({150, kLineY[line], 240, 33});
  }
  state.draws.push_back({{kTrialParts, {93, 48 * 2, 46, 48}, 501, 312}});
  state.draws.push_back({{kTrialParts, {162, 11, 240, 50}, 275, 380, 128}});
  for (const PictureCell& label : {PictureCell{150, 312, 330, 48}, {501, 312, 46, 48}, {315, 100, 171, 56}})
    state.labels.push_back(label);
  return {state};
}

TEST(ScreenWords, EachScreenReadsWithItsChosenRowBright) {
  for (auto* screens : {SkillOverview, SkillPage, SkillDialogs, ClockTower, StaffRollMessages, ItemWindow, Shop, MapScreen,
                        TrialResult})
    for (const ScreenState& state : screens()) ExpectReadable(state);
}

// The shop's count box is laid at 530, 406, over the map's command panel:
// "Save" and "Quit" show through it as the shop's dimming leaves them.
TEST(ScreenWords, TheShopLeavesTheMapsSaveAndQuitUncovered) {
  std::vector<Lay> dimmed, open;
  for (const Draw& draw : MansionMap(2)) dimmed.push_back(draw.lay), open.push_back(draw.lay);
  const std::vector<Draw> shop = ShopDraws(0);
  dimmed.push_back(shop.front().lay);
  for (const Draw& draw : shop)
    if (draw.when != When::Plain) open.push_back(draw.lay);
  const Screen before = Compose(dimmed, false), beforeBlank = Compose(dimmed, true), after = Compose(open, false);
  for (const PictureCell& command : {PictureCell{658, 408, 100, 36}, {658, 444, 100, 36}}) {
    SCOPED_TRACE(OriginLabel(command.x, command.y));
    const Box words = WordsIn(before, beforeBlank, command);
    ASSERT_GT(words.count, 40) << "the command shows no words";
    EXPECT_EQ(ChangedIn(after, before, words), 0) << "the shop lies over the command's words";
  }
}

// The map screen's frame hides whatever lies outside the map's window (the
// chips beyond it) and shows the map inside, with the walker on its top row
// (drawn from y 30, her head bobbing up to 2 higher).
TEST(ScreenWords, TheMapScreensFrameShowsTheMapAndHidesTheRest) {
  constexpr PictureCell kWindow = {44, 24, 428, 416};
  const Lay frame = {"data/gsx/map_screen.png", {0, 0, 800, 600}, 0, 0};
  const Screen bare = Compose({frame}, false);
  const Screen overWhite = Compose({{nullptr, {0, 0, 800, 600}, 0, 0, 255, 255, 255, 255, 0xFFFFFF}, frame}, false);
  int shows = 0, hidden = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const bool window =
          x >= kWindow.x && x < kWindow.x + kWindow.width && y >= kWindow.y && y < kWindow.y + kWindow.height;
      if (window)
        shows += bare.At(x, y) != overWhite.At(x, y);
      else
        hidden += bare.At(x, y) == overWhite.At(x, y);
    }
  EXPECT_EQ(shows, kWindow.width * kWindow.height) << "the frame lies over the map";
  EXPECT_EQ(hidden, 800 * 600 - kWindow.width * kWindow.height) << "the frame lets what lies beyond the map show";
}

}  // namespace
