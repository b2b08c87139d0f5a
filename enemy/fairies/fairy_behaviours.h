// The fairies' behaviours, one file each; fairy_behaviours.cpp routes the
// types to them.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateBomber(Enemy& enemy, FieldWorld& field);
bool UpdateSmallFairy(Enemy& enemy, FieldWorld& field);
bool UpdateMediumFairy(Enemy& enemy, FieldWorld& field);
bool UpdateLargeFairy(Enemy& enemy, FieldWorld& field);
bool UpdateBigFairy(Enemy& enemy, FieldWorld& field);
bool UpdateShooterFairy(Enemy& enemy, FieldWorld& field);
