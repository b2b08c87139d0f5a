/*
 * Builds explosion effects out of random draws, either one at a given point or a scattered group
 * with a damaging shot and sounds. Both functions draw the type first and the parameter last, each
 * into its own variable, because C++ leaves the evaluation order of call arguments open.
 */
#include "enemy/haunts/haunt_blast.h"

#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

void HauntExplosion(FieldWorld& field, float x, float y) {
  const ExplosionType type = TypeAfter(ExplosionType::Explode2, KitRandom(1));
  const int32_t param = KitRandom(15);
  field.SpawnExplosion(type, x, y, 0.0f, 0.0f, param, 0, 0, 0);
}

void HauntBlast(const Enemy& e, FieldWorld& field) {
  for (int i = 0; i < 20; ++i) {
    // The draws in the written order: the type, x, y, the parameter.
    const ExplosionType type = TypeAfter(ExplosionType::Explode2, KitRandom(1));
    // The draw includes both ends, 0..150, so the offset runs from -75 to 75.
    const float x = e.x - 75.0f + static_cast<float>(KitRandom(150));
    const float y = e.y - 75.0f + static_cast<float>(KitRandom(150));
    const int32_t param = KitRandom(15);
    field.SpawnExplosion(type, x, y, 0.0f, 0.0f, param, 0, 0, 0);
  }
  field.SpawnBullet(BulletKind::LargeBlast, e.x, e.y, 0.0f, 0.0f, 1, 1.0f, 0, 0.0f, 0.0f);
  PlaySound(SoundEffect::Ionazun1);
  PlaySound(SoundEffect::Bomb1);
}
