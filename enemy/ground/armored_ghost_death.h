// The armoured ghost's death, which the vengeful spirit shares on its own
// sheet: one picture rising and fading after 64 frames, one sinking and
// fading all along, over 128 frames.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"
#include "platform/kit_types.h"

class Enemy;
class FieldWorld;

template <class E>
struct GhostDeathSlots {
  explicit GhostDeathSlots(E& e) : deathCount(e.timerB) {}
  SlotRef<E, int16_t> deathCount;  // timerB: the death counter
};

// Both pictures from the dying sheet (120 x 108 cells) at the ghost's place
// plus (-60, -54): the rising one from row 0, the sinking one from
// `sinkingRow` (the ghost's sheet has it in row 1, the spirit's in row 0).
void DrawGhostDeath(const Enemy& ghost, KitHandle dyingSheet, int sinkingRow);
// One frame of the death while the field runs; sets dead after 128.
void RunGhostDeath(Enemy& ghost);
