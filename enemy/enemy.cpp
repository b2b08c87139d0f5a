// PLACEHOLDER until the enemy module lands (see the header).
#include "enemy/enemy.h"

Enemy::Enemy(SceneBase* scene, int16_t type_, uint8_t level_, float x_, float y_, uint8_t facing_,
             const EnemySpawnBytes& bytes)
    : owner(scene), spawnParams(bytes) {
  type = type_;
  level = level_;
  x = x_;
  y = y_;
  facing = facing_;
  shotKind = bytes[0];
  eventId = bytes[6];
  wave = bytes[8];
  defeatSlot = bytes[10];
  Init();
}
