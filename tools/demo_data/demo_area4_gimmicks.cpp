#include "tools/demo_data/demo_area4_gimmicks.h"

#include <cstdint>
#include <span>

#include "enemy/enemy_type.h"

namespace {

constexpr int kArea = 4;
constexpr uint8_t kWall = 10;
constexpr uint8_t kEveryCharacter = 3;  // a talk area's level that serves all

struct Record {
  int column, row;
  EnemyType type;
  uint8_t level, facing;
  uint8_t p4, p5, p6, p7;
};

constexpr Record Of(int column, int row, EnemyType type, uint8_t level, uint8_t facing, uint8_t p4, uint8_t p5,
                    uint8_t p6 = 0, uint8_t p7 = 0) {
  return {column, row, type, level, facing, p4, p5, p6, p7};
}

// Stage 1: the walk from the entry door (column 2) meets the talk area
// first, then the voice area, the seal and the chests.
constexpr Record kFirstRoom[] = {
    Of(6, 38, EnemyType::TalkArea, kEveryCharacter, 0, 2, 4, 180),  // 2 x 4 cells, event 180
    Of(15, 38, EnemyType::VoiceArea, 1, 0, 2, 4, 99),                // the heroine's line
    Of(20, 37, EnemyType::AreaSeal, 1, 0, 0, 0),
    Of(30, 41, EnemyType::MimicChest, 1, 0, 0, 105),                 // accessory 5
    Of(34, 41, EnemyType::MimicChest, 1, 0, 103, 0),                 // key item 3
    Of(40, 41, EnemyType::MimicChest, 1, 0, 0, 0),                   // empty
};

// Stage 2. Winds: strength 4, 40 x 4 = 160 px long; facing 0 right, 1 left, 2 up,
// 3 down.
constexpr Record kSecondRoom[] = {
    Of(51, 35, EnemyType::WaterBody, 1, 0, 30, 0),
    Of(54, 35, EnemyType::WaterBody, 1, 0, 90, 0),
    Of(22, 28, EnemyType::FlameLauncher, 1, 0, 3, 0, 10),
    Of(46, 29, EnemyType::FlameLauncher, 2, 1, 4, 0, 10),
    Of(64, 26, EnemyType::FlameLauncher, 3, 0, 5, 0, 8),
    Of(8, 30, EnemyType::Placeholder, 1, 0, 0, 0),
    Of(10, 40, EnemyType::WindGust, 1, 0, 40, 4, 4, 0),
    Of(26, 40, EnemyType::WindGust, 1, 1, 40, 4, 4, 0),
    Of(31, 40, EnemyType::WindGust, 1, 2, 40, 4, 4, 0),
    Of(37, 36, EnemyType::WindGust, 1, 3, 40, 4, 4, 0),
    Of(60, 36, EnemyType::WaterZone, 1, 0, 10, 6, 0),                // 10 x 6 cells, with its surface
    Of(65, 41, EnemyType::BubbleVent, 1, 0, 1, 30),
};

// The ceiling the water bodies hang from.
constexpr int kCeilingRow = 34;
constexpr int kCeilingFirst = 50;
constexpr int kCeilingLast = 56;

void PlaceRecords(StageSpec& spec, std::span<const Record> records, int firstFreeRecord) {
  int j = firstFreeRecord;
  for (const Record& r : records) {
    StageRecordSpec rec;
    rec.type = static_cast<uint8_t>(r.type);
    rec.level = r.level;
    rec.facing = r.facing;
    rec.wave = 1;
    rec.params[4] = r.p4;
    rec.params[5] = r.p5;
    rec.params[6] = r.p6;
    rec.params[7] = r.p7;
    spec.PlaceRecord(j++, r.column, r.row, rec);
  }
}

}  // namespace

void AddDemoArea4Gimmicks(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  if (area != kArea) return;
  if (stage == 1) {
    PlaceRecords(spec, kFirstRoom, firstFreeRecord);
  } else if (stage == 2) {
    spec.Fill(kCeilingFirst, kCeilingRow, kCeilingLast, kCeilingRow, kWall);
    PlaceRecords(spec, kSecondRoom, firstFreeRecord);
  }
}
