#include "tools/demo_data/demo_boss_rooms.h"

#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_beast_rooms.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/stage_writer/stage_writer.h"

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kLedge = 22;  // 120 by 40
constexpr uint8_t kEntryDoor = 91;
constexpr uint8_t kNextStageDoor = 92;
constexpr uint8_t kTalkArea = static_cast<uint8_t>(EnemyType::TalkArea);
constexpr int kDoorAboveFloor = 3;  // a door's cell stands three rows above the floor

// The doll's arena: x 2080 to 2600, floor top at y 800; two ledges to reach
// its raised points.
constexpr DemoLedge kDollLedges[] = {{53, 16, kLedge}, {61, 13, kLedge}};

// A sprite character walks in and stops, the doll appears with its
// markers, the gates open and the talk area goes.
constexpr const char* kDollEntrance[] = {
    "load_char_dot\t0\tdata/evx/dot_small.png",
    "dot_size\t0\tSMALL",
    "char_dot_anime\t0\t\x95\xe0\x82\xab",  // 歩き
    "char_dot_dir\t0\t\x8d\xb6",            // 左
    "setpos_char_dot_x\t0\t1024",
    "setpos_char_dot_y\t0\t560",
    "set_char_dot\t0",
    "char_dot_move_x\t0\t-300\t6",
    "char_dot_anime\t0\t\x91\xd2\x8b\x40",  // 待機
    "create_enemy\t\x90\x6c\x8c\x60\t62\t18\t\x8d\xb6",  // 人形, facing left
    "set_start_boss",
    "create_effect_st\t1\t2460\t700",
    "delete_event\t201",
    "end",
};

// The spider's room: its floor's top at y 800; the spider comes in at
// (2080, 440) and climbs out of sight at once.
constexpr const char* kSpiderEntrance[] = {
    "create_enemy\t\x92\x77\xe5\x81\t52\t11",  // 蜘蛛
    "set_start_boss",
    "delete_event\t203",
    "end",
};
// Two spiders hang on the way to the talk area, dropping 120 px and
// waiting 40 frames at either end; the second spits at the bottom.
constexpr DemoRoomEnemy kSpiderRoomEnemies[] = {
    {30, 12, EnemyType::Spider, 1, 60, 2, 40, 0},
    {37, 12, EnemyType::Spider, 1, 60, 2, 40, 1},
};

// The shooting doll's room: two blade doll guards, a dasher and a
// thrower, on the floor before it.
constexpr DemoRoomEnemy kShootingDollRoom[] = {
    {44, 18, EnemyType::BladeDoll, 1, 0, 0, 0, 0},
    {50, 18, EnemyType::BladeDoll, 1, 1, 0, 0, 0},
    {57, 18, EnemyType::ShootingDoll, 1, 0, 0, 0, 0},
};

// A multi-phase boss of a type the game gives no behaviour: invisible and
// still, it hurts on touch, takes damage and phases, in a room of its own
// where nobody walks into it unawares.
constexpr DemoRoomEnemy kStillBossRoom[] = {
    {52, 18, EnemyType::Komari, 1, 0, 0, 0, 0},
};

#define AKARI "\x93\x94\x97\xa2"  // 灯里

// Akari appears in the middle of her arena, speaks, and the fight starts.
constexpr const char* kAkariEntrance[] = {
    "create_enemy\t" AKARI "\t52\t14",
    "window_on",
    ("name\t" AKARI),  // one row, joined on purpose
    "talk_1\t\x82\xb1\x82\xb1\x82\xa9\x82\xe7\x90\xe6\x82\xcd\x92\xca\x82\xb3\x82\xc8\x82\xa2\x81\x42",  // ここから先は通さない。
    "key_wait",
    "window_off",
    "enemy_state\t95\t35",
    "delete_event\t210",
    "end",
};

// The last doll appears facing left over its low arena.
constexpr const char* kLastDollEntrance[] = {
    "create_enemy\t\x8d\xc5\x8f\x49\x90\x6c\x8c\x60\t52\t23\t\x8d\xb6",  // 最終人形, facing left
    "delete_event\t211",
    "end",
};

// The last area's arena: floor top at y 800, two ledges a side, tops at
// y 520 (x 1640-1720 and 2400-2480) and y 600 (x 1760-1840 and 2280-2360).
constexpr DemoLedge kArea6Ledges[] = {
    {41, 13, kWall}, {42, 13, kWall}, {60, 13, kWall}, {61, 13, kWall},
    {44, 15, kWall}, {45, 15, kWall}, {57, 15, kWall}, {58, 15, kWall},
};

// The mask appears over the arena's centre.
constexpr const char* kMaskEntrance[] = {
    "create_enemy\t\x89\xbc\x96\xca\t52\t12",  // 仮面
    "set_start_boss",
    "delete_event\t206",
    "end",
};

// Sorane stands on the floor, facing left.
constexpr const char* kSoraneEntrance[] = {
    "create_enemy\t\x8b\xf3\x89\xb9\t52\t19\t\x8d\xb6",  // 空音, facing left
    "set_start_boss",
    "delete_event\t207",
    "end",
};

