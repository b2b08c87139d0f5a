// The big fairy (type 5): it waits over its magic circle and, on seeing
// the player within 800 px, picks one attack by the distance and its hit
// points and writes it into its own p3: a dash at a far player, a spiral
// of pellets when nearly beaten, volleys of spreads near, aimed streams at
// a middle distance. After each attack it waits again.
#include <cmath>
#include <cstdint>

#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/fairies/circle_fairy_look.h"
#include "enemy/fairies/fairy_behaviours.h"
#include "enemy/fairies/fairy_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "player/player.h"
#include "player/shots/bullet.h"

namespace fairy {

namespace {

// The -1 means no glow, so DrawOverCircle skips both of its blended passes for this fairy.
constexpr CircleFairySheets kSheets{25, 27, 28, -1};
constexpr uint8_t kAttacking = 2;
constexpr int kSightRange = 800;
constexpr float kFar = 550.0f;
constexpr float kNear = 300.0f;
constexpr float kLowHp = 0.2f;

enum Attack : uint8_t { kSpiral = 0, kVolleys = 1, kStreams = 2, kDash = 3 };

// Sub-state 0 brings back the idle sheet. The chosen attack stays in p3, which does no harm
// because Wait writes it again before the next attack runs.
void EndAttack(Enemy& e) {
  BigFairySlots slots(e);
  slots.attackFrames = 0;
  e.state = state::Watching;
  e.subState = 0;
}

void Charge(Enemy& e, FieldWorld& field) {
  field.SpawnExplosion(ExplosionType::Charge, e.x, e.y, 0.0f, 0.0f, 0, 0, 0, 0);
}

// The half-angle of 180 opens the cone to a full circle, so facing does not limit the view.
bool Sees(Enemy& e, FieldWorld& field, int range) {
  return e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), range, 180);
}

// Chooses one attack and hands over to RunAttack through p3. Setting stateInit to 1 makes the
// chosen attack run its setup on its first frame, and clearing attackFrames starts its clock at 0.
void Wait(Enemy& e, FieldWorld& field) {
  BigFairySlots slots(e);
  const Player* player = field.GetPlayer();
  if (player == nullptr || !Sees(e, field, kSightRange) || PlayerCloaked()) return;
  const float d = ScreenDistanceToPlayer(e, *player);
  if (d >= float(kSightRange)) return;
  TurnToPlayer(e, *player);
  slots.attackFrames = 0;
  e.state = state::Engaged;
  e.stateInit = 1;
  // The dash returns before the sub-state is touched, so a fairy coming from rest keeps its idle
  // sheet while dashing.
  if (d > kFar) {
    e.spawnParams[3] = kDash;
    return;
  }
  e.subState = kAttacking;
  // A maxHp of 0 would divide by zero, so it counts as a share of 0 and leads to the spiral. With
  // 150 of 1000 points the share is 0.15 and the spiral wins at any distance up to 550; with 500
  // of 1000 a player at 250 px gets volleys and one at 400 px gets streams.
  const float share = e.maxHp != 0 ? float(e.hp) / float(e.maxHp) : 0.0f;
  e.spawnParams[3] = share < kLowHp ? kSpiral : d < kNear ? kVolleys : kStreams;
}

void Pellet(Enemy& e, FieldWorld& field, BulletKind kind, float angle, float speed, float factor) {
  Shoot(field, kind, e.x, e.y, angle, speed, 1, factor);
}

// Two spirals turning opposite ways, four pellets every other frame. The
// second arm's angle is 360 less the first's radians, taken as radians.
void Spiral(Enemy& e, FieldWorld& field) {
  BigFairySlots slots(e);
  // The setup frame fires nothing and is not counted, so the first pellets leave one frame later.
  if (e.stateInit) {
    e.stateInit = 0;
    e.moveAngle = 0.0f;
    e.wobblePhase = 0;
    return;
  }
  const bool even = slots.attackFrames % 2 == 0;
  for (int arm = 0; arm < 2; ++arm) {
    // The phase moves 3 degrees per arm, 6 per frame, whether or not pellets are fired. Frame 0
    // fires at 3 and 6 degrees, frame 2 at 15 and 18, and 60 frames make one turn. The 360 frames
    // of the attack are thus six turns.
    e.wobblePhase += 3;
    if (e.wobblePhase >= 360) e.wobblePhase = 0;
    const float a = Radians(float(e.wobblePhase));
    e.moveAngle = a;
    if (even) Pellet(e, field, BulletKind::Pellet, a, 1.0f, 1.02f);
    e.moveAngle = 360.0f - a;
    if (even) Pellet(e, field, BulletKind::Pellet, e.moveAngle, 1.0f, 1.02f);
  }
  if (++slots.attackFrames >= 360) EndAttack(e);
}

