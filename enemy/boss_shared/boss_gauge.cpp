/*
 * Passes the boss's current and maximum hit points to the field's gauge.
 */
#include "enemy/boss_shared/boss_gauge.h"

#include "enemy/enemy.h"
#include "field/field_world.h"

void WriteBossGauge(const Enemy& boss, FieldWorld& field) { field.SetBossGauge(boss.hp, boss.maxHp); }
