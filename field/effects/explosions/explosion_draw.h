// Drawing helpers the effect types share: the screen position of an effect
// and cell draws through the effect grids. Cells are drawn with the
// picture's transparency; blending and tints are the caller's, set before
// and reset after.
#pragma once
#include <cstdint>

#include "core/game_math.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_sheets.h"

// trunc(x) - trunc(camera x) and trunc(y) + trunc(camera y), plus a
// drawing's offset; the sums saturate (core/screen_position.h).
int EffectScreenX(const Explosion& effect, int offset = 0);
int EffectScreenY(const Explosion& effect, int offset = 0);
// trunc(x - camera x) and trunc(y + camera y): the sum formed before the
// truncation; the offset's sum saturates as well.
int EffectViewX(const Explosion& effect, int offset = 0);
int EffectViewY(const Explosion& effect, int offset = 0);

// The cell with its top-left corner at (left, top), plus the screen-shake
// offsets when shake is set, the sum truncated.
void DrawEffectCell(const CellGrid& grid, const CellRect& cell, float left, float top, bool shake,
                    bool mirror = false);
// The cell scaled and turned (radians) about its centre, placed at (cx, cy).
void DrawEffectCellCentred(const CellGrid& grid, const CellRect& cell, int cx, int cy, double scale,
                           double angle = 0.0, bool mirror = false);
// The whole picture of the grid's entry stretched over (x1, y1)-(x2, y2).
void DrawEffectPictureStretched(const CellGrid& grid, int x1, int y1, int x2, int y2);

// A brightness tint for the next draws, and back to none.
void TintEffect(int red, int green, int blue);
void ResetEffectTint();

// Degrees to radians as the effects convert them.
inline float EffectRadians(int degrees) { return Radians(static_cast<float>(degrees)); }

inline void AddTo(int16_t& counter, int32_t step) { counter = static_cast<int16_t>(counter + step); }
