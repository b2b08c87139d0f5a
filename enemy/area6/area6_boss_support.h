// What the last area's three bosses share around their states: a shot on
// the enemies' side, an effect on the field, x ± d by the facing, the
// columns of the arena's strike rows, and the first block under a boss
// in the field's list order.
#pragma once
#include <cstdint>
#include <span>

#include "core/sound.h"
#include "field/effects/explosion_type.h"
#include "player/shots/bullet_kind.h"

class Block;
class Enemy;
class FieldWorld;

namespace area6 {

constexpr float kPi = 3.141592f;

// FieldWorld::SpawnBullet on side 1 with parameter 0.
void Shot(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed, float factor,
          float variant, float turnRate);
// FieldWorld::SpawnExplosion; nothing outside the field.
void Effect(FieldWorld& field, ExplosionType type, float x, float y, int32_t param = 0, int32_t link = 0,
            int32_t param2 = 0, int32_t data = 0);
void Sound(SoundEffect effect);

// KitRandom(max) held to 0..max, for a draw that picks a table entry.
int DrawIndex(int max);

// x + d while facing right, x - d while facing left.
float Ahead(const Enemy& boss, float distance);
// The first block of the field's list the boss's hit rectangle meets
// (solid, or also as a platform when platforms count), or none.
Block* FirstBlockUnder(const Enemy& boss, FieldWorld& field, bool platformsToo);

// The strike rows' columns: pattern 0 six, pattern 1 five, in firing order.
std::span<const float> StrikeColumns(int16_t pattern);

}  // namespace area6
