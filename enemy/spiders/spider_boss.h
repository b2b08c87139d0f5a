// The spider boss (type 82): a giant spider on a thread from the top of
// its arena. It climbs out of sight, drops to one of four spots, bobs there
// through one of six attacks and climbs away again. Its drawing and its
// states are split in two files; the frame around them is the area bosses'
// shared one, which the spider never stops for an open window: only its
// animation stands still then.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace spider_boss {

// Enemy::state.
namespace state {
constexpr uint8_t Attacking = 15;
constexpr uint8_t Climbing = 16;
constexpr uint8_t Dropping = 17;
}  // namespace state

enum class Pose : int16_t { Idle = 0, Dying = 30, Appearing = 50 };

template <class E>
struct SpiderBossSlots {
  explicit SpiderBossSlots(E& e)
      : dyingFrames(e.timerA), attackKind(e.timerB), clearedC(e.timerC), stateFrames(e.timerE) {}
  SlotRef<E, int16_t> dyingFrames;  // timerA: frames of the dying state
  SlotRef<E, int16_t> attackKind;   // timerB: the attack kind (attacking)
  SlotRef<E, int16_t> clearedC;     // timerC: cleared with the counters, read by nothing
  SlotRef<E, int16_t> stateFrames;  // timerE: frames in the current state, zeroed on every change
};

// The thread, then the pose; the counters advance while the field runs.
void Draw(Enemy& spider, FieldWorld& field);
// Climbing, dropping, attacking and its own dying.
void Act(Enemy& spider, FieldWorld& field);
// The appearing sequence just ended: the counters start clean.
void Appeared(Enemy& spider);

}  // namespace spider_boss
