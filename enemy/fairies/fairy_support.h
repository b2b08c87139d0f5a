// What the fairies' behaviours share: screen positions, facing the player,
// shots, the cloak accessory and the magic circle.
#pragma once
#include <cstdint>

#include "core/game_math.h"
#include "core/sound.h"
#include "enemy/enemy_slots.h"
#include "player/shots/bullet_kind.h"

class Enemy;
class FieldWorld;
class Player;

namespace fairy {

// The fairies' own states (Enemy::state) beside the shared ones: each
// watches (patrolling, waiting or lying dormant) until it sees the player,
// then turns on them; the medium fairy is alerted first and then shoots.
namespace state {
constexpr uint8_t Watching = 0;
constexpr uint8_t Engaged = 1;   // attacking; the medium fairy's alert
constexpr uint8_t Shooting = 2;  // the medium fairy only
}  // namespace state

// The screen position of a world point, each coordinate truncated alone,
// plus a drawing's offset; the sums saturate (core/screen_position.h).
int ScreenX(float x, int offset = 0);
int ScreenY(float y, int offset = 0);

// Accessory 35 hides the player from every fairy that has not noticed it.
bool PlayerCloaked();

// The float distance of the two points' screen positions.
float ScreenDistanceToPlayer(const Enemy& enemy, const Player& player);
// PointDistance to the player, truncated.
int DistanceToPlayer(const Enemy& enemy, const Player& player);

// Facing 1 and angle 180 while the enemy is right of the player, else
// facing 0 and angle 0.
void TurnToPlayer(Enemy& enemy, const Player& player);

// A shot from (x, y) with the last three values 0: parameter, variant,
// turn rate.
void Shoot(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed, uint8_t side,
           float speedFactor);
// The reward a dying large, big or shooter fairy leaves where it is.
void LeaveCoinRing(Enemy& enemy, FieldWorld& field);

// The turning magic circle under the large, big and shooter fairies:
// passes while the pass index is below a fresh KitRandom(3) + 3, the first
// with the blending in force, the others additive 48, each the whole
// 400 x 400 picture turned by the enemy's auxTimer degrees and centred on
// (cx, cy).
void DrawMagicCircle(const Enemy& enemy, int cx, int cy);

// The bomber's, the small and the medium fairy's slots; the first counter
// means one thing per state.
template <class E>
struct PatrolFairySlots {
  explicit PatrolFairySlots(E& e)
      : cycle(e.timerA),
        pauseCount(e.timerA),
        bobDirection(e.timerB),
        bobCount(e.timerC),
        turnCount(e.timerE),
        skipCloseIn(e.spare1),
        setupPending(e.spare2) {}
  SlotRef<E, int16_t> cycle;          // timerA: the attack cycle counter, 0..100
  SlotRef<E, int16_t> pauseCount;     // timerA: the pause counter (pause)
  SlotRef<E, int16_t> bobDirection;   // timerB: the bobbing's direction, 0 rising, 1 sinking
  SlotRef<E, int16_t> bobCount;       // timerC: frames to the bobbing's next step
  SlotRef<E, int16_t> turnCount;      // timerE: the turning counter
  SlotRef<E, uint8_t> skipCloseIn;    // spare1: the medium fairy skips its distance test while set
  SlotRef<E, uint8_t> setupPending;   // spare2: the dash's one-time setup is still to run
};

template <class E>
struct LargeFairySlots {
  explicit LargeFairySlots(E& e) : rounds(e.timerA), attackCount(e.timerB), volley(e.timerC) {}
  SlotRef<E, int16_t> rounds;       // timerA: animation rounds
  SlotRef<E, int16_t> attackCount;  // timerB: attack counter, cleared on waking
  SlotRef<E, int16_t> volley;       // timerC: the orb volley of the attack clock's round (1-3)
};

template <class E>
struct BigFairySlots {
  explicit BigFairySlots(E& e) : attackFrames(e.timerB), nearChecks(e.timerC) {}
  SlotRef<E, int16_t> attackFrames;  // timerB: attack counter
  SlotRef<E, int16_t> nearChecks;    // timerC: the dash's slowing count near the player
};

template <class E>
struct ShooterFairySlots {
  explicit ShooterFairySlots(E& e) : sweepDirection(e.timerB), attackFrames(e.timerC) {}
  SlotRef<E, int16_t> sweepDirection;  // timerB: the sweep's direction, 0 rising, 1 falling
  SlotRef<E, int16_t> attackFrames;    // timerC: attack counter
};

}  // namespace fairy
