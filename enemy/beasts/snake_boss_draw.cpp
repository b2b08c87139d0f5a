// The snake boss's drawing: sheet 127 in cells of 120 x 108 with their
// top-left corner at (x - 60, y - 68), mirrored in every cell but the
// turning and appearing ones whatever its facing (the idle row follows the
// facing instead); then, while small snakes guard it, the guard display.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/beasts/beast_pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace snake_boss {
namespace {

using beast_pose::Cell;
using beast_pose::End;
using beast_pose::kLastFrame;
using beast_pose::Mirror;

constexpr int16_t kSheet = 127;  // ./res/gsx/enemy/boss_snake_1.png

constexpr Cell At(int16_t first, int16_t last, int16_t column, int16_t row, Mirror mirror = Mirror::Always) {
  return {first, last, kSheet, column, row, 120, 108, 60, 68, mirror};
}

constexpr Cell kIdleRight[] = {At(0, 6, 0, 108), At(7, 13, 120, 108), At(14, 20, 240, 108), At(21, 27, 120, 108)};
constexpr Cell kIdleLeft[] = {At(0, 6, 0, 0), At(7, 13, 120, 0), At(14, 20, 240, 0), At(21, 27, 120, 0)};
constexpr Cell kTurnRight[] = {At(0, 3, 0, 0), At(4, 7, 360, 0, Mirror::Never), At(8, 11, 0, 108)};
constexpr Cell kTurnLeft[] = {At(0, 3, 0, 108), At(4, 7, 360, 0, Mirror::Never), At(8, 11, 0, 0)};
constexpr int16_t kFadingFrom = 141;  // the last cell fades out by timerA
constexpr Cell kDying[] = {At(0, 119, 0, 216), At(120, 126, 120, 216), At(127, 133, 240, 216),
                           At(134, 140, 360, 216), At(kFadingFrom, kLastFrame, 0, 324)};

constexpr int16_t kIdlePose = 0;
constexpr int16_t kDyingPose = 30;
constexpr beast_pose::Pose kPoses[] = {
    {kIdlePose, kIdleLeft, End::Wrap, 28},
    {1, kTurnRight, End::BackToIdle, 12},
    {2, kTurnLeft, End::BackToIdle, 12},
    {kDyingPose, kDying, End::Counting, 0},
};
constexpr beast_pose::Pose kIdleFacingRight = {kIdlePose, kIdleRight, End::Wrap, 28};

constexpr int16_t kAppearingPose = 50;
constexpr Cell kAppearingCell = At(0, 0, 360, 324, Mirror::Never);
constexpr int kAppearingOverlayFrom = 500;

// The guard: a white disc and the seals over it, one left of the snake and,
// with two small snakes or more, one right of it.
constexpr int kSealSheet = 104;  // ./res/gsx/etc/guard_01.png
constexpr int kSealSize = 48;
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
    KitDrawImageRectRotated(x - kSealApart + dx, y - kSealAbove + dy, 0, 0, kSealSize, kSealSize, 1.0, 0.0, seal, 1, 0);
    if (snake.guarding >= 2) {
      KitDrawImageRectRotated(x + kSealApart + dx, y - kSealAbove + dy, 0, 0, kSealSize, kSealSize, 1.0, 0.0, seal, 1,
                              0);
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
    beast_pose::DrawCell(snake, kAppearingCell);
    SetAlphaBlend(kAppearingOverlayFrom - snake.fadeAlpha);
    beast_pose::DrawCell(snake, kAppearingCell);
    ResetBlend();
    return;
  }
  const beast_pose::Pose* pose = beast_pose::FindPose(kPoses, snake.pose);
  if (pose == nullptr) return;
  if (snake.pose == kIdlePose && snake.facing == 0) pose = &kIdleFacingRight;
  if (const Cell* cell = beast_pose::FindCell(*pose, snake.frame)) {
    const bool fading = snake.pose == kDyingPose && snake.frame >= kFadingFrom;
    if (fading) SetAlphaBlend(255 - 10 * snake.timerA);
    beast_pose::DrawCell(snake, *cell);
    if (fading) ResetBlend();
  }
  if (IsFieldRunning(field)) beast_pose::Advance(snake, *pose);
}

}  // namespace

std::vector<beast_bosses::SheetCell> SheetCells() {
  std::vector<beast_bosses::SheetCell> cells;
  auto add = [&](const Cell& c) {
    cells.push_back({beast_bosses::SheetTable::Enemy, c.sheet, c.srcX, c.srcY, c.width, c.height});
  };
  for (const beast_pose::Pose& pose : kPoses)
    for (const Cell& c : pose.cells) add(c);
  for (const Cell& c : kIdleRight) add(c);
  add(kAppearingCell);
  cells.push_back({beast_bosses::SheetTable::Effect, kSealSheet, 0, 0, kSealSize, kSealSize});
  return cells;
}

void Draw(Enemy& snake, FieldWorld& field) {
  DrawBody(snake, field);
  if (snake.guarding != 0) DrawGuard(snake);
  snake.guarding = CountSmallSnakes(field);
}

}  // namespace snake_boss
