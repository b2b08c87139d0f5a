// The effects that cast and emit: the cast orbs flying to a point, the boss
// spell orb with its rings of shots, and the ring emitter with its shock
// circle.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_calls.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_graphics.h"

namespace {

using namespace explosion_grids;
using namespace explosion_calls;
using ET = ExplosionType;

// ---- Cast orbs ----

void DrawCastOrb(const Explosion& e) {
  const CellRect cell = CellOf(kCastOrb, 0);
  // Subtracting from 360 reverses the turn: a timer of 90 draws the orb at 270 degrees.
  const double angle = EffectRadians(360 - e.timer);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAlphaBlend(255 - e.count);
  DrawEffectCellCentred(kCastOrb, cell, sx, sy, 1.0, angle);
  SetAddBlend(255 - e.count);
  DrawEffectCellCentred(kCastOrb, cell, sx, sy, 1.0, angle);
  ResetBlend();
}

void TurnOrb(Explosion& e) {
  AddTo(e.timer, 1);
  if (e.timer >= 360) e.timer = 0;
}

// Rebuilds the velocity from the current position and speed, so calling it on each flight step
// applies the slowdown and turns back an orb that has passed its point.
void AimAtTarget(Explosion& e) {
  const float a = EntityAngleTo(e, e.targetX, e.targetY);
  e.vx = std::cos(a) * e.speed;
  e.vy = std::sin(a) * e.speed;
}

// Types 50 and 101: fly to the point passed as the velocity, cast there,
// then fade.
void CastOrb(Explosion& e, bool running, FieldWorld* field) {
  DrawCastOrb(e);
  if (!running || field == nullptr) return;
  const bool single = Is(e, ET::SpellOrb2);
  TurnOrb(e);
  switch (e.phase) {
    case 0:
      // The target arrives in the velocity fields and must be copied out before AimAtTarget
      // overwrites them.
      e.targetX = e.vx;
      e.targetY = e.vy;
      e.speed = static_cast<float>(e.param);
      AimAtTarget(e);
      e.phase = 1;
      break;
    case 1:
      AimAtTarget(e);
      if (e.speed > 4.0f) e.speed -= 0.1f;
      e.x += e.vx;
      e.y += e.vy;
      // The box reaches 4 px to either side on both axes. Speed drops by 0.1 a step until it is no
      // more than 4, so a slowed orb cannot step over the box.
      if (std::fabs(e.targetX - e.x) < 4.0f && std::fabs(e.targetY - e.y) < 4.0f) {
        e.phase = 2;
        // The wait counter is raised before it is tested, so starting from 0 makes the first
        // waiting step see 1 and the one-time casts happen once.
        e.auxValue = 0;
      }
      break;
    case 2:
      ++e.auxValue;
      if (single) {
        if (e.auxValue == 1) field->SpawnBullet(BulletKind::TwinSpiral, e.x, e.y, 0.0f, 3.5f, 1, 1.0f, 0, 1.0f, 0.0f);
        if (e.auxValue > 150) e.phase = 3;
        break;
      }
      if (e.auxValue == 1) {
        for (float angle : {0.0f, 1.570796f, 3.141592f, 4.712388f})
          Spawn(*field, ET::PowerWave, e.x, e.y, 0.0f, angle, 5);
      }
      if (e.auxValue == 35) {
        PlaySound(SoundEffect::Ionazun1);
        Fire(*field, BulletKind::DarkRingEmitter, e.x, e.y, kPi, 3.0f, 1.01f);
      }
      if (e.auxValue > 100) e.phase = 3;
      break;
    default:
      // From 0, the seventeenth step brings count to 255 and ends the orb, so the last draw has
      // count 240 and alpha 15.
      AddTo(e.count, 15);
      if (e.count > 240) e.dead = 1;
      break;
  }
}

// Shots set out around the orb at the distance, every step degrees.
void FireRing(FieldWorld& field, const Explosion& e, BulletKind kind, int stepDegrees, float distance, float speed,
              float variant) {
  // A step of 60 gives six shots and 45 gives eight. The step must be positive or the loop would
  // not end.
  for (int degrees = 0; degrees < 360; degrees += stepDegrees) {
    const float a = EffectRadians(degrees);
    Fire(field, kind, e.x + std::cos(a) * distance, e.y + std::sin(a) * distance, a, speed, 1.0f, variant);
  }
}

// The boss spell orb: slides out along its angle, bursts, then fires its
// rings of shots.
void SpellOrb(Explosion& e, bool running, FieldWorld* field) {
  DrawCastOrb(e);
  if (!running || field == nullptr) return;
  TurnOrb(e);
  if (e.phase == 0) {
    const float a = EffectRadians(e.variant);
    const float speed = static_cast<float>(e.param);
    e.x += std::cos(a) * speed;
    e.y += std::sin(a) * speed;
    // param is whole, so taking off 0.1 and truncating loses a full unit a step: 8 goes to 7, 6, 5
    // and then stays at 4. Over the 31 steps of the slide that adds up to 134 px.
    if (e.param > 4) e.param = TruncToInt(static_cast<float>(e.param) - 0.1f);
    AddTo(e.frame, 1);
    if (e.frame > 30) {
      e.phase = 1;
      // The firing phase counts with the same field, so it has to start again from 0.
      e.frame = 0;
      Spawn(*field, ET::Destroy, e.x, e.y);
    }
    return;
  }
  if (e.phase != 1) {
    e.dead = 1;
    return;
  }
  AddTo(e.frame, 1);
  const int f = e.frame;
  // Fires on steps 1 to 29 except the multiples of 5, which makes 24 shots with short gaps.
  if (f < 30 && f % 5 != 0) Fire(*field, BulletKind::AimedBarrage, e.x, e.y, 0.0f, 3.5f, 1.0f, 1.0f);
  if (f == 10) {
    FireRing(*field, e, BulletKind::AimedDiagonalCross, 60, 60.0f, 3.5f, 5.0f);
    FireRing(*field, e, BulletKind::AimedCross, 45, 60.0f, 6.0f, 5.0f);
  }
  // At distance 0 these shots all leave from the orb's centre, four of one kind and six of the
  // other.
  if (f == 50) {
    FireRing(*field, e, BulletKind::Ring8, 90, 0.0f, 6.0f, 2.0f);
    FireRing(*field, e, BulletKind::AimedRing8, 60, 0.0f, 4.0f, 2.0f);
  }
  if (f > 50) {
    e.phase = 2;
    e.dead = 1;
  }
}

// ---- Ring emitter and shock circle ----

// A ring drawn once at alpha strength, then additively while a fresh draw
// allows another.
void DrawRing(const CellRect& cell, int sx, int sy, double scale, double angle, int strength) {
  SetAlphaBlend(strength);
  DrawEffectCellCentred(kRings, cell, sx, sy, scale, angle);
  // The limit is drawn again at each check, so a second extra pass needs a second draw to allow
  // it. Storing the limit first would change both the flicker and the number of random draws used.
  for (int extra = 0; extra < KitRandom(2); ++extra) {
    SetAddBlend(strength / 6);
    DrawEffectCellCentred(kRings, cell, sx, sy, scale, angle);
  }
  ResetBlend();
}

void RingEmitter(Explosion& e, bool running, FieldWorld* field) {
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawRing(CellOf(kRings, 1), sx, sy, e.scale, 0.0, e.timer);
  DrawRing(CellOf(kRings, 0), sx, sy, e.scale, EffectRadians(e.spin), e.timer);
  if (!running || field == nullptr) return;
  if (e.TakeFirstStep()) {
    PlaySound(SoundEffect::Fly1);
    // The rise loses 0.05 of speed a step, so it lasts about 60 steps and covers about 91 px
    // before the firing phase begins.
    e.vy = 3.0f;
  }
  if (e.phase == 0) {
    e.y -= e.vy;
    e.vy -= 0.05f;
    if (e.vy <= 0.0f) e.phase = 1;
  } else {
    AddTo(e.count, 1);
    if (e.count == 60) {
      PlaySound(SoundEffect::GigoBig);
      Spawn(*field, ET::ShockCircle, e.x, e.y);
      const Player* player = field->GetPlayer();
      const float a = EntityAngleTo(e, player->x, player->y);
      // From here fade() holds the firing direction in whole degrees, starting towards the player;
      // it is not a transparency.
      e.fade() = static_cast<int16_t>(a * 180.0f / kPi);
    }
    // Volleys come at counts 64, 68 and so on, each turned 2 degrees further. The four shots lie
    // on the diagonals of that direction, so the first volley passes to either side of where the
    // player stood at count 60.
    if (e.count > 60 && e.count % 4 == 0) {
      AddTo(e.fade(), 2);
      if (e.fade() >= 360) e.fade() = 0;
      for (int offset : {45, 135, 225, 315}) {
        const float a = static_cast<float>(e.fade() + offset) * 3.14f / 180.0f;
        Fire(*field, BulletKind::DarkVolleyEmitter, e.x, e.y, a, 15.0f, 1.0f);
      }
      Spawn(*field, ET::PowerWaveSpin, e.x, e.y);
    }
  }
  // Both steps divide 360, so a spin counted from 0 at either rate lands exactly on 360 and the
  // reset shows no jump.
  e.spin += Game().towerMode != 0 ? 5 : 4;
  if (e.spin >= 360) e.spin = 0;
  if (e.timer < 260) AddTo(e.timer, 10);
  if (e.scale <= 1.0f) e.scale += 0.03f;
  // count moves only after the rise, so the rise does not use up any of this lifetime.
  if (e.count > 1000) e.dead = 1;
}

// A filled white circle growing 60 px a frame, fading once past 600.
void ShockCircle(Explosion& e, bool running) {
  // Set at the first draw, not the first step, because the draw below already needs the strength.
  if (e.TakeFirstDraw()) e.count = 200;
  SetAlphaBlend(e.count);
  KitDrawCircle(EffectScreenX(e), EffectScreenY(e), e.phase, KitMakeColor(255, 255, 255), 1);
  ResetBlend();
  if (!running) return;
  AddTo(e.phase, 60);
  // phase is the radius. It first exceeds 600 on step 11, at 660, and count then falls from 200 to
  // 0 in 40 steps, so the circle ends on step 50 with a radius of 3000.
  if (e.phase > 600) AddTo(e.count, -5);
  if (e.count < 5) e.dead = 1;
}

// Ties each effect type to its handler. CastOrb serves two types and tells them apart by the
// effect's type, so another type routed to it would get the power wave branch.
constexpr EffectCaseEntry kEmitterCases[] = {
    {ET::CastBlast, &RoutedCase<CastOrb>},
    {ET::SpellOrb2, &RoutedCase<CastOrb>},
    {ET::SpellOrb, &RoutedCase<SpellOrb>},
    {ET::RingEmitter, &RoutedCase<RingEmitter>},
    {ET::ShockCircle, &RoutedCase<ShockCircle>},
};

}  // namespace

std::span<const EffectCaseEntry> EmitterCases() { return kEmitterCases; }
