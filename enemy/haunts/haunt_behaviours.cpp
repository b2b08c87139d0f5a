// The haunts and boss minions: bones, vengeful spirit, will-o'-wisp and
// phantom; the yin-yang orb, the ghost fairy and the small snake.
#include "enemy/haunts/haunt_behaviours.h"

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr EnemyBehaviourEntry kHaunts[] = {
    {EnemyType::Bones, &UpdateBones},
    {EnemyType::VengefulSpirit, &UpdateVengefulSpirit},
    {EnemyType::YinYangOrb, &UpdateYinYangOrb},
    {EnemyType::WillOWisp, &UpdateWillOWisp},
    {EnemyType::Phantom, &UpdatePhantom},
    {EnemyType::GhostFairy, &UpdateGhostFairy},
    {EnemyType::SmallSnake, &UpdateSmallSnake},
};

}  // namespace

std::span<const EnemyBehaviourEntry> HauntBehaviours() { return kHaunts; }
