// The last doll's drawing: each pose's cells by frame as data, 120 x 108
// with their top-left at (x - 60, y - 70) on screen, mirrored while it
// faces left (the chase pose never); the idle pose's after-images, the
// throw's overlays, the chase's hold, and the collapse of pose 30 with its
// rings, sounds and bursts.
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/last_dolls/boss_calls.h"
#include "enemy/last_dolls/last_doll_boss.h"
#include "enemy/pose_table_lookup.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace last_doll {
namespace {

// Draws the last doll and runs its animation from tables. Draw finds the pose's row and the cell
// for the current frame, adds what belongs to that pose, and then advances the frame while the
// field runs, so it should run once a game frame. How a row ends decides whether the pose loops,
// returns to idle or just counts on. The collapse also takes its sounds, bursts and ring angles
// from that frame counter, and keeps the angles in the doll's four timers.
constexpr int kBodySheet = 136;   // ./res/gsx/enemy/last_doll_1.png
constexpr int kChaseSheet = 137;  // ./res/gsx/enemy/last_doll_2.png
constexpr int kRingSheet = 139;   // ./res/gsx/enemy/last_doll_4.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = 60;
constexpr int kCellTop = 70;

struct PoseCell {
  int16_t first, last;  // frames, both included
  int16_t srcX, srcY;
};

enum class PoseEnd : uint8_t {
  Wrap,        // back to frame 0 at `at`
  BackToIdle,  // pose 0 at `at`
  Collapse,    // counts every running frame
};

struct PoseDraw {
  Pose pose;
  int sheet;
  // False makes DrawCellAt ignore the doll's facing.
  bool mirrored;
  std::span<const PoseCell> cells;
  PoseEnd end;
  // One past the last shown frame; Collapse does not read it.
  int16_t at;
};

constexpr PoseCell kIdle[] = {{0, 35, 0, 0}};
constexpr PoseCell kThrow[] = {{0, 5, 0, 0},      {6, 11, 120, 0},    {12, 17, 240, 0},   {18, 23, 360, 0},
                               {24, 29, 0, 108},  {30, 35, 120, 108}, {36, 41, 240, 108}, {42, 69, 360, 108}};
// Drawn over the throwing body.
constexpr PoseCell kThrowOverlay[] = {{18, 23, 0, 324}, {24, 29, 120, 324}, {30, 35, 240, 324}};
constexpr PoseCell kCharging[] = {{0, 5, 120, 0}, {6, 11, 240, 0}, {12, 17, 360, 0}, {18, 23, 240, 0}};
// No cell covers frame 110. The hold turns 110 back into 100 before it can be drawn, and the chase
// goes on from 111 once released.
constexpr PoseCell kChase[] = {
    {0, 9, 0, 0},        {10, 19, 120, 0},    {20, 29, 240, 0},    {30, 39, 360, 0},    {40, 46, 0, 0},
    {47, 53, 120, 0},    {54, 60, 240, 0},    {61, 67, 360, 0},    {68, 72, 0, 108},    {73, 77, 120, 108},
    {78, 82, 240, 108},  {83, 87, 360, 108},  {88, 90, 0, 108},    {91, 93, 120, 108},  {94, 96, 240, 108},
    {97, 99, 360, 108},  {100, 104, 0, 216},  {105, 109, 120, 216}, {111, 112, 0, 108}, {113, 115, 120, 108},
    {116, 118, 240, 108}, {119, 121, 360, 108}, {122, 126, 0, 108}, {127, 131, 120, 108}, {132, 136, 240, 108},
    {137, 141, 360, 108}, {142, 148, 0, 0},    {149, 155, 120, 0},  {156, 162, 240, 0},  {163, 169, 360, 0},
    {170, 179, 0, 0},    {180, 189, 120, 0},  {190, 199, 240, 0},  {200, 209, 360, 0}};
// The chase's frames 100-109 repeat until the attack sets kChaseRelease.
constexpr int16_t kChaseHoldFrom = 100;
// Frames 100 to 109 are shown, ten in all; 110 is the count that jumps back.
constexpr int16_t kChaseHoldTo = 110;
// After frame 323 no cell is found, so the body is gone although the frame counts on.
constexpr PoseCell kCollapse[] = {
    {0, 299, 0, 324}, {300, 307, 120, 324}, {308, 315, 240, 324}, {316, 323, 360, 324}};

// Idle and Charging loop until other code changes the pose; Throw and Chase return to idle here.
constexpr PoseDraw kPoses[] = {
    {Pose::Idle, kBodySheet, true, kIdle, PoseEnd::Wrap, 36},
    {Pose::Throw, kBodySheet, true, kThrow, PoseEnd::BackToIdle, 70},
    {Pose::Charging, kBodySheet, true, kCharging, PoseEnd::Wrap, 24},
    {Pose::Chase, kChaseSheet, false, kChase, PoseEnd::BackToIdle, 210},
    {Pose::Defeated, kChaseSheet, true, kCollapse, PoseEnd::Collapse, 0},
};

// The idle pose's after-images at the history positions 4 to 0.
constexpr int kAfterImageAlpha[] = {40, 60, 80, 100, 128};

// The collapse: the body trembles until frame 300; a ring joins at 61, 121,
// 181 and 241, each turned by its own angle and flickering in size; the
// burst comes at 300 and 310.
constexpr int16_t kTrembleUntil = 299;
// Two pixels more than kCellLeft and kCellTop, so that the random 0 and up added to them shakes
// the body around its usual place instead of only to the right and down.
constexpr int kTrembleLeft = 62;
constexpr int kTrembleTop = 72;
// One entry for each ring, in the order that RingAngle uses for the timers.
constexpr int16_t kRingFirst[] = {61, 121, 181, 241};
constexpr int16_t kRingLast = 299;
constexpr int kRingSize = 256;
constexpr int16_t kBurstFrame = 300;
constexpr int16_t kSecondBurstFrame = 310;

const PoseDraw* FindPose(int16_t pose) { return FindPoseRow<PoseDraw>(kPoses, pose); }

const PoseCell* FindCell(std::span<const PoseCell> cells, int16_t frame) { return FindFrameCell(cells, frame); }

void DrawCellAt(const Enemy& doll, const PoseDraw& pose, const PoseCell& cell, int left, int top) {
  DrawImageRectShaken(static_cast<float>(left), static_cast<float>(top), EnemySprite(pose.sheet), cell.srcX,
                      cell.srcY, kCellWidth, kCellHeight, 1, pose.mirrored && doll.facing != 0 ? 1 : 0, 1);
}

void DrawCell(const Enemy& doll, const PoseDraw& pose, const PoseCell& cell, float x, float y) {
  DrawCellAt(doll, pose, cell, EnemyScreenX(x) - kCellLeft, EnemyScreenY(y) - kCellTop);
}

void DrawIdle(const Enemy& doll, const PoseDraw& pose, const PoseCell& cell) {
  // Goes from the faintest image, history 4 at alpha 40, to the strongest, history 0 at 128, so
  // that the stronger ones cover the fainter; the body itself comes last, after the blend is
  // reset.
  for (int i = 0; i < 5; ++i) {
    const int history = 4 - i;
    SetAlphaBlend(kAfterImageAlpha[i]);
    DrawCell(doll, pose, cell, doll.historyX[history], doll.historyY[history]);
  }
  ResetBlend();
  DrawCell(doll, pose, cell, doll.x, doll.y);
}

// The ring angles (degrees) of the collapse.
int16_t RingAngle(const Enemy& doll, int ring) {
  switch (ring) {
    case 0:
      return doll.timerA;
    case 1:
      return doll.timerB;
    case 2:
      return doll.timerC;
    // Ring 3, as DrawRings passes 0 to 3.
    default:
      return doll.timerD;
  }
}

void DrawRings(const Enemy& doll) {
  const int cx = EnemyScreenX(doll.x);
  const int cy = EnemyScreenY(doll.y);
  for (int ring = 0; ring < 4; ++ring) {
    // Rings add up and leave together: at frame 130 the first two are drawn, from 241 all four,
    // and after 299 none.
    if (doll.frame < kRingFirst[ring] || doll.frame > kRingLast) continue;
    // From 0.9 upward in steps of 0.01. The cast keeps the division from being a whole-number one,
    // which would lose the steps. The draw is made on each call, so the rings flicker on a paused
    // field too.
    const double scale = 0.9 + static_cast<float>(KitRandom(10)) / 100.0f;
    const double angle = static_cast<double>(RingAngle(doll, ring)) * late_boss::kPi / 180.0;
    SetAddBlend(255);
    KitDrawImageRectRotated(cx, cy, 0, 0, kRingSize, kRingSize, scale, angle, EnemySprite(kRingSheet), 1, 0);
    ResetBlend();
  }
}

void CollapseCues(Enemy& doll, FieldWorld& field) {
  // The angles are drawn by lot once, long before the first ring at 61, and then left alone, so
  // each ring keeps its turn. The pose has to pass through frame 1 for this to happen.
  if (doll.frame == 1) {
    doll.timerA = static_cast<int16_t>(KitRandom(359));
    doll.timerB = static_cast<int16_t>(KitRandom(359));
    doll.timerC = static_cast<int16_t>(KitRandom(359));
    doll.timerD = static_cast<int16_t>(KitRandom(359));
  }
  for (int16_t first : kRingFirst) {
    // One frame ahead of the ring: the sound at 60 belongs to the ring that appears at 61.
    if (doll.frame == first - 1) PlayEnemySound(SoundEffect::Erace1);
  }
  if (doll.frame == kBurstFrame) PlayEnemySound(SoundEffect::BYousei1);
  // Two bursts ten frames apart, but only the first has the sound.
  if (doll.frame == kBurstFrame || doll.frame == kSecondBurstFrame) {
    late_boss::PackBursts(field, doll.x, doll.y, 4, 8);
  }
}

void DrawCollapse(Enemy& doll, const PoseDraw& pose, FieldWorld& field, bool running) {
  // Only on a running field, since a paused one keeps its frame and would repeat the sounds and
  // bursts on each call.
  if (running) CollapseCues(doll, field);
  if (const PoseCell* cell = FindCell(pose.cells, doll.frame)) {
    if (doll.frame <= kTrembleUntil) {
      const int left = EnemyScreenX(doll.x) - kTrembleLeft + KitRandom(4);
      const int top = EnemyScreenY(doll.y) - kTrembleTop + KitRandom(4);
      DrawCellAt(doll, pose, *cell, left, top);
    } else {
      DrawCell(doll, pose, *cell, doll.x, doll.y);
    }
  }
  DrawRings(doll);
}

void Advance(Enemy& doll, const PoseDraw& pose) {
  ++doll.frame;
  switch (pose.end) {
    case PoseEnd::Collapse:
      return;
    case PoseEnd::Wrap:
      if (doll.frame >= pose.at) doll.frame = 0;
      return;
    case PoseEnd::BackToIdle:
      // Tests for exactly 110 after the step, so a frame that the attack has moved beyond it is
      // not caught and runs on to 210. It has to come before the end test below, which would
      // otherwise see the unheld count.
      if (pose.pose == Pose::Chase && doll.frame == kChaseHoldTo) doll.frame = kChaseHoldFrom;
      if (doll.frame >= pose.at) doll.SetPose(static_cast<int16_t>(Pose::Idle), true);
      return;
  }
}

}  // namespace