void Volleys(Enemy& e, FieldWorld& field) {
  BigFairySlots slots(e);
  if (e.stateInit) {
    e.stateInit = 0;
    Charge(e, field);
  }
  const int t = slots.attackFrames;
  // The order of the tests decides which spread wins when several intervals meet. Frames 60 and
  // 120 divide by 20, 15 and 10 but fire only AimedSpread7; frame 90 fires AimedSpread5 and
  // AimedSpread6 together; frame 70 fires AimedSpread6 alone.
  if (t > 50 && t < 150) {
    if (t % 20 == 0) {
      Pellet(e, field, BulletKind::AimedSpread7, 0.0f, 3.0f, 1.0f);
    } else if (t % 15 == 0) {
      Pellet(e, field, BulletKind::AimedSpread5, 0.0f, 3.0f, 1.0f);
      if (t % 10 == 0) Pellet(e, field, BulletKind::AimedSpread6, 0.0f, 3.0f, 1.0f);
    } else if (t % 10 == 0) {
      Pellet(e, field, BulletKind::AimedSpread6, 0.0f, 3.0f, 1.0f);
    }
  }
  // These two tests are independent, unlike the chain above: frames 210 and 240 fire both spreads,
  // 225 only AimedSpread8, 220 and 230 only AimedSpread7.
  if (t > 200 && t < 250) {
    if (t % 15 == 0) Pellet(e, field, BulletKind::AimedSpread8, 0.0f, 6.0f, 1.0f);
    if (t % 10 == 0) Pellet(e, field, BulletKind::AimedSpread7, 0.0f, 6.0f, 1.0f);
  }
  if (++slots.attackFrames > 300) EndAttack(e);
}

// The field shows nothing for these spark requests.
void Spark(Enemy& e, FieldWorld& field) {
  field.SpawnEffect(ToInt(ExplosionType::SparkLarge), e.x, e.y, 0.0f, 0.0f, 0, 0);
}

// One step of the stream pattern, called by Streams on every third frame between 51 and 258. The
// windows leave gaps, such as 70 to 80 and 100 to 110, in which it returns without a shot or a
// spark. The side streams are offset by 9 degrees in the pair and 12 degrees in the triple,
// written in radians.
void StreamVolley(Enemy& e, FieldWorld& field, int t) {
  const float a = e.moveAngle;
  if (t < 70) {
    Pellet(e, field, BulletKind::Pellet, a, 8.0f, 0.99f);
  } else if (t > 80 && t < 100) {
    for (float d : {0.1570796f, -0.1570796f}) Pellet(e, field, BulletKind::Pellet, a + d, 8.0f, 0.99f);
  } else if (t > 110 && t < 130) {
    for (float d : {0.2094395f, 0.0f, -0.2094395f}) Pellet(e, field, BulletKind::Pellet, a + d, 8.0f, 1.0f);
  } else if (t > 150 && t < 180) {
    Pellet(e, field, BulletKind::AimedSpread7, a, 1.0f, 1.02f);
  } else if (t > 210 && t < 240) {
    Pellet(e, field, BulletKind::AimedSpread8, a, 1.5f, 1.02f);
  } else {
    return;
  }
  Spark(e, field);
}

