// The shooting doll (type 71), the mid-boss of one room: it shows its hit
// points on the boss gauge and loops six phases tied to its room (x 2080
// to 2280, y 360 to 720): rising volleys, a walk with wall bursts, a run, a
// flight up to cast, a descent and a chase back to its start. Its death
// shows nothing and ends the stage with the white-out.
//
// velocityX and velocityY hold the way walked in the phase; a phase change
// clears them, the step and its counter with the animation frame.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/area6/area6_behaviours.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/doll_aura.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/boss_shared/boss_gauge.h"
#include "enemy/enemy.h"
#include "enemy/enemy_slots.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"

namespace {

using boss_calls::Effect;
using boss_calls::Shot;

constexpr int kSheet = 96;  // ./res/gsx/enemy/doll_1.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = 60;
constexpr int kCellTop = 54;
constexpr int kAuraLeft = -60;

constexpr uint8_t kAppearing = EnemyState::New;
constexpr uint8_t kFighting = 2;
constexpr int16_t kAppearFrames = 60;  // waits, less one
constexpr int16_t kDeathFade = 253;

enum class Phase : int16_t { Volleys = 0, WallBursts = 1, Run = 2, Cast = 3, Descend = 4, Chase = 5 };

// Steps of the cast, the descent and the chase.
enum CastStep : int16_t { CastAim = 0, CastFly = 1, CastHold = 2, CastSpell = 3 };
enum DescendStep : int16_t { DescendDrop = 0, DescendWait = 1 };
enum ChaseStep : int16_t { ChaseHunt = 0, ChaseRest = 1, ChaseWarp = 2, ChaseRestart = 3 };

// The general slots by what the shooting doll keeps in them.
template <class E>
struct ShootingDollSlots {
  explicit ShootingDollSlots(E& e) : phase(e.timerA), counter(e.timerB), step(e.timerB), stepFrames(e.timerC) {}
  SlotRef<E, int16_t> phase;       // timerA: the phase (0-5)
  SlotRef<E, int16_t> counter;     // timerB: frames of the appearance or of a phase's wait
  SlotRef<E, int16_t> step;        // timerB: step of the cast, the descent or the chase
  SlotRef<E, int16_t> stepFrames;  // timerC: a second counter, the frames of a step
};

Phase CurrentPhase(const Enemy& d) { return static_cast<Phase>(ShootingDollSlots(d).phase); }

void EnterPhase(Enemy& d, Phase phase) {
  ShootingDollSlots slots(d);
  slots.phase = static_cast<int16_t>(phase);
  slots.step = slots.stepFrames = 0;
  d.velocityX = d.velocityY = 0.0f;
  d.frame = 0;
}

// ---- Drawing ----

void DrawCell(const Enemy& d, int srcX, int srcY, int dx = 0, int dy = 0, bool mirrored = true) {
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(d.x), int64_t{dx} - kCellLeft)),
                      static_cast<float>(SaturatingSum(EnemyScreenY(d.y), int64_t{dy} - kCellTop)), EnemySprite(kSheet), srcX, srcY,
                      kCellWidth, kCellHeight, 1, mirrored && d.facing != 0 ? 1 : 0, 1);
}

// The walk cycle's column: 0, 120, 240, 360, 240, 120 by five frames.
int WalkColumn(int16_t frame) {
  constexpr int kColumns[] = {0, 120, 240, 360, 240, 120};
  return kColumns[(frame / 5) % 6];
}

// The cast (phase 3, step 3): row 0 to frame 14, then a loop on row 108.
void DrawCasting(const Enemy& d) {
  if (d.frame < 15) {
    DrawCell(d, (d.frame / 5) * kCellWidth, 0);
    return;
  }
  constexpr int kLoop[] = {0, 120, 240, 120};
  DrawCell(d, kLoop[((d.frame - 15) / 5) % 4], 108);
}

// The chase (phase 5): the still cell five times, each pass half see-
// through and, in passes 1 to 4 by a draw, added and shaken instead; then
// once more in its place with the last pass's blending.
void DrawChasing(const Enemy& d) {
  for (int pass = 0; pass < 5; ++pass) {
    SetAlphaBlend(128);
    int dx = 0;
    int dy = 0;
    if (pass > 0 && KitRandom(10) < 5) {
      SetAddBlend(128);
      dx = KitRandom(30) - 15;
      dy = KitRandom(30) - 15;
    }
    DrawCell(d, 0, 0, dx, dy);
  }
  DrawCell(d, 0, 0);
  ResetBlend();
}

bool Casting(const Enemy& d) { return CurrentPhase(d) == Phase::Cast && ShootingDollSlots(d).step == CastSpell; }

