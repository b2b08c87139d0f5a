// The beast bosses of the later areas: the frog (81), the fox (83) and the
// snake (84). Each runs the area bosses' shared frame with the hooks below;
// its drawing and its states are in files of its own.
#pragma once
#include <cstdint>

class Enemy;
class SceneBase;

namespace frog_boss {
void Draw(Enemy& frog, SceneBase* scene);
void Act(Enemy& frog, SceneBase* scene);
void Appeared(Enemy& frog);
constexpr int16_t kDyingPoseFrame = 0;
}  // namespace frog_boss

namespace fox_boss {
void Draw(Enemy& fox, SceneBase* scene);
// The level-2 aura, drawn after the window test and before the states.
void DrawAura(Enemy& fox, SceneBase* scene);
void Act(Enemy& fox, SceneBase* scene);
constexpr int16_t kDyingPoseFrame = 0;
}  // namespace fox_boss

namespace snake_boss {
// The body, then the guard display from the last count, then the recount.
void Draw(Enemy& snake, SceneBase* scene);
// Turns toward the player, restarting the animation on a turn.
void Face(Enemy& snake, SceneBase* scene);
void Act(Enemy& snake, SceneBase* scene);
void Appeared(Enemy& snake);
}  // namespace snake_boss
