// The player's pose table: one row per pose in the order its state is
// tested, each naming its sheet, its cells by frame and how its counter
// runs; the few poses drawn another way name their own drawing.
#include "player/player_poses.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/screen_position.h"
#include "player/player.h"
#include "player/player_support.h"

namespace player_poses {

namespace {


// Cells are given as pixel offsets in their sheet, so {360, 216} is the fourth column of the third
// row.
constexpr int kCellW = 120;
constexpr int kCellH = 108;

constexpr Step kDefeated[] = {{0, {0, 324}}};
constexpr Step kHurt[] = {{0, {0, 0}}, {5, {120, 0}}, {10, {240, 0}}};
// The middle cell returns at 12 so that the motion swings back. The pose row loops at 16, which
// gives each step four frames; a new step here needs a later loop value there.
constexpr Step kDive[] = {{0, {0, 216}}, {4, {120, 216}}, {8, {240, 216}}, {12, {120, 216}}};
constexpr Step kUpStroke[] = {{0, {0, 216}},   {2, {120, 216}}, {4, {240, 216}}, {6, {360, 216}},
                              {8, {0, 324}},   {10, {120, 324}}, {14, {240, 324}}};
constexpr Step kGroundStroke[] = {{0, {0, 0}},   {2, {120, 0}},  {4, {240, 0}},
                                  {8, {360, 0}}, {12, {0, 108}}, {16, {120, 108}}};
constexpr Step kAirStroke[] = {{0, {0, 0}},    {2, {120, 0}},   {4, {240, 0}},   {6, {360, 0}},
                               {8, {0, 108}},  {10, {120, 108}}, {12, {240, 108}}};
constexpr Step kSecondStroke[] = {{0, {0, 216}},   {2, {120, 216}}, {4, {240, 216}},
                                  {8, {360, 216}}, {12, {0, 324}}};
constexpr Step kThirdStroke[] = {{0, {0, 432}},   {3, {120, 432}},  {6, {240, 432}},
                                 {9, {360, 432}}, {14, {480, 432}}, {19, {600, 432}}};
constexpr Step kFalling[] = {{0, {0, 216}}, {5, {120, 216}}, {10, {240, 216}}, {15, {120, 216}}};
constexpr Step kRising[] = {{0, {0, 0}}, {5, {120, 0}}, {10, {240, 0}}, {15, {120, 0}}};
constexpr Step kThrowMoving[] = {{0, {0, 0}}, {4, {120, 0}}, {8, {240, 0}}, {12, {120, 0}}};
constexpr Step kCastFirst[] = {{0, {0, 0}},     {2, {120, 0}},   {4, {240, 0}},   {6, {360, 0}},
                               {8, {0, 108}},   {10, {120, 108}}, {12, {240, 108}}, {16, {360, 108}},
                               {20, {0, 216}},  {24, {120, 216}}};
constexpr Step kCastSecond[] = {{0, {0, 0}},   {2, {120, 0}},  {4, {240, 0}},
                                {6, {360, 0}}, {8, {0, 108}},  {10, {120, 108}}};
constexpr Step kClimb[] = {{0, {0, 0}},    {5, {120, 0}},    {10, {240, 0}},   {15, {360, 0}},
                           {20, {0, 108}}, {25, {120, 108}}, {30, {240, 108}}, {35, {360, 108}}};
// One column for every five frames, eight in all, which fills the 40 frames of the landing.
constexpr int kLandedColumns[8] = {0, 120, 240, 120, 0, 120, 240, 120};
// Alpha for each trail place, 25 less each time, so place 0 is the strongest copy.
constexpr int kTrailAlpha[6] = {127, 102, 77, 52, 27, 2};

// How a pose's counter runs after it is drawn.
enum class PoseRun : uint8_t {
  // For poses whose drawing moves its own counter, as dying and landing do, or that do not use the
  // frame at all.
  Held,               // no counter of the table's moves
  Loop,               // Advance(at)
  EndsState,          // EndAt(stateFlag, at, false)
  EndsStateOrLeaves,  // EndAt(stateFlag, at, true)
  Idle,               // AdvanceIdle()
};

struct Pose;
using PoseTest = bool (*)(const PoseDraw& d);
using PoseDrawing = void (*)(const PoseDraw& d, const Pose& pose);

// The at value matters only to the runs that take it, and stateFlag only to the two that end a
// state. fixedSheet is read only when drawing is null; a pose with its own drawing chooses the
// sheet form itself.
struct Pose {
  PoseTest applies;
  int sheet;
  bool fixedSheet;  // the same sheet in the ghost state
  std::span<const Step> cells;
  PoseRun run;
  int at;
  uint8_t stateFlag;
  PoseDrawing drawing;  // none: the cell of the frame at the player's place
};

// CellAt reads the first step without a test, so the pose must have at least one. A row with empty
// cells needs a drawing that does not come through here.
Cell FrameCell(const PoseDraw& d, const Pose& pose) { return CellAt(pose.cells, d.player.frame); }

// A null drawing means the ordinary one, which would read the row's empty cells, so drawing
// nothing needs a function of its own.
void DrawNothing(const PoseDraw&, const Pose&) {}

void DrawKneeling(const PoseDraw& d, const Pose& pose) {
  // The offset follows the facing: 80 to the left for facing 0 and 40 for facing 1, where the
  // ordinary drawing uses 60 for both.
  d.DrawAt(d.Sheet(pose.sheet, false), {240, 216}, SaturatingSum(d.sx, -80 + 40 * d.player.facing),
           SaturatingSum(d.sy, -61));
}

// The game-over pose, moving on also while its window is open.
void DrawDying(const PoseDraw& d, const Pose& pose) {
  Player& p = d.player;
  // The cell is chosen from the count before it moves. The last cell applies from 20 on, and the
  // count stops at 25, so the pose then stays as it is.
  const int dying = p.deathFrame;
  if (dying < 10) {
    d.Draw(d.Sheet(pose.sheet, false), dying < 5 ? Cell{0, 0} : Cell{120, 0});
  } else {
    const Cell cell = dying < 15 ? Cell{0, 216} : dying < 20 ? Cell{120, 216} : Cell{240, 216};
    d.DrawAt(d.Sheet(pose.sheet, false), cell, SaturatingSum(d.sx, -80 + 40 * p.facing),
             SaturatingSum(d.sy, -56));
  }
  if (p.deathFrame < 25) ++p.deathFrame;
}

// The fall attack's landing; after 40 frames the attack ends.
void DrawLanding(const PoseDraw& d, const Pose& pose) {
  Player& p = d.player;
  // Frame 12 gives entry 2, column 240. The mask keeps the index inside the eight columns whatever
  // the frame is.
  d.Draw(d.Sheet(pose.sheet, true), {kLandedColumns[(p.frame / 5) & 7], 324});
  if (d.running && ++p.frame >= 40) {
    // The attack and flag 17 are cleared together since the landing row tests both, and frame 0
    // gives the next pose a fresh start.
    p.fallAttack = 0;
    p.SetStateFlag(0, 17, false);
    p.frame = 0;
  }
}

// The third stroke with its flash ahead of the player in the first frames.
void DrawThirdStroke(const PoseDraw& d, const Pose& pose) {
  d.Draw(d.Sheet(pose.sheet, false), FrameCell(d, pose));
  if (d.player.frame <= 2)
    d.DrawAt(d.Sheet(pose.sheet, false), {360, 324}, SaturatingSum(d.sx, d.player.facing == 0 ? 20 : -140),
             SaturatingSum(d.sy, -26));
}

// Climbing by the climb counter, a row lower when going down.
void DrawClimbing(const PoseDraw& d, const Pose& pose) {
  // The climb fills two rows of cells, so going down starts 216 lower, at the third row.
  // climbFrame is only read here, not moved.
  const int r = d.player.climbingDown ? 216 : 0;
  const Cell cell = CellAt(pose.cells, d.player.climbFrame);
  d.Draw(d.Sheet(pose.sheet, false), {cell.x, cell.y + r});
}

// The high jump with its trail of six fading copies at the last places.
void DrawHighJump(const PoseDraw& d, const Pose& pose) {
  const Player& p = d.player;
  const Cell cell = FrameCell(d, pose);
  const KitHandle picture = d.Sheet(pose.sheet, false);
  // The trail is drawn first so that the player's own copy lies over it. Its places are world
  // positions, converted here and shifted by the same -60 and -68 that Draw uses.
  for (int i = 0; i < 6; ++i) {
    SetAlphaBlend(kTrailAlpha[i]);
    d.DrawAt(picture, cell, SaturatingSum(WorldToScreenX(p.trail.x[i]), -60),
             SaturatingSum(WorldToScreenY(p.trail.y[i]), -68));
  }
  // The blend still holds the last trail alpha at this point, so it must be set again before the
  // player is drawn; a blink sets it to 0.
  if (d.blink) {
    SetAlphaBlend(0);
  } else {
    ResetBlend();
  }
  d.Draw(picture, cell);
}

// A throw while walking: the standing sheet on the ground, the other in the
// air.
void DrawThrowing(const PoseDraw& d, const Pose& pose) {
  d.Draw(d.Sheet(d.player.standing ? 13 : pose.sheet, false), FrameCell(d, pose));
}

// Walking: four cells a row of 20 frames, a footstep every 20.
void DrawWalking(const PoseDraw& d, const Pose& pose) {
  const int frame = d.player.frame;
  // Frame 47 gives column 1 and row 2, the cell at {120, 216}. The pose row loops at 80, which
  // keeps the row below 4.
  d.Draw(d.Sheet(pose.sheet, false), {(frame / 5 % 4) * kCellW, frame / 20 * kCellH});
  if (d.running && frame % 20 == 0) PlaySound(SoundEffect::Foot1);
}

// Standing: six frames a cell, four cells a row; the sixth cycle from the
// lower rows.
void DrawIdle(const PoseDraw& d, const Pose& pose) {
  // Frame 27 gives cell 4, the first column of the second row. AdvanceIdle wraps at 36, so an idle
  // count stays within cells 0 to 5.
  const int cellIndex = d.player.frame / 6;
  const int rowBase = d.player.timer == 5 ? 216 : 0;
  d.Draw(d.Sheet(pose.sheet, false), {(cellIndex % 4) * kCellW, rowBase + (cellIndex / 4) * kCellH});
}

const Player& P(const PoseDraw& d) { return d.player; }

using enum PoseRun;

// The first row whose test holds is drawn.
constexpr Pose kPoses[] = {
    // The warp glow stands in for the player.
    {[](const PoseDraw& d) { return P(d).warpFlying != 0; }, 0, false, {}, Held, 0, 0, &DrawNothing},
    {[](const PoseDraw& d) { return d.game.scriptedDefeat == 1; }, 21, false, kDefeated, Held, 0, 0, nullptr},
    {[](const PoseDraw& d) { return d.game.scriptedDefeat == 2; }, 14, false, {}, Held, 0, 0, &DrawKneeling},
    {[](const PoseDraw& d) { return d.overlay == 2; }, 14, false, {}, Held, 0, 0, &DrawDying},
    {[](const PoseDraw& d) { return P(d).hurt != 0; }, 14, false, kHurt, Loop, 15, 0, nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(17) && P(d).fallAttack == 2; }, 21, true, {}, Held, 0, 0,
     &DrawLanding},
    {[](const PoseDraw& d) { return P(d).StateFlag(17) && P(d).fallAttack == 1; }, 21, true, kDive, Loop, 16, 0,
     nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(14) != 0; }, 20, false, kUpStroke, EndsState, 22, 14, nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(12) && P(d).standing; }, 20, false, kGroundStroke,
     EndsStateOrLeaves, 20, 12, nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(12) != 0; }, 21, false, kAirStroke, EndsState, 16, 12, nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(15) != 0; }, 20, false, kSecondStroke, EndsStateOrLeaves, 20, 15,
     nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(16) != 0; }, 20, false, kThirdStroke, EndsStateOrLeaves, 28, 16,
     &DrawThirdStroke},
    {[](const PoseDraw& d) { return P(d).climbing != 0; }, 22, false, kClimb, Held, 0, 0, &DrawClimbing},
    {[](const PoseDraw& d) { return P(d).jumpFalling != 0; }, 11, false, kFalling, Loop, 20, 0, nullptr},
    {[](const PoseDraw& d) { return P(d).jumping && P(d).highJumpArmed; }, 11, false, kRising, Loop, 0, 0,
     &DrawHighJump},
    {[](const PoseDraw& d) { return P(d).jumping != 0; }, 11, false, kRising, Loop, 20, 0, nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(5) && d.moving; }, 7, false, kThrowMoving, EndsState, 16, 5,
     &DrawThrowing},
    {[](const PoseDraw& d) { return P(d).StateFlag(5) && d.game.character == 1; }, 2, false, kCastFirst, EndsState,
     28, 5, nullptr},
    {[](const PoseDraw& d) { return P(d).StateFlag(5) && d.game.character == 2; }, 2, true, kCastSecond, EndsState,
     15, 5, nullptr},
    {[](const PoseDraw& d) { return d.moving && P(d).standing; }, 10, false, {}, Loop, 80, 0, &DrawWalking},
    {[](const PoseDraw& d) { return d.moving; }, 11, false, kFalling, Loop, 20, 0, nullptr},
    {[](const PoseDraw& d) { return P(d).standing != 0; }, 8, false, {}, Idle, 0, 0, &DrawIdle},
    {[](const PoseDraw&) { return true; }, 11, false, kFalling, Idle, 0, 0, nullptr},
};

