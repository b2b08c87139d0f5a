// Akari's drawing by her pose table; the pillar of light behind pose 4; the
// fall, landing and fade of pose 30.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/area6/akari.h"
#include "enemy/area6/akari_poses.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace akari {
namespace {

using pose_table::Cell;
using poses::Id;
using poses::kFading;
using poses::kFalling;
using poses::kLanded;
using poses::kPillarHalfWidth;
using poses::kPillarHeight;
using poses::kPillarSheetA;
using poses::kPillarSheetB;
using poses::kPoses;

// Pose 30: falling, then on the floor line.
constexpr int16_t kFallingWrap = 24;
constexpr float kFallStep = 2.0f;
constexpr int16_t kLandedStop = 80;
constexpr int16_t kFadeStep = 2;

// The pillar: two 512 x 768 halves, one above the other, drawn twice a
// frame, its additive blend falling from 1300 by 10 a frame (the kit clamps
// it, so it shines fully for about 30 frames).
constexpr int16_t kPillarFrom = 77;
constexpr int kPillarLift = 245;
constexpr int kPillarPasses = 2;
constexpr int kPillarBlendStart = 1300;
constexpr int kPillarBlendFall = 10;
constexpr int16_t kSparksBefore = 70;
constexpr float kSparkSpread = 200.0f;
constexpr float kSparkDrop = 55.0f;

// The pillar's sounds, sparks and shake by the pose's frame.
void PillarCues(const Enemy& boss, FieldWorld& field) {
  if (boss.frame == 5) PlaySound(SoundEffect::Ghost1);
  if (boss.frame < kSparksBefore) {
    const float x = boss.x - kSparkSpread + static_cast<float>(KitRandom(400));
    const float y = boss.y + kSparkDrop;
    boss_calls::Effect(field, ExplosionType::PlasmaFleck, x, y, area6::SideThrow());
    boss_calls::Effect(field, ExplosionType::SpearSpark, x, y, area6::SideThrow());
  }
  if (boss.frame == 76) {
    PlaySound(SoundEffect::SoraneSpell1);
    PlaySound(SoundEffect::Fly1);
  }
  if (boss.frame == 77) StartScreenShake(1, 20);
}

void DrawPillar(const Enemy& boss) {
  const int cx = EnemyScreenX(boss.x);
  const int cy = SaturatingSum(EnemyScreenY(boss.y), -kPillarLift);
  for (int pass = 0; pass < kPillarPasses; ++pass) {
    const KitHandle sheet = EnemySprite(KitRandom(1) == 0 ? kPillarSheetA : kPillarSheetB);
    SetAddBlend(kPillarBlendStart - kPillarBlendFall * boss.frame);
    KitDrawImageRectRotated(cx, cy, 0, 0, kPillarHalfWidth, kPillarHeight, 1.0, 0.0, sheet, 1, 0);
    KitDrawImageRectRotated(cx, SaturatingSum(cy, -kPillarHeight), kPillarHalfWidth, 0, kPillarHalfWidth, kPillarHeight, 1.0, 0.0,
                            sheet, 1, 0);
    ResetBlend();
  }
}

void DrawDefeated(Enemy& boss, bool running) {
  if (boss.y < kFloorY) {
    if (const Cell* cell = pose_table::FindCell(kFalling, boss.frame)) pose_table::DrawCell(boss, *cell);
    if (!running) return;
    boss.y += kFallStep;
    ++boss.frame;
    if (boss.frame >= kFallingWrap) boss.frame = 1;
    if (boss.y >= kFloorY) boss.frame = 1;
    return;
  }
  if (boss.frame >= kFading.first) {
    SetAlphaBlend(boss.fadeAlpha);
    pose_table::DrawCell(boss, kFading);
    ResetBlend();
  } else if (const Cell* cell = pose_table::FindCell(kLanded, boss.frame)) {
    pose_table::DrawCell(boss, *cell);
  }
  if (!running) return;
  if (boss.frame < kLandedStop) ++boss.frame;
  boss.fadeAlpha = static_cast<int16_t>(boss.fadeAlpha - kFadeStep);
}

}  // namespace

void Draw(Enemy& boss, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  // Waiting for the event script and starting, she idles whatever her pose.
  const bool idling = boss.state == state::Waiting || boss.state == state::Starting;
  if (!idling && boss.invulnerable != 0) return;  // vanished
  if (!idling && boss.pose == static_cast<int16_t>(Pose::Defeated)) {
    DrawDefeated(boss, running);
    return;
  }
  const pose_table::Pose* pose = pose_table::FindPose(kPoses, idling ? Id(Pose::Idle) : boss.pose);
  if (pose == nullptr) return;
  if (pose->pose == Id(Pose::Pillar)) {
    if (running) PillarCues(boss, field);
    if (boss.frame >= kPillarFrom) DrawPillar(boss);
  }
  if (const Cell* cell = pose_table::FindCell(*pose, boss.frame)) pose_table::DrawCell(boss, *cell);
  if (running) pose_table::Advance(boss, *pose);
}

}  // namespace akari
