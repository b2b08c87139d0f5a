// The shots the player's spells put into the field: the marking amulets and
// the lightning a mark releases, the spell shot, the fire spell, the star
// shots, the shard caster, the coin zone and the ice shards.
#pragma once

class Bullet;
class FieldWorld;

// Kinds 60, 65, 66, 100 to 104 and 106.
void UpdateSpellShotKind(Bullet& shot, FieldWorld* scene);
