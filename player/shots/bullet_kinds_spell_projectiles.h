// What the casts and the field's spells put out: spear streaks of shrinking
// segments, spinning orbs, bolts that split or bounce, orbiting blades, the
// barrage and lance shots, sparkle bursts and waves of accelerating bolts.
#pragma once

class Bullet;
class FieldWorld;

// Kinds 111-113, 120-126, 130, 132, 134, 136, 137, 151-155, 170-175, 181,
// 182, 184 and 201.
void UpdateSpellProjectileKind(Bullet& shot, FieldWorld* scene);
