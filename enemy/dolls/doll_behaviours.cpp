// The doll bosses' family table.
#include "enemy/dolls/doll_behaviours.h"

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr EnemyBehaviourEntry kDollBosses[] = {
    {EnemyType::Nerine, &UpdateNerine},
    {EnemyType::DollFormation, &UpdateDollFormation},
};

}  // namespace

std::span<const EnemyBehaviourEntry> DollBossBehaviours() { return kDollBosses; }
