// The haunts and boss minions' behaviours, one file each (by type range);
// haunt_behaviours.cpp routes the types to them.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateBones(Enemy& enemy, FieldWorld& field);
bool UpdateVengefulSpirit(Enemy& enemy, FieldWorld& field);
bool UpdateWillOWisp(Enemy& enemy, FieldWorld& field);
bool UpdatePhantom(Enemy& enemy, FieldWorld& field);
bool UpdateYinYangOrb(Enemy& enemy, FieldWorld& field);
bool UpdateGhostFairy(Enemy& enemy, FieldWorld& field);
bool UpdateSmallSnake(Enemy& enemy, FieldWorld& field);
