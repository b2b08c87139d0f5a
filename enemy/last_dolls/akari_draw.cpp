// Akari's drawing: each pose's cells by frame as data, 180 x 150 with their
// top-left at (x - 90, y - 75) on screen and never mirrored; the pillar of
// light behind pose 4; the fall, landing and fade of pose 30.
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/last_dolls/akari.h"
#include "enemy/last_dolls/boss_calls.h"
#include "enemy/pose_table_lookup.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace akari {
namespace {

// Draws Akari and runs her animation from tables. Draw takes the pose's row, finds the cell for
// the current frame, draws it and then advances the frame while the field runs, so poses also end
// here, by wrapping or by going back to idle. It should therefore run once a game frame. The
// defeated pose has no row and takes its own path, which lowers her to the floor line and then
// fades her. SheetCells lists the source rectangles from the same tables.
constexpr int kBodySheet = 140;  // ./res/gsx/enemy/akari_01.png
constexpr int kCastSheet = 141;  // ./res/gsx/enemy/akari_02.png
constexpr int kPillarSheetA = 142;
constexpr int kPillarSheetB = 143;
constexpr int kCellWidth = 180;
constexpr int kCellHeight = 150;
constexpr int kCellLeft = 90;
constexpr int kCellTop = 75;

// Cells of a pose follow each other without a gap, because a frame that no cell covers draws no
// body.
struct PoseCell {
  int16_t first, last;  // frames, both included
  int16_t srcX, srcY;
};

enum class PoseEnd : uint8_t {
  Wrap,        // the counter goes back to `back` at `at`
  BackToIdle,  // frame 0 and pose 0 at `at`
};

struct PoseDraw {
  Pose pose;
  int sheet;
  std::span<const PoseCell> cells;
  PoseEnd end;
  // One past the last cell's `last`, so the final cell is shown in full and no blank frame follows
  // it.
  int16_t at;
  // Read only for Wrap; BackToIdle ignores it.
  int16_t back;
};

constexpr PoseCell kIdle[] = {{0, 5, 0, 0},     {6, 11, 180, 0},  {12, 17, 360, 0},
                              {18, 23, 540, 0}, {24, 29, 720, 0}, {30, 35, 0, 150}};
constexpr PoseCell kSlash[] = {{0, 7, 360, 150},   {8, 15, 540, 150},  {16, 21, 720, 150},
                               {22, 27, 0, 300},   {28, 33, 180, 300}, {34, 59, 360, 300}};
constexpr PoseCell kPillar[] = {{0, 19, 360, 150},  {20, 75, 540, 150}, {76, 81, 720, 150},
                                {82, 87, 0, 300},   {88, 93, 180, 300}, {94, 129, 360, 300}};
// The same six cells played twice, with the last one held for 12 frames instead of 8.
constexpr PoseCell kCast[] = {{0, 7, 0, 0},       {8, 15, 180, 0},    {16, 23, 360, 0},   {24, 31, 540, 0},
                              {32, 39, 0, 150},   {40, 47, 180, 150}, {48, 55, 0, 0},     {56, 63, 180, 0},
                              {64, 71, 360, 0},   {72, 79, 540, 0},   {80, 87, 0, 150},   {88, 99, 180, 150}};
constexpr PoseCell kSweep[] = {
    {0, 7, 0, 450}, {8, 15, 180, 450}, {16, 21, 360, 450}, {22, 27, 540, 450}, {28, 33, 720, 450}};

// Sweep goes from 34 back to 16 and so never ends by itself: the code that sets the pose also has
// to change it.
constexpr PoseDraw kPoses[] = {
    {Pose::Idle, kBodySheet, kIdle, PoseEnd::Wrap, 36, 0},
    {Pose::Slash, kBodySheet, kSlash, PoseEnd::BackToIdle, 60, 0},
    {Pose::Pillar, kBodySheet, kPillar, PoseEnd::BackToIdle, 130, 0},
    {Pose::Cast, kCastSheet, kCast, PoseEnd::BackToIdle, 100, 0},
    {Pose::Sweep, kBodySheet, kSweep, PoseEnd::Wrap, 34, 16},  // the last three cells loop
};

// Pose 30: falling, then on the floor line.
constexpr PoseCell kFalling[] = {{0, 5, 0, 600}, {6, 11, 180, 600}, {12, 17, 360, 600}, {18, 23, 180, 600}};
constexpr int16_t kFallingWrap = 24;
constexpr float kFallStep = 2.0f;
constexpr PoseCell kLanded[] = {{0, 9, 540, 600}, {10, 19, 720, 600}};
constexpr PoseCell kFading = {20, 80, 0, 750};
// The frame stops here, well past the start of the fading cell, so the fading picture stays
// chosen.
constexpr int16_t kLandedStop = 80;
constexpr int16_t kFadeStep = 2;

// The pillar: two 512 x 768 halves, one above the other, drawn twice a
// frame, its additive blend falling from 1300 by 10 a frame (the kit clamps
// it, so it shines fully for about 30 frames).
constexpr int16_t kPillarFrom = 77;
// The halves lie side by side on the sheet, at x 0 and x 512, and are stacked only on screen.
constexpr int kPillarHalfWidth = 512;
constexpr int kPillarHeight = 768;
constexpr int kPillarLift = 245;
constexpr int kPillarPasses = 2;
// At frame 77 the blend is 1300 - 770 = 530, at 105 it is 250 and starts to dim, and at 129, the
// pose's last frame, it is 10.
constexpr int kPillarBlendStart = 1300;
constexpr int kPillarBlendFall = 10;
constexpr int16_t kSparksBefore = 70;
constexpr float kSparkSpread = 200.0f;
constexpr float kSparkDrop = 55.0f;

const PoseDraw* FindPose(int16_t pose) { return FindPoseRow<PoseDraw>(kPoses, pose); }

const PoseCell* FindCell(std::span<const PoseCell> cells, int16_t frame) { return FindFrameCell(cells, frame); }

void DrawCell(const Enemy& boss, int sheet, const PoseCell& cell) {
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(boss.x) - kCellLeft),
                      static_cast<float>(EnemyScreenY(boss.y) - kCellTop), EnemySprite(sheet), cell.srcX, cell.srcY,
                      kCellWidth, kCellHeight, 1, 0, 1);
}

