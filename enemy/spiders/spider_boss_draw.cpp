// The spider boss's drawing: its thread from the top of the world down to
// the body in every state, then the pose's cell by frame from a table.
// Cells are 120 x 108 with their top-left corner at (x - 60, y - 54) on
// screen, mirrored while the spider faces left.
#include <cstdint>
#include <span>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/spiders/spider_behaviours.h"
#include "enemy/spiders/spider_boss.h"
#include "enemy/pose_table_lookup.h"
#include "field/field_world.h"

namespace spider_boss {
namespace {

constexpr int kSheet = 118;  // ./res/gsx/enemy/boss_kumo_1.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = 60;
constexpr int kCellTop = 54;
constexpr int kThreadAboveBody = 25;

struct PoseCell {
  int16_t first, last;  // frames, both included
  int16_t srcX, srcY;
};

constexpr PoseCell kIdle[] = {{0, 5, 0, 0}, {6, 11, 120, 0}, {12, 17, 240, 0}, {18, 23, 120, 0}};
constexpr int16_t kIdleWrap = 24;
// The dying cells, then the last one, which grows more opaque as the fade
// falls.
constexpr PoseCell kDying[] = {{0, 7, 0, 108}, {8, 15, 120, 108}, {16, 23, 240, 108}, {24, 31, 360, 108}};
constexpr PoseCell kDyingLast = {32, 32, 0, 216};
constexpr int kDyingLastFrom = 300;
constexpr PoseCell kAppearingCell = {0, 0, 0, 0};
constexpr PoseCell kAppearingOverlay = {0, 0, 0, 324};
constexpr int kAppearingOverlayFrom = 500;

const PoseCell* FindCell(std::span<const PoseCell> cells, int16_t frame) { return FindFrameCell(cells, frame); }

void DrawCell(const Enemy& s, const PoseCell& cell) {
  DrawImageRectShaken(static_cast<float>(int64_t(EnemyScreenX(s.x)) - kCellLeft),
                      static_cast<float>(int64_t(EnemyScreenY(s.y)) - kCellTop), EnemySprite(kSheet), cell.srcX,
                      cell.srcY, kCellWidth, kCellHeight, 1, s.facing != 0 ? 1 : 0, 1);
}

// Two one-pixel lines from the world's top (screen y = camera y) down to
// 25 px above the body.
void DrawThread(const Enemy& s) {
  const int x = EnemyScreenX(s.x) + TruncToInt(s.hitCentreX);
  const int top = EnemyScreenY(0.0f);
  const int bottom = EnemyScreenY(s.y) - kThreadAboveBody;
  DrawLineThin(MakeColor(168, 168, 168), x, top, x, bottom);
  DrawLineThin(MakeColor(128, 128, 128), x + 1, top, x + 1, bottom);
}

}  // namespace

void Draw(Enemy& s, FieldWorld& field) {
  DrawThread(s);
  const bool running = IsFieldRunning(field);
  switch (static_cast<Pose>(s.pose)) {
    case Pose::Idle:
      if (const PoseCell* cell = FindCell(kIdle, s.frame)) DrawCell(s, *cell);
      if (running && ++s.frame >= kIdleWrap) s.frame = 0;
      break;
    case Pose::Dying:
      if (const PoseCell* cell = FindCell(kDying, s.frame)) {
        DrawCell(s, *cell);
      } else if (s.frame >= kDyingLast.first) {
        SetAlphaBlend(kDyingLastFrom - s.fadeAlpha);
        DrawCell(s, kDyingLast);
        ResetBlend();
      }
      // The counter keeps counting; it stops short of the int16 end.
      if (running && s.frame < INT16_MAX) ++s.frame;
      break;
    case Pose::Appearing:
      DrawCell(s, kAppearingCell);
      SetAlphaBlend(kAppearingOverlayFrom - s.fadeAlpha);
      DrawCell(s, kAppearingOverlay);
      ResetBlend();
      break;
    default:
      break;  // only the thread
  }
}

}  // namespace spider_boss

namespace spiders {
std::vector<SheetCell> BossSheetCells() {
  using namespace spider_boss;
  std::vector<SheetCell> cells;
  auto add = [&](const PoseCell& c) { cells.push_back({kSheet, c.srcX, c.srcY, kCellWidth, kCellHeight}); };
  for (const PoseCell& c : kIdle) add(c);
  for (const PoseCell& c : kDying) add(c);
  add(kDyingLast);
  add(kAppearingCell);
  add(kAppearingOverlay);
  return cells;
}
}  // namespace spiders
