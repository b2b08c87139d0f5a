// The frog's, the fox's and the snake's boss rooms in area 7: their ledges
// and the lines that bring each boss in after its event's talk.
#pragma once

#include "tools/demo_data/demo_boss_rooms.h"

namespace demo_beast_rooms {

constexpr uint8_t kLedge = 22;  // 120 by 40

// The frog's arena: floor top at y 800, the boss on its middle perch.
inline constexpr const char* kFrogEntrance[] = {
    "create_enemy\t\x8a\x5e\t52\t18\t\x8d\xb6",  // 蛙 at (2080, 720), facing left
    "set_start_boss",
    "delete_event\t202",
    "end",
};

// The fox's arena: floor top at y 920, the boss on spot 0.
inline constexpr const char* kFoxEntrance[] = {
    "create_enemy\t\x8c\xcf\t49\t21\t\x8d\xb6",  // 狐 at (1960, 840), facing left
    "set_start_boss",
    "delete_event\t204",
    "end",
};

// The snake's arena: floor top at y 800; a ledge under each of the four
// places its small snakes appear, (1680, 440), (1680, 640), (2440, 640) and
// (2400, 440), their tops at y 480 and 680.
inline constexpr DemoLedge kSnakeLedges[] = {
    {41, 12, kLedge}, {41, 17, kLedge}, {60, 17, kLedge}, {59, 12, kLedge}};
inline constexpr const char* kSnakeEntrance[] = {
    "create_enemy\t\x8e\xd6\t52\t16\t\x8d\xb6",  // 蛇 at (2080, 640), facing left
    "set_start_boss",
    "delete_event\t205",
    "end",
};

}  // namespace demo_beast_rooms