void DrawFighting(Enemy& d) {
  if (CurrentPhase(d) == Phase::Chase) {
    DrawChasing(d);
  } else if (Casting(d)) {
    DrawCasting(d);
  } else {
    DrawCell(d, WalkColumn(d.frame), 216);
  }
  ++d.frame;
  if (Casting(d)) {
    if (d.frame >= 35) d.frame = 16;
  } else if (d.frame >= 30) {
    d.frame = 0;
  }
}

// ---- Phases ----

constexpr int16_t kVolleyTimes[] = {50, 100, 150, 300, 350, 400, 550, 600, 650};

void Volley(const Enemy& d, FieldWorld& field) {
  PlaySound(SoundEffect::BulletCommon);
  const float aim = AngleToPlayer(d);
  if (d.level == 1) {
    Shot(field, BulletKind::AimedSpread3, d.x, d.y, aim, 6.0f);
  } else {
    Shot(field, BulletKind::AimedSpread5, d.x - 20.0f, d.y, aim, 8.0f);
    Shot(field, BulletKind::AimedSpread2, d.x - 20.0f, d.y, aim, 4.0f);
  }
  Effect(field, ExplosionType::PowerBurst, d.x - 20.0f, d.y);
}

void Volleys(Enemy& d, FieldWorld& field) {
  ShootingDollSlots slots(d);
  if (d.velocityY < 250.0f) {
    d.y -= 2.0f;
    d.velocityY += 2.0f;
    return;
  }
  ++slots.counter;
  for (int16_t t : kVolleyTimes) {
    if (slots.counter == t) Volley(d, field);
  }
  if (slots.counter > 850) EnterPhase(d, Phase::WallBursts);
}

void WallBursts(Enemy& d, FieldWorld& field) {
  ShootingDollSlots slots(d);
  d.facing = 1;
  if (d.velocityX < 600.0f) {
    d.x -= 2.0f;
    d.velocityX += 2.0f;
    const int walked = static_cast<int>(d.velocityX);
    if (walked % 70 == 0 && walked <= 560) {
      PlaySound(SoundEffect::Vesper1);
      Shot(field, BulletKind::WallBurstShot, d.x, d.y, 4.712388f, 20.0f, 1.0f, 1.0f);
      Shot(field, BulletKind::WallBurstShot, d.x, d.y, 1.570796f, 20.0f, 1.0f, 1.0f);
      if (d.level != 1) Shot(field, BulletKind::AimedSpread3, d.x, d.y, AngleToPlayer(d), 4.0f);
    }
    return;
  }
  if (d.velocityY < 250.0f) {
    d.y += 2.0f;
    d.velocityY += 2.0f;
    return;
  }
  if (++slots.counter > 60) EnterPhase(d, Phase::Run);
}

void Run(Enemy& d) {
  ShootingDollSlots slots(d);
  d.facing = 0;
  if (d.velocityX < 750.0f) {
    d.x += 4.0f;
    d.velocityX += 4.0f;
    return;
  }
  if (++slots.counter > 120) EnterPhase(d, Phase::Cast);
}

// Where the doll flies up to cast.
constexpr float kCastX = 2080.0f;
constexpr float kCastY = 360.0f;

struct CastPoint {
  float dx, dy;
};
constexpr CastPoint kCastLevel1[] = {{-300.0f, -200.0f}, {300.0f, -200.0f}, {-250.0f, 200.0f}, {250.0f, 200.0f}};
constexpr CastPoint kCastOther[] = {
    {-300.0f, 200.0f}, {-150.0f, 200.0f}, {0.0f, 200.0f}, {150.0f, 200.0f}, {300.0f, 200.0f}};

void CastBlasts(const Enemy& d, FieldWorld& field) {
  PlaySound(SoundEffect::Erace1);
  const std::span<const CastPoint> points =
      d.level == 1 ? std::span<const CastPoint>(kCastLevel1) : std::span<const CastPoint>(kCastOther);
  for (const CastPoint& p : points) {
    Effect(field, ExplosionType::CastBlast, d.x, d.y, d.x + p.dx, d.y + p.dy, 6);
  }
}

