// The black boxes of fixed sizes that hide parts of a stage: codes 241 to
// 250, drawn by the black chips of the stage grid and by blocks made with
// those codes.
#pragma once
#include <cstdint>

constexpr int16_t kDarkFillFirst = 241;
constexpr int16_t kDarkFillLast = 250;

// The box of the code for a cell at screen position (sx, sy), filled black
// and unblended, unless it is off screen (241 to 247; 248 to 250 are drawn
// wherever the camera is). Other codes draw nothing.
void DrawDarkFill(int16_t code, int sx, int sy);
