// The fairies' behaviours, one file each, joined in fairy_family.cpp.
#pragma once

class Enemy;
class SceneBase;

namespace fairy {

bool RunBomber(Enemy& enemy, SceneBase* scene);
bool RunSmallFairy(Enemy& enemy, SceneBase* scene);
bool RunMediumFairy(Enemy& enemy, SceneBase* scene);
bool RunLargeFairy(Enemy& enemy, SceneBase* scene);
bool RunBigFairy(Enemy& enemy, SceneBase* scene);
bool RunShooterFairy(Enemy& enemy, SceneBase* scene);

}  // namespace fairy
