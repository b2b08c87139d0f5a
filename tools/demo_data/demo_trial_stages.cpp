#include "tools/demo_data/demo_trial_stages.h"

#include <algorithm>

#include "enemy/enemy_type.h"

namespace {

constexpr int kArea = 1;
constexpr int kTowerStartStage = 0;
constexpr int kFirstTrialStage = 91;
constexpr int kLastTrialStage = 99;
constexpr int kStages[] = {kTowerStartStage, 91, 92, 93, 94, 95, 96, 97, 98, 99};
constexpr uint8_t kEveryCharacter = 3;
// A few steps right of the entry door, two cells wide and four high: the
// walk from the door meets it at once.
constexpr int kTalkColumn = 8;
constexpr int kTalkRow = 38;

}  // namespace

std::span<const int> DemoTrialStages() { return kStages; }

bool IsDemoTrialStage(int area, int stage) {
  return area == kArea && std::find(std::begin(kStages), std::end(kStages), stage) != std::end(kStages);
}

void AddDemoTrialStage(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  if (area != kArea || stage < kFirstTrialStage || stage > kLastTrialStage) return;
  StageRecordSpec rec;
  rec.type = static_cast<uint8_t>(EnemyType::TalkArea);
  rec.level = kEveryCharacter;
  rec.wave = 1;
  rec.params[4] = 2;
  rec.params[5] = 4;
  rec.params[6] = kDemoTrialEndEvent;
  spec.PlaceRecord(firstFreeRecord, kTalkColumn, kTalkRow, rec);
}