std::vector<SheetCell> SheetCells() {
  std::vector<SheetCell> cells;
  for (const PoseDraw& pose : kPoses)
    for (const PoseCell& c : pose.cells) cells.push_back({pose.sheet, c.srcX, c.srcY, kCellWidth, kCellHeight});
  // Listed apart because the overlay is in no pose's row; Draw takes its sheet from the Throw row,
  // so this one has to stay the same as that.
  for (const PoseCell& c : kThrowOverlay) cells.push_back({kBodySheet, c.srcX, c.srcY, kCellWidth, kCellHeight});
  cells.push_back({kRingSheet, 0, 0, kRingSize, kRingSize});
  return cells;
}

void Draw(Enemy& doll, FieldWorld& field) {
  const PoseDraw* pose = FindPose(doll.pose);
  // An unknown pose draws nothing and its frame stands still.
  if (pose == nullptr) return;
  const bool running = IsFieldRunning(field);
  if (pose->end == PoseEnd::Collapse) {
    DrawCollapse(doll, *pose, field, running);
  } else if (const PoseCell* cell = FindCell(pose->cells, doll.frame)) {
    if (pose->pose == Pose::Idle) {
      DrawIdle(doll, *pose, *cell);
    } else {
      DrawCell(doll, *pose, *cell, doll.x, doll.y);
    }
    if (pose->pose == Pose::Throw) {
      // Found only in frames 18 to 35, and drawn after the body with the same row, so it lies on
      // top and is mirrored with it.
      if (const PoseCell* overlay = FindCell(kThrowOverlay, doll.frame)) DrawCell(doll, *pose, *overlay, doll.x, doll.y);
    }
  }
  // Comes after the drawing so that frame 0 of a pose is shown, and also runs when no cell was
  // found, which keeps the collapse counting.
  if (running) Advance(doll, *pose);
}

}  // namespace last_doll
