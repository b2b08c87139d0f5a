// Losing hit points: a hit, the phases of the multi-phase bosses, and the
// start of a death.
#include "core/banner_kind.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int kHpBarShowFrames = 180;
constexpr int kSealAreaFinal = 12;

// The level from which a depletion kills: 4, or 5 for type 34.
uint8_t LastPhase(int16_t type) { return IsEnemyType(type, EnemyType::Kaede) ? 5 : 4; }

// One row per type whose hit points are refilled on a phase change.
struct PhaseRow {
  EnemyType type;
  int16_t hitPoints[4];  // on entering levels 2, 3, 4 and 5; 0 keeps them
};
constexpr PhaseRow kPhaseHitPoints[] = {
    {EnemyType::Komari, {2000, 2400, 3000, 0}},
    {EnemyType::Komari2, {2800, 3200, 3800, 0}},
    {EnemyType::Kaede, {4500, 5000, 4000, 8000}},
};

void SpawnEffectAt(FieldWorld& field, ExplosionType effect, float x, float y) {
  field.SpawnEffect(static_cast<int16_t>(effect), x, y, 0.0f, 0.0f, 0, 0);
}

// Area 12 uses slot 0 and areas 1 to 4 their own slot; any other area leaves before the check for
// a full set.
void RecordSeal(FieldWorld& field) {
  GameState& game = Game();
  const int area = game.areaId;
  if (area == kSealAreaFinal) {
    game.dollsSealed[0] = 1;
  } else if (area >= 1 && area <= 4) {
    game.dollsSealed[area] = 1;
  } else {
    return;
  }
  for (uint8_t sealed : game.dollsSealed)
    if (sealed != 1) return;
  // Raised again on every later seal while all five stay set.
  field.PostMessageBanner(BannerKind::DistantLock, 0);
}

}  // namespace

// True only for the hit that starts the death; a refused hit, a survived one and a phase change
// all answer false.
bool Enemy::TakeDamage(int16_t damage) {
  if (invulnerable) return false;
  hpBarTimer = kHpBarShowFrames;

  if (IsEnemyType(type, EnemyType::Chiaki)) {
    // Draws 0..29 voice 46, 30..59 voice 48, the rest none.
    PlayOneOfTwoVoices(48, 46, VoiceTableKind::Second, Game(), false, 30, 30);
  }

  hp = static_cast<int16_t>(hp - damage);
  // Exactly 0 counts as depleted.
  if (hp > 0) return false;

  // At level 4 type 34 still moves on to level 5, while the other multi-phase bosses die there.
  if (IsMultiPhaseBoss(type) && level < LastPhase(type)) {
    // Raised before NextPhase, which looks up the hit points by the new level.
    level = static_cast<uint8_t>(level + 1);
    NextPhase();
    return false;
  }

  // Update skips contact in this state, so a dying enemy no longer hurts the player.
  state = EnemyState::Dying;
  frame = 0;
  fadeAlpha = 0;
  timerE = 0;

  GameState& game = Game();
  if (IsBossType(type)) {
    game.ailmentActive = 0;
    game.ailmentTimer = 0;
    owner->SpawnBullet(BulletKind::CoinRing, x, y, 0.0f, 0.0f, 0, 1.0f, 0, 0.0f, 0.0f);
  }
  SpawnEffectAt(*owner, ExplosionType::Blast, x, y);
  if (IsEnemyType(type, EnemyType::Reserved1) || IsEnemyType(type, EnemyType::SmallFairy)) {
    PlaySound(SoundEffect::Explosion2);
  } else if (IsEnemyType(type, EnemyType::MediumFairy)) {
    PlaySound(SoundEffect::Explosion1);
  }
  for (int i = 0; i < 10; ++i) SpawnEffectAt(*owner, ExplosionType::SpearBurstSmall, x, y);
  SpawnEffectAt(*owner, ExplosionType::Destroy, x, y);
  if (IsEnemyType(type, EnemyType::AreaSeal)) RecordSeal(*owner);
  return true;
}

void Enemy::NextPhase() {
  for (const PhaseRow& row : kPhaseHitPoints) {
    // The level bounds keep the index below within 0..3.
    if (!IsEnemyType(type, row.type) || level < 2 || level > 5) continue;
    // Komari entering level 3 reads index 1 and gets 2400 points, both as current and as maximum.
    const int16_t points = row.hitPoints[level - 2];
    if (points != 0) hp = maxHp = points;
  }
  state = EnemyState::PhaseChange;
  timerC = 0;
  frame = 0;
  timerE = 0;
  // Set to 1 as the constructor does, so the new state begins like a fresh one.
  stateInit = 1;
}
