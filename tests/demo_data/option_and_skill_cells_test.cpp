// The demo set carries the options', the key configuration's and the skill
// screen's pictures, each holding every cell those screens cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/customize_layout.h"
#include "scenes/option_screens_layout.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/layout_cells.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

// One picture file with the source rectangles the screens cut from it. The test fills a list of
// these from the layout constants and then checks each against the demo set's file list and its
// size table. An empty cell list still has its file and its size entry checked.
struct Cut {
  std::string file;
  std::vector<PictureCell> cells;
};

// Taking the array by reference lets N be deduced, so a sheet's whole cell table is converted
// whatever its length and a cell added to the layout is tested without a change here.
template <size_t N>
std::vector<PictureCell> FromLayout(const customize_layout::Cell (&cells)[N]) {
  std::vector<PictureCell> out;
  for (const customize_layout::Cell& c : cells) out.push_back(CellOf(c));
  return out;
}

TEST(OptionAndSkillCells, EveryCellTheScreensCutLiesInsideItsDemoPicture) {
  namespace option = option_screens_layout::option;
  namespace key_config = option_screens_layout::key_config;
  // Cells named in the layout go through CellOf, while those the layout keeps as separate numbers
  // are put together by hand below; both end in this one list for option02.png.
  std::vector<PictureCell> optionParts = {CellOf(option::kTitle), CellOf(option::kAllLabels)};
  for (const option_screens_layout::Cell& label : option::kBrightLabels) optionParts.push_back(CellOf(label));
  for (const PictureCell& cell :
       {PictureCell{option::kBarCellX, option::kBarCellY, option::kBarCellWidth, option::kBarCellHeight},
        {option::kLeftArrowCellX, option::kArrowCellY, option::kArrowWidth, option::kArrowHeight},
        {option::kRightArrowCellX, option::kArrowCellY, option::kArrowWidth, option::kArrowHeight},
        CellOf(option::kFullScreenLabel), CellOf(option::kWindowLabel), CellOf(option::kWindowHint),
        CellOf(key_config::kTitle)})
    optionParts.push_back(cell);
  // The first cell is the whole label column cut in one piece; the single rows and the pad's
  // buttons follow.
  std::vector<PictureCell> keyRows = {{0, 0, key_config::kLabelWidth, key_config::kAllLabelsHeight}};
  // Rows 0 to 5 the actions, then Apply and Cancel a row further down.
  for (int row = 0; row < kKeyConfigRowCount; ++row)
    keyRows.push_back(
        {0, key_config::kRowPitch * key_config::LabelSlot(row), key_config::kLabelWidth, key_config::kLabelHeight});
  // The pad's eight buttons.
  for (int button = 1; button <= 8; ++button)
    keyRows.push_back({key_config::kButtonCellX, key_config::ButtonCellY(button), key_config::kButtonLabelWidth,
                       key_config::kLabelHeight});
  std::vector<PictureCell> icons;
  std::vector<PictureCell> names;
  for (int page = 0; page < 5; ++page) {
    for (int slot = 0; slot < 10; ++slot) {
      // Each page is a block of five columns by two rows. Page 2, slot 7 gives x = 48 * 2 = 96 and
      // y = 192 + 48 = 240. The last cell, page 4, slot 9, starts at (192, 432), so a sheet must
      // be at least 240 by 480.
      icons.push_back({48 * (slot % 5), 96 * page + 48 * (slot / 5), 48, 48});
      // Here a page is one column of ten rows: page 4, slot 9 starts at (472, 180) and needs a
      // sheet of at least 590 by 200.
      names.push_back({118 * page, 20 * slot, 118, 20});
    }
  }
  using namespace customize_layout;
  // A single cell of 1024 by 768 asks that the picture cover at least that area. The list is not
  // const because the sheets that share a cell list are appended below.
  std::vector<Cut> cuts = {
      {"data/gsx/system/option.png", {{0, 0, 1024, 768}}},
      {"res/gsx/system/option_window.png", {{0, 0, 1024, 768}}},
      {"res/gsx/system/option_window_2.png", {{0, 0, 1024, 768}}},
      {"patch2/gsx/system/option02.png", optionParts},
      {"patch2/gsx/system/option03.png", keyRows},
      {"res/gsx/system/custom_01.png", FromLayout(kSheet1Cells)},
      {"res/gsx/system/custom_02.png", FromLayout(kSheet2Cells)},
      {"res/gsx/system/custom_03.png", {{0, 0, 1024, 768}}},
      {"res/gsx/system/custom_04.png", FromLayout(kRowCells)},
      {"res/gsx/system/custom_05.png", FromLayout(kDialogCells)},
      {"res/gsx/system/custom_06.png", FromLayout(kPointCells)},
      {"res/gsx/system/custom_c_01.png", {}},
  };
  for (const char* portrait : {"res/gsx/system/custom_ch_01.png", "res/gsx/system/custom_ch_02.png",
                               "res/gsx/system/custom_ch_03.png"}) {
    cuts.push_back({portrait, {{0, 0, 596, 768}}});
  }
  for (const char* sheet : {"res/gsx/system/custom_i_01.png", "res/gsx/system/custom_i_02.png"}) {
    cuts.push_back({sheet, icons});
  }
  for (const char* sheet : {"res/gsx/system/custom_name_01.png", "res/gsx/system/custom_name_02.png"}) {
    cuts.push_back({sheet, names});
  }
  const std::vector<std::string> files = CollectDemoFiles();
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.file);
    EXPECT_NE(std::find(files.begin(), files.end(), cut.file), files.end());
    const PictureSize& size = PictureSizeFor(cut.file);
    // This compares addresses, not numbers: a file with no size entry of its own is meant to fail
    // even if the default would hold its cells. The size must therefore stay a reference, since a
    // copy would have another address and pass every time.
    EXPECT_NE(&size, &kDefaultPictureSize);
    for (const PictureCell& cell : cut.cells) {
      // The right and bottom edges are exclusive, so a cell that ends exactly at the picture's
      // edge fits. The message gives the cell's origin, which tells apart failures within one
      // file.
      EXPECT_LE(cell.x + cell.width, size.width) << cell.x << ", " << cell.y;
      EXPECT_LE(cell.y + cell.height, size.height) << cell.x << ", " << cell.y;
    }
  }
}

}  // namespace
