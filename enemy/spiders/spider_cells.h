// The cells the spider (75), the small spider (77) and the sticky thread
// (78) cut from their sheets (GameState::enemySprites slots), each its
// top-left corner in the sheet.
#pragma once

namespace spiders {

struct Corner {
  int x, y;
};

namespace hanging {
inline constexpr int kSheet = 115;  // ./res/gsx/enemy/spider_1.png
inline constexpr int kCellWidth = 120;
inline constexpr int kCellHeight = 108;
// The body by Entity::timer, six frames a cell.
inline constexpr Corner kHangingCells[] = {{0, 0}, {120, 0}, {0, 108}, {120, 0}};
inline constexpr Corner kFirstCell = {0, 0};
inline constexpr Corner kDyingCell = {120, 108};
}  // namespace hanging

namespace small {
inline constexpr int kSheet = 125;  // ./res/gsx/enemy/small_kumo_1.png, loaded with the spider boss
inline constexpr int kCell = 40;
// The run by Entity::frame: five frames a cell, the last from frame 15 on.
inline constexpr Corner kRunCells[] = {{0, 0}, {40, 0}, {80, 0}, {0, 40}};
inline constexpr Corner kDyingCell = {0, 80};
}  // namespace small

namespace thread {
inline constexpr int kSheet = 126;  // ./res/gsx/enemy/kumo_ito_1.png, loaded with the spider boss
inline constexpr int kCell = 128;   // drawn whole
}  // namespace thread

}  // namespace spiders
