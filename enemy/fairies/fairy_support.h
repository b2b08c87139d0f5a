// What the fairies' behaviours share: screen positions, facing the player,
// shots, the cloak accessory and the magic circle.
#pragma once
#include <cstdint>

#include "core/game_math.h"
#include "core/sound.h"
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

// The screen position of a world point, each coordinate truncated alone.
int ScreenX(float x);
int ScreenY(float y);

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

}  // namespace fairy
