// The doll-user's drawing: the magic circle, the body by pose and the
// aura. Body cells are 120 x 108 with their top-left at the screen position
// + (-40, -60), mirrored while she faces left; the aura's 117 x 150 cells
// sit at + (-50, -90), never mirrored; the circle (400 x 400) turns around
// the screen position + (20, 0).
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/dolls/nerine.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace nerine {
namespace {

constexpr float kPi = 3.141592f;

constexpr int kWaitingSheet = 120;   // ./res/gsx/player/nerine_wait_r.png
constexpr int kCastingSheet = 122;   // ./res/gsx/player/nerine_atk_r.png
constexpr int kDefeatedSheet = 123;  // ./res/gsx/player/nerine_death_r.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kBodyLeft = -40;
constexpr int kBodyTop = -60;

// ---- The circle ----

constexpr int kCircleSheet = 50;  // effectSheets: ./data/gsx/etc/magic_circle_2.png
constexpr int kCircleSize = 400;
constexpr int kCircleRight = 20;
constexpr int kFewestPasses = 3;
constexpr int kMorePasses = 3;      // a draw of 0..3 more
constexpr int kFirstPassAlpha = 128;
constexpr int kGlowBase = 16;       // the other passes add 16 + a draw of 0..32
constexpr int kGlowRandom = 32;
constexpr int16_t kFullTurn = 360;

// ---- The body ----

struct FrameSpan {
  int16_t first, last;  // frames, both included
  int16_t x, y;         // the cell's top-left in the sheet
};

// Waiting: the column by frame; the row by the half of the cycle, the
// second pair of rows every sixth cycle.
constexpr FrameSpan kWaitingColumns[] = {{0, 4, 0, 0},    {5, 9, 120, 0},   {10, 14, 240, 0},
                                         {15, 19, 360, 0}, {20, 24, 0, 0},   {25, 29, 120, 0}};
constexpr int16_t kWaitingSecondRowFrom = 20;
constexpr int16_t kWaitingRows[2] = {0, 108};
constexpr int16_t kRareRows[2] = {216, 324};
constexpr int16_t kWaitingCycle = 30;
constexpr int16_t kRareCycle = 5;  // the cycle count that shows the rare rows, the last before it wraps

constexpr FrameSpan kCasting[] = {{0, 5, 0, 0},     {6, 11, 120, 0},  {12, 17, 240, 0}, {18, 23, 360, 0},
                                  {24, 29, 240, 0}, {30, 35, 120, 0}, {36, 41, 0, 0}};
constexpr int16_t kCastingEnd = 42;

// From frame 51 on the last cell holds.
constexpr FrameSpan kDefeated[] = {{0, 29, 0, 0}, {30, 36, 0, 108}, {37, 43, 120, 108}, {44, 50, 240, 108}};
constexpr FrameSpan kDefeatedLast = {51, 0x7fff, 360, 108};
constexpr int16_t kDefeatedStop = 100;

// ---- The aura ----

constexpr int kAuraSheet = 24;  // playerSprites: the playing character's aura
constexpr int kAuraWidth = 117;
constexpr int kAuraHeight = 150;
constexpr int kAuraLeft = -50;
constexpr int kAuraTop = -90;
constexpr int kAuraColumns = 4;
constexpr int kAuraCells = 8;
constexpr int kAuraFramesPerCell = 5;
constexpr int16_t kAuraWrap = 40;

const FrameSpan* Find(std::span<const FrameSpan> spans, int16_t frame) {
  for (const FrameSpan& s : spans)
    if (frame >= s.first && frame <= s.last) return &s;
  return nullptr;
}

void DrawBodyCell(const Enemy& n, int sheet, int srcX, int srcY) {
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(n.x) + kBodyLeft), static_cast<float>(EnemyScreenY(n.y) + kBodyTop),
                      EnemySprite(sheet), srcX, srcY, kCellWidth, kCellHeight, 1, n.facing != 0 ? 1 : 0, 1);
}

void DrawWaiting(Enemy& n, bool running) {
  if (const FrameSpan* column = Find(kWaitingColumns, n.frame)) {
    const int16_t* rows = n.timer == kRareCycle ? kRareRows : kWaitingRows;
    DrawBodyCell(n, kWaitingSheet, column->x, rows[n.frame < kWaitingSecondRowFrom ? 0 : 1]);
  }
  if (!running) return;
  ++n.frame;
  if (n.frame < kWaitingCycle) return;
  n.frame = 0;
  ++n.timer;
  if (n.timer > kRareCycle) n.timer = 0;
}

