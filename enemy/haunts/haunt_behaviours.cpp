// The haunts and boss minions: bones, vengeful spirit, will-o'-wisp and
// phantom; the yin-yang orb, the ghost fairy and the small snake.
#include "enemy/haunts/haunt_behaviours.h"

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr int16_t Route(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kHaunts[] = {
    {Route(EnemyType::Bones), &UpdateBones},
    {Route(EnemyType::VengefulSpirit), &UpdateVengefulSpirit},
    {Route(EnemyType::YinYangOrb), &UpdateYinYangOrb},
    {Route(EnemyType::WillOWisp), &UpdateWillOWisp},
    {Route(EnemyType::Phantom), &UpdatePhantom},
    {Route(EnemyType::GhostFairy), &UpdateGhostFairy},
    {Route(EnemyType::SmallSnake), &UpdateSmallSnake},
};

}  // namespace

std::span<const EnemyBehaviourEntry> HauntBehaviours() { return kHaunts; }
