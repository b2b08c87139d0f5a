// The demo menu pictures say what each row is: the words in the cells the
// game-over menu, the pause menu, the mansion map's command panel, the
// option screen, the key configuration and the title cut name those rows in
// order, and each is drawn, as the game draws text.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "demo_data/empty_words.h"
#include "platform/harness/harness.h"
#include "tools/demo_data/kit_words.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

struct MenuCut {
  const char* file;
  PictureCell cell;  // as the screen cuts it
  std::vector<std::string> rows;  // top to bottom
};

bool Inside(const PictureLabel& label, const PictureCell& cell) {
  return label.x >= cell.x && label.y >= cell.y && label.x + label.width <= cell.x + cell.width &&
         label.y + label.height <= cell.y + cell.height;
}

// Some pixel of the label's rectangle differs from the picture drawn
// without labels.
bool Drawn(const Canvas& with, const Canvas& without, const PictureLabel& label) {
  for (int y = label.y; y < label.y + label.height; ++y)
    for (int x = label.x; x < label.x + label.width; ++x)
      if (with.At(x, y) != without.At(x, y)) return true;
  return false;
}

TEST(MenuLabels, EachMenuCellNamesItsRowsInOrder) {
  const MenuCut cuts[] = {
      {"data/gsx/game_over.png", {3, 253, 129, 95}, {"Retry", "Title", "Quit game"}},
      {"data/gsx/game_over.png", {379, 253, 141, 39}, {"Retry"}},
      {"data/gsx/game_over.png", {379, 301, 141, 39}, {"Title"}},
      {"data/gsx/game_over.png", {379, 350, 141, 39}, {"Quit game"}},
      {"data/gsx/system/main_menu.png", {30, 344, 130, 160}, {"Resume", "Retry", "Back", "Title"}},
      {"data/gsx/RPG/map_parts.png", {0, 0, 100, 180}, {"Travel", "Info", "Shop", "Save", "Quit"}},
      {"data/gsx/RPG/map_parts.png", {100, 108, 100, 36}, {"Save"}},
      {"data/gsx/RPG/map_parts.png", {100, 144, 100, 36}, {"Quit"}},
      {"patch2/gsx/system/option02.png", {0, 7, 127, 47}, {"Options"}},
      {"patch2/gsx/system/option02.png",
       {0, 48 - 2, 220, 380 + 2},  // the dimmed cell, with the first bright label 2 px above it
       {"Volume: music", "Volume: sounds", "Screen mode", "Key config", "Back"}},
      {"patch2/gsx/system/option02.png", {0, 596, 220, 43}, {"fullscreen"}},
      {"patch2/gsx/system/option02.png", {0, 641, 220, 40}, {"window"}},
      {"patch2/gsx/system/option03.png",
       {0, 0, 215, 335},
       {"Decide - strike", "Cancel - jump", "Spell - skill", "Quick item", "Next spell", "Pause", "Apply",
        "Cancel"}},
      // Buttons 7 and 8 have no action a row can give them: their cells stay bare.
      {"patch2/gsx/system/option03.png",
       {286, 0, 180, 241},
       {"Button 1 - z", "Button 2 - x", "Button 3 - c", "Button 4 - a", "Button 5 - s", "Button 6 - d"}},
  };
  for (const MenuCut& cut : cuts) {
    SCOPED_TRACE(std::string(cut.file) + " " + OriginLabel(cut.cell.x, cut.cell.y));
    const PictureSize& size = PictureSizeFor(cut.file);
    ASSERT_NE(&size, &kDefaultPictureSize);
    std::vector<PictureLabel> inside;
    for (const PictureLabel& word : size.words)
      if (Inside(word, cut.cell)) inside.push_back(word);
    std::sort(inside.begin(), inside.end(), [](const PictureLabel& a, const PictureLabel& b) { return a.y < b.y; });
    std::vector<std::string> texts;
    for (const PictureLabel& word : inside) texts.push_back(word.text);
    EXPECT_EQ(texts, cut.rows);
    std::string error;
    const Canvas canvas = DrawDemoPicture(cut.file, size, &error);
    EXPECT_EQ(error, "");
    const Canvas plain = DrawWithEmptyWords(cut.file);
    for (const PictureLabel& word : inside) EXPECT_TRUE(Drawn(canvas, plain, word)) << word.text;
  }
}

// A rectangle of pixels that differ between two pictures.
struct Changed {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int count = 0;
  void Add(int x, int y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    ++count;
  }
};

// Each cell the title screen cuts for its rows (210 x 40), top to bottom,
// with the words it must show; the fifth cell, drawn under quit, shows none.
struct TitleRow {
  PictureCell cell;
  const char* words;
};
constexpr TitleRow kTitleRows[] = {
    {{0, 0, 210, 40}, "Start"},        {{210, 40, 210, 40}, "Options"},   {{0, 40, 210, 40}, "Options"},
    {{0, 80, 210, 40}, "Achievements"}, {{0, 120, 210, 40}, "Quit game"},
};
constexpr const char* kTitleRowsFile = "patch1/gsx/system/TitleMenu.png";

// Where the title picture differs from itself drawn with every word empty:
// in each row's cell, and outside them all.
struct TitleWordPixels {
  std::vector<Changed> rows = std::vector<Changed>(std::size(kTitleRows));
  int outside = 0;
};

