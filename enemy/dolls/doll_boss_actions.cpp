// The doll boss's states: choosing (15) alternates a move (1) and an attack
// (2), starting with a move; the action and its steps are named in
// area_boss::ActionSlots. Levels other than 1 take level 2's shots,
// timings and aura.
#include <cmath>
#include <span>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/boss_shared/area_boss_actions.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/dolls/doll_boss.h"
#include "enemy/enemy.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet_kind.h"

namespace doll_boss {
namespace {

using area_boss::AtLevel1;
using area_boss::EndAction;
using area_boss::NextStep;
using boss_calls::Ahead;
using boss_calls::Effect;
using boss_calls::Shot;

// The current action.
enum class Action : int16_t {
  None = 0,
  Ice = 1,
  TwinSlash = 2,
  ChargingSlash = 3,
  Volleys = 4,
  PickMove = area_boss::kPickMove,
  Glide = 11,
  Teleport = 12,
  Dash = 13,
};

Action CurrentAction(const Enemy& d) { return area_boss::CurrentAction<Action>(d); }

// ---- Helpers ----

// Counts the step timer; true once it passes the limit (the action ends).
bool WaitPast(Enemy& d, int16_t limit) {
  area_boss::ActionSlots slots(d);
  ++slots.stepTimer;
  return slots.stepTimer > limit;
}

void Travel(Enemy& d) {
  d.velocityX = std::cos(d.moveAngle) * d.speed;
  d.velocityY = std::sin(d.moveAngle) * d.speed;
  d.x += d.velocityX;
  d.y += d.velocityY;
}

void SlowTo(Enemy& d, float step, float floor) {
  if (d.speed > floor) d.speed -= step;
}

float AngleTo(const Enemy& d, float x, float y) { return std::atan2(y - d.y, x - d.x); }

// The start of a rush at the player: its angle, where it started, where the
// player stood.
void AimAtPlayer(Enemy& d, const Player& player) {
  d.moveAngle = AngleTo(d, player.x, player.y);
  d.anchorX = d.x;
  d.anchorY = d.y;
  d.targetX = player.x;
  d.targetY = player.y;
}

// Whether the rush is still short of both the player and its old place.
bool FarFromPlayerAndGoal(const Enemy& d, const Player& player) {
  constexpr int kNear = 50;
  return PointDistance(player.x, player.y, d.x, d.y) >= kNear && PointDistance(d.targetX, d.targetY, d.x, d.y) >= kNear;
}

// ---- Moves ----

struct GoalPoint {
  int below;  // taken while the draw of KitRandom(100) is below this
  float x, y;
};
constexpr GoalPoint kMoveGoals[] = {
    {20, 2120.0f, 440.0f}, {40, 2080.0f, 720.0f}, {60, 2360.0f, 600.0f}, {80, 2560.0f, 440.0f}, {101, 2600.0f, 720.0f}};
constexpr GoalPoint kTeleportGoals[] = {{34, 2120.0f, 720.0f}, {67, 2360.0f, 720.0f}, {101, 2560.0f, 720.0f}};

template <size_t N>
const GoalPoint& DrawGoal(const GoalPoint (&goals)[N]) {
  const int r = KitRandom(100);
  for (const GoalPoint& g : goals) {
    if (r < g.below) return g;
  }
  return goals[N - 1];
}

// A glide turns toward the drawn goal, slows as it flies there, then rests.
enum class GlideStep : int16_t { Start = 0, Travel = 1, Rest = 2 };

void Glide(Enemy& d) {
  area_boss::ActionSlots slots(d);
  constexpr int kArrived = 30;
  switch (static_cast<GlideStep>(slots.step)) {
    case GlideStep::Start:
      d.speed = 12.0f;
      d.moveAngle = AngleTo(d, d.targetX, d.targetY);
      PlaySound(SoundEffect::Ghost3);
      slots.step = static_cast<int16_t>(GlideStep::Travel);
      break;
    case GlideStep::Travel:
      if (PointDistance(d.targetX, d.targetY, d.x, d.y) < kArrived) {
        NextStep(d);
        break;
      }
      SlowTo(d, 0.5f, 5.0f);
      Travel(d);
      break;
    case GlideStep::Rest:
      if (WaitPast(d, 30)) EndAction(d);
      break;
  }
}

// Five pairs of glows and flares, each thrown sideways at random.
void TeleportBurst(FieldWorld& field, float x, float y, int pairs) {
  for (int i = 0; i < pairs; ++i) {
    Effect(field, ExplosionType::EnemyAppear, x, y, static_cast<float>(KitRandom(3) - 2));
    Effect(field, ExplosionType::SpearFlare, x, y, static_cast<float>(KitRandom(3) - 2));
  }
}

// A teleport waits, vanishes in a burst, stays hidden while it moves to the
// drawn floor spot, shows again in a burst, then rests.
enum class TeleportStep : int16_t { Vanish = 0, Hidden = 1, Rest = 2 };

void Teleport(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  constexpr int kBursts = 5;
  switch (static_cast<TeleportStep>(slots.step)) {
    case TeleportStep::Vanish:
      if (!WaitPast(d, 30)) break;
      d.SetPose(static_cast<int16_t>(Pose::Vanished), true);
      TeleportBurst(field, d.x, d.y, kBursts);
      PlaySound(SoundEffect::Spawn1);
      {
        const GoalPoint& goal = DrawGoal(kTeleportGoals);
        d.targetX = goal.x;
        d.targetY = goal.y;
      }
      TeleportBurst(field, d.targetX, d.targetY, 1);
      NextStep(d);
      break;
    case TeleportStep::Hidden:
      ++slots.stepTimer;
      if (slots.stepTimer == 90) {
        d.x = d.targetX;
        d.y = d.targetY;
      }
      if (slots.stepTimer == 91) {
        NextStep(d);
        TeleportBurst(field, d.x, d.y, kBursts);
        PlaySound(SoundEffect::Spawn1);
        d.SetPose(static_cast<int16_t>(Pose::Floating), true);
      }
      break;
    case TeleportStep::Rest:
      if (WaitPast(d, 30)) EndAction(d);
      break;
  }
}

// A dash winds up, aims at the player, rushes on while re-aiming, then rests.
enum class DashStep : int16_t { WindUp = 0, Aim = 1, Rush = 2, Rest = 3 };

void Dash(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  constexpr int16_t kLongest = 250;
  Player* player = field.GetPlayer();
  if (player == nullptr) return;
  switch (static_cast<DashStep>(slots.step)) {
    case DashStep::WindUp:
      if (!WaitPast(d, 100)) break;
      d.speed = 10.0f;
      PlaySound(SoundEffect::Ghost3);
      NextStep(d);
      break;
    case DashStep::Aim:
      AimAtPlayer(d, *player);
      slots.step = static_cast<int16_t>(DashStep::Rush);
      break;
    case DashStep::Rush:
      d.facing = d.x > player->x ? 1 : 0;
      SlowTo(d, 0.4f, 6.0f);
      ++slots.stepTimer;
      d.moveAngle = AngleTo(d, player->x, player->y);
      if (FarFromPlayerAndGoal(d, *player) && slots.stepTimer <= kLongest) {
        Travel(d);
      } else {
        NextStep(d);
      }
      break;
    case DashStep::Rest:
      if (WaitPast(d, 30)) EndAction(d);
      break;
  }
}

void Move(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  if (CurrentAction(d) == Action::PickMove) {
    slots.action = static_cast<int16_t>(static_cast<int>(Action::Glide) + KitRandom(2));
    slots.stepTimer = slots.step = 0;
    const GoalPoint& goal = DrawGoal(kMoveGoals);
    d.targetX = goal.x;
    d.targetY = goal.y;
  }
  switch (CurrentAction(d)) {
    case Action::Glide:
      Glide(d);
      break;
    case Action::Teleport:
      Teleport(d, field);
      break;
    case Action::Dash:
      Dash(d, field);
      break;
    default:
      break;
  }
}

// ---- Attacks ----

struct IceShot {
  int16_t frame;
  float ahead;  // x ∓ this
  float dy;
};
constexpr IceShot kIceLevel1[] = {{100, 20.0f, -20.0f}, {120, 40.0f, 0.0f}, {140, 20.0f, 20.0f}};
constexpr IceShot kIceLevel2[] = {
    {100, 20.0f, -50.0f}, {115, 40.0f, -25.0f}, {130, 60.0f, 0.0f}, {145, 40.0f, 25.0f}, {160, 20.0f, 50.0f}};

void Ice(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  ++slots.stepTimer;
  if (slots.stepTimer == 100) {
    d.SetPose(static_cast<int16_t>(Pose::Cast), true);
    Shot(field, BulletKind::IceShard, d.x, d.y, 0.0f, 20.0f, 1.0f, 1.0f);
  }
  const bool level1 = AtLevel1(d);
  const std::span<const IceShot> shots = level1 ? std::span<const IceShot>(kIceLevel1) : std::span<const IceShot>(kIceLevel2);
  for (const IceShot& s : shots) {
    if (slots.stepTimer != s.frame) continue;
    Shot(field, BulletKind::IceShard, Ahead(d, s.ahead), d.y + s.dy, 0.0f, 8.0f, 1.0f, 1.0f);
    PlaySound(SoundEffect::EnBreak2);
  }
  if (slots.stepTimer > (level1 ? 200 : 180)) EndAction(d);
}

// Two slash strips sliding apart and two still strikes flying apart, dy
// from the doll's height.
void SlashVolley(const Enemy& d, FieldWorld& field, float dy) {
  const float y = d.y + dy;
  Effect(field, ExplosionType::Slash2, d.x - 50.0f, y, 0.0f, 0.0f, 1);  // mirrored
  Effect(field, ExplosionType::Slash2, d.x + 50.0f, y, 0.0f, 0.0f, 0);
  Shot(field, BulletKind::StillStrike, d.x - 10.0f, y, kPi, 20.0f);
  Shot(field, BulletKind::StillStrike, d.x + 10.0f, y, 0.0f, 20.0f);
}

struct SlashBurst {
  int16_t frame;
  float dy[2];
  int count;
};
constexpr SlashBurst kLevel2Slashes[] = {{60, {-5.0f}, 1}, {63, {-25.0f, 20.0f}, 2}, {66, {-45.0f, 40.0f}, 2}};

// The twin slashes charge and cut (once, or in three bursts at level 2),
// then rest.
enum class TwinSlashStep : int16_t { Charge = 0, Rest = 1 };

void TwinSlash(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  switch (static_cast<TwinSlashStep>(slots.step)) {
    case TwinSlashStep::Charge:
      d.SetPose(static_cast<int16_t>(Pose::Charge), true);  // the charge cell holds
      ++slots.stepTimer;
      if (AtLevel1(d)) {
        if (slots.stepTimer > 60) {
          NextStep(d);
          d.SetPose(static_cast<int16_t>(Pose::Strike), true);
          SlashVolley(d, field, -5.0f);
          PlaySound(SoundEffect::Vesper1);
        }
        break;
      }
      for (const SlashBurst& b : kLevel2Slashes) {
        if (slots.stepTimer != b.frame) continue;
        if (b.frame == kLevel2Slashes[0].frame) d.SetPose(static_cast<int16_t>(Pose::Strike), true);
        for (int i = 0; i < b.count; ++i) SlashVolley(d, field, b.dy[i]);
        PlaySound(SoundEffect::Vesper1);
      }
      if (slots.stepTimer > 70) NextStep(d);
      break;
    case TwinSlashStep::Rest:
      if (WaitPast(d, 50)) EndAction(d);
      break;
  }
}

// The charging slash winds up, aims, rushes on the angle it took, strikes,
// then rests.
enum class ChargingSlashStep : int16_t { WindUp = 0, Aim = 1, Rush = 2, Strike = 3, Rest = 4 };

void ChargingSlash(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  Player* player = field.GetPlayer();
  if (player == nullptr) return;
  switch (static_cast<ChargingSlashStep>(slots.step)) {
    case ChargingSlashStep::WindUp:
      if (!WaitPast(d, 100)) break;
      d.speed = 20.0f;
      NextStep(d);
      break;
    case ChargingSlashStep::Aim:
      AimAtPlayer(d, *player);
      PlaySound(SoundEffect::Ghost2);
      slots.step = static_cast<int16_t>(ChargingSlashStep::Rush);
      break;
    case ChargingSlashStep::Rush:
      SlowTo(d, 0.5f, 5.0f);
      if (FarFromPlayerAndGoal(d, *player)) {
        Travel(d);  // on the angle fixed at the start
      } else {
        NextStep(d);
      }
      break;
    case ChargingSlashStep::Strike:
      if (!WaitPast(d, AtLevel1(d) ? 30 : 10)) break;
      d.SetPose(static_cast<int16_t>(Pose::Strike), true);
      Shot(field, BulletKind::Slash, d.x, d.y, 0.0f, 0.0f);
      Effect(field, ExplosionType::Slash1, d.x, d.y, 0.0f, 0.0f, d.facing);
      PlaySound(SoundEffect::Cqc1);
      PlaySound(SoundEffect::KatanaHit4);
      NextStep(d);
      break;
    case ChargingSlashStep::Rest:
      if (WaitPast(d, 40)) EndAction(d);
      break;
  }
}

struct VolleyWindow {
  int16_t first, last;  // step frames, both included, every third
  BulletKind level1, level2;
};
constexpr VolleyWindow kVolleyWindows[] = {
    {60, 80, BulletKind::AimedCross, BulletKind::Ring8},
    {120, 140, BulletKind::AimedDiagonalCross, BulletKind::Ring12Offset},
    {180, 200, BulletKind::AimedCross, BulletKind::Ring8},
    {240, 260, BulletKind::AimedDiagonalCross, BulletKind::Ring12Offset},
};

// The volleys charge, throw a bomb and a dark spell, then fire the rounds.
enum class VolleyStep : int16_t { Charge = 0, Fire = 1 };

void Volleys(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  switch (static_cast<VolleyStep>(slots.step)) {
    case VolleyStep::Charge:
      d.SetPose(static_cast<int16_t>(Pose::Charge), true);
      if (!WaitPast(d, 60)) break;
      NextStep(d);
      d.SetPose(static_cast<int16_t>(Pose::Strike), true);
      Shot(field, BulletKind::Bomb, d.x, d.y, 0.0f, 0.0f);
      Shot(field, BulletKind::DarkSpell, d.x, d.y, 0.0f, 20.0f);
      break;
    case VolleyStep::Fire: {
      ++slots.stepTimer;
      const bool level1 = AtLevel1(d);
      for (const VolleyWindow& w : kVolleyWindows) {
        if (slots.stepTimer < w.first || slots.stepTimer > w.last || slots.stepTimer % 3 != 0) continue;
        Shot(field, level1 ? w.level1 : w.level2, d.x, d.y, 0.0f, level1 ? 3.0f : 4.0f, 1.01f);
        PlaySound(SoundEffect::BulletCommon);
      }
      if (slots.stepTimer > 300) EndAction(d);
      break;
    }
  }
}

void Attack(Enemy& d, FieldWorld& field) {
  area_boss::ActionSlots slots(d);
  if (CurrentAction(d) == Action::None) {
    slots.action = static_cast<int16_t>(static_cast<int>(Action::Ice) + KitRandom(3));
    slots.stepTimer = slots.step = 0;
  }
  switch (CurrentAction(d)) {
    case Action::Ice:
      Ice(d, field);
      break;
    case Action::TwinSlash:
      TwinSlash(d, field);
      break;
    case Action::ChargingSlash:
      ChargingSlash(d, field);
      break;
    case Action::Volleys:
      Volleys(d, field);
      break;
    default:
      break;
  }
}

}  // namespace

void Act(Enemy& d, FieldWorld& field) { area_boss::ActByState(d, field, &Move, &Attack); }

}  // namespace doll_boss
