// The field's own hit tests inside its frame: each shot against the enemies
// (critical hits, combo, kill money, orbs and full-mark kills) and against
// the player, and what an enemy found dead leaves in the stage's records
// and the ghost meter.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/achievements.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/effects/front/front_effect.h"
#include "field/pickups/drop_item_kind.h"
#include "field/scene_field.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace {



bool IsAnyOf(int16_t value, std::initializer_list<int16_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool IsSwordKind(int16_t kind) { return IsAnyOf(kind, {62, 63, 64, 234, 235, 236}); }

// One voice of two pairs: rand(10) below 5 takes the first pair, then
// rand(100) below 50 the first of the pair, below 100 the second, and 100
// none.
void PlayThirdVoiceOfPairs(GameState& game, int a1, int a2, int b1, int b2) {
  const bool firstPair = KitRandom(10) < 5;
  const int first = firstPair ? a1 : b1;
  const int second = firstPair ? a2 : b2;
  PlayOneOfTwoVoices(second, first, VoiceTableKind::Third, game, false, 50, 50);
}

// The pickup an orb roll gives a sword kill, none for most rolls.
std::optional<DropItemKind> OrbForRoll(int r, bool richer) {
  using enum DropItemKind;
  struct Step {
    int below;
    DropItemKind kind;
  };
  static constexpr Step kRicher[] = {{3, HpOrb3}, {8, HpOrb2}, {14, HpOrb1}, {17, MpOrb6}, {22, MpOrb4}, {28, MpOrb2}};
  static constexpr Step kPlain[] = {{2, HpOrb3}, {5, HpOrb2}, {9, HpOrb1}, {11, MpOrb6}, {14, MpOrb4}, {18, MpOrb2}};
  for (const Step& s : richer ? kRicher : kPlain)
    if (r < s.below) return s.kind;
  return std::nullopt;
}

}  // namespace

void SceneField::HandleEnemyDeath(Enemy& enemy) {
  GameState& game = Game();
  const uint8_t slot = enemy.defeatSlot();
  // Only the stage's 40 record slots exist; another slot records nothing.
  if (slot < kStageRecordCount) game.enemyRecordKilled[slot] = bossPhase >= 2 ? 2 : 1;

  if (game.character != 1) return;
  const bool bladeDoll = IsEnemyType(enemy.type, EnemyType::BladeDoll);
  if (enemy.markedKill != 0) {
    if (!bladeDoll) return;
    if (game.humanGhostRoute == 0)
      game.humanGhostGauge = static_cast<uint8_t>(std::min(game.humanGhostGauge + 3, 200));
    PlayThirdVoiceOfPairs(game, 32, 33, 34, 35);
    for (int i = 0; i < 40; ++i) {
      const float ex = enemy.x - 100 + static_cast<float>(KitRandom(200));
      const float ey = enemy.y + 100 - static_cast<float>(KitRandom(200));
      SpawnExplosion(ExplosionType::Particle, ex, ey, 0, 0, 0, 0, 0, 0);
    }
    UnlockAchievement(game, AchievementId::FirstDollSealed);
    return;
  }

  if (bladeDoll) {
    if (game.humanGhostRoute == 0)
      game.humanGhostGauge = static_cast<uint8_t>(std::max(game.humanGhostGauge - 4, 0));
    SpawnFrontEffect(FrontEffectType::GhostOverlay, 0, 0, 0, 0, 0, nullptr);
    game.shakeFrames = 10;
    game.shakeStrength = 0;
    PlaySound(SoundEffect::Kodou1);
  }
  double gain = enemy.gaugeValue;
  if (IsSkillLearned(4, 1))
    gain *= 1.3;
  else if (IsSkillLearned(4, 2))
    gain *= 0.7;
  // The sum saturates at the meter's 16 bits instead of wrapping negative;
  // the frame then clamps it to the meter's 4000.
  const int64_t sum = int64_t{game.ghostMeter} + static_cast<int64_t>(gain);
  game.ghostMeter = static_cast<int16_t>(std::clamp<int64_t>(sum, INT16_MIN, INT16_MAX));
  if (bladeDoll) PlayThirdVoiceOfPairs(game, 28, 29, 30, 31);
}

void SceneField::TestShotAgainstEnemies(Bullet& shot) {
  // An enemy shot, or one that hits no enemy, passes every enemy below: the
  // walk would only measure distances.
  if (shot.side == 1 || shot.noCollision != 0 || shot.sparesEnemies != 0) return;
  for (Enemy* enemy : enemies) {
    const float reach = shot.radius + enemy->radius;
    const float dx = shot.x - enemy->x - enemy->hitCentreX;
    const float dy = shot.y - enemy->y - enemy->hitCentreY;
    if (reach * reach < dx * dx + dy * dy) continue;
    if (enemy->invulnerable != 0 || shot.side == 1 || enemy->state == EnemyState::Dying ||
        shot.noCollision != 0 || shot.sparesEnemies != 0)
      continue;

    if (shot.type == ToInt(BulletKind::Decoy)) {
      if (enemy->lurable != 0) enemy->TurnTowardX(shot.x);
      continue;
    }
    if (enemy->guarding != 0) {
      // The shot is destroyed but the loop goes on: it may still hit the
      // enemies after this one.
      shot.dead = 1;
      for (int i = 0; i < 20; ++i) {
        const float vx = static_cast<float>(KitRandom(3) - 2);
        const int32_t param = KitRandom(6) + 2;
        const int32_t variant = KitRandom(2) + 2;
        SpawnExplosion(ExplosionType::PackBurst, enemy->x, enemy->y, vx, 0, param, variant, 0, 0);
      }
      continue;
    }
    HitEnemy(shot, *enemy);
  }
}

