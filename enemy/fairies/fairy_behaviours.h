// The fairies' behaviours, one file each, joined in fairy_behaviours.cpp.
#pragma once

class Enemy;
class FieldWorld;

namespace fairy {

bool RunBomber(Enemy& enemy, FieldWorld& field);
bool RunSmallFairy(Enemy& enemy, FieldWorld& field);
bool RunMediumFairy(Enemy& enemy, FieldWorld& field);
bool RunLargeFairy(Enemy& enemy, FieldWorld& field);
bool RunBigFairy(Enemy& enemy, FieldWorld& field);
bool RunShooterFairy(Enemy& enemy, FieldWorld& field);

}  // namespace fairy