void Streams(Enemy& e, FieldWorld& field) {
  BigFairySlots slots(e);
  if (e.stateInit) {
    e.stateInit = 0;
    // The angle is taken on the setup frame and then read back from moveAngle by each volley, so
    // the plain pellet streams keep to the line on which the player stood at the start.
    e.moveAngle = AngleToPlayer(e);
    Charge(e, field);
  }
  const int t = slots.attackFrames;
  if (t > 50 && t < 260) {
    // The three intervals overlap on purpose of the arithmetic: at frame 90 the stream step and
    // both slower spreads fire together.
    if (t % 3 == 0) StreamVolley(e, field, t);
    if (t % 15 == 0) {
      Pellet(e, field, BulletKind::AimedSpread7, e.moveAngle, 2.5f, 1.0f);
      Spark(e, field);
    }
    if (t % 18 == 0) {
      Pellet(e, field, BulletKind::AimedSpread8, e.moveAngle, 2.5f, 1.0f);
      Spark(e, field);
    }
  }
  if (++slots.attackFrames > 300) {
    EndAttack(e);
    return;
  }
  const Player* player = field.GetPlayer();
  // Sight is tested at 600 px here, less than the 800 at which Wait engages. Breaking off leaves
  // attackFrames as it is; Wait clears it when the next attack starts.
  if (!Sees(e, field, 600)) {
    // These counts are already incremented and fall in the gaps before the third, fourth and fifth
    // stream windows, so a player who is too far away ends the attack between windows.
    e.state = state::Watching;  // the attack's sub-state stays
  } else if ((slots.attackFrames == 110 || slots.attackFrames == 150 || slots.attackFrames == 210) &&
             player != nullptr && DistanceToPlayer(e, *player) > 450) {
    e.state = state::Watching;
    e.subState = 0;
  }
}

// Fixes a straight course at 6 px a frame. Clearing nearChecks also ends any slowing, so a renewed
// dash runs at full speed.
void AimDash(Enemy& e, FieldWorld& field) {
  BigFairySlots slots(e);
  slots.nearChecks = 0;
  const float a = AngleToPlayer(e);
  e.velocityX = 6.0f * std::cos(a);
  e.velocityY = 6.0f * std::sin(a);
  if (const Player* player = field.GetPlayer()) {
    e.targetX = player->x;
    e.targetY = player->y;
  }
  e.facing = e.velocityX >= 0.0f ? 0 : 1;
  e.SyncFacingAngle();
}

// A dash at the player, slowing once it is near; a fresh dash when the
// player got away again, the end after ten checks near it.
void Dash(Enemy& e, FieldWorld& field) {
  BigFairySlots slots(e);
  if (e.stateInit) {
    e.stateInit = 0;
    AimDash(e, field);
  }
  ++slots.attackFrames;
  // Once the first near check has set the count to 1, it also rises here on each frame. By the
  // next distance check, 11 frames later, it has passed ten, so a player still near then ends the
  // dash. By that time the speed has dropped from 6 to about 0.12.
  if (slots.nearChecks > 0) {
    ++slots.nearChecks;
    e.velocityX *= 0.7f;
    e.velocityY *= 0.7f;
  }
  e.x += e.velocityX;
  e.y += e.velocityY;
  if (!Sees(e, field, 500)) e.state = state::Watching;
  // The distance is looked at on every 11th frame only, and attackFrames serves as that interval's
  // counter instead of the length of the attack.
  if (slots.attackFrames <= 10) return;
  slots.attackFrames = 0;
  const Player* player = field.GetPlayer();
  if (player == nullptr) return;
  const int d = DistanceToPlayer(e, *player);
  // At exactly 550 neither branch applies and the dash simply goes on until the next check. Beyond
  // it, stateInit makes the next call aim afresh.
  if (d < 550) {
    if (++slots.nearChecks > 10) EndAttack(e);
  } else if (d > 550) {
    e.stateInit = 1;
  }
}

void RunAttack(Enemy& e, FieldWorld& field) {
  switch (e.spawnParams[3]) {
    case kSpiral:
      Spiral(e, field);
      return;
    case kVolleys:
      Volleys(e, field);
      break;
    case kStreams:
      Streams(e, field);
      break;
    case kDash:
      Dash(e, field);
      return;
    default:
      return;
  }
  // The volleys and streams keep facing the player.
  if (const Player* player = field.GetPlayer()) TurnToPlayer(e, *player);
}

}  // namespace

}  // namespace fairy

bool UpdateBigFairy(Enemy& e, FieldWorld& field) {
  using namespace fairy;
  // Drawing comes first and runs in each state, since it also advances e.frame, by which
  // CircleFairyDying times the death. Neither it nor the death waits for the field to run, unlike
  // watching and attacking.
  DrawCircleFairy(e, field, kSheets);
  switch (e.state) {
    case EnemyState::New:
      e.state = state::Watching;
      break;
    case state::Watching:
      if (IsFieldRunning(field)) Wait(e, field);
      break;
    case state::Engaged:
      if (IsFieldRunning(field)) RunAttack(e, field);
      break;
    case EnemyState::Dying:
      CircleFairyDying(e, field);
      break;
    default:
      break;
  }
  return true;
}
