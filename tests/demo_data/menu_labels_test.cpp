// The demo menu pictures say what each row is: the labels in the cells the
// game-over menu, the pause menu, the mansion map's command panel, the
// option screen and the key configuration cut name those rows in order,
// and each is drawn (a label too long for its rectangle would silently be
// left out).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"
#include "tools/demo_data/tiny_font.h"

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
      {"data/gsx/game_over.png", {3, 253, 129, 95}, {"RETRY", "TITLE", "QUIT GAME"}},
      {"data/gsx/game_over.png", {379, 253, 141, 39}, {"RETRY"}},
      {"data/gsx/game_over.png", {379, 301, 141, 39}, {"TITLE"}},
      {"data/gsx/game_over.png", {379, 350, 141, 39}, {"QUIT GAME"}},
      {"data/gsx/system/main_menu.png", {30, 344, 130, 160}, {"RESUME", "RETRY", "BACK", "TITLE"}},
      {"data/gsx/RPG/map_parts.png", {0, 0, 100, 180}, {"MOVE", "INFO", "SHOP", "SAVE", "QUIT"}},
      {"data/gsx/RPG/map_parts.png", {100, 108, 100, 36}, {"SAVE"}},
      {"data/gsx/RPG/map_parts.png", {100, 144, 100, 36}, {"QUIT"}},
      {"patch2/gsx/system/option02.png", {0, 7, 127, 47}, {"OPTIONS"}},
      {"patch2/gsx/system/option02.png",
       {0, 48 - 2, 220, 380 + 2},  // the dimmed cell, with the first bright label 2 px above it
       {"MUSIC VOLUME", "SOUND VOLUME", "WINDOW MODE", "KEY CONFIG", "BACK"}},
      {"patch2/gsx/system/option02.png", {0, 596, 220, 43}, {"FULL SCREEN"}},
      {"patch2/gsx/system/option02.png", {0, 641, 220, 40}, {"WINDOW"}},
      {"patch2/gsx/system/option03.png",
       {0, 0, 215, 335},
       {"DECIDE - STRIKE", "CANCEL - JUMP", "SPELL - SKILL", "QUICK ITEM", "NEXT SPELL", "PAUSE", "APPLY",
        "CANCEL"}},
      {"patch2/gsx/system/option03.png",
       {286, 0, 180, 241},
       {"BUTTON 1 - Z", "BUTTON 2 - X", "BUTTON 3 - C", "BUTTON 4 - A", "BUTTON 5 - S", "BUTTON 6 - D",
        "BUTTON 7 - Q", "BUTTON 8 - W"}},
  };
  for (const MenuCut& cut : cuts) {
    SCOPED_TRACE(std::string(cut.file) + " " + OriginLabel(cut.cell.x, cut.cell.y));
    const PictureSize& size = PictureSizeFor(cut.file);
    ASSERT_NE(&size, &kDefaultPictureSize);
    std::vector<PictureLabel> inside;
    for (const PictureLabel& label : size.labels)
      if (Inside(label, cut.cell)) inside.push_back(label);
    std::sort(inside.begin(), inside.end(), [](const PictureLabel& a, const PictureLabel& b) { return a.y < b.y; });
    std::vector<std::string> texts;
    for (const PictureLabel& label : inside) texts.push_back(label.text);
    EXPECT_EQ(texts, cut.rows);
    const Canvas canvas = DrawDemoPicture(cut.file, size);
    PictureSize unlabelled = size;
    unlabelled.labels = {};
    const Canvas plain = DrawDemoPicture(cut.file, unlabelled);
    for (const PictureLabel& label : inside) {
      EXPECT_LE(TextWidth(label.text) + 4, label.width) << label.text;
      EXPECT_LE(kGlyphHeight + 4, label.height) << label.text;
      EXPECT_TRUE(Drawn(canvas, plain, label)) << label.text;
    }
  }
}

}  // namespace
