// The last doll's drawing by its pose table: the idle pose's after-images,
// the throw's overlays, and the collapse of pose 30 with its rings, sounds
// and bursts.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/last_doll_boss.h"
#include "enemy/area6/last_doll_poses.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace last_doll {
namespace {

using pose_table::Cell;
using poses::kPoses;
using poses::kRingSheet;
using poses::kRingSize;
using poses::kThrowOverlay;

// The idle pose's after-images at the history positions 4 to 0.
constexpr int kAfterImageAlpha[] = {40, 60, 80, 100, 128};

// The collapse: the body trembles until frame 300; a ring joins at 61, 121,
// 181 and 241, each turned by its own angle and flickering in size; the
// burst comes at 300 and 310.
constexpr int16_t kTrembleUntil = 299;
// The collapse's cells normally sit 60 left and 70 up of the screen position. The tremble adds a
// small draw to -62 and -72, so a draw of 2 lands on the normal place and other draws shift the
// body slightly around it.
constexpr int kTrembleLeft = 62;
constexpr int kTrembleTop = 72;
constexpr int16_t kRingFirst[] = {61, 121, 181, 241};
constexpr int16_t kRingLast = 299;
constexpr int16_t kBurstFrame = 300;
constexpr int16_t kSecondBurstFrame = 310;

// The five images go down from faintest to strongest, history 4 at alpha 40 up to history 0 at
// 128, so stronger ones cover fainter ones and the body ends on top.
void DrawIdle(const Enemy& doll, const Cell& cell) {
  for (int i = 0; i < 5; ++i) {
    const int history = 4 - i;
    SetAlphaBlend(kAfterImageAlpha[i]);
    pose_table::DrawCell(doll, cell, doll.history.x[history], doll.history.y[history]);
  }
  // Without this the body itself would be blended at the last after-image's 128.
  ResetBlend();
  pose_table::DrawCell(doll, cell);
}

// The ring angles (degrees) of the collapse.
int16_t RingAngle(const Enemy& doll, int ring) {
  LastDollSlots slots(doll);
  switch (ring) {
    case 0:
      return slots.firstRing;
    case 1:
      return slots.secondRing;
    case 2:
      return slots.thirdRing;
    // Ring 3; DrawRings passes only 0 to 3.
    default:
      return slots.fourthRing;
  }
}

void DrawRings(const Enemy& doll) {
  const int cx = EnemyScreenX(doll.x);
  const int cy = EnemyScreenY(doll.y);
  for (int ring = 0; ring < 4; ++ring) {
    // Rings add up as the frame rises: frame 200 shows the first three, and from 300 none are
    // left.
    if (doll.frame < kRingFirst[ring] || doll.frame > kRingLast) continue;
    // Drawn anew for each ring on each call, so the flicker goes on while the field is stopped. A
    // draw of 5 gives 0.95.
    const double scale = 0.9 + static_cast<float>(KitRandom(10)) / 100.0f;
    const double angle = static_cast<double>(RingAngle(doll, ring)) * kPi / 180.0;
    SetAddBlend(255);
    KitDrawImageRectRotated(cx, cy, 0, 0, kRingSize, kRingSize, scale, angle, EnemySprite(kRingSheet), 1, 0);
    ResetBlend();
  }
}

void CollapseCues(Enemy& doll, FieldWorld& field) {
  // The angles are set once, well before the first ring reads them at frame 61, and then stay
  // fixed.
  if (doll.frame == 1) {
    LastDollSlots slots(doll);
    slots.firstRing = static_cast<int16_t>(KitRandom(359));
    slots.secondRing = static_cast<int16_t>(KitRandom(359));
    slots.thirdRing = static_cast<int16_t>(KitRandom(359));
    slots.fourthRing = static_cast<int16_t>(KitRandom(359));
  }
  for (int16_t first : kRingFirst) {
    // Each sound leads its ring by one frame: 60, 120, 180 and 240.
    if (doll.frame == first - 1) PlaySound(SoundEffect::Erace1);
  }
  if (doll.frame == kBurstFrame) PlaySound(SoundEffect::BYousei1);
  if (doll.frame == kBurstFrame || doll.frame == kSecondBurstFrame) {
    area6::PackBursts(field, doll.x, doll.y, 4, 8);
  }
}

void DrawCollapse(Enemy& doll, const pose_table::Pose& pose, FieldWorld& field, bool running) {
  // The frame stands still while the field is stopped, so ungated cues would repeat their sounds
  // and bursts on every call.
  if (running) CollapseCues(doll, field);
  // The cells end at frame 323 but the count runs on, so later frames draw no body.
  if (const Cell* cell = pose_table::FindCell(pose, doll.frame)) {
    if (doll.frame <= kTrembleUntil) {
      const int left = SaturatingSum(EnemyScreenX(doll.x), int64_t{KitRandom(4)} - kTrembleLeft);
      const int top = SaturatingSum(EnemyScreenY(doll.y), int64_t{KitRandom(4)} - kTrembleTop);
      pose_table::DrawCellAt(doll, *cell, left, top);
    } else {
      pose_table::DrawCell(doll, *cell);
    }
  }
  DrawRings(doll);
}

}  // namespace

void Draw(Enemy& doll, FieldWorld& field) {
  const pose_table::Pose* pose = pose_table::FindPose(kPoses, doll.pose);
  if (pose == nullptr) return;
  const bool running = IsFieldRunning(field);
  const Pose shown = static_cast<Pose>(pose->pose);
  if (shown == Pose::Defeated) {
    DrawCollapse(doll, *pose, field, running);
  } else if (const Cell* cell = pose_table::FindCell(*pose, doll.frame)) {
    if (shown == Pose::Idle) {
      DrawIdle(doll, *cell);
    } else {
      pose_table::DrawCell(doll, *cell);
    }
    if (shown == Pose::Throw) {
      // The overlay has cells only for frames 18 to 35; the rest of the throw shows the body
      // alone.
      if (const Cell* overlay = pose_table::FindCell(kThrowOverlay, doll.frame)) pose_table::DrawCell(doll, *overlay);
    }
  }
  // Advancing last keeps the cell, overlay and cues of one call on the same frame.
  if (running) pose_table::Advance(doll, *pose);
}

}  // namespace last_doll
