// The ground and melee enemies: slime, walking bomb, reaper, armoured ghost
// and the bud plants.
#include "enemy/ground/ground_behaviours.h"

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr EnemyBehaviourEntry kGround[] = {
    {EnemyType::Slime, &UpdateSlime},
    {EnemyType::WalkingBomb, &UpdateWalkingBomb},
    {EnemyType::Reaper, &UpdateReaper},
    {EnemyType::ArmoredGhost, &UpdateArmoredGhost},
    {EnemyType::BudPlant, &UpdateBudPlant},
    {EnemyType::FireBud, &UpdateFireBud},
    {EnemyType::RedBudPlant, &UpdateBudPlant},
};

}  // namespace

std::span<const EnemyBehaviourEntry> GroundBehaviours() { return kGround; }
