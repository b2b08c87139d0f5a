// The per-frame physics step: timers, gravity and the dive, the warp
// flight, the flight drain, the second character's charges, push decay,
// integration with block collision, and the camera that follows the player.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::Effect;

namespace {

constexpr float kGravity = 0.8f;
constexpr float kDiveGravity = 0.4f;
constexpr float kFallCap = 10.0f;
constexpr float kDiveFallCap = 20.0f;
constexpr float kWarpCruise = 20.0f;
constexpr int kWarpArrival = 40;
// The charge cycles count 0 to 61, so each charge shows its effect once in 62 steps.
constexpr int kChargeCycleLast = 61;
constexpr int kHurtEnd = 30;
constexpr float kCameraMaxX = 2160.0f;
// The camera's y is added to a world y, so it runs from 0 down to this negative limit.
constexpr float kCameraMinY = -1030.0f;

bool WearsGaugeAccessory() { return IsAccessoryEquipped(35) || IsAccessoryEquipped(37); }

// The clamp stops a push at exactly zero: 0.05 becomes 0 and not -0.05, which would move the
// player the other way.
void Decay(float& push) {
  if (push > 0.0f) push = std::max(0.0f, push - 0.1f);
}

}  // namespace

void Player::UpdatePhysics(FieldWorld* scene) {
  const uint8_t overlay = scene->GetOverlayMode();
  // Under any other overlay the whole step is skipped, so timers, gauges and movement all stand
  // still.
  if (overlay != 0 && overlay != 2) return;
  GameState& game = Game();

  // The pose code reads this copy to end a ground stroke once the player has left the ground.
  wasStanding = standing;
  standing = 0;

  if (invincibleTimer != 0) --invincibleTimer;
  if (busyTimer > 0) --busyTimer;
  if (game.character == 2 && companionTimer > 0) --companionTimer;

  if (!locked) {
    if (flying) {
      DrainFlightGauge(1);
      if (flightDrainPhase == 0) DrainFlightGauge(1);
      if (flightGauge < 150) DrainFlightGauge(2);
    } else {
      // Standing is judged before gravity is added. The gravity added below leaves fallSpeed above
      // zero, so unless something clears it before the next step, the player no longer counts as
      // standing.
      if (fallSpeed == 0.0f && !jumping && !climbing) {
        standing = 1;
        if (game.character == 2 && fallAttack == 1) LandFallAttack(scene);
      }
      if (webbed) {
        fallSpeed = 0.0f;
      } else if (climbing) {
        fallSpeed = 0.0f;
        jumpPower = 0.0f;
      } else {
        // fallSpeed itself has no cap here; Integrate limits the summed velocity. A dive gains 1.2
        // a step instead of 0.8.
        fallSpeed += kGravity;
        if (fallAttack == 1) {
          fallSpeed += kDiveGravity;
          const float vx = static_cast<float>(KitRandom(3) - 2);
          const int32_t param = 4 + KitRandom(8);
          const int32_t variant = 2 + KitRandom(2);
          Effect(scene, ExplosionType::PackBurst, x, y + 40.0f, vx, 0.0f, param, variant, 1);
        }
      }
    }
  }

  // This stays outside the locked test because the flight must go on while the player is locked;
  // Integrate is let through for the same reason.
  if (warpFlying) UpdateWarpFlight(scene);

  // The phase runs from 0 to drainLimit, so the extra drain at phase 0 comes every third step.
  // With the accessory and a gauge below 150 it comes every fourth step in flight and every second
  // step otherwise.
  int drainLimit = 2;
  if (WearsGaugeAccessory() && flightGauge < 150) {
    drainLimit = flying ? 3 : 1;
    if (!flying && flightDrainPhase == 0) DrainFlightGauge(2);
  }
  if (++flightDrainPhase > drainLimit) flightDrainPhase = 0;

  if (spellCooldown != 0) --spellCooldown;

  if (game.character == 2) {
    const float side = facing == 0 ? -1.0f : 1.0f;
    if (leapCharge) {
      if (leapChargeCycle == 0) Effect(scene, ExplosionType::SkillHi, x + 30.0f * side, y, 0, 0, facing);
      if (++leapChargeCycle > kChargeCycleLast) leapChargeCycle = 0;
    }
    if (waveCharge) {
      if (waveChargeCycle == 0) {
        Effect(scene, ExplosionType::SkillTou, x + 35.0f * side, y - 10.0f, 0, 0, facing, 100);
      }
      if (++waveChargeCycle > kChargeCycleLast) waveChargeCycle = 0;
    }
  }

  // hurt counts upward: set to 1, it reaches 30 after 29 steps and returns to 0, which the control
  // steps wait for.
  if (hurt != 0 && ++hurt >= kHurtEnd) hurt = 0;

  if (counter2 > 0) --counter2;
  // A combo lasts only while counter2 is running.
  if (counter2 == 0) comboStep = 0;

  Decay(pushDown);
  Decay(pushRight);
  Decay(pushLeft);

  if (warpFlying || (!locked && !webbed)) Integrate(scene);

  // Velocities and winds hold for one step and must be set again for the next, even when no move
  // was made; pushes fade through Decay instead.
  horizontalVelocity = 0.0f;
  verticalVelocity = 0.0f;
  windUp = windDown = windRight = windLeft = 0.0f;
}

