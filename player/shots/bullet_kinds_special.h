// The player's heavier attacks that are not plain projectiles: the sweep
// wave, the slash and shock waves, the pillar spell, the dark seed and its
// sphere, the one-frame blast areas and the thrown blade.
#pragma once

class Bullet;
class FieldWorld;

// One frame of a special-attack kind (231 to 235, 237, 238, 243, 244,
// 250): its drawing, then its step while the field runs.
void UpdateSpecialAttackKind(Bullet& shot, FieldWorld* scene);
