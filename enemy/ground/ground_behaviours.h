// The ground and melee family's behaviours, one file each (by type range);
// ground_behaviours.cpp routes the types to them.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateSlime(Enemy& enemy, FieldWorld& field);
bool UpdateWalkingBomb(Enemy& enemy, FieldWorld& field);
bool UpdateReaper(Enemy& enemy, FieldWorld& field);
bool UpdateArmoredGhost(Enemy& enemy, FieldWorld& field);
bool UpdateBudPlant(Enemy& enemy, FieldWorld& field);
bool UpdateFireBud(Enemy& enemy, FieldWorld& field);