void Advance(Enemy& boss, const PoseDraw& pose) {
  ++boss.frame;
  if (boss.frame < pose.at) return;
  if (pose.end == PoseEnd::Wrap) {
    boss.frame = pose.back;
  } else {
    boss.SetPose(static_cast<int16_t>(Pose::Idle), true);
  }
}

// The pillar's sounds, sparks and shake by the pose's frame.
void PillarCues(const Enemy& boss, FieldWorld& field) {
  // These tests for one exact frame fire once because Draw calls this only while the field runs
  // and advances the frame right after; on a paused field they would repeat.
  if (boss.frame == 5) PlayEnemySound(SoundEffect::Ghost1);
  if (boss.frame < kSparksBefore) {
    const float x = boss.x - kSparkSpread + static_cast<float>(KitRandom(400));
    const float y = boss.y + kSparkDrop;
    late_boss::Effect(field, ExplosionType::PlasmaFleck, x, y, late_boss::SideThrow());
    late_boss::Effect(field, ExplosionType::SpearSpark, x, y, late_boss::SideThrow());
  }
  // The sounds come one frame before the pillar is first drawn, the shake together with it.
  if (boss.frame == 76) {
    PlayEnemySound(SoundEffect::SoraneSpell1);
    PlayEnemySound(SoundEffect::Fly1);
  }
  if (boss.frame == 77) StartScreenShake(1, 20);
}

