// The doll-user's death (state 10), counted from the killing
// hit. She shows her defeated pose at full strength; in her 120th frame the
// first character's boss outcome follows. With the second character she
// then fades while sinking to the floor and leaves her remains; with the
// first and the third she stays, opaque, for good.
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/dolls/nerine.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"

namespace nerine {
namespace {

constexpr int16_t kOpaque = 500;
constexpr int kVoiceA = 10;  // draws 50 to 99
constexpr int kVoiceB = 9;   // draws below 50
constexpr int16_t kOutcomeAt = 120;
// The count holds here: the steps after the outcome read only "past 120",
// and a count left to run would wrap and reach the outcome again.
constexpr int16_t kCountHold = kOutcomeAt + 1;
constexpr int16_t kFadeStep = 5;
// The fade stops falling here, far below what draws anything, so that a
// long sink never wraps it.
constexpr int16_t kFadeFloor = -30000;
constexpr float kFloor = 720.0f;

constexpr uint8_t kFirst = 1;
constexpr uint8_t kSecond = 2;

// The remains she leaves, and the event they offer.
constexpr float kRemainsX = 2200.0f;
constexpr float kRemainsY = 720.0f;
constexpr uint8_t kRemainsEvent = 194;

void LeaveRemains(FieldWorld& field) {
  const EnemySpawnBytes bytes = {1, 1, 1, 1, 0, kRemainsEvent, 0, 0, 1, 0, 0};
  field.SpawnEnemy(1, EnemyType::NerineRemains, kRemainsX, kRemainsY, 0, bytes);
}

void FadeAndSink(Enemy& n, FieldWorld& field) {
  if (n.fadeAlpha > kFadeFloor) n.fadeAlpha = static_cast<int16_t>(n.fadeAlpha - kFadeStep);
  if (n.y < kFloor) n.y += 1.0f;
  if (n.y >= kFloor && n.fadeAlpha <= 0 && n.dead == 0) {
    n.dead = 1;
    LeaveRemains(field);
  }
}

}  // namespace

void Die(Enemy& n, FieldWorld& field) {
  NerineSlots slots(n);
  const uint8_t character = Game().character;
  if (slots.deathFrames == 0) {
    n.pose = static_cast<int16_t>(Pose::Defeated);
    n.fadeAlpha = kOpaque;
    PlayOneOfTwoVoices(kVoiceA, kVoiceB, VoiceTableKind::Boss, Game(), false, 50, 50);
  }
  if (slots.deathFrames < kCountHold) ++slots.deathFrames;
  if (slots.deathFrames == kOutcomeAt) {
    if (character == kFirst) OnBossDefeated(field, n);
    n.fadeAlpha = kOpaque;
  }
  if (character == kSecond && slots.deathFrames > kOutcomeAt) FadeAndSink(n, field);
}

}  // namespace nerine
