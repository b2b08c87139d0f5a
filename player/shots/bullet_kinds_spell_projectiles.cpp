/*
 * Sorts a spell projectile by its type number into one of four families, spear, orb, bolt or
 * lance, and hands shot and scene on unchanged. A number without a case is left untouched, without
 * drawing or moving.
 */
#include "player/shots/bullet_kinds_spell_projectiles.h"

#include "field/field_world.h"
#include "player/shots/bullet.h"
#include "player/shots/spell_projectile_support.h"

void UpdateSpellProjectileKind(Bullet& shot, FieldWorld* scene) {
  switch (shot.type) {
    case 120: case 130: case 172: case 123: case 134: case 173: case 184:
      UpdateSpearKind(shot, scene);
      break;
    case 121: case 132: case 124: case 170: case 181: case 171: case 182:
      UpdateOrbKind(shot, scene);
      break;
    case 111: case 112: case 113: case 153: case 154: case 155: case 122: case 125: case 126:
    case 174: case 175:
      UpdateBoltKind(shot, scene);
      break;
    case 151: case 152: case 201: case 136: case 137:
      UpdateLanceKind(shot, scene);
      break;
    default: break;
  }
}
