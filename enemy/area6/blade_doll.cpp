// The blade doll (type 74): it watches until it sees the player in its
// cone, then by its p4 dashes at the player and slashes (0), or stands and
// throws ice shards (1); a doll with p4 2 only counts. Killed with a full
// stack of marks it bursts into 200 sparks.
//
// timerC is the dasher's step, timerB its step counter, timerA the
// thrower's cycle counter; the dash runs on speed and moveAngle from the
// anchor to the target.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/sound.h"
#include "enemy/area6/area6_behaviours.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/doll_aura.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace {

using boss_calls::Effect;
using boss_calls::Shot;

constexpr int16_t kSheetA = 96;  // ./res/gsx/enemy/doll_1.png
constexpr int16_t kSheetB = 97;  // ./res/gsx/enemy/doll_2.png
constexpr int16_t kCellWidth = 120;
constexpr int16_t kCellHeight = 108;
constexpr int16_t kCellLeft = 40;
constexpr int16_t kCellTop = 54;
constexpr int kAuraLeft = -40;

// Vanished has no row in kPoses, so a doll in that pose draws no cell and its frame does not
// advance here.
enum class Pose : int16_t { Dash = 0, Watch = 1, Throw = 3, Slash = 4, Vanished = 20, Dying = 30 };

namespace state {
constexpr uint8_t Watching = 0;
// These values share d.state with EnemyState::New and EnemyState::Dying in one switch, so none of
// the four may coincide.
constexpr uint8_t Hunting = 2;
}  // namespace state

// Read from spawnParams[4] when hunting; a value outside these three makes the doll face the
// player and do nothing else.
enum class Role : uint8_t { Dasher = 0, Thrower = 1, Counter = 2 };

// ---- Drawing ----

using pose_table::Cell;
using pose_table::End;
using pose_table::Mirror;

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t srcX, int16_t srcY,
                  Mirror mirror = Mirror::ByFacing) {
  return {first, last, sheet, srcX, srcY, kCellWidth, kCellHeight, kCellLeft, kCellTop, mirror};
}
// The slash is never mirrored.
constexpr Cell Slash(int16_t first, int16_t last, int16_t srcX, int16_t srcY) {
  return At(first, last, kSheetA, srcX, srcY, Mirror::Never);
}

constexpr Cell kDash[] = {At(0, 4, kSheetA, 0, 216),     At(5, 9, kSheetA, 120, 216),   At(10, 14, kSheetA, 240, 216),
                          At(15, 19, kSheetA, 360, 216), At(20, 24, kSheetA, 240, 216), At(25, 29, kSheetA, 120, 216)};
constexpr Cell kWatch[] = {At(0, 4, kSheetA, 0, 324),     At(5, 9, kSheetA, 120, 324),   At(10, 14, kSheetA, 240, 324),
                           At(15, 19, kSheetA, 360, 324), At(20, 24, kSheetA, 240, 324), At(25, 29, kSheetA, 120, 324)};
constexpr Cell kThrow[] = {At(0, 7, kSheetB, 0, 0),     At(8, 15, kSheetB, 120, 0),  At(16, 20, kSheetB, 240, 0),
                           At(21, 25, kSheetB, 360, 0), At(26, 30, kSheetB, 0, 108), At(31, 35, kSheetB, 360, 0),
                           At(36, 40, kSheetB, 240, 0), At(41, 45, kSheetB, 360, 0), At(46, 50, kSheetB, 0, 108),
                           At(51, 55, kSheetB, 360, 0)};
constexpr Cell kSlash[] = {Slash(0, 6, 0, 108),    Slash(7, 13, 120, 108),  Slash(14, 20, 240, 108),
                           Slash(21, 27, 120, 108), Slash(28, 34, 0, 108),   Slash(35, 41, 120, 108),
                           Slash(42, 48, 240, 108), Slash(49, 55, 120, 108)};
constexpr Cell kDying[] = {At(0, 6, kSheetB, 360, 108),   At(7, 13, kSheetB, 0, 216),    At(14, 20, kSheetB, 120, 216),
                           At(21, 27, kSheetB, 240, 216), At(28, 34, kSheetB, 360, 216), At(35, 41, kSheetB, 0, 324),
                           At(42, 48, kSheetB, 120, 324), At(49, 55, kSheetB, 240, 324), At(56, 62, kSheetB, 360, 324)};

