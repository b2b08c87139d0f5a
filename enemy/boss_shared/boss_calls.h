// The calls every boss makes on the field, with the arguments they all
// leave alone filled in: shots on the enemies' side with parameter 0,
// effects with nothing but what is named, voices by chance with the ghost
// flag off; x ahead of the facing, the facing's angle, and the end of an
// attack. Sounds are core's PlaySound (core/sound.h).
#pragma once
#include <cstdint>

#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "player/shots/bullet_kind.h"

class Enemy;

namespace boss_calls {

constexpr uint8_t kEnemySide = 1;

// FieldWorld::SpawnBullet on the enemies' side with parameter 0.
inline void Shot(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed,
                 float factor = 1.0f, float variant = 0.0f, float turnRate = 0.0f) {
  field.SpawnBullet(kind, x, y, angle, speed, kEnemySide, factor, 0, variant, turnRate);
}

// FieldWorld::SpawnExplosion: the effect at (x, y) thrown at (vx, vy).
inline void Effect(FieldWorld& field, ExplosionType type, float x, float y, float vx = 0.0f, float vy = 0.0f,
                   int32_t param = 0, int32_t link = 0, int32_t param2 = 0, int32_t data = 0) {
  field.SpawnExplosion(type, x, y, vx, vy, param, link, param2, data);
}

// PlayVoiceByChance from the table, the ghost flag off.
void Voice(VoiceTableKind table, int index, int percent);

// x - d while facing left (facing not 0), x + d while facing right.
float Ahead(const Enemy& boss, float distance);
// The facing as an angle: pi facing left, 0 facing right.
float Forward(const Enemy& boss);

// The attack is over: its counters (timerA to timerC) back to 0 and the
// boss on to the state that follows its attacks.
void EndAttack(Enemy& boss, uint8_t nextState);

}  // namespace boss_calls