void DrawCasting(Enemy& n, bool running) {
  if (const FrameSpan* cell = Find(kCasting, n.frame)) DrawBodyCell(n, kCastingSheet, cell->x, cell->y);
  if (!running) return;
  ++n.frame;
  if (n.frame >= kCastingEnd) n.SetPose(static_cast<int16_t>(Pose::Waiting), true);
}

// The fade counter as the blend strength: above 255 opaque, 0 or below
// nothing seen.
void DrawDefeated(Enemy& n, bool running) {
  const FrameSpan* cell = Find(kDefeated, n.frame);
  if (cell == nullptr && n.frame >= kDefeatedLast.first) cell = &kDefeatedLast;
  SetAlphaBlend(n.fadeAlpha);
  if (cell != nullptr) DrawBodyCell(n, kDefeatedSheet, cell->x, cell->y);
  ResetBlend();
  if (running && n.frame < kDefeatedStop) ++n.frame;
}

}  // namespace

void DrawCircle(Enemy& n, FieldWorld& field) {
  const KitHandle circle = Game().effectSheets[kCircleSheet];
  const double angle = static_cast<double>(static_cast<float>(n.auxTimer) * kPi / 180.0f);
  for (int pass = 0; pass < KitRandom(kMorePasses) + kFewestPasses; ++pass) {
    if (pass == 0) SetAlphaBlend(kFirstPassAlpha);
    else SetAddBlend(kGlowBase + KitRandom(kGlowRandom));
    KitDrawImageRectRotated(EnemyScreenX(n.x) + kCircleRight, EnemyScreenY(n.y), 0, 0, kCircleSize, kCircleSize, 1.0,
                            angle, circle, 1, 0);
    ResetBlend();
  }
  if (!IsFieldRunning(field)) return;
  ++n.auxTimer;
  if (n.auxTimer >= kFullTurn) n.auxTimer = 0;
}

void DrawBody(Enemy& n, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  switch (static_cast<Pose>(n.pose)) {
    case Pose::Waiting:
      DrawWaiting(n, running);
      break;
    case Pose::Casting:
      DrawCasting(n, running);
      break;
    case Pose::Defeated:
      DrawDefeated(n, running);
      break;
  }
}

void DrawAura(Enemy& n) {
  int cell = n.auxFrame / kAuraFramesPerCell;
  if (cell < 0 || cell >= kAuraCells) cell = 0;
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(n.x) + kAuraLeft), static_cast<float>(EnemyScreenY(n.y) + kAuraTop),
                      Game().playerSprites[kAuraSheet], (cell % kAuraColumns) * kAuraWidth,
                      (cell / kAuraColumns) * kAuraHeight, kAuraWidth, kAuraHeight, 1, 0, 1);
  ++n.auxFrame;
  if (n.auxFrame >= kAuraWrap) n.auxFrame = 0;
}

std::vector<dolls::SheetCell> SheetCells() {
  std::vector<dolls::SheetCell> cells;
  auto body = [&](int sheet, int x, int y) {
    cells.push_back({dolls::SheetTable::Enemy, sheet, x, y, kCellWidth, kCellHeight});
  };
  for (const FrameSpan& c : kWaitingColumns) {
    for (int16_t row : kWaitingRows) body(kWaitingSheet, c.x, row);
    for (int16_t row : kRareRows) body(kWaitingSheet, c.x, row);
  }
  for (const FrameSpan& c : kCasting) body(kCastingSheet, c.x, c.y);
  for (const FrameSpan& c : kDefeated) body(kDefeatedSheet, c.x, c.y);
  body(kDefeatedSheet, kDefeatedLast.x, kDefeatedLast.y);
  for (int cell = 0; cell < kAuraCells; ++cell)
    cells.push_back({dolls::SheetTable::Player, kAuraSheet, (cell % kAuraColumns) * kAuraWidth,
                     (cell / kAuraColumns) * kAuraHeight, kAuraWidth, kAuraHeight});
  cells.push_back({dolls::SheetTable::Effect, kCircleSheet, 0, 0, kCircleSize, kCircleSize});
  return cells;
}

}  // namespace nerine
