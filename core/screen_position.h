// Where a world position becomes a screen position, and where a drawing
// adds its offsets to one, the sums saturate at the ends of the int32 range
// (SaturatingSum, core/float_to_int.h).
//
// Positions come from outside data too (a script may set the player, an
// enemy or the global place at an end of the range), so these sums must be
// defined for every int32. They saturate rather than wrap: TruncToInt
// already gives a world position past the range its nearest end, and a
// saturating sum keeps a point past an end at that end, off the side of the
// screen it lies on, where the kit clips it; a wrapping sum would carry it
// to the opposite end. In play, where every position is well inside the
// range, the two are the same sum.
//
// Two kinds of sum wrap instead (core/wrapped_sum.h): the event layers' own
// places (the scroll and the dot characters, numbers a script sets on the
// screen, not world positions) and the hit and body rectangles (world
// rectangles, whose wrapped sides keep their width and height where
// saturated sides would meet).
#pragma once
#include <cstdint>

// int(x) - int(camera x) and int(y) + int(camera y) with the game's camera,
// each term truncated on its own (TruncToInt), the sum saturating.
int32_t WorldToScreenX(float x);
int32_t WorldToScreenY(float y);
