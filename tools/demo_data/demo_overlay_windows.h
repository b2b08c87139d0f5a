// The files of the field's overlay windows that no table names: the stone
// shop's and the music box's pictures and the music box's twelve tracks.
#pragma once
#include <span>

std::span<const char* const> DemoOverlayWindowFiles();
