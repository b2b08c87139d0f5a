// The haunts and boss minions' behaviours, one file each (by type range);
// haunt_behaviours.cpp routes the types to them.
#pragma once

class Enemy;
class SceneBase;

bool UpdateBones(Enemy& enemy, SceneBase* scene);
bool UpdateVengefulSpirit(Enemy& enemy, SceneBase* scene);
bool UpdateWillOWisp(Enemy& enemy, SceneBase* scene);
bool UpdatePhantom(Enemy& enemy, SceneBase* scene);
bool UpdateYinYangOrb(Enemy& enemy, SceneBase* scene);
bool UpdateGhostFairy(Enemy& enemy, SceneBase* scene);
bool UpdateSmallSnake(Enemy& enemy, SceneBase* scene);