void Cast(Enemy& d, FieldWorld& field) {
  ShootingDollSlots slots(d);
  d.facing = 1;
  switch (slots.step) {
    case CastAim: {
      const float a = std::atan2(kCastY - d.y, kCastX - d.x);
      d.velocityX = 7.0f * std::cos(a);
      d.velocityY = 7.0f * std::sin(a);
      slots.step = CastFly;
      break;
    }
    case CastFly:
      d.x += d.velocityX;
      d.y += d.velocityY;
      if (d.x < kCastX || d.y < kCastY) slots.step = CastHold;
      break;
    case CastHold:
      if (++slots.stepFrames > 80) {
        slots.stepFrames = 0;
        slots.step = CastSpell;
      }
      break;
    case CastSpell:
      ++slots.stepFrames;
      if (slots.stepFrames == 20 || slots.stepFrames == 150 || slots.stepFrames == 310) CastBlasts(d, field);
      if (slots.stepFrames > 500) EnterPhase(d, Phase::Descend);
      break;
  }
}

constexpr float kFloorY = 720.0f;

void Descend(Enemy& d) {
  ShootingDollSlots slots(d);
  if (slots.step == DescendDrop) {
    d.y += 2.0f;
    d.velocityY += 2.0f;
    if (d.y > kFloorY) slots.step = DescendWait;
    return;
  }
  if (++slots.stepFrames > 150) EnterPhase(d, Phase::Chase);
}

// Where the chase ends and the loop starts over.
constexpr float kHomeX = 2280.0f;
constexpr float kHomeY = 720.0f;

void Chase(Enemy& d, FieldWorld& field) {
  ShootingDollSlots slots(d);
  switch (slots.step) {
    case ChaseHunt: {
      if (slots.stepFrames % 5 == 0) {
        const float a = AngleToPlayer(d);
        d.velocityX = 3.0f * std::cos(a);
        d.velocityY = 3.0f * std::sin(a);
      }
      if (const Player* player = field.GetPlayer()) {
        const float dx = d.x - player->x;
        const float dy = d.y - player->y;
        if (TruncToInt(std::sqrt(dx * dx + dy * dy)) > 15) {
          d.x += d.velocityX;
          d.y += d.velocityY;
        }
      }
      if (++slots.stepFrames > 500) {
        slots.stepFrames = 0;
        slots.step = ChaseRest;
      }
      break;
    }
    case ChaseRest:
      if (++slots.stepFrames > 100) {
        slots.stepFrames = 0;
        slots.step = ChaseWarp;
      }
      break;
    case ChaseWarp:
      if (slots.stepFrames == 0) {
        for (int i = 0; i < 5; ++i) {
          Effect(field, ExplosionType::EnemyAppear, d.x, d.y, area6::SideThrow());
          Effect(field, ExplosionType::SpearFlare, d.x, d.y, area6::SideThrow());
          Effect(field, ExplosionType::EnemyAppear, kHomeX, kHomeY, area6::SideThrow());
          Effect(field, ExplosionType::SpearFlare, kHomeX, kHomeY, area6::SideThrow());
        }
        PlaySound(SoundEffect::Spawn1);
        d.x = kHomeX;
        d.y = kHomeY;
        d.facing = 0;
      }
      if (++slots.stepFrames > 120) slots.step = ChaseRestart;
      break;
    case ChaseRestart:
    default:
      EnterPhase(d, Phase::Volleys);  // the loop starts over
      break;
  }
}

void Fight(Enemy& d, FieldWorld& field) {
  DrawFighting(d);
  switch (CurrentPhase(d)) {
    case Phase::Volleys:
      Volleys(d, field);
      break;
    case Phase::WallBursts:
      WallBursts(d, field);
      break;
    case Phase::Run:
      Run(d);
      break;
    case Phase::Cast:
      Cast(d, field);
      break;
    case Phase::Descend:
      Descend(d);
      break;
    case Phase::Chase:
      Chase(d, field);
      break;
  }
}

void Die(Enemy& d, FieldWorld& field) {
  if (d.dead != 0) return;
  d.fadeAlpha = static_cast<int16_t>(d.fadeAlpha + 2);
  if (d.fadeAlpha < kDeathFade) return;
  d.dead = 1;
  field.StartWhiteOut();
}

}  // namespace

bool UpdateShootingDoll(Enemy& d, FieldWorld& field) {
  ShootingDollSlots slots(d);
  WriteBossGauge(d, field);
  // Under an overlay window the doll is not drawn at all.
  if (!IsFieldRunning(field)) return false;
  switch (d.state) {
    case kAppearing:
      DrawCell(d, 0, 0, 0, 0, false);
      if (++slots.counter > kAppearFrames) {
        EnterPhase(d, Phase::Volleys);
        d.state = kFighting;
      }
      break;
    case EnemyState::Dying:
      Die(d, field);  // nothing is drawn
      break;
    case kFighting:
      Fight(d, field);
      break;
    default:
      break;
  }
  if (d.level == 2 && d.state != EnemyState::Dying) doll_aura::Draw(d, field, kAuraLeft);
  d.DrawStrikeMark(0, 10);
  return true;
}
