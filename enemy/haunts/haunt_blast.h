// The blast of the yin-yang orb's burst and the diving ghost fairy: twenty
// explosions scattered 75 px around, one blast shot that hurts the player,
// and its two sounds.
#pragma once

class Enemy;
class SceneBase;

void HauntBlast(const Enemy& enemy, SceneBase* scene);

// One explosion of 141 or 142 (drawn) at (x, y) with a drawn first
// parameter 0..15.
void HauntExplosion(SceneBase* scene, float x, float y);
