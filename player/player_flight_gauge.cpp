// The worn accessories' effect on the player's own values, and the flight
// gauge: drained by flight, high jumps and some accessories, refilled by
// pickups and the field, and a stamina limit while exhausted.
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "player/player.h"

namespace {

constexpr int kGaugeFull = 900;
// Below this the gauge drains at half rate.
constexpr int kGaugeLow = 150;

// Each interval times the single-precision factor, worked in double and
// truncated: 400 x 0.7f gives 279, not 280.
int16_t Scaled(int16_t interval, float factor) {
  return static_cast<int16_t>(static_cast<double>(interval) * static_cast<double>(factor));
}

}  // namespace

void Player::ApplyAccessoryStats() {
  const GameState& game = Game();
  maxHp = game.maxHp;
  maxMp = game.maxMp;
  hpRegenInterval = 400;
  mpRegenInterval = 200;
  for (const int16_t accessory : game.equippedAccessories) {
    switch (accessory) {
      case 1: hpRegenInterval = Scaled(hpRegenInterval, 0.85f); break;
      case 2: hpRegenInterval = Scaled(hpRegenInterval, 0.7f); break;
      case 3: mpRegenInterval = Scaled(mpRegenInterval, 0.85f); break;
      case 4: mpRegenInterval = Scaled(mpRegenInterval, 0.7f); break;
      default: break;
    }
  }
}

void Player::AddFlightGauge(int16_t amount) {
  int gauge = flightGauge + amount;
  // Only a refill past full ends the exhausted state; exactly full keeps it.
  if (gauge > kGaugeFull) {
    gauge = kGaugeFull;
    flightExhausted = 0;
  }
  flightGauge = static_cast<int16_t>(gauge);
}

void Player::DrainFlightGauge(int16_t amount) {
  const bool heavy = IsAccessoryEquipped(35) || IsAccessoryEquipped(37);
  if (IsAccessoryEquipped(13) && !heavy) return;
  int drain = amount;
  if (IsAccessoryEquipped(21)) drain *= 2;

  int gauge = flightGauge;
  if (gauge > kGaugeLow) {
    if (gauge - drain >= kGaugeLow)
      gauge -= drain;
    else
      gauge = kGaugeLow - (drain - (gauge - kGaugeLow)) / 2;
  } else if (gauge == kGaugeLow) {
    gauge -= drain;
  } else {
    gauge -= drain / 2;
  }

  if (gauge < 0) {
    gauge = 0;
    flightExhausted = 1;
    if (flying) Land();
  }
  flightGauge = static_cast<int16_t>(gauge);
}