// Throw and Slash have cells up to frame 55 and hand over to Dash at 56. The dying cells end at
// 62, well before that pose stops counting at 100.
constexpr pose_table::Pose kPoses[] = {
    {Id(Pose::Dash), kDash, End::Wrap, 30},
    {Id(Pose::Watch), kWatch, End::Wrap, 30},
    {.pose = Id(Pose::Throw), .cells = kThrow, .end = End::ToPose, .at = 56, .next = Id(Pose::Dash)},
    {.pose = Id(Pose::Slash), .cells = kSlash, .end = End::ToPose, .at = 56, .next = Id(Pose::Dash)},
    {Id(Pose::Dying), kDying, End::StopAt, 100},
};

constexpr int kAfterImageBase = 96;
constexpr int kAfterImageRandom = 96;

// A doll killed with a full stack of marks bursts over its first two
// dying frames.
void MarkedKillBursts(const Enemy& d, FieldWorld& field) {
  // Equality tests on the frame give one burst of 100 at frame 1 with sizes 4 to 12, and another
  // at frame 2 with sizes 2 to 8.
  if (d.markedKill == 0) return;
  if (d.frame == 1) {
    PlaySound(SoundEffect::BYousei1);
    area6::PackBursts(field, d.x, d.y, 4, 8);
  } else if (d.frame == 2) {
    area6::PackBursts(field, d.x, d.y, 2, 6);
  }
}

void Draw(Enemy& d, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  if (const pose_table::Pose* pose = pose_table::FindPose(kPoses, d.pose)) {
    // Held back while the field is paused: the frame does not advance then, and a doll stopped on
    // frame 1 or 2 would burst again at each draw.
    if (pose->pose == Id(Pose::Dying) && running) MarkedKillBursts(d, field);
    if (const Cell* cell = pose_table::FindCell(*pose, d.frame)) {
      if (pose->pose == Id(Pose::Dash)) {
        for (int i = 0; i < 5; ++i) {
          // The strength is drawn afresh for each of the five past positions, from 96 to 192, so
          // the after-images flicker.
          SetAlphaBlend(kAfterImageBase + KitRandom(kAfterImageRandom));
          pose_table::DrawCell(d, *cell, d.history.x[i], d.history.y[i]);
        }
        // Must come before the body is drawn, or the doll itself would take the last after-image's
        // transparency.
        ResetBlend();
      }
      pose_table::DrawCell(d, *cell);
    }
    // Advancing after the drawing means the frame just shown is the one the cues above tested.
    if (running) pose_table::Advance(d, *pose);
  }
  const bool auraShown = d.pose != static_cast<int16_t>(Pose::Vanished) && d.pose != static_cast<int16_t>(Pose::Dying);
  if (d.level == 2 && auraShown) doll_aura::Draw(d, field, kAuraLeft);
}

// ---- Behaviour ----

constexpr int kSightRange = 400;
constexpr int kSightHalfAngle = 80;

bool SeesPlayer(Enemy& d, FieldWorld& field) {
  return d.CanSeePlayerInCone(field, TruncToInt(d.x), TruncToInt(d.y), kSightRange, kSightHalfAngle);
}

void FacePlayer(Enemy& d, FieldWorld& field) {
  // Facing 1 is left, 0 is right, also when both stand at the same x. Without a player the old
  // facing stays.
  if (const Player* player = field.GetPlayer()) d.facing = d.x > player->x ? 1 : 0;
}

constexpr float kDashSpeed = 12.0f;
constexpr float kDashSlowing = 0.5f;
constexpr float kDashFloor = 5.0f;
constexpr int kDashNear = 50;

