// The ground and melee family's behaviours, one file each (by type range);
// ground_behaviours.cpp routes the types to them.
#pragma once

class Enemy;
class SceneBase;

bool UpdateSlime(Enemy& enemy, SceneBase* scene);
bool UpdateWalkingBomb(Enemy& enemy, SceneBase* scene);
bool UpdateReaper(Enemy& enemy, SceneBase* scene);
bool UpdateArmoredGhost(Enemy& enemy, SceneBase* scene);
bool UpdateBudPlant(Enemy& enemy, SceneBase* scene);
bool UpdateFireBud(Enemy& enemy, SceneBase* scene);
