// The last areas' dolls and Akari, who fights among them: the shooting doll
// and blade doll, the last doll boss, and Akari. Each type's step draws,
// then acts, and answers whether the common tail runs.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateShootingDoll(Enemy& doll, FieldWorld& field);  // 71
bool UpdateBladeDoll(Enemy& doll, FieldWorld& field);     // 74
bool UpdateLastDollBoss(Enemy& doll, FieldWorld& field);  // 86
bool UpdateAkari(Enemy& boss, FieldWorld& field);         // 95