// Chiaki comes in waiting, speaks, and the fight starts.
constexpr const char* kChiakiEntrance[] = {
    "create_enemy\t\x90\xe7\x8f\xbb\t58\t19\t\x8d\xb6",  // 千晶, facing left
    "window_on",
    "load_char_2\t\x90\xe7\x8f\xbb",
    "char_forcus\t2",
    "char2_on",
    "name\t\x90\xe7\x8f\xbb",
    "talk_1\t\x8d\x73\x82\xad\x82\xe6\x81\x41\x96\x7b\x8b\x43\x82\xc5\x81\x49",  // 行くよ、本気で！
    "key_wait",
    "window_off",
    "char2_off",
    "enemy_state\t89\t35",
    "set_start_boss",
    "delete_event\t208",
    "end",
};

constexpr DemoBossRoom kRooms[] = {
    {6, 5, EnemyType::ShootingDoll, 20, {}, -1, 0, 0, {}, kShootingDollRoom},
    {6, 6, EnemyType::Akari, 20, {}, 30, 17, 210, kAkariEntrance},
    {6, 7, EnemyType::LastDollBoss, 25, {}, 30, 22, 211, kLastDollEntrance},
    {7, 2, EnemyType::DollBoss, 20, kDollLedges, 44, 17, 201, kDollEntrance},
    {7, 4, EnemyType::SpiderBoss, 20, {}, 44, 17, 203, kSpiderEntrance, kSpiderRoomEnemies},
    {7, 3, EnemyType::FrogBoss, 20, {}, 36, 17, 202, demo_beast_rooms::kFrogEntrance},
    {7, 5, EnemyType::FoxBoss, 23, {}, 32, 20, 204, demo_beast_rooms::kFoxEntrance},
    {7, 6, EnemyType::SnakeBoss, 20, demo_beast_rooms::kSnakeLedges, 34, 17, 205, demo_beast_rooms::kSnakeEntrance},
    {7, 7, EnemyType::Komari, 20, {}, -1, 0, 0, {}, kStillBossRoom},
    {6, 2, EnemyType::MaskBoss, 20, {}, 30, 17, 206, kMaskEntrance},
    {6, 3, EnemyType::Sorane, 20, kArea6Ledges, 30, 17, 207, kSoraneEntrance},
    {6, 4, EnemyType::Chiaki, 20, kArea6Ledges, 30, 17, 208, kChiakiEntrance},
};

// The talk area: level 3, wave 1, the event in p6 (p4 and p5 as the game's
// own talk areas hold them).
StageRecordSpec TalkArea(int event) {
  StageRecordSpec r;
  r.type = kTalkArea;
  r.level = 3;
  r.wave = 1;
  r.params[4] = 2;
  r.params[5] = 8;
  r.params[6] = static_cast<uint8_t>(event);
  return r;
}

StageRecordSpec Standing(const DemoRoomEnemy& e) {
  StageRecordSpec r;
  r.type = static_cast<uint8_t>(e.type);
  r.level = e.level;
  r.wave = 1;
  r.params[4] = e.p4;
  r.params[5] = e.p5;
  r.params[6] = e.p6;
  r.params[7] = e.p7;
  return r;
}

}  // namespace

std::span<const DemoBossRoom> DemoBossRooms() { return kRooms; }

const DemoBossRoom* FindDemoBossRoom(int area, int stage) {
  for (const DemoBossRoom& room : kRooms)
    if (room.area == area && room.stage == stage) return &room;
  return nullptr;
}

const DemoBossRoom* FindDemoBossRoomByEvent(int event) {
  for (const DemoBossRoom& room : kRooms)
    if (room.event != 0 && room.event == event) return &room;
  return nullptr;
}

std::vector<uint8_t> DemoBossRoomBytes(const DemoBossRoom& room) {
  StageSpec spec;
  spec.Fill(0, room.floorRow, kStageColumns - 1, kStageRows - 1, kWall);
  spec.Fill(0, 0, 0, kStageRows - 1, kWall);
  spec.Fill(kStageColumns - 1, 0, kStageColumns - 1, kStageRows - 1, kWall);
  const int doorRow = room.floorRow - kDoorAboveFloor;
  spec.SetCell(2, doorRow, kEntryDoor);
  spec.SetCell(75, doorRow, kNextStageDoor);
  for (const DemoLedge& l : room.ledges) spec.SetCell(l.column, l.row, l.code);
  int record = 0;
  if (room.talkColumn >= 0) spec.PlaceRecord(record++, room.talkColumn, room.talkRow, TalkArea(room.event).Bytes());
  for (const DemoRoomEnemy& e : room.enemies) spec.PlaceRecord(record++, e.column, e.row, Standing(e).Bytes());

  spec.SetHeader(StageHeaderByte::SkinSet, static_cast<uint8_t>(room.area));
  spec.SetHeader(StageHeaderByte::TileBrightness, 255);
  spec.SetHeader(StageHeaderByte::Music, static_cast<uint8_t>(room.area));
  spec.SetHeader(StageHeaderByte::BackgroundSet, room.area % 2 == 1 ? 1 : 0);
  AddDemoFieldSceneHeader(spec, room.area);
  spec.length = kStageFileLength;
  return StageFileBytes(spec);
}
