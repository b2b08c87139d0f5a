// The bosses' carried attacks: the hidden and rush strikes, the beam turret
// and its great beam, the dark bursts, pillars, thunder and volleys, the
// falling fireball, the slash picture, the dark spell and the three dolls.
#pragma once

class Bullet;
class FieldWorld;

// Kinds 110, 205, 206, 210 to 215, 239, 240, 241 and 247 to 249.
void UpdateBossAttackKind(Bullet& shot, FieldWorld* scene);