// This runs after the drawing, so a pose restarted at frame 0 shows its first cell before the
// count moves.
void RunCounter(const PoseDraw& d, const Pose& pose) {
  switch (pose.run) {
    case Held: break;
    case Loop: d.Advance(pose.at); break;
    case EndsState: d.EndAt(pose.stateFlag, pose.at, false); break;
    case EndsStateOrLeaves: d.EndAt(pose.stateFlag, pose.at, true); break;
    case Idle: d.AdvanceIdle(); break;
  }
}

}  // namespace

KitHandle PoseDraw::Sheet(int n, bool fixed) const {
  // Ghost forms lie 50 places after the ordinary sheets: 11 becomes 61.
  return game.playerSprites[ghostSheets && !fixed ? n + 50 : n];
}

void PoseDraw::DrawAt(KitHandle picture, Cell cell, int px, int py) const {
  DrawImageRectShaken(static_cast<float>(px), static_cast<float>(py), picture, cell.x, cell.y, kCellW, kCellH, 1,
                      mirror, 1);
}

void PoseDraw::Draw(KitHandle picture, Cell cell) const {
  // The cell is centred across the player's place and reaches from 68 above it to 40 below.
  DrawAt(picture, cell, SaturatingSum(sx, -60), SaturatingSum(sy, -68));
}