// Runs the steps wait, aim, dash, wind-up and recovery in timerC. Nothing here asks whether the
// player is still seen, so a dash once begun goes through to the recovery, which alone returns the
// doll to watching.
void Dasher(Enemy& d, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  switch (d.timerC) {
    case 0:
      // The count is raised before the test, so the dash is prepared on the 71st frame.
      if (++d.timerB > 70) {
        d.timerB = 0;
        d.speed = kDashSpeed;
        d.timerC = 1;
      }
      break;
    case 1:
      if (player == nullptr) break;
      // The angle and the target are taken once, so the dash is a straight line to where the
      // player stood and does not follow later movement.
      d.moveAngle = std::atan2(player->y - d.y, player->x - d.x);
      d.anchorX = d.x;
      d.anchorY = d.y;
      d.targetX = player->x;
      d.targetY = player->y;
      d.timerC = 2;
      break;
    case 2:
      if (player == nullptr) break;
      // Slowed before moving: the first step is 11.5 px, and the speed reaches its floor of 5 on
      // the 14th, after about 115 px in all.
      if (d.speed > kDashFloor) d.speed -= kDashSlowing;
      // The dash ends within 50 px of either the player or the aimed point. The first lets it
      // strike a player who comes into its path, the second stops it when the player has moved
      // away.
      if (PointDistance(player->x, player->y, d.x, d.y) >= kDashNear &&
          PointDistance(d.targetX, d.targetY, d.x, d.y) >= kDashNear) {
        d.velocityX = d.speed * std::cos(d.moveAngle);
        d.velocityY = d.speed * std::sin(d.moveAngle);
        d.x += d.velocityX;
        d.y += d.velocityY;
      } else {
        d.timerB = 0;
        d.timerC = 3;
      }
      break;
    case 3: {
      // Level 3 and above never strike: the doll stays in this step.
      const int wait = d.level == 1 ? 30 : d.level == 2 ? 10 : -1;
      ++d.timerB;
      // With a wait of 30 the strike comes on the 31st frame of this step, with 10 on the 11th;
      // timerB was cleared when the dash ended.
      if (wait < 0 || d.timerB <= wait) break;
      d.SetPose(static_cast<int16_t>(Pose::Slash), true);
      Shot(field, BulletKind::Slash, d.x, d.y, 0.0f, 0.0f);
      Effect(field, ExplosionType::Slash1, d.x, d.y, 0.0f, 0.0f, d.facing);
      PlaySound(SoundEffect::Cqc1);
      PlaySound(SoundEffect::KatanaHit4);
      d.timerB = 0;
      d.timerC = 4;
      break;
    }
    case 4:
      if (++d.timerB > 40) {
        // All three are cleared because the watching state resets none of them; the next hunt must
        // begin at step 0 with a full wait.
        d.timerA = d.timerB = d.timerC = 0;
        d.state = state::Watching;
      }
      break;
  }
}

constexpr int16_t kThrowCycle = 200;  // the count runs 0..200

// One cycle is 201 frames. Losing sight of the player does not cut it short: seen is consulted
// only when the count passes 200, and a player still in view starts another cycle.
void Thrower(Enemy& d, FieldWorld& field, bool seen) {
  ++d.timerA;
  if (d.timerA == 20) d.SetPose(static_cast<int16_t>(Pose::Throw), true);
  // Throws four shards, at counts 20, 40, 60 and 80; the rest of the cycle is a pause.
  if (d.timerA % 20 == 0 && d.timerA < 100) Shot(field, BulletKind::IceShard, d.x, d.y, 0.0f, 20.0f, 1.0f, 1.0f);
  if (d.timerA > kThrowCycle) {
    d.timerA = 0;
    if (!seen) d.state = state::Watching;
  }
}

void Hunt(Enemy& d, FieldWorld& field) {
  // Sight is tested once a frame and shared: it turns the doll here and tells the thrower whether
  // to go on. Out of sight, the doll keeps its last facing.
  const bool seen = SeesPlayer(d, field);
  if (seen) FacePlayer(d, field);
  switch (static_cast<Role>(d.spawnParams[4])) {
    case Role::Dasher:
      Dasher(d, field);
      break;
    case Role::Thrower:
      Thrower(d, field, seen);
      break;
    case Role::Counter:
      ++d.timerA;
      break;
    default:
      break;
  }
}

}  // namespace

// Draws first, so the doll stays visible while the field is paused; the early false then skips its
// behaviour and the common tail. The switch moves it from new to watching to hunting, and the
// hunting roles send it back to watching.
bool UpdateBladeDoll(Enemy& d, FieldWorld& field) {
  Draw(d, field);
  if (!IsFieldRunning(field)) return false;
  switch (d.state) {
    case EnemyState::New:
      d.state = state::Watching;
      break;
    case state::Watching:
      // A plain assignment repeated each frame, which leaves the frame count to Draw.
      d.pose = static_cast<int16_t>(Pose::Watch);
      if (SeesPlayer(d, field)) {
        FacePlayer(d, field);
        d.state = state::Hunting;
      }
      break;
    case state::Hunting:
      Hunt(d, field);
      break;
    case EnemyState::Dying:
      if (d.frame == 1) d.SetPose(static_cast<int16_t>(Pose::Dying), false);
      // Counts up by 2 to at least 253 before the doll is marked dead; from 0 that takes 127
      // frames, ending on 254.
      d.fadeAlpha = static_cast<int16_t>(d.fadeAlpha + 2);
      if (d.fadeAlpha >= 253) d.dead = 1;
      break;
    default:
      break;
  }
  // Reached only while the field runs, so the marks are not drawn from here during a pause.
  d.DrawStrikeMark(25, 15);
  d.DrawStackMark(25);
  return true;
}
