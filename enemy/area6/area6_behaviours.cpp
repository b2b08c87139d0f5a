// The last area's family table; the last doll boss and Akari run the area
// bosses' shared frame with the hooks below.
#include "enemy/area6/area6_behaviours.h"

#include "enemy/area6/akari.h"
#include "enemy/area6/last_doll_boss.h"
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

// The initialisers go in by position, so their order must follow area_boss::Hooks: draw and act
// come first, Appear last.
constexpr area_boss::Hooks kLastDollHooks = {
    &last_doll::Draw,
    &last_doll::Act,
    last_doll::state::Pause,
    area_boss::kOwnDeath,
    area_boss::WindowStop::AtDrawing,
    area_boss::Marks::Strike,
    &last_doll::Appear,
};

constexpr area_boss::Hooks kAkariHooks = {
    &akari::Draw,
    &akari::Act,
    akari::state::Waiting,
    area_boss::kOwnDeath,
    area_boss::WindowStop::AtDrawing,
    area_boss::Marks::Strike,
    &akari::EnterWaiting,
};

// Each row pairs a type with its step function, so a new enemy of this area needs both. The array
// has static storage, which keeps the span handed out by Area6Behaviours valid after the call.
constexpr EnemyBehaviourEntry kArea6[] = {
    {EnemyType::MaskBoss, &UpdateMaskBoss},
    {EnemyType::Chiaki, &UpdateChiaki},
    {EnemyType::Sorane, &UpdateSorane},
    {EnemyType::ShootingDoll, &UpdateShootingDoll},
    {EnemyType::BladeDoll, &UpdateBladeDoll},
    {EnemyType::LastDollBoss, &UpdateLastDollBoss},
    {EnemyType::Akari, &UpdateAkari},
};

}  // namespace

// RunFrame's answer goes straight back to the caller; the hook table alone sets this doll's frame
// apart from Akari's.
bool UpdateLastDollBoss(Enemy& doll, FieldWorld& field) { return area_boss::RunFrame(doll, field, kLastDollHooks); }
bool UpdateAkari(Enemy& boss, FieldWorld& field) { return area_boss::RunFrame(boss, field, kAkariHooks); }

std::span<const EnemyBehaviourEntry> Area6Behaviours() { return kArea6; }
