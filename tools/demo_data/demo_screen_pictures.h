// The pictures of the screens past the menus that carry their words: the
// skill screen, the clock-tower menu, the staff roll's message page, the
// mansion map's item window and shop, the map screen and the trial result.
// Each word stands where its screen puts the cell that holds it, on a dark
// flat base, and a screen's chosen row is the brightest of its rows.
#pragma once
#include <span>

#include "tools/demo_data/picture_sizes.h"

// Looked up before the general table.
std::span<const PictureSize> DemoScreenPictureSizes();
