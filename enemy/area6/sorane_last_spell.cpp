// Sorane's last spell (state 4), after the defeat: it rises to the arena's
// middle, then a storm of cards, flashes, orbs and explosions takes the
// player down without a game over, the music fades out and the stage-end
// white-out starts. timerB is the step, timerC the frame inside it.
#include <cmath>
#include <cstdint>

#include "core/achievements.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/sorane_boss.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace sorane_boss {
namespace {

using boss_calls::Effect;
using boss_calls::Voice;

constexpr float kGoalX = 2080.0f;
constexpr float kGoalY = 400.0f;
constexpr float kFlightSpeed = 2.0f;
constexpr int kArrived = 40;
constexpr int16_t kHoldBeforeFlight = 120;
constexpr int16_t kHoldAtGoal = 120;

constexpr uint8_t kScriptedDefeatHit = 1;
constexpr uint8_t kScriptedDefeatAfter = 2;
constexpr int16_t kLastHit = 100;
constexpr float kMusicFadeStep = 0.03f;
constexpr int16_t kWhiteOutFrame = 570;

constexpr SoundEffect kStormSounds[] = {SoundEffect::Bomb1, SoundEffect::SpExp1, SoundEffect::SpExp2,
                                        SoundEffect::Ionazun1};

enum Step : int16_t { Rising = 0, Flying = 1, Gathering = 2, Storm = 3 };

void KillOrbs(FieldWorld& field) {
  for (Enemy* e : field.enemies)
    if (IsEnemyType(e->type, EnemyType::YinYangOrb)) e->dead = 1;
}

void Enter(Enemy& s, FieldWorld& field) {
  s.targetX = kGoalX;
  s.targetY = kGoalY;
  s.timerB = s.timerC = s.timerD = 0;
  s.flagA = 1;
  s.speed = kFlightSpeed;
  SetPose(s, Pose::Jumping);
  KillOrbs(field);
}

// A point in the 1000 x 800 box around the boss.
float AroundX(const Enemy& s) { return s.x - 500.0f + static_cast<float>(KitRandom(1000)); }
float AroundY(const Enemy& s) { return s.y - 400.0f + static_cast<float>(KitRandom(800)); }

// Every listed skill entry is 0; character 1 has more skills in groups 2
// and 3 to check.
bool UsedNoSkill(const GameState& g) {
  struct Range {
    int group, first, last, lastForFirstCharacter;
  };
  constexpr Range kRanges[] = {{1, 1, 5, 5}, {2, 1, 4, 7}, {3, 0, 6, 7}, {4, 0, 8, 8}};
  for (const Range& r : kRanges) {
    const int last = g.character == 1 ? r.lastForFirstCharacter : r.last;
    for (int i = r.first; i <= last; ++i)
      if (g.skillStates[r.group - 1][i] != 0) return false;
  }
  return true;
}

void TakeThePlayerDown(FieldWorld& field) {
  GameState& g = Game();
  // Set first: a player brought to 0 hit points while it is set gets no
  // game-over window.
  g.scriptedDefeat = kScriptedDefeatHit;
  Player& p = field.player;
  p.TakeHit(&field, kLastHit);
  p.locked = 1;
}

void StormFrame(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerC;
  GameState& g = Game();
  if (t == 30 || t == 50 || t == 70) {
    Effect(field, ExplosionType::CardVolley, 0.0f, 0.0f, 0.0f, 0.0f, (t - 30) / 20);
    PlaySound(SoundEffect::SoraneSpellC);
  }
  if (t == 60) PlaySound(SoundEffect::SoraneSpell1);
  if (t == 65 || t == 70 || t == 75) Effect(field, ExplosionType::ScreenFlash4, 0.0f, 0.0f);
  if (t >= 112 && t <= 198 && t % 2 == 0) {
    const float x = AroundX(s);
    Effect(field, ExplosionType::YinYangOrb, x, AroundY(s));
  }
  if (t >= 141 && t <= 289) {
    for (int i = 0; i < 2; ++i) {
      const auto type = static_cast<ExplosionType>(static_cast<int>(ExplosionType::Explode2) + KitRandom(1));
      const float x = AroundX(s);
      const float y = AroundY(s);
      const int32_t param = KitRandom(15);
      Effect(field, type, x, y, 0.0f, 0.0f, param, 0, 0, 2 + KitRandom(2));
    }
    if (t % 2 == 0) PlaySound(kStormSounds[area6::DrawIndex(3)]);
  }
  if (t == 180) TakeThePlayerDown(field);
  if (t > 200 && g.musicFade > 0.0f) {
    g.musicFade -= kMusicFadeStep;
    ApplyMusicFade(g);
  }
  if (t == 370) PlayVoiceByChance(52, VoiceTableKind::Second, g, false, 100);
  if (t == 470) g.scriptedDefeat = kScriptedDefeatAfter;
  if (t == kWhiteOutFrame) {
    field.StartWhiteOut();
    if (UsedNoSkill(g)) UnlockAchievement(g, AchievementId::SecondNoSkillEnding);
  }
}

}  // namespace

void LastSpell(Enemy& s, FieldWorld& field) {
  if (s.timerA == 0) Enter(s, field);
  // Held below the int16 end: a count that wrapped back to 0 would start
  // the spell over.
  if (s.timerA < INT16_MAX) ++s.timerA;
  switch (s.timerB) {
    case Rising:
      ++s.timerC;
      if (s.timerC <= kHoldBeforeFlight) break;
      {
        const float a = std::atan2(s.targetY - s.y, s.targetX - s.x);
        s.velocityX = std::cos(a) * s.speed;
        s.velocityY = std::sin(a) * s.speed;
      }
      s.timerB = Flying;
      s.timerC = 0;
      Voice(kVoices, 91, 100);
      break;
    case Flying:
      s.x += s.velocityX;
      s.y += s.velocityY;
      if (PointDistance(s.targetX, s.targetY, s.x, s.y) >= kArrived) break;
      s.timerB = Gathering;
      s.timerC = 0;
      StartScreenShake(0, 120);
      break;
    case Gathering:
      ++s.timerC;
      if (s.timerC == 60) Voice(kVoices, 93, 100);
      if (s.timerC <= kHoldAtGoal) break;
      s.timerC = 0;
      s.timerB = Storm;
      StartScreenShake(1, 300);
      break;
    case Storm:
      // The count stops after the white-out's frame, so a field that is
      // still running later never plays the spell again.
      if (s.timerC <= kWhiteOutFrame) ++s.timerC;
      StormFrame(s, field);
      break;
    default:
      break;
  }
}

}  // namespace sorane_boss
