// The cuts the screens' layouts name, as cells of the demo set's pictures:
// a demo picture holds each cell exactly where its screen cuts it.
#pragma once

#include "field/overlays/overlay_menu_layout.h"
#include "scenes/customize_layout.h"
#include "scenes/option_screens_layout.h"
#include "tools/demo_data/picture_sizes.h"

constexpr PictureCell CellOf(const customize_layout::Cell& cell) {
  return {cell.x, cell.y, cell.width, cell.height};
}
constexpr PictureCell CellOf(const option_screens_layout::Cell& cell) {
  return {cell.srcX, cell.srcY, cell.width, cell.height};
}
constexpr PictureCell CellOf(const overlay_layout::Cut& cut) { return {cut.x, cut.y, cut.width, cut.height}; }
