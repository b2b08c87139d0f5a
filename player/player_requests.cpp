// Move requests, pushes and wind: what control, blocks and enemies post
// during a frame for the next physics step to apply.
#include <algorithm>

#include "player/player.h"

namespace {

constexpr float kPushCap = 10.0f;
constexpr float kPushWear = 0.1f;

void Wear(float& push) { push = std::max(0.0f, push - kPushWear); }

}  // namespace

void Player::MoveHorizontal(float amount) {
  hpRegenCounter = 0;
  mpRegenCounter = 0;
  if (amount > 0.0f) SetStateFlag(1, 1, false);
  if (amount < 0.0f) SetStateFlag(1, 2, false);
  // A push against the request is worn down instead of moving.
  float& against = amount > 0.0f ? pushLeft : pushRight;
  if (against > 0.0f) {
    Wear(against);
    return;
  }
  horizontalVelocity += amount;
}

void Player::MoveVertical(float amount) {
  hpRegenCounter = 0;
  mpRegenCounter = 0;
  if (amount > 0.0f) SetStateFlag(1, 3, false);
  if (amount < 0.0f) SetStateFlag(1, 4, false);
  if (amount > 0.0f && pushDown > 0.0f) {
    Wear(pushDown);
    return;
  }
  verticalVelocity += amount;
}

void Player::PushDown(float amount) { pushDown = std::min(pushDown + amount, kPushCap); }
void Player::PushRight(float amount) { pushRight = std::min(pushRight + amount, kPushCap); }
void Player::PushLeft(float amount) { pushLeft = std::min(pushLeft + amount, kPushCap); }

void Player::SetWindUp(float amount) { windUp = -std::min(amount, kPushCap); }
void Player::SetWindDown(float amount) { windDown = std::min(amount, kPushCap); }
void Player::SetWindRight(float amount) { windRight = std::min(amount, kPushCap); }
void Player::SetWindLeft(float amount) { windLeft = std::min(amount, kPushCap); }
