/*
 * Copies a boss's hp and maxHp into the field scene; any other scene, or null, fails the cast and
 * nothing is written.
 */
#include "enemy/boss_gauge.h"

#include "enemy/enemy.h"
#include "field/scene_field.h"

void WriteBossGauge(const Enemy& boss, SceneBase* scene) {
  if (SceneField* field = dynamic_cast<SceneField*>(scene)) {
    field->bossGaugeValue = boss.hp;
    field->bossGaugeMax = boss.maxHp;
  }
}