void DrawPillar(const Enemy& boss) {
  const int cx = EnemyScreenX(boss.x);
  const int cy = EnemyScreenY(boss.y) - kPillarLift;
  for (int pass = 0; pass < kPillarPasses; ++pass) {
    // The sheet is drawn by lot for each pass, and both halves of a pass use the same one so that
    // they match.
    const KitHandle sheet = EnemySprite(KitRandom(1) == 0 ? kPillarSheetA : kPillarSheetB);
    SetAddBlend(kPillarBlendStart - kPillarBlendFall * boss.frame);
    KitDrawImageRectRotated(cx, cy, 0, 0, kPillarHalfWidth, kPillarHeight, 1.0, 0.0, sheet, 1, 0);
    // The upper half: one full height above the other, so the two meet without a gap.
    KitDrawImageRectRotated(cx, cy - kPillarHeight, kPillarHalfWidth, 0, kPillarHalfWidth, kPillarHeight, 1.0, 0.0,
                            sheet, 1, 0);
    ResetBlend();
  }
}

void DrawDefeated(Enemy& boss, bool running) {
  // While she is above the floor line this drawing code also moves her, two pixels a running
  // frame.
  if (boss.y < kFloorY) {
    if (const PoseCell* cell = FindCell(kFalling, boss.frame)) DrawCell(boss, kBodySheet, *cell);
    if (!running) return;
    boss.y += kFallStep;
    ++boss.frame;
    if (boss.frame >= kFallingWrap) boss.frame = 1;
    // Restarts the count for the landing, whose cells are chosen by the same frame counter;
    // otherwise she would land in the middle of them.
    if (boss.y >= kFloorY) boss.frame = 1;
    return;
  }
  if (boss.frame >= kFading.first) {
    SetAlphaBlend(boss.fadeAlpha);
    DrawCell(boss, kBodySheet, kFading);
    ResetBlend();
  } else if (const PoseCell* cell = FindCell(kLanded, boss.frame)) {
    DrawCell(boss, kBodySheet, *cell);
  }
  if (!running) return;
  if (boss.frame < kLandedStop) ++boss.frame;
  // The alpha falls from the moment of landing, not from the first faded picture: frames 1 to 19
  // take 19 steps, so the fade at frame 20 begins 38 below the starting value.
  boss.fadeAlpha = static_cast<int16_t>(boss.fadeAlpha - kFadeStep);
}

}  // namespace

// Cells that a pose uses twice, as Cast does, are listed twice.
std::vector<SheetCell> SheetCells() {
  std::vector<SheetCell> cells;
  auto add = [&](int sheet, const PoseCell& c) { cells.push_back({sheet, c.srcX, c.srcY, kCellWidth, kCellHeight}); };
  for (const PoseDraw& pose : kPoses)
    for (const PoseCell& c : pose.cells) add(pose.sheet, c);
  for (const PoseCell& c : kFalling) add(kBodySheet, c);
  for (const PoseCell& c : kLanded) add(kBodySheet, c);
  add(kBodySheet, kFading);
  for (int sheet : {kPillarSheetA, kPillarSheetB}) {
    cells.push_back({sheet, 0, 0, kPillarHalfWidth, kPillarHeight});
    cells.push_back({sheet, kPillarHalfWidth, 0, kPillarHalfWidth, kPillarHeight});
  }
  return cells;
}

void Draw(Enemy& boss, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  // Waiting for the event script and starting, she idles whatever her pose.
  const bool idling = boss.state == state::Waiting || boss.state == state::Starting;
  // Returns before Advance, so the pose's frame stands still while she is vanished and goes on
  // from there afterwards.
  if (!idling && boss.invulnerable != 0) return;  // vanished
  if (!idling && boss.pose == static_cast<int16_t>(Pose::Defeated)) {
    DrawDefeated(boss, running);
    return;
  }
  const PoseDraw* pose = FindPose(idling ? static_cast<int16_t>(Pose::Idle) : boss.pose);
  // A pose without a row draws nothing and its frame does not advance.
  if (pose == nullptr) return;
  if (pose->pose == Pose::Pillar) {
    if (running) PillarCues(boss, field);
    // The pillar is drawn before the body so that she stands in front of it.
    if (boss.frame >= kPillarFrom) DrawPillar(boss);
  }
  if (const PoseCell* cell = FindCell(pose->cells, boss.frame)) DrawCell(boss, pose->sheet, *cell);
  if (running) Advance(boss, *pose);
}

}  // namespace akari
