// Construction, the pose flags and the four state resets.
#include <array>
#include <cstddef>

#include "core/game_state.h"
#include "player/player.h"

namespace {

// Byte offset in stateFlags of each flag index 0..18 (-1: no such flag).
constexpr std::array<int8_t, 19> kFlagSlots = {-1, 0, 1, 2, 3, 4, 7, 8, 10, 11,
                                               12, 13, 5, 6, 9, 14, 15, 16, -1};

}  // namespace

Player::Player() {
  const GameState& game = Game();
  level = 1;
  hp = game.hp;
  maxHp = game.maxHp;
  mp = game.mp;
  maxMp = game.maxMp;
  hpRegenInterval = 400;
  mpRegenInterval = 200;
  selectedSpell = game.selectedSpell;
  airLeft = 2000;
  airMax = 2000;
  flightGauge = 900;
  x = 100.0f;
  y = 100.0f;
  Init();
}

void Player::Init() {
  SetHitRect(-15, -25, 15, 30);
  radius = 10.0f;
  bodyRect = {-15, 0, 15, 30};
  facing = 0;
  ApplyAccessoryStats();
}

// Turns a flag index into its place in stateFlags: 12 gives 5 and 17 gives 16, while 0, 18 and
// anything outside the table give -1.
int Player::StateFlagSlot(int index) {
  if (index < 0 || index >= static_cast<int>(kFlagSlots.size())) return -1;
  return kFlagSlots[static_cast<std::size_t>(index)];
}

// The value comes before the index, so (1, 5, true) sets flag 5 to 1. The restart happens even
// when the index has no slot.
void Player::SetStateFlag(uint8_t value, uint8_t index, bool restart) {
  const int slot = StateFlagSlot(index);
  if (slot >= 0) stateFlags[slot] = value;
  if (restart) frame = 0;
}

uint8_t Player::StateFlag(int index) const {
  const int slot = StateFlagSlot(index);
  return slot >= 0 ? stateFlags[slot] : uint8_t{0};
}

// The resets nest: ResetJumpAndFlight adds the flight to this one, and ResetMotion adds the climb
// to both.
void Player::ResetJump() {
  fallSpeed = 0.0f;
  jumping = 0;
  jumpPower = 0.0f;
  jumpSpent = 0;
  highJumpArmed = 0;
}

void Player::ResetJumpAndFlight() {
  ResetJump();
  flying = 0;
}

void Player::ResetMotion() {
  ResetJumpAndFlight();
  climbing = 0;
}

// Unlike ResetJump this leaves the jump spent and jumpFalling set, and it does not touch climbing.
void Player::Land() {
  fallSpeed = 0.0f;
  jumpPower = 0.0f;
  jumping = 0;
  jumpSpent = 1;
  highJumpArmed = 0;
  flying = 0;
  jumpFalling = 1;
}