TitleWordPixels FindTitleWords(const Canvas& canvas) {
  std::string error;
  const Canvas plain = DrawWithEmptyWords(kTitleRowsFile, &error);
  EXPECT_EQ(error, "");
  TitleWordPixels found;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      if (canvas.At(x, y) == plain.At(x, y)) continue;
      bool inRow = false;
      for (size_t i = 0; i < std::size(kTitleRows); ++i) {
        const PictureCell& c = kTitleRows[i].cell;
        if (x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height) found.rows[i].Add(x, y), inRow = true;
      }
      found.outside += inRow ? 0 : 1;
    }
  return found;
}

TEST(MenuLabels, TheTitleRowsCarryTheirWordsAsTheGameDrawsText) {
  std::string error;
  const Canvas canvas = DrawDemoPicture(kTitleRowsFile, PictureSizeFor(kTitleRowsFile), &error);
  ASSERT_EQ(error, "");
  std::vector<const char*> texts;
  for (const TitleRow& row : kTitleRows) texts.push_back(row.words);
  std::vector<Canvas> words;
  ASSERT_TRUE(DrawKitWords(texts, &words, &error)) << error;

  const TitleWordPixels found = FindTitleWords(canvas);
  EXPECT_EQ(found.outside, 0) << "pixels changed outside the rows' cells";
  for (size_t i = 0; i < std::size(kTitleRows); ++i) {
    const TitleRow& row = kTitleRows[i];
    const Canvas& word = words[i];
    const Changed& box = found.rows[i];
    SCOPED_TRACE(row.words);
    ASSERT_GT(box.count, 0);
    // The kit's words, whole, centred in the cell and clear of its edges.
    EXPECT_EQ(box.right - box.left, word.width);
    EXPECT_EQ(box.bottom - box.top, word.height);
    EXPECT_LE(std::abs((box.left + box.right) - (2 * row.cell.x + row.cell.width)), 1);
    EXPECT_LE(std::abs((box.top + box.bottom) - (2 * row.cell.y + row.cell.height)), 1);
    EXPECT_GE(box.left, row.cell.x + 4);
    EXPECT_GE(box.top, row.cell.y + 4);
    int unlike = 0, white = 0;
    for (int y = 0; y < word.height; ++y)
      for (int x = 0; x < word.width; ++x) {
        const uint32_t drawn = word.At(x, y);
        if ((drawn & 0xFF) == 0) continue;
        unlike += canvas.At(box.left + x, box.top + y) == drawn ? 0 : 1;
        white += drawn == Rgba(255, 255, 255, 255) ? 1 : 0;
        EXPECT_TRUE(drawn == Rgba(255, 255, 255, 255) || drawn == Rgba(0, 0, 0, 255)) << x << ", " << y;
      }
    EXPECT_EQ(unlike, 0);
    EXPECT_GT(white, 20 * int(std::string(row.words).size()));
  }
}

TEST(MenuLabels, TheTitlesFrameAndArrowsLeaveTheChosenRowsWordsClear) {
  // The title screen draws the chosen row at (409, 625), then over it the
  // frame (cut at 10, 510, 262 x 86) at (381, 610) and the arrows (65 x 65
  // cells at 0, 0 and 0, 65) at (480, 580) and (480, 650). Over the words
  // every pixel of those cuts is transparent.
  struct Over {
    const char* file;
    PictureCell cut;
    int x, y;
  };
  const Over overs[] = {
      {"data/gsx/system/title_02.png", {10, 510, 262, 86}, 381, 610},
      {"patch1/gsx/system/TitleCursor.png", {0, 0, 65, 65}, 480, 580},
      {"patch1/gsx/system/TitleCursor.png", {0, 65, 65, 65}, 480, 650},
  };
  constexpr int kRowX = 409, kRowY = 625;
  const Canvas rows = DrawDemoPicture(kTitleRowsFile, PictureSizeFor(kTitleRowsFile));
  const TitleWordPixels found = FindTitleWords(rows);
  for (const Over& over : overs) {
    const Canvas picture = DrawDemoPicture(over.file, PictureSizeFor(over.file));
    int shown = 0;
    for (int y = 0; y < over.cut.height; ++y)
      for (int x = 0; x < over.cut.width; ++x) shown += (picture.At(over.cut.x + x, over.cut.y + y) & 0xFF) != 0;
    EXPECT_GT(shown, 0) << over.file;  // it does draw something
    for (size_t i = 0; i < std::size(kTitleRows); ++i) {
      const Changed& box = found.rows[i];
      const PictureCell& cell = kTitleRows[i].cell;
      int covered = 0;
      for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
          const int px = kRowX + x - cell.x - over.x, py = kRowY + y - cell.y - over.y;
          if (px < 0 || py < 0 || px >= over.cut.width || py >= over.cut.height) continue;
          covered += (picture.At(over.cut.x + px, over.cut.y + py) & 0xFF) != 0;
        }
      EXPECT_EQ(covered, 0) << over.file << " " << over.cut.y << " over " << kTitleRows[i].words;
    }
  }
}

TEST(MenuLabels, TheKitsWordsWantAScreenOfTheirOwn) {
  // A running kit's screen belongs to its user: the words are refused, not
  // drawn over it.
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  const char* const texts[] = {"START"};
  std::vector<Canvas> words;
  std::string error;
  EXPECT_FALSE(DrawKitWords(texts, &words, &error));
  EXPECT_NE(error.find("running"), std::string::npos) << error;
  EXPECT_TRUE(words.empty());
}

}  // namespace
