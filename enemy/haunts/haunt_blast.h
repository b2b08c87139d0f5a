// The blast of the yin-yang orb's burst and the diving ghost fairy: twenty
// explosions scattered 75 px around, one blast shot that hurts the player,
// and its two sounds.
#pragma once

class Enemy;
class FieldWorld;

void HauntBlast(const Enemy& enemy, FieldWorld& field);

// One explosion of 141 or 142 (drawn) at (x, y) with a drawn first
// parameter 0..15.
void HauntExplosion(FieldWorld& field, float x, float y);
