// The last areas' dolls and Akari, who fights among them: the shooting doll
// and blade doll, the last doll boss, and Akari. Each type's step draws,
// then acts, and answers whether the common tail runs.
#pragma once

class Enemy;
class SceneBase;

bool UpdateShootingDoll(Enemy& doll, SceneBase* scene);  // 71
bool UpdateBladeDoll(Enemy& doll, SceneBase* scene);     // 74
bool UpdateLastDollBoss(Enemy& doll, SceneBase* scene);  // 86
bool UpdateAkari(Enemy& boss, SceneBase* scene);         // 95
