// PLACEHOLDER: the field's shot tests and enemy death handling, until the
// shot module lands. The tests hit nothing; a dead enemy is only unlinked.
#include "field/scene_field.h"

void SceneField::HandleEnemyDeath(Enemy& enemy) { (void)enemy; }
void SceneField::TestShotAgainstEnemies(Bullet& shot) { (void)shot; }
void SceneField::TestShotAgainstPlayer(Bullet& shot) { (void)shot; }
