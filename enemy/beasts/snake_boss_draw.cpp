// The snake boss's drawing by its pose table; then, while small snakes
// guard it, the guard display.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/beasts/snake_poses.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace snake_boss {
namespace {

using poses::kAppearingCell;
using poses::kAppearingOverlayFrom;
using poses::kAppearingPose;
using poses::kDyingPose;
using poses::kFadingFrom;
using poses::kIdleFacingRight;
using poses::kIdlePose;
using poses::kSealSheet;
using poses::kSealSize;

// The guard: a white disc and the seals over it, one left of the snake and,
// with two small snakes or more, one right of it.
constexpr int kSealApart = 68;
constexpr int kSealAbove = 48;
constexpr int kDiscRadius = 80;
constexpr int kSealPasses = 5;

void DrawGuard(const Enemy& snake) {
  const int x = EnemyScreenX(snake.x);
  const int y = EnemyScreenY(snake.y);
  SetAlphaBlend(96 + KitRandom(64));
  KitDrawCircle(x, y, kDiscRadius, MakeColor(255, 255, 255), 1);
  const KitHandle seal = Game().effectSheets[kSealSheet];
  for (int pass = 0; pass < kSealPasses; ++pass) {
    int dx = 0;
    int dy = 0;
    if (pass == 0) {
      ResetBlend();
    } else {
      SetAlphaBlend(64 + KitRandom(128));
      dx = KitRandom(10) - 5;
      dy = KitRandom(10) - 5;
    }
    const int top = SaturatingSum(y, int64_t{dy} - kSealAbove);
    KitDrawImageRectRotated(SaturatingSum(x, int64_t{dx} - kSealApart), top, 0, 0, kSealSize, kSealSize, 1.0, 0.0, seal,
                            1, 0);
    if (snake.guarding >= 2) {
      KitDrawImageRectRotated(SaturatingSum(x, int64_t{dx} + kSealApart), top, 0, 0, kSealSize, kSealSize, 1.0, 0.0,
                              seal, 1, 0);
    }
  }
  ResetBlend();
}

// The small snakes in the field's list, dead ones included until the walk
// unlinks them; at most 255.
uint8_t CountSmallSnakes(FieldWorld& field) {
  int n = 0;
  for (Enemy* e : field.enemies) {
    if (e->type == static_cast<int16_t>(EnemyType::SmallSnake) && n < 255) ++n;
  }
  return static_cast<uint8_t>(n);
}

void DrawBody(Enemy& snake, FieldWorld& field) {
  if (snake.pose == kAppearingPose) {
    pose_table::DrawCell(snake, kAppearingCell);
    SetAlphaBlend(kAppearingOverlayFrom - snake.fadeAlpha);
    pose_table::DrawCell(snake, kAppearingCell);
    ResetBlend();
    return;
  }
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, snake.pose);
  if (pose == nullptr) return;
  if (snake.pose == kIdlePose && snake.facing == 0) pose = &kIdleFacingRight;
  if (const pose_table::Cell* cell = pose_table::FindCell(*pose, snake.frame)) {
    const bool fading = snake.pose == kDyingPose && snake.frame >= kFadingFrom;
    if (fading) SetAlphaBlend(255 - 10 * SnakeSlots(snake).dyingFade);
    pose_table::DrawCell(snake, *cell);
    if (fading) ResetBlend();
  }
  if (IsFieldRunning(field)) pose_table::Advance(snake, *pose);
}

}  // namespace

void Draw(Enemy& snake, FieldWorld& field) {
  DrawBody(snake, field);
  if (snake.guarding != 0) DrawGuard(snake);
  snake.guarding = CountSmallSnakes(field);
}

}  // namespace snake_boss
