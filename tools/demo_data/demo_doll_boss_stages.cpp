#include "tools/demo_data/demo_doll_boss_stages.h"

#include "enemy/enemy_type.h"
#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_arena.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/stage_writer/stage_writer.h"

namespace {

constexpr int kArea = 5;
constexpr int kFormationStage = 3;
constexpr int kDollUserStage = 4;

// Both bosses start on the arena floor at (2080, 720).
constexpr int kBossColumn = 52;
constexpr int kBossRow = 18;
// The talk area: two cells wide and eight high, a step inside the entry.
constexpr int kTalkColumn = 41;
constexpr int kTalkRow = 11;

StageRecordSpec Boss(EnemyType type) {
  StageRecordSpec r;
  r.type = static_cast<uint8_t>(type);
  r.level = 1;
  r.wave = 1;
  return r;
}

// Level 3 (every character), wave 1, two by eight cells, the event in p6.
StageRecordSpec TalkArea(int event) {
  StageRecordSpec r;
  r.type = static_cast<uint8_t>(EnemyType::TalkArea);
  r.level = 3;
  r.wave = 1;
  r.params[4] = 2;
  r.params[5] = 8;
  r.params[6] = static_cast<uint8_t>(event);
  return r;
}

}  // namespace

bool IsDemoDollBossArena(int area, int stage) {
  return area == kArea && (stage == kFormationStage || stage == kDollUserStage);
}

std::vector<uint8_t> DemoDollBossArenaBytes(int area, int stage) {
  StageSpec spec;
  AddDemoArena(spec);
  if (stage == kFormationStage) {
    spec.PlaceRecord(0, kBossColumn, kBossRow, Boss(EnemyType::DollFormation));
    // No marker: loaded for its sheets, never released.
    spec.records[1] = Boss(EnemyType::Doll).Bytes();
  } else {
    spec.PlaceRecord(0, kBossColumn, kBossRow, Boss(EnemyType::Nerine));
    spec.PlaceRecord(1, kTalkColumn, kTalkRow, TalkArea(kDemoDollUserEvent));
  }
  spec.SetHeader(StageHeaderByte::SkinSet, static_cast<uint8_t>(area));
  spec.SetHeader(StageHeaderByte::TileBrightness, 255);
  spec.SetHeader(StageHeaderByte::Music, static_cast<uint8_t>(area));
  spec.SetHeader(StageHeaderByte::BackgroundSet, area % 2 == 1 ? 1 : 0);
  AddDemoFieldSceneHeader(spec, area);
  spec.length = kStageFileLength;
  return StageFileBytes(spec);
}
