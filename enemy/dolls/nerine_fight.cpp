// The doll-user's fight: created (12) she waits, untouchable (30), until
// the event sets state 35, which starts the fight 61 frames later. Then she
// rests (15) and summons a ghost fairy (4) whenever none is in the field;
// while fairies are about she rests 61 frames and flies at one of seven
// points (1), firing twice on the way and once more on arrival.
#include <cmath>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/dolls/nerine.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace nerine {
namespace {

using boss_calls::Effect;
using boss_calls::Shot;

constexpr float kFaceOffset = 20.0f;
constexpr float kLowHealth = 0.3f;  // below this share of her hit points she summons two
constexpr float kSecondBelow = 120.0f;


bool LowOnHealth(const Enemy& n) {
  return n.maxHp > 0 && static_cast<float>(n.hp) / static_cast<float>(n.maxHp) < kLowHealth;
}

// A ghost fairy in the field's list, also one whose dead flag is set but
// which the list still holds.
bool AnyGhostFairy(FieldWorld& field) {
  for (const Enemy* e : field.enemies)
    if (e->type == static_cast<int16_t>(EnemyType::GhostFairy)) return true;
  return false;
}

// ---- Before the fight ----

constexpr int16_t kStartFrames = 60;  // the fight starts once the counter passes this

void Created(Enemy& n) {
  n.state = EnemyState::WaitForEvent;
  n.SetPose(static_cast<int16_t>(Pose::Waiting), true);
  n.invulnerable = 1;
}

void Starting(Enemy& n) {
  NerineSlots slots(n);
  n.invulnerable = 0;
  ++slots.startFrames;
  if (slots.startFrames <= kStartFrames) return;
  slots.startFrames = 0;
  n.state = state::Resting;
  n.SetPose(static_cast<int16_t>(Pose::Defeated), true);
}

// ---- Rest ----

constexpr int16_t kRestFrames = 60;  // the attack comes once the rest passes this

void Rest(Enemy& n, FieldWorld& field) {
  NerineSlots slots(n);
  ++slots.restFrames;
  n.FacePlayer(field, kFaceOffset);
  if (slots.restFrames > kRestFrames) {
    slots.flightFrames = slots.attackStep = slots.startFrames = slots.clearedC = slots.clearedD = 0;
    n.state = state::Attacking;
  }
  if (!AnyGhostFairy(field)) {
    slots.summonFrames = slots.startFrames = slots.clearedC = 0;
    n.state = state::Summoning;
  }
}

// ---- Summoning ----

constexpr int kSummonVoice = 4;
constexpr int kSummonVoiceChance = 80;
constexpr int16_t kChargeAt = 30;
constexpr int16_t kBurstAt = 60;
constexpr int16_t kCallAt = 70;
constexpr int16_t kSummonEnd = 100;  // back to rest once the counter passes this

// The fairy's pattern by a draw of 0..100.
struct PatternDraw {
  int below;
  uint8_t pattern;
};
constexpr PatternDraw kPatterns[] = {{20, 0}, {40, 1}, {60, 2}, {80, 3}, {90, 4}, {101, 5}};
// The two giants come alone.
constexpr uint8_t kStampPattern = 4;
constexpr uint8_t kRisePattern = 5;

uint8_t DrawPattern() {
  const int r = KitRandom(100);
  for (const PatternDraw& p : kPatterns)
    if (r < p.below) return p.pattern;
  return kRisePattern;
}

void CallFairy(Enemy& n, FieldWorld& field, uint8_t pattern, float x, float y) {
  const EnemySpawnBytes bytes = {pattern, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};
  field.SpawnEnemy(1, EnemyType::GhostFairy, x, y, n.facing, bytes);
}

void Summon(Enemy& n, FieldWorld& field) {
  NerineSlots slots(n);
  const float px = n.facing == 1 ? n.x - 80.0f : n.x + 100.0f;
  const float py = n.y - 80.0f;
  if (slots.summonFrames == 0) {
    n.SetPose(static_cast<int16_t>(Pose::Casting), true);
    PlayVoiceByChance(kSummonVoice, VoiceTableKind::Boss, Game(), false, kSummonVoiceChance);
  }
  ++slots.summonFrames;
  const bool two = LowOnHealth(n);
  if (slots.summonFrames == kChargeAt) {
    Effect(field, ExplosionType::Charge, px, py);
    if (two) Effect(field, ExplosionType::Charge, px, py + kSecondBelow);
    PlaySound(SoundEffect::Ghost2);
  }
  if (slots.summonFrames == kBurstAt) {
    Effect(field, ExplosionType::Destroy, px, py);
    if (two) Effect(field, ExplosionType::Destroy, px, py + kSecondBelow);
  }
  if (slots.summonFrames == kCallAt) {
    const uint8_t pattern = DrawPattern();
    CallFairy(n, field, pattern, px, py);
    if (two && pattern != kStampPattern && pattern != kRisePattern) CallFairy(n, field, pattern, px, py + kSecondBelow);
    PlaySound(SoundEffect::Spawn1);
  }
  if (slots.summonFrames > kSummonEnd) {
    slots.summonFrames = 0;
    n.state = state::Resting;
  }
}

// ---- The attack flight ----

namespace step {
constexpr int16_t Choose = 0;
constexpr int16_t Flying = 1;
constexpr int16_t Arrived = 2;
}  // namespace step

constexpr int kGoals = 7;  // the rows of SmallTables.pairs, in 40-pixel cells
constexpr float kCell = 40.0f;
constexpr float kFlightSpeed = 9.0f;
constexpr float kSlowest = 4.0f;
constexpr float kSlowing = 0.3f;
constexpr int kArrived = 40;
constexpr int16_t kVolleyAt[] = {30, 60};
constexpr int16_t kArrivalHold = 60;  // back to rest once the counter passes this

void ChooseGoal(Enemy& n) {
  NerineSlots slots(n);
  const int i = KitRandom(kGoals - 1);
  n.targetX = SmallTables.pairs[i][0] * kCell;
  n.targetY = SmallTables.pairs[i][1] * kCell;
  n.speed = kFlightSpeed;
  slots.attackStep = step::Flying;
}

// One attack on the way, by a draw of 0..100.
void FlightAttack(Enemy& n, FieldWorld& field) {
  const int r = KitRandom(100);
  if (r <= 34) {
    Shot(field, BulletKind::Pellet, n.x, n.y, AngleToPlayer(n), 3.0f, 1.03f);
  } else if (r <= 55) {
    PlaySound(SoundEffect::SpellGeard1);
    const float x = n.facing == 1 ? n.x - 60.0f : n.x + 60.0f;
    for (float dy : {-50.0f, -25.0f, 0.0f, 25.0f, 50.0f})
      Shot(field, BulletKind::IceShard, x, n.y + dy, 0.0f, 8.0f, 1.03f, static_cast<float>(KitRandom(3) + 1));
  } else if (r <= 70) {
    Shot(field, BulletKind::AimedSpread3, n.x, n.y, AngleToPlayer(n), 1.5f, 1.01f);
    PlaySound(SoundEffect::BulletCommon);
  } else if (r <= 85) {
    Shot(field, BulletKind::AimedSpread2, n.x - 20.0f, n.y, AngleToPlayer(n), 3.0f, 1.02f);
    PlaySound(SoundEffect::BulletCommon);
  } else {
    PlaySound(SoundEffect::Fire1);
    Shot(field, BulletKind::BurstingFireballFast, n.x + 20.0f, n.y, 1.570796f, 2.0f, 1.01f);
  }
}

void Fly(Enemy& n, FieldWorld& field) {
  NerineSlots slots(n);
  const float a = std::atan2(n.targetY - n.y, n.targetX - n.x);
  n.velocityX = n.speed * std::cos(a);
  n.velocityY = n.speed * std::sin(a);
  if (n.speed > kSlowest) n.speed -= kSlowing;
  n.x += n.velocityX;
  n.y += n.velocityY;
  ++slots.flightFrames;
  if (slots.flightFrames == 1) {
    n.SetPose(static_cast<int16_t>(Pose::Casting), true);
    Effect(field, ExplosionType::SparkRing, n.facing == 1 ? n.x - 55.0f : n.x + 60.0f, n.y - 5.0f);
  }
  for (int16_t at : kVolleyAt)
    if (slots.flightFrames == at) FlightAttack(n, field);
  if (PointDistance(n.targetX, n.targetY, n.x, n.y) < kArrived) {
    n.FacePlayer(field, kFaceOffset);
    slots.flightFrames = 0;
    slots.attackStep = step::Arrived;
  }
}

// The spread widens with the player's distance, in whole pixels.
struct VolleyBand {
  int below;
  BulletKind kind;
  float factor;
};
constexpr VolleyBand kBands[] = {{100, BulletKind::AimedSpread2, 1.01f},
                                 {200, BulletKind::AimedSpread3, 1.01f},
                                 {300, BulletKind::AimedSpread4, 1.01f},
                                 {400, BulletKind::AimedSpread6, 1.02f}};
constexpr VolleyBand kFarthest = {0, BulletKind::AimedSpread8, 1.02f};

void ArrivalVolley(Enemy& n, FieldWorld& field) {
  const int d = DistanceToPlayer(n, field);
  const VolleyBand* band = &kFarthest;
  for (const VolleyBand& b : kBands) {
    if (d < b.below) {
      band = &b;
      break;
    }
  }
  Shot(field, band->kind, n.x, n.y, AngleToPlayer(n), 1.5f, band->factor);
  PlaySound(SoundEffect::BulletCommon);
}

void Arrived(Enemy& n, FieldWorld& field) {
  NerineSlots slots(n);
  if (slots.flightFrames == 0) ArrivalVolley(n, field);
  ++slots.flightFrames;
  if (slots.flightFrames > kArrivalHold) {
    slots.attackStep = step::Choose;
    n.state = state::Resting;
  }
}

void Attack(Enemy& n, FieldWorld& field) {
  NerineSlots slots(n);
  switch (slots.attackStep) {
    case step::Choose:
      ChooseGoal(n);
      break;
    case step::Flying:
      Fly(n, field);
      break;
    case step::Arrived:
      Arrived(n, field);
      break;
    default:
      break;
  }
}

}  // namespace

void Fight(Enemy& n, FieldWorld& field) {
  switch (n.state) {
    case EnemyState::New:
      Created(n);
      break;
    case EnemyState::WaitForEvent:
      break;
    case EnemyState::EventFight:
      Starting(n);
      break;
    case state::Resting:
      Rest(n, field);
      break;
    case state::Summoning:
      Summon(n, field);
      break;
    case state::Attacking:
      Attack(n, field);
      break;
    default:
      break;
  }
}

}  // namespace nerine