void SceneField::HitEnemy(Bullet& shot, Enemy& enemy) {
  GameState& game = Game();
  shot.SpawnImpactEffects(this);
  if (IsEnemyType(enemy.type, EnemyType::Nerine)) PlayOneOfTwoVoices(7, 6, VoiceTableKind::Boss, game, false, 7, 7);
  if (IsEnemyType(enemy.type, EnemyType::Akari)) PlayOneOfTwoVoices(10, 9, VoiceTableKind::Boss, game, false, 7, 7);

  int chance = IsSkillLearned(3, 5) ? 25 : 5;
  if (game.character == 2 && player.comboStep == 3) chance += 15;
  if (game.ghostActive != 0) chance *= 2;
  if (player.nextHitCritical != 0) {
    chance = 100;
    player.nextHitCritical = 0;
  }
  if (shot.type == ToInt(BulletKind::MeleeStrike) && IsSkillLearned(1, 5)) chance = 100;
  const bool critical = KitRandom(100) < chance;

  // Doubled damage wraps at 16 bits, as the shot's damage is stored.
  const int16_t damage = critical ? static_cast<int16_t>(shot.damage * 2) : shot.damage;
  const bool killed = enemy.TakeDamage(damage);

  const bool sword = IsSwordKind(shot.type);
  if (sword && critical) {
    const int r = KitRandom(100);
    if (r < 4) SpawnDropItem(r < 2 ? DropItemKind::HpOrb1 : DropItemKind::MpOrb2, enemy.x, enemy.y, KitRandom(4) + 2, 0, 0);
    SpawnExplosion(ExplosionType::CutIn, shot.x, shot.y, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 10; ++i) {
      const float ex = enemy.x + static_cast<float>(KitRandom(10) - 5);
      const float ey = enemy.y + static_cast<float>(KitRandom(10) - 5);
      const float vx = static_cast<float>(KitRandom(3) - 2);
      const int32_t param = KitRandom(6) + 5;
      const int32_t variant = KitRandom(3) + 3;
      SpawnExplosion(ExplosionType::PackBurst, ex, ey, vx, 0, param, variant, 0, 0);
    }
    for (int i = 0; i < 3; ++i) AddCombo();
    PlaySound(SoundEffect::Cri1);
    PlaySound(SoundEffect::KatanaHit1);
  } else {
    AddCombo();
    const bool silent =
        (shot.type == ToInt(BulletKind::PinwheelBlade) && IsEnemyType(enemy.type, EnemyType::DarkDream)) ||
        shot.type == ToInt(BulletKind::PinwheelBladeHidden);
    if (!silent) {
      if (sword || shot.type == ToInt(BulletKind::StarShot))
        PlaySound(SoundEffect::KatanaHit1);
      else if (shot.type == ToInt(BulletKind::ThrownBlade))
        PlaySound(SoundEffect::KatanaHit2);
      else
        PlaySound(SoundEffect::Cri1);
    }
  }
  SpawnExplosion(ExplosionType::BulletErase, shot.x, shot.y, 0, 0, 0, 0, 0, 0);

  if (killed) {
    if (enemy.markCount >= MarkCap()) enemy.markedKill = 1;
    if (!IsEnemyType(enemy.type, EnemyType::BigFairy)) {
      // The coin value wraps at 16 bits, as the drop takes it.
      const int16_t value = static_cast<int16_t>(game.comboCount / 2 + enemy.moneyValue);
      DropCoins(value, enemy.x, enemy.y, 0, 0);
    }
    const int r = KitRandom(100);
    if (game.ghostActive == 0 && sword) {
      if (const std::optional<DropItemKind> orb = OrbForRoll(r, IsSkillLearned(4, 3)))
        SpawnDropItem(*orb, enemy.x, enemy.y, KitRandom(4) + 2, 0, 0);
    }
  }
  enemy.markCount = 0;
}

void SceneField::TestShotAgainstPlayer(Bullet& shot) {
  GameState& game = Game();
  if (game.debugMode != 0) return;
  const float reach = shot.radius + player.radius;
  const float dx = shot.x - player.x;
  const float dy = shot.y - player.y;
  if (reach * reach < dx * dx + dy * dy) return;
  if (shot.noCollision != 0 || player.intangible != 0 || shot.side == 0 || shot.side == 10) return;

  shot.SpawnImpactEffects(this);
  game.comboCount = 0;
  if (shot.type == ToInt(BulletKind::PoisonShot)) {
    if (game.ghostActive == 0 && game.ailmentActive == 0) {
      game.ailmentActive = 1;
      game.ailmentTimer = 0;
    }
    player.TakeHit(this, 0);
  } else {
    player.TakeHit(this, 1);
  }
  if (shot.type == ToInt(BulletKind::ScytheStrike)) PlaySound(SoundEffect::Kama2);
}
