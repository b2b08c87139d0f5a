// The area bosses' family: each runs the shared area boss frame with its
// own hooks. The doll boss (80) is built; 81 to 85 follow.
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/dolls/doll_boss.h"
#include "enemy/enemy.h"
#include "enemy/enemy_behaviour_routes.h"

namespace {

constexpr area_boss::Hooks kDollHooks = {
    &doll_boss::Draw,
    &doll_boss::Act,
    15,  // choosing
    doll_boss::kDyingPoseFrame,
    area_boss::WindowStop::AtDrawing,
    area_boss::Marks::StrikeAndStack,
};

bool DollBoss(Enemy& doll, FieldWorld& field) { return area_boss::RunFrame(doll, field, kDollHooks); }

constexpr EnemyBehaviourEntry kAreaBosses[] = {
    {static_cast<int16_t>(EnemyType::DollBoss), &DollBoss},
};

}  // namespace

std::span<const EnemyBehaviourEntry> AreaBossBehaviours() { return kAreaBosses; }
