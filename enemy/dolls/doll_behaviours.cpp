// The dolls' family table; the doll boss runs the area bosses' shared frame
// with the hooks below.
#include "enemy/dolls/doll_behaviours.h"

#include "enemy/boss_shared/area_boss_actions.h"
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/dolls/doll_boss.h"
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

constexpr area_boss::Hooks kDollBossHooks = {
    &doll_boss::Draw,
    &doll_boss::Act,
    area_boss::state::Choosing,
    doll_boss::kDyingPoseFrame,
    area_boss::WindowStop::AtDrawing,
    area_boss::Marks::StrikeAndStack,
};

constexpr EnemyBehaviourEntry kDolls[] = {
    {EnemyType::DollBoss, &UpdateDollBoss},
    {EnemyType::Nerine, &UpdateNerine},
    {EnemyType::DollFormation, &UpdateDollFormation},
};

}  // namespace

bool UpdateDollBoss(Enemy& doll, FieldWorld& field) { return area_boss::RunFrame(doll, field, kDollBossHooks); }

std::span<const EnemyBehaviourEntry> DollBehaviours() { return kDolls; }
