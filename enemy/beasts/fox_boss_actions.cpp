// The fox boss's states: choosing (15) alternates a move (1), a run or a
// dash to another floor spot, with one of three attacks (2), starting with
// a move. The spot is kept in the defeat-slot byte; the action and its
// steps are named in area_boss::ActionSlots. Levels above 2 attack as
// level 2 does.
#include <span>

#include "core/draw_helpers.h"
#include "core/sound.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/boss_shared/area_boss_actions.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

namespace fox_boss {
namespace {

using area_boss::AtLevel1;
using area_boss::EndAction;
using area_boss::NextStep;
using boss_calls::Ahead;
using boss_calls::Shot;

namespace pose {
// These numbers must match the rows of kPoses in fox_poses.h: Draw looks the pose up there and
// shows nothing for a number without a row.
constexpr int16_t Idle = 0;
constexpr int16_t Cast = 3;
constexpr int16_t Charge = 4;
constexpr int16_t Run = 8;
constexpr int16_t Dash = 9;
constexpr int16_t WindUp = 13;
}  // namespace pose

// Attack casts a drawn number from 1 to 3 straight to this enum, so its three attacks must keep
// these values. Dash and Run lie outside that range.
enum class Action : int16_t {
  None = 0,
  Ice = 1,
  Lightning = 2,
  Slash = 3,
  PickMove = area_boss::kPickMove,
  Dash = 11,
  Run = 12,
};

Action CurrentAction(const Enemy& f) { return area_boss::CurrentAction<Action>(f); }

// ---- Moves ----

constexpr float kFloorY = 840.0f;
// Indexed by the spot byte: 0 is the middle, 1 the left and 2 the right, with 400 px between
// neighbours.
constexpr float kSpotX[] = {1960.0f, 1560.0f, 2360.0f};
struct MoveChoice {
  uint8_t low, high;  // the goal spot for a draw below 50, and for 50 or more
};
// No row names its own spot, so a fox standing on its spot gets a goal at least 400 px away, well
// outside the 30 px that Arrived accepts.
constexpr MoveChoice kMoves[] = {{2, 1}, {2, 0}, {1, 0}};  // from spots 0, 1, 2

// Writes the goal into the spot byte at once, before the fox has left; the next pick then reads it
// as the starting spot.
void PickMove(Enemy& f) {
  area_boss::ActionSlots slots(f);
  slots.stepTimer = slots.step = 0;
  const int r = KitRandom(100);
  // A byte outside 0 to 2 counts as spot 0, which keeps the index inside kMoves.
  const uint8_t from = f.spawnParams[10] < 3 ? f.spawnParams[10] : 0;
  const uint8_t to = r < 50 ? kMoves[from].low : kMoves[from].high;
  f.spawnParams[10] = to;
  f.targetX = kSpotX[to];
  f.targetY = kFloorY;
  // This pose shows before a run only: Dash starts in this same frame and puts its Charge pose
  // over it.
  f.SetPose(pose::WindUp, true);
  slots.action = static_cast<int16_t>(KitRandom(100) < 50 ? Action::Dash : Action::Run);
}

// Both moves end alike once the fox is within 30 px of its goal: it turns
// to the player and chooses again.
bool Arrived(Enemy& f, FieldWorld& field) {
  constexpr int kNear = 30;
  // The distance takes in the height while Travel changes only x, so the fox must already be near
  // kFloorY to arrive. Both speeds, 12 and 8, are small enough that a step cannot jump over the
  // goal's zone.
  if (PointDistance(f.targetX, f.targetY, f.x, f.y) >= kNear) return false;
  f.facing = FacingTowardPlayer(f, field);
  f.SetPose(pose::Idle, true);
  EndAction(f);
  return true;
}

// Does not stop on the goal itself; Arrived ends the trip at the start of a later frame. Over 400
// px at speed 12, 31 steps cover 372 and leave 28, which is near enough; at speed 8 it takes 47
// steps.
void Travel(Enemy& f, float speed) {
  if (f.targetX <= f.x) {
    f.facing = 1;
    f.x -= speed;
  } else {
    f.facing = 0;
    f.x += speed;
  }
}

// Step 0 charges for 121 frames, then the fox travels. The count must start at 0, as PickMove
// leaves it, or the test for 1 misses and the charge gets neither pose nor sound.
void Dash(Enemy& f) {
  area_boss::ActionSlots slots(f);
  if (slots.step == 0) {
    ++slots.stepTimer;
    if (slots.stepTimer == 1) {
      f.SetPose(pose::Charge, true);
      PlaySound(SoundEffect::Wow1);
    }
    if (slots.stepTimer > 120) {
      NextStep(f);
      f.SetPose(pose::Dash, true);
      PlaySound(SoundEffect::HJump1);
      PlaySound(SoundEffect::Fly1);
    }
    return;
  }
  Travel(f, 12.0f);
}

void Run(Enemy& f) {
  area_boss::ActionSlots slots(f);
  if (slots.step == 0) {
    ++slots.stepTimer;
    if (slots.stepTimer > 60) {
      NextStep(f);
      f.SetPose(pose::Run, true);
      PlaySound(SoundEffect::HJump1);
    }
    return;
  }
  Travel(f, 8.0f);
}

// The action is read again after the pick because PickMove replaces it, so the chosen move begins
// in the same frame. The return after Arrived keeps a finished move from taking one more step.
void Move(Enemy& f, FieldWorld& field) {
  if (CurrentAction(f) == Action::PickMove) PickMove(f);
  if (Arrived(f, field)) return;
  if (CurrentAction(f) == Action::Dash) Dash(f);
  if (CurrentAction(f) == Action::Run) Run(f);
}

// ---- Attacks ----

struct IceShot {
  int16_t frame;
  float ahead;  // x ∓ this
  float dy;
};
constexpr IceShot kIceLevel1[] = {{100, 20.0f, -20.0f}, {110, 40.0f, 0.0f}, {120, 20.0f, 20.0f}, {130, 20.0f, 20.0f}};
constexpr IceShot kIceLevel2[] = {{100, 20.0f, -50.0f}, {107, 40.0f, -25.0f}, {114, 60.0f, 0.0f},
                                  {121, 40.0f, 25.0f},  {128, 20.0f, 50.0f},  {135, 20.0f, 50.0f}};

void Ice(Enemy& f, FieldWorld& field) {
  area_boss::ActionSlots slots(f);
  ++slots.stepTimer;
  if (slots.stepTimer == 100) f.SetPose(pose::Cast, true);
  const bool level1 = AtLevel1(f);
  const std::span<const IceShot> shots = level1 ? std::span<const IceShot>(kIceLevel1) : std::span<const IceShot>(kIceLevel2);
  for (const IceShot& s : shots) {
    // The timer grows by one per call and the frames within a table differ, so an entry fires once
    // and at most one shot leaves per frame.
    if (slots.stepTimer != s.frame) continue;
    Shot(field, BulletKind::IceShard, Ahead(f, s.ahead), f.y + s.dy, 0.0f, 10.0f, 1.01f, 1.0f);
    PlaySound(SoundEffect::BulletCommon);
  }
  if (slots.stepTimer > (level1 ? 200 : 180)) EndAction(f);
}

// The pillars' places: the warning markers stand a little left of their
// bolts, shifted by a draw each.
constexpr float kMarkerY = 880.0f;
constexpr float kBoltY = 840.0f;
// A marker lands around its bolt: 1555 plus a draw of 5 is 1560, the first bolt's x. The marker
// and bolt tables of one level must be changed together, or a bolt falls where no marker stood.
constexpr float kMarkersLevel1[] = {1555.0f, 1795.0f, 1995.0f, 2275.0f};
constexpr float kMarkersLevel2[] = {1515.0f, 1675.0f, 1835.0f, 1995.0f, 2155.0f, 2315.0f};
constexpr float kBoltsLevel1[] = {1560.0f, 1800.0f, 2000.0f, 2280.0f};
constexpr float kBoltsLevel2[] = {1520.0f, 1680.0f, 1840.0f, 2000.0f, 2160.0f, 2320.0f};

// The lightning attack warns where the pillars will fall, strikes, then
// waits before the fox chooses again.
enum class LightningStep : int16_t { Warn = 0, Strike = 1, Settle = 2 };

void Lightning(Enemy& f, FieldWorld& field) {
  area_boss::ActionSlots slots(f);
  const bool level1 = AtLevel1(f);
  switch (static_cast<LightningStep>(slots.step)) {
    case LightningStep::Warn: {
      ++slots.stepTimer;
      if (slots.stepTimer == 20) {
        f.SetPose(pose::Charge, true);
        PlaySound(SoundEffect::Ghost2);
      }
      // Eleven frames of markers with new draws each time: 44 in all at level 1, 66 at level 2.
      // Frame 31 still spawns its row before the step moves on.
      if (slots.stepTimer >= 21 && slots.stepTimer <= 31) {
        for (float base : level1 ? std::span<const float>(kMarkersLevel1) : std::span<const float>(kMarkersLevel2)) {
          const float x = base + static_cast<float>(KitRandom(10));
          field.SpawnExplosion(ExplosionType::Gravity2, x, kMarkerY, 0.0f, 0.0f, 0, 0, f.facing, 0);
        }
      }
      if (slots.stepTimer > 30) NextStep(f);
      break;
    }
    case LightningStep::Strike:
      ++slots.stepTimer;
      if (slots.stepTimer <= 60) break;
      PlaySound(SoundEffect::Electric1);
      for (float x : level1 ? std::span<const float>(kBoltsLevel1) : std::span<const float>(kBoltsLevel2)) {
        Shot(field, BulletKind::LightningBolt, x, kBoltY, 0.0f, 20.0f, 1.0f, 0.0f);
      }
      NextStep(f);
      break;
    case LightningStep::Settle:
      ++slots.stepTimer;
      if (slots.stepTimer > 45) EndAction(f);
      break;
  }
}

void Slash(Enemy& f, FieldWorld& field) {
  area_boss::ActionSlots slots(f);
  if (slots.step == 0) {
    f.SetPose(pose::WindUp, true);
    ++slots.stepTimer;
    if (slots.stepTimer <= 30) return;
    NextStep(f);
    const float x = Ahead(f, 80.0f);
    Shot(field, BulletKind::Slash, x, f.y, 0.0f, 0.0f, 1.0f, 0.0f);
    field.SpawnExplosion(ExplosionType::Slash1, x, f.y, 0.0f, 0.0f, f.facing, 0, 0, 0);
    PlaySound(SoundEffect::Cqc1);
    PlaySound(SoundEffect::KatanaHit4);
    return;
  }
  ++slots.stepTimer;
  if (slots.stepTimer <= 45) return;
  // WindUp wraps in the pose table and would go on looping. Cast and Charge have a different end
  // rule there, and Ice and Lightning set no pose when they end.
  f.SetPose(pose::Idle, true);
  EndAction(f);
}

void Attack(Enemy& f, FieldWorld& field) {
  area_boss::ActionSlots slots(f);
  // Draws only while no attack is set, so the chosen one runs on over the next calls. KitRandom(2)
  // gives 0, 1 or 2, hence actions 1 to 3.
  if (CurrentAction(f) == Action::None) slots.action = static_cast<int16_t>(1 + KitRandom(2));
  switch (CurrentAction(f)) {
    case Action::Ice:
      Ice(f, field);
      break;
    case Action::Lightning:
      Lightning(f, field);
      break;
    case Action::Slash:
      Slash(f, field);
      break;
    default:
      break;
  }
}

}  // namespace

void Act(Enemy& f, FieldWorld& field) { area_boss::ActByState(f, field, &Move, &Attack); }

}  // namespace fox_boss
