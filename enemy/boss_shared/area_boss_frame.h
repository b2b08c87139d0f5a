// The frame the six area bosses (types 80 to 85) and the late bosses share:
// the boss gauge, the drawing, the stop while an overlay window is open,
// the appearing and dying sequences around the boss's own states, the spell
// marks, and then the common tail. Each boss gives its hooks.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace area_boss {

// What the shared appearing keeps in the boss's slots.
template <class E>
struct AppearingSlots {
  explicit AppearingSlots(E& e) : holdCount(e.timerB) {}
  SlotRef<E, int16_t> holdCount;  // timerB: frames held once the fade-in is full
};

// Where the frame stops while an overlay window is open.
enum class WindowStop : uint8_t {
  AtDrawing,   // right after the drawing: no states, no contact, no tail
  BossItself,  // the boss's own steps make the test (or keep acting)
};

enum class Marks : uint8_t { StrikeAndStack, Strike, None };

// The dying pose the frame switches to, keeping the frame counter.
constexpr int16_t kDyingPose = 30;
// The dying pose frame of a boss whose own states play its death.
constexpr int16_t kOwnDeath = -1;

struct Hooks {
  // Draws the current pose and advances its counters (only while the field
  // runs).
  void (*draw)(Enemy& boss, FieldWorld& field);
  // The boss's own states: everything but appearing (and dying, unless the
  // boss plays its own death).
  void (*act)(Enemy& boss, FieldWorld& field);
  uint8_t firstState;      // the state after appearing
  int16_t dyingPoseFrame;  // the frame counter value that shows pose 30, or kOwnDeath
  WindowStop windowStop;
  Marks marks;
  // The boss's own step for its first state (12) in place of the shared
  // fade-in, or none.
  void (*appear)(Enemy& boss, FieldWorld& field) = nullptr;
  // Runs after the window test and before the states, appearing included
  // (an aura drawn under the boss's moves, a facing rule), or none.
  void (*beforeStates)(Enemy& boss, FieldWorld& field) = nullptr;
  // Runs in the frame appearing ends, after the first state is set, for a
  // boss that starts it with counters of its own cleared; or none.
  void (*appeared)(Enemy& boss) = nullptr;
};

// One frame of an area boss; true when the common tail runs.
bool RunFrame(Enemy& boss, FieldWorld& field, const Hooks& hooks);

// The shared dying steps: the fade grows by 2 while the field runs; at 253
// the boss is dead and its defeat handled once.
void RunDyingFade(Enemy& boss, FieldWorld& field);


}  // namespace area_boss
