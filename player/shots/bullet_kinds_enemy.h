// The shots enemies, bosses and effects fire: waves, fireballs, falling
// shots, bombs and blasts, the fairy's orb and its shards, flame, water and
// poison, invisible strike areas, the wisp, the doll spear, the enemies'
// fire spell and amulets, and the ring that turns enemy shots into coins.
#pragma once

class Bullet;
class FieldWorld;

// One frame of kinds 42 to 56 and 70 to 73: drawing, then the step while
// the field runs.
void UpdateEnemyShotKind(Bullet& shot, FieldWorld* scene);
// One frame of kinds 81 to 90.
void UpdateEnemyStrikeKind(Bullet& shot, FieldWorld* scene);
