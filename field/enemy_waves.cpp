// The stage's enemy records come out in numbered waves, each when the ones
// before are beaten, plus the groups of trigger areas the player touches.
// When every record is killed with a boss present the stage is cleared; the
// second boss phase brings every wave back one level stronger.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/game_math.h"
#include "core/game_state.h"
#include "core/progress.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "field/effects/front/front_effect_type.h"
#include "field/scene_field.h"
#include "field/stage/stage_file.h"
#include "platform/kit_system.h"

namespace {

// A stage record of the no-flight zone's number makes a darkness area
// instead of an enemy.
constexpr EnemyType kDarkSpaceRecord = EnemyType::NoFlightZone;
constexpr int kLastWave = 20;       // no wave of this number or above is released
constexpr int kUncountedWave = 19;  // enemies of this wave never hold one back


// Record bytes.
constexpr int kType = 0;
constexpr int kLevel = 1;
constexpr int kFacing = 4;
constexpr int kWave = 11;
constexpr int kTriggerArea = 12;

struct TypeRange {
  EnemyType first;
  EnemyType last;
};

constexpr TypeRange Only(EnemyType type) { return {type, type}; }

bool InRanges(int type, std::initializer_list<TypeRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [type](const TypeRange& r) {
    return type >= static_cast<int>(r.first) && type <= static_cast<int>(r.last);
  });
}

using ET = EnemyType;
constexpr TypeRange kNpcs{static_cast<ET>(kFirstNpcType), static_cast<ET>(kLastNpcType)};

// Not counted as holding back a wave (the treasure box is counted apart).
bool IsWaveExempt(int type) {
  return InRanges(type, {{ET::MimicChest, ET::WaterBody},
                         {ET::FlameLauncher, ET::BubbleVent},
                         {ET::TalkArea, ET::VoiceArea},
                         kNpcs,
                         {ET::GhostFairy, ET::SpiderThread}});
}

bool AppearsInWave(int type) {
  return InRanges(type, {{ET::Bomber, ET::MimicChest},
                         Only(ET::Placeholder),
                         {ET::FireBud, ET::RedBudPlant},
                         {ET::Bones, ET::VengefulSpirit},
                         Only(ET::WillOWisp)});
}

bool AppearsInTrigger(int type) {
  return InRanges(type, {{ET::Bomber, ET::Placeholder},
                         {ET::FireBud, ET::RedBudPlant},
                         {ET::Bones, ET::VengefulSpirit},
                         Only(ET::WillOWisp)});
}

// Records that need not be killed for the stage clear, in phase 0 and 2.
bool IsClearExemptPhase0(int type) {
  return InRanges(type, {Only(ET::WaterBody),
                         Only(ET::FlameLauncher),
                         {ET::NoFlightZone, ET::WaterZone},
                         {ET::TalkArea, ET::VoiceArea},
                         {ET::GhostFairy, ET::SpiderThread}});
}
bool IsClearExemptPhase2(int type) {
  return InRanges(type, {Only(ET::WaterBody),
                         {ET::NoFlightZone, ET::WaterZone},
                         Only(ET::TalkArea),
                         {ET::GhostFairy, ET::SpiderThread}});
}

}  // namespace

namespace {

// Releases record j: a darkness area for type 19, else its enemy; then the
// appear effects when its type shows them.
void ReleaseRecord(SceneField& scene, GameState& game, int j, bool (*appears)(int)) {
  const auto byte = [&](int k) { return game.enemyRecords[k][j]; };
  const int type = byte(kType);
  const float x = game.markerColumns[j] * 40.0f;
  const float y = game.markerRows[j] * 40.0f;
  if (IsEnemyType(static_cast<int16_t>(type), kDarkSpaceRecord)) {
    scene.darkSpaces.Make(&scene, static_cast<int16_t>(kDarkSpaceRecord), x, y, byte(7), byte(8), byte(9));
  } else {
    scene.SpawnEnemy(byte(kLevel), static_cast<EnemyType>(type), x, y, byte(kFacing),
                     EnemySpawnBytes{byte(2), byte(3), byte(5), byte(6), byte(7), byte(8), byte(9),
                                     byte(10), byte(11), byte(12), static_cast<uint8_t>(j)});
  }
  if (!appears(type)) return;
  for (int i = 0; i < 5; ++i) {
    scene.SpawnExplosion(ExplosionType::EnemyAppear, x, y, static_cast<float>(KitRandom(3) - 2), 0.0f, 0, 0, 0, 0);
    scene.SpawnExplosion(ExplosionType::SpearFlare, x, y, static_cast<float>(KitRandom(3) - 2), 0.0f, 0, 0, 0, 0);
  }
}

bool HasPlace(const GameState& game, int j) {
  return game.enemyRecords[kType][j] != 0 && game.markerColumns[j] != 0 && game.markerRows[j] != 0;
}

// The flash, the two banners and the flash again of a clear.
void ShowClear(SceneField& scene) {
  PlaySound(SoundEffect::Recovery1);
  const float px = scene.player.x;
  const float py = scene.player.y;
  scene.SpawnExplosion(ExplosionType::ScreenFlash, px, py, 0.0f, 0.0f, 0, 0, 0, 0);
  scene.SpawnFrontEffect(FrontEffectType::RisingBanner, 0.0f, 0.0f, 0.0f, 0.0f, 0, nullptr);
  scene.SpawnFrontEffect(FrontEffectType::WaveBanner, 0.0f, 0.0f, 0.0f, 0.0f, 0, nullptr);
  scene.SpawnExplosion(ExplosionType::ScreenFlash, px, py, 0.0f, 0.0f, 0, 0, 0, 0);
}

}  // namespace

