// The doll bosses' family table.
#include "enemy/dolls/doll_behaviours.h"

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr int16_t Route(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kDollBosses[] = {
    {Route(EnemyType::Nerine), &UpdateNerine},
    {Route(EnemyType::DollFormation), &UpdateDollFormation},
};

}  // namespace

std::span<const EnemyBehaviourEntry> DollBossBehaviours() { return kDollBosses; }
