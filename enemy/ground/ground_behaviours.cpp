// The ground and melee enemies: slime, walking bomb, reaper, armoured ghost
// and the bud plants.
#include "enemy/ground/ground_behaviours.h"

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr int16_t Route(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kGround[] = {
    {Route(EnemyType::Slime), &UpdateSlime},
    {Route(EnemyType::WalkingBomb), &UpdateWalkingBomb},
    {Route(EnemyType::Reaper), &UpdateReaper},
    {Route(EnemyType::ArmoredGhost), &UpdateArmoredGhost},
    {Route(EnemyType::BudPlant), &UpdateBudPlant},
    {Route(EnemyType::FireBud), &UpdateFireBud},
    {Route(EnemyType::RedBudPlant), &UpdateBudPlant},
};

}  // namespace

std::span<const EnemyBehaviourEntry> GroundBehaviours() { return kGround; }