void SceneField::SpawnEnemyWaves() {
  GameState& game = Game();

  // 1. What still holds the current waves back; dead enemies not yet
  // unlinked count too.
  bool treasure = false;
  bool others = false;
  int count = 0;
  for (Enemy* enemy : enemies) {
    if (enemy->wave() < 1 || enemy->wave() > currentWave || enemy->wave() == kUncountedWave) continue;
    if (IsEnemyType(enemy->type, EnemyType::MimicChest)) {
      treasure = true;
    } else if (!IsWaveExempt(enemy->type)) {
      others = true;
      ++count;
    }
  }

  int released = 0;
  // 2. The next wave, once nothing holds it back.
  if (count == 0 && currentWave < kLastWave) {
    for (int j = 0; j < kStageRecordCount; ++j) {
      if (!HasPlace(game, j) || game.enemyRecords[kWave][j] != currentWave) continue;
      ReleaseRecord(*this, game, j, AppearsInWave);
      ++released;
    }
    currentWave = static_cast<uint8_t>(currentWave + 1);
  }

  // 3. The wave-0 records of a trigger area the player has just touched.
  const int t = player.triggerArea;
  if (t != 0 && t < static_cast<int>(std::size(waveStates)) && waveStates[t] == 1) {
    for (int j = 0; j < kStageRecordCount; ++j) {
      if (!HasPlace(game, j) || game.enemyRecords[kWave][j] != 0 ||
          game.enemyRecords[kTriggerArea][j] != t)
        continue;
      ReleaseRecord(*this, game, j, AppearsInTrigger);
      ++released;
    }
    waveStates[t] = 2;
  }

  // 4. The wave has been raised by now, so every wave release sounds.
  if (released > 0 && ((treasure && !others) || currentWave != 1)) PlaySound(SoundEffect::Spawn1);

  // 5. The stage clear test, in phases 0 and 2 only.
  if (bossPhase != 0 && bossPhase != 2) return;
  const bool phase0 = bossPhase == 0;
  const uint8_t killedMark = phase0 ? 1 : 2;
  for (int j = 0; j < kStageRecordCount; ++j) {
    const int type = game.enemyRecords[kType][j];
    if (type == kNoEnemyRecord || (phase0 ? IsClearExemptPhase0(type) : IsClearExemptPhase2(type))) continue;
    if (game.enemyRecordKilled[j] != killedMark) return;
  }
  if (bossPresent == 0) return;

  if (phase0) {
    // 6. The stage is cleared.
    bossPhase = 1;
    if (uint8_t* state = FindStageState(game, game.areaId, game.stageId)) *state = *state < 10 ? 1 : 11;
    ShowClear(*this);
    PlayOneOfTwoVoices(60, 58, static_cast<VoiceTableKind>(game.character), game, true, 30, 30);
    const float px = player.x;
    const float py = player.y;
    for (int degrees = 0; degrees < 360; degrees += 20) {
      const float a = Radians(static_cast<float>(degrees));
      DropCoins(10, px + std::cos(a) * 300.0f, py + std::sin(a) * 300.0f, 1, 60);
    }
    for (int degrees = 0; degrees < 360; degrees += 10) {
      const float a = Radians(static_cast<float>(degrees));
      DropCoins(10, px + std::cos(a) * 400.0f, py + std::sin(a) * 400.0f, 1, 60);
    }
  } else {
    // 7. The second phase is cleared. The mark goes to the area's entry,
    // where every reader of the table looks; an area without one is skipped.
    bossPhase = 3;
    if (game.areaId < std::size(game.areaBossState) && game.areaBossState[game.areaId] <= 3)
      game.areaBossState[game.areaId] = 3;
    ShowClear(*this);
    PlayVoiceByChance(62, VoiceTableKind::Heroine, game, true, 50);
  }
}

void SceneField::StartBossPhase2() {
  SpawnFrontEffect(FrontEffectType::RedFade, 0.0f, 0.0f, 0.0f, 0.0f, 0, nullptr);
  bossPhase = 2;
  PlaySound(SoundEffect::Hardmode1);
  std::fill(std::begin(waveStates), std::end(waveStates), uint8_t{0});
  currentWave = 1;
  for (Enemy* enemy : enemies) {
    enemy->level = static_cast<uint8_t>(enemy->level + 1);
    enemy->SetMaxHp();
  }
}
