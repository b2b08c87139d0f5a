// The aura some bosses and dolls wear: cells of the playing character's
// aura sheet (GameState::playerSprites), eight of 117 x 150 over two rows
// of four, each shown five frames.
#pragma once
#include <cstdint>

namespace aura_sheet {

inline constexpr int kSheet = 24;
inline constexpr int kCellWidth = 117;
inline constexpr int kCellHeight = 150;
inline constexpr int kColumns = 4;
inline constexpr int kCells = 8;
inline constexpr int kFramesPerCell = 5;
inline constexpr int16_t kWrap = 40;  // the frame counter's length, 8 x 5

}  // namespace aura_sheet
