// The spider boss (type 82): a giant spider on a thread from the top of
// its arena. It climbs out of sight, drops to one of four spots, bobs there
// through one of six attacks and climbs away again. Its drawing and its
// states are split in two files; the frame around them is the area bosses'
// shared one, which the spider never stops for an open window: only its
// animation stands still then.
#pragma once
#include <cstdint>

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

// The thread, then the pose; the counters advance while the field runs.
void Draw(Enemy& spider, FieldWorld& field);
// Climbing, dropping, attacking and its own dying.
void Act(Enemy& spider, FieldWorld& field);
// The appearing sequence just ended: the counters start clean.
void Appeared(Enemy& spider);

}  // namespace spider_boss
