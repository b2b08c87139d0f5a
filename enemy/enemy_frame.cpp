// The one per-frame operation of every enemy: its type's behaviour, then the
// tail all types share (contact with the player, the position history, the
// HP bar).
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace {

constexpr int16_t kEvadeAccessory30 = 17;  // evades three touches in ten
constexpr int16_t kEvadeAccessory50 = 18;  // evades one touch in two
constexpr int16_t kEvadeInvincibleFrames = 60;

// The player shrugs a touch off: an erase flash where it stands, the erase
// sound and a moment of invincibility.
void Evade(FieldWorld& field, Player& player) {
  field.SpawnExplosion(ExplosionType::Erase, player.x, player.y, 0.0f, 0.0f,
                       0, 0, 0, 0);
  PlaySound(SoundEffect::Erace1);
  player.invincibleTimer = kEvadeInvincibleFrames;
}

}  // namespace

void Enemy::Update(FieldWorld& field) {
  if (behaviour_ != nullptr && !behaviour_(*this, field)) return;

  // Contact with the player.
  Player* player = field.GetPlayer();
  if (player != nullptr && player->CircleHits(x, y, radius, hitCentreX, hitCentreY) &&
      state != EnemyState::Dying && state != EnemyState::Pause && !invulnerable &&
      !IsInvincible(*player) && !player->locked) {
    const int r = KitRandom(100);
    bool evaded = false;
    if (IsAccessoryEquipped(kEvadeAccessory30) && r < 30) {
      Evade(field, *player);
      evaded = true;
    }
    if (IsAccessoryEquipped(kEvadeAccessory50) && r < 50) {
      Evade(field, *player);
    } else if (!evaded && !noContactDamage) {
      player->TakeHit(&field, 1);
      ResetCombo();  // the combo ends with the hit
    }
  }

  history.Push(x, y);

  if (showHpBar) DrawHpBar();
}
