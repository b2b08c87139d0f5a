// The field's boss gauge, filled from a boss's hit points.
#pragma once

class Enemy;
class SceneBase;

// bossGaugeValue and bossGaugeMax := the boss's hp and maxHp; nothing in a
// scene other than the field.
void WriteBossGauge(const Enemy& boss, SceneBase* scene);
