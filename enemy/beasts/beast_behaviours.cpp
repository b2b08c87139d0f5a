// The beast bosses' family: the frog, the fox and the snake, each on the
// area bosses' shared frame with its own hooks.
#include "enemy/beasts/beast_behaviours.h"

#include "enemy/beasts/beast_bosses.h"
#include "enemy/boss_shared/area_boss_actions.h"
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

// The frog names no beforeStates hook, so that member keeps its default. The members named have to
// follow the order in which Hooks declares them.
constexpr area_boss::Hooks kFrogHooks = {
    .draw = &frog_boss::Draw,
    .act = &frog_boss::Act,
    .firstState = area_boss::state::Choosing,
    .dyingPoseFrame = frog_boss::kDyingPoseFrame,
    .windowStop = area_boss::WindowStop::AtDrawing,
    .marks = area_boss::Marks::Strike,
    .appeared = &frog_boss::Appeared,
};

// Alone of the three the fox asks for no marks and gives no appeared hook; its aura is drawn
// through beforeStates.
constexpr area_boss::Hooks kFoxHooks = {
    .draw = &fox_boss::Draw,
    .act = &fox_boss::Act,
    .firstState = area_boss::state::Choosing,
    .dyingPoseFrame = fox_boss::kDyingPoseFrame,
    .windowStop = area_boss::WindowStop::AtDrawing,
    .marks = area_boss::Marks::None,
    .beforeStates = &fox_boss::DrawAura,
};

// The snake passes kOwnDeath where the others give a frame number, and it counts its dying fade in
// its own slot. Face runs before the states, so they already see the new facing.
constexpr area_boss::Hooks kSnakeHooks = {
    .draw = &snake_boss::Draw,
    .act = &snake_boss::Act,
    .firstState = area_boss::state::Choosing,
    .dyingPoseFrame = area_boss::kOwnDeath,
    .windowStop = area_boss::WindowStop::AtDrawing,
    .marks = area_boss::Marks::Strike,
    .beforeStates = &snake_boss::Face,
    .appeared = &snake_boss::Appeared,
};


// Pairs each enemy type with its update function. The functions are defined further down, so the
// table relies on their declarations in the header.
constexpr EnemyBehaviourEntry kBeastBosses[] = {
    {EnemyType::FrogBoss, &UpdateFrogBoss},
    {EnemyType::FoxBoss, &UpdateFoxBoss},
    {EnemyType::SnakeBoss, &UpdateSnakeBoss},
};

}  // namespace

bool UpdateFrogBoss(Enemy& frog, FieldWorld& field) { return area_boss::RunFrame(frog, field, kFrogHooks); }
bool UpdateFoxBoss(Enemy& fox, FieldWorld& field) { return area_boss::RunFrame(fox, field, kFoxHooks); }
bool UpdateSnakeBoss(Enemy& snake, FieldWorld& field) { return area_boss::RunFrame(snake, field, kSnakeHooks); }

// The span refers to a constant array with static storage, so callers may keep it.
std::span<const EnemyBehaviourEntry> BeastBehaviours() { return kBeastBosses; }
