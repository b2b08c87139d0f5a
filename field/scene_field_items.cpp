// Using a consumable chosen in the item window: its effect on the player,
// the recovery sound, a screen flash and rising particles.
#include "core/game_state.h"
#include "core/progress.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/scene_field.h"
#include "platform/kit_system.h"

namespace {

constexpr int16_t kFlightGaugeGift = 450;
constexpr uint8_t kBombGaugeGift = 99;
constexpr int kParticles = 18;

int16_t AddCapped(int16_t value, int amount, int16_t maximum) {
  const int sum = value + amount;
  return static_cast<int16_t>(sum > maximum ? maximum : sum);
}

}  // namespace

void SceneField::UseItem(int16_t item) {
  GameState& game = Game();
  RaiseProgressCounter(game.itemUseCount);
  switch (item) {
    case 1: player.hp = AddCapped(player.hp, 1, player.maxHp); break;
    case 2: player.hp = AddCapped(player.hp, 2, player.maxHp); break;
    case 3: player.hp = player.maxHp; break;
    case 4: player.mp = AddCapped(player.mp, 4, player.maxMp); break;
    case 5: player.mp = player.maxMp; break;
    case 6: player.AddFlightGauge(kFlightGaugeGift); break;
    case 7: game.bombGauge = kBombGaugeGift; break;
    default: break;
  }

  PlaySound(SoundEffect::Recovery1);
  SpawnExplosion(ExplosionType::ScreenFlash, player.x, player.y, 0, 0, 0, 0,
                 0, 0);
  for (int i = 0; i < kParticles; ++i) {
    // The random y offset is drawn before the x offset.
    const float y = player.y + 40.0f - static_cast<float>(KitRandom(25));
    const float x = player.x - 30.0f + static_cast<float>(KitRandom(60));
    SpawnExplosion(ExplosionType::Particle, x, y, 0, 0, 0, 0, 0, 0);
  }
}
