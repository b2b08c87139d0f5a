// The last area's family: the mask (85) on the area bosses' shared frame,
// Chiaki (89) and Sorane (92) on frames of their own, the shooting and
// blade dolls (71, 74), and the last doll boss (86) and Akari (95), who
// fight among the dolls on the shared frame. Each type's step draws, then
// acts, and answers whether the common tail runs; area6_behaviours.cpp
// routes the types to them.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateMaskBoss(Enemy& mask, FieldWorld& field);
bool UpdateChiaki(Enemy& chiaki, FieldWorld& field);
bool UpdateSorane(Enemy& sorane, FieldWorld& field);
bool UpdateShootingDoll(Enemy& doll, FieldWorld& field);
bool UpdateBladeDoll(Enemy& doll, FieldWorld& field);
bool UpdateLastDollBoss(Enemy& doll, FieldWorld& field);
bool UpdateAkari(Enemy& boss, FieldWorld& field);
