// The dispatch of the types with behaviour of their own. A type without an
// entry runs only the common tail: it is not drawn, does not move or attack,
// can be shot, changes phase and dies, and hurts on touch; killed, it stays
// in the dying state for good and still counts for the waves.
#include <array>
#include <cstddef>

#include "enemy/enemy.h"

namespace {

// Indexed by type 0..95. The 51 types that will have behaviours of their
// own (0, 2-10, 12-24, 40, 41, 59, 62-65, 69-71, 74-87, 89, 90, 92, 95)
// fill their entries as they are built.
constexpr std::array<EnemyBehaviour, kEnemyTypeCount> kBehaviours = [] {
  std::array<EnemyBehaviour, kEnemyTypeCount> table{};
  return table;
}();

}  // namespace

EnemyBehaviour FindEnemyBehaviour(int16_t type) {
  if (type < 0 || type > kLastEnemyTypeNumber) return nullptr;
  return kBehaviours[static_cast<std::size_t>(type)];
}
