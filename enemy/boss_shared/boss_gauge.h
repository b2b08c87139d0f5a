// The field's boss gauge, filled from a boss's hit points.
#pragma once

class Enemy;
class FieldWorld;

// The field's boss gauge := the boss's hp out of its maxHp.
void WriteBossGauge(const Enemy& boss, FieldWorld& field);
