// The beast bosses of the later areas: the frog (81), the fox (83) and the
// snake (84). Each runs the area bosses' shared frame with the hooks below;
// its drawing and its states are in files of its own.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

namespace frog_boss {
void Draw(Enemy& frog, FieldWorld& field);
void Act(Enemy& frog, FieldWorld& field);
void Appeared(Enemy& frog);
constexpr int16_t kDyingPoseFrame = 0;
}  // namespace frog_boss

namespace fox_boss {
void Draw(Enemy& fox, FieldWorld& field);
// The level-2 aura, drawn after the window test and before the states.
void DrawAura(Enemy& fox, FieldWorld& field);
void Act(Enemy& fox, FieldWorld& field);
constexpr int16_t kDyingPoseFrame = 0;
}  // namespace fox_boss

namespace snake_boss {
// The body, then the guard display from the last count, then the recount.
void Draw(Enemy& snake, FieldWorld& field);
// Turns toward the player, restarting the animation on a turn.
void Face(Enemy& snake, FieldWorld& field);
void Act(Enemy& snake, FieldWorld& field);
void Appeared(Enemy& snake);
}  // namespace snake_boss
