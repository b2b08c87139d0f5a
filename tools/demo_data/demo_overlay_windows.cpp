/*
 * Hands out a fixed list of file paths as a view over a static array, so nothing is copied and the
 * span stays valid for the whole run.
 */
#include "tools/demo_data/demo_overlay_windows.h"

namespace {

constexpr const char* kFiles[] = {
    // Stone shop: parts, strings, descriptions.
    "data/gsx/system/stone_shop_parts.png",
    "data/gsx/system/stone_shop_string.png",
    "patch1/gsx/system/stone_shop_string2.png",
    // Music box: parts, strings and its tracks.
    "patch2/gsx/system/music_box_parts.png",
    "patch2/gsx/system/music_box_string.png",
    "res/bgm/title.ogg",
    "res/bgm/opening.ogg",
    "res/bgm/stage_1.ogg",
    "res/bgm/stage_2.ogg",
    "res/bgm/stage_3.ogg",
    "res/bgm/stage_4.ogg",
    "res/bgm/stage_5.ogg",
    "res/bgm/stage_10.ogg",
    "res/bgm/stage_select.ogg",
    "res/bgm/event.ogg",
    "res/bgm/boss.ogg",
    "res/bgm/staff.ogg",
};

}  // namespace

// The span takes its length from the array, so a path added there needs no count changed.
std::span<const char* const> DemoOverlayWindowFiles() { return kFiles; }
