// What a stage boss's defeat means for the game: the follow-up story event
// or the stage's white-out, the cleared room and area, the ending route and
// the achievements.
#include <iterator>

#include "core/achievements.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"

namespace {

constexpr uint8_t kEventAfterBamboo = 15;
constexpr uint8_t kEventHumanRoute = 83;
constexpr uint8_t kEventGhostRoute = 84;
constexpr uint8_t kEventAfterFox = 98;
constexpr uint8_t kEventAfterBoss = 140;
// The test is >=, so a gauge of exactly 100 takes route 1 and 99 takes route 2.
constexpr uint8_t kHumanGaugeForRoute = 100;
constexpr uint8_t kGaugePerBoss = 5;
constexpr int kSecondVoiceLow = 58;   // r below 50
constexpr int kSecondVoiceHigh = 64;  // r 50..99; at 100 none
constexpr uint8_t kFinalArea = 11;

// The steps that ask the field for something.
class Outcome {
 public:
  explicit Outcome(FieldWorld& field) : field_(field) {}

  // StartFieldEvent is not handed the id, so it is stored in the game state before the call.
  void StartEvent(uint8_t eventId) {
    Game().pendingEventId = eventId;
    StartFieldEvent(&field_, 0.0f, 0.0f);
  }
  void WhiteOut() { field_.StartWhiteOut(); }
  void MarkCleared() { MarkRoomCleared(); }
  // The second character's comment, or (1 time in 101) none.
  void Voice() {
    PlayOneOfTwoVoices(kSecondVoiceHigh, kSecondVoiceLow, VoiceTableKind::Second, Game(), false,
                       50, 50);
  }
  // A boss that only guards part of a stage: the barriers open.
  void OpenBarriers() {
    field_.SpawnExplosion(ExplosionType::ScreenFlash4, 0.0f, 0.0f, 0.0f,
                          0.0f, 0, 0, 0, 0);
    PlaySound(SoundEffect::Recovery1);
    field_.RemoveBarriers();
  }

 private:
  FieldWorld& field_;
};

// The range test comes before the index: area 0, or one past the end of the array, counts as not
// beaten.
bool BossBeaten(const GameState& game) {
  const uint8_t area = game.areaId;
  return area >= 1 && area < std::size(game.areaBossState) && game.areaBossState[area] != 0;
}

bool BasicBossesAllBeaten(const GameState& game) {
  for (int area = 1; area <= 7; ++area)
    if (game.areaBossState[area] == 0) return false;
  return true;
}

}  // namespace

// Area 1 picks its event or white-out first, then the room is marked, then the switch finishes the
// areas with rules of their own. The other areas share the ending after the switch.
void OnBossDefeated(FieldWorld& field, const Enemy& enemy) {
  GameState& game = Game();
  Outcome outcome(field);
  const uint8_t area = game.areaId;
  const bool first = game.character == 1;
  // Read once before any step runs, so nothing the steps change can turn a first win into a repeat
  // halfway through.
  const bool beaten = BossBeaten(game);

  if (area == 1) {
    if (!beaten && game.character != 2) outcome.StartEvent(kEventAfterBamboo);
    else outcome.WhiteOut();
    if (first) UnlockAchievement(game, AchievementId::BambooStageCleared);
  }

  // Stands before the switch because the areas named there return from it and would skip the mark.
  if (!game.finalChapter) outcome.MarkCleared();

  switch (area) {
    case 1:
      return;
    case 8:
      if (beaten) {
        outcome.WhiteOut();
      } else if (first) {
        if (game.humanGhostGauge >= kHumanGaugeForRoute) {
          // The route is kept in the game state because area 9 reads it later to choose its
          // achievement.
          game.humanGhostRoute = 1;
          outcome.StartEvent(kEventHumanRoute);
        } else {
          game.humanGhostRoute = 2;
          outcome.StartEvent(kEventGhostRoute);
        }
      } else {
        outcome.Voice();
        outcome.WhiteOut();
      }
      return;
    case 9:
      // Any other boss here only opens the way: no event, no white-out and no achievement.
      if (!IsEnemyType(enemy.type, EnemyType::FoxBoss)) {
        outcome.OpenBarriers();
        return;
      }
      if (beaten) {
        outcome.WhiteOut();
      } else if (first) {
        outcome.StartEvent(kEventAfterFox);
      } else {
        outcome.Voice();
        outcome.WhiteOut();
      }
      // Given on repeat wins too. Only route 2 earns the first one; every other value, a route not
      // yet chosen included, earns the second.
      UnlockAchievement(game, game.humanGhostRoute == 2 ? AchievementId::DarkCorridor
                                                        : AchievementId::MoonCorridor);
      return;
    case 10:
      if (first) outcome.WhiteOut();
      return;
    case kFinalArea:
      // The area tables count from 0 for area 1.
      if (AreaAllPurified(kFinalArea - 1) && AreaAllCleared(kFinalArea - 1))
        UnlockAchievement(game, AchievementId::FinalAllTargetsAndStages);
      outcome.WhiteOut();
      return;
    default:
      break;
  }

  // Added before the beaten test, so a repeat win raises the gauge as well.
  AddHumanGhostGauge(game, kGaugePerBoss);
  if (beaten) {
    outcome.WhiteOut();
    return;
  }
  if (first) {
    outcome.StartEvent(kEventAfterBoss);
  } else {
    outcome.Voice();
    outcome.WhiteOut();
  }
  // Repeat wins have returned above, so this is asked only when area 7 was not beaten on entry.
  if (area == 7 && BasicBossesAllBeaten(game))
    UnlockAchievement(game, first ? AchievementId::SixBasicStages
                                  : AchievementId::SecondSixBasicStages);
}
