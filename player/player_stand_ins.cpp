// PLACEHOLDER: the player operations that later work builds, so the field,
// the shots and the enemies can call them now. Each records or does the
// least its callers rely on; none is the finished behaviour.
#include "core/game_state.h"
#include "player/player.h"



// PLACEHOLDER until quick-use items, accessory stats and the flight gauge
// land.
void Player::UseSelectedItem(SceneField* scene) { (void)scene; }
void Player::ApplyItemFirst(SceneField* scene) { (void)scene; }
void Player::ApplyItemOther(SceneField* scene) { (void)scene; }
void Player::ApplyAccessoryStats() {
  const GameState& game = Game();
  maxHp = game.maxHp;
  maxMp = game.maxMp;
  hpRegenInterval = 400;
  mpRegenInterval = 200;
}
void Player::AddFlightGauge(int16_t amount) {
  flightGauge = static_cast<int16_t>(flightGauge + amount);
  if (flightGauge > 900) {
    flightGauge = 900;
    flightExhausted = 0;
  }
}
void Player::DrainFlightGauge(int16_t amount) {
  standInDrains.push_back(amount);
  flightGauge = static_cast<int16_t>(flightGauge - amount);
}