void PoseDraw::Advance(int loopAt) const {
  if (!running) return;
  ++player.frame;
  // The high jump passes 0, so its count goes on past 15 and its last cell stays.
  if (loopAt > 0 && player.frame >= loopAt) player.frame = 0;
}

void PoseDraw::AdvanceIdle() const {
  if (!running) return;
  if (++player.frame >= 36) {
    player.frame = 0;
    // timer counts whole cycles from 0 to 5, and DrawIdle takes the lower rows at 5. The full
    // round is 6 times 36, or 216 frames.
    if (++player.timer > 5) player.timer = 0;
  }
}

void PoseDraw::EndAt(int index, int at, bool orNotStanding) const {
  if (!running) return;
  ++player.frame;
  // wasStanding is the ground state of the step before, so leaving the ground ends the stroke one
  // step later. The frame is not restarted here, and the next pose goes on from the same count.
  if (player.frame >= at || (orNotStanding && !player.wasStanding))
    player.SetStateFlag(0, static_cast<uint8_t>(index), false);
}

void DrawPose(const PoseDraw& d) {
  // Row order decides between overlapping tests: the ground stroke comes before the air stroke,
  // whose test of flag 12 alone would also match on the ground. The last row always holds, so some
  // pose is always found.
  for (const Pose& pose : kPoses) {
    if (!pose.applies(d)) continue;
    if (pose.drawing != nullptr) {
      pose.drawing(d, pose);
    } else {
      d.Draw(d.Sheet(pose.sheet, pose.fixedSheet), FrameCell(d, pose));
    }
    RunCounter(d, pose);
    return;
  }
}

}  // namespace player_poses
