// The last area's bosses: the mask (85) in the area bosses' shared frame,
// Chiaki (89) and Sorane (92) in frames of their own.
#include "enemy/area6/chiaki_boss.h"
#include "enemy/area6/mask_boss.h"
#include "enemy/area6/sorane_boss.h"
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr int16_t Route(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kArea6Bosses[] = {
    {Route(EnemyType::MaskBoss), &mask_boss::Update},
    {Route(EnemyType::Chiaki), &chiaki_boss::Update},
    {Route(EnemyType::Sorane), &sorane_boss::Update},
};

}  // namespace

std::span<const EnemyBehaviourEntry> Area6BossBehaviours() { return kArea6Bosses; }