// Moving fallAttack to 2 keeps this from running again on the next step. It also selects the
// landing pose, whose 40 frames, counted from the frame reset here, end the attack.
void Player::LandFallAttack(FieldWorld* scene) {
  fallAttack = 2;
  frame = 0;
  PlaySound(SoundEffect::Electric1);
  const int levelA = GetUpgradeLevelA();
  Effect(scene, ExplosionType::SparkShower, x, y + 40.0f, 0, 0, levelA + 3);
  Effect(scene, ExplosionType::Shock, x, y + 40.0f, 0, 0, levelA, facing);
  scene->SpawnBullet(BulletKind::ShockWave, x, y + 40.0f, 0.0f, 20.0f, 0, 1.0f, 0, 0.0f, 0.0f);
  PlaySound(SoundEffect::GigoMini);
}

void Player::UpdateWarpFlight(FieldWorld* scene) {
  fallSpeed = 0.0f;
  jumpPower = 0.0f;
  jumping = 0;
  jumpSpent = 0;
  highJumpArmed = 0;
  auto endFlight = [&] {
    intangible = 0;
    locked = 0;
    warpFlying = 0;
  };
  // An exit number beyond the scene's exit arrays has no place to fly to:
  // the flight ends where the player is, without the arrival effects,
  // instead of reading past the arrays.
  if (warpTarget >= std::size(scene->warpExitX)) {
    endFlight();
    return;
  }
  const float tx = scene->warpExitX[warpTarget];
  const float ty = scene->warpExitY[warpTarget];
  // The angle is taken anew each step, so a flight moved off its line by a push or a wind turns
  // back toward the exit.
  const float a = std::atan2(ty - y, tx - x);
  horizontalVelocity = std::cos(a) * warpSpeed;
  verticalVelocity = std::sin(a) * warpSpeed;
  if (warpSpeed > kWarpCruise) warpSpeed -= 0.1f;
  Effect(scene, ExplosionType::NormalBlast, x, y);
  Effect(scene, ExplosionType::NormalBlast2, x, y);
  // At cruise speed a step of about 20 is shorter than the arrival radius of 40, so the flight
  // does not jump past the exit unnoticed.
  if (PointDistance(x, y, tx, ty) < kWarpArrival) {
    endFlight();
    for (int i = 0; i < 10; ++i) {
      Effect(scene, ExplosionType::EnemyAppear, x, y, static_cast<float>(KitRandom(3) - 2));
      Effect(scene, ExplosionType::SpearFlare, x, y, static_cast<float>(KitRandom(3) - 2));
    }
  }
}

void Player::Integrate(FieldWorld* scene) {
  GameState& game = Game();
  horizontalVelocity += pushRight - pushLeft + windRight - windLeft;
  verticalVelocity += pushDown + fallSpeed - jumpPower + windDown + windUp;
  // Only downward speed is capped, at 10 or at 20 in a dive; a rise is not limited.
  verticalVelocity = std::min(verticalVelocity, fallAttack == 1 ? kDiveFallCap : kFallCap);

  const float oldX = x;
  const float oldY = y;
  // The vertical move meets the blocks before the horizontal one starts. The direction codes are 0
  // right, 1 left, 2 up and 3 down.
  y += verticalVelocity;
  jumpFalling = jumping && verticalVelocity > 0.0f ? 1 : 0;
  if (verticalVelocity > 0.0f) CollideBlocks(scene, 3);
  if (verticalVelocity < 0.0f) CollideBlocks(scene, 2);

  x += horizontalVelocity;
  if (horizontalVelocity > 0.0f) CollideBlocks(scene, 0);
  if (horizontalVelocity < 0.0f) CollideBlocks(scene, 1);

  const float screenX = x - game.cameraX;
  // The camera moves by the distance left after the collision, and only outside the band from 500
  // to 524 on the screen.
  const float dx = x - oldX;
  if (horizontalVelocity < 0.0f && screenX < 500.0f && game.cameraX > 0.0f) game.cameraX += dx;
  if (horizontalVelocity > 0.0f && screenX > 524.0f && game.cameraX < kCameraMaxX) game.cameraX += dx;

  const float screenY = y + game.cameraY;
  // The sign is reversed because cameraY is added to y: falling by 10 gives -10 and lowers
  // cameraY.
  const float dy = oldY - y;
  if (verticalVelocity < 0.0f && screenY < 300.0f && game.cameraY < 0.0f) game.cameraY += dy;
  if (verticalVelocity > 0.0f && screenY > 508.0f) {
    if (game.cameraY > kCameraMinY) {
      game.cameraY += dy;
    } else if (screenY > 800.0f && scene->GetOverlayMode() != 2) {
      // Fallen out of the bottom of the stage.
      scene->SetOverlayMode(2);
    }
  }
}
