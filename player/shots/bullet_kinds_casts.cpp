// Timed casts: invisible shots that wait while the spell's picture plays,
// then fire or place its shots on a schedule and release the player, who was
// held still for the cast. Frame n of a cast is the running frame in which
// its counter reaches n (the counter rises first), except for the pinwheel,
// the fan volley and the star wheel, which test the count before it rises.
//
// Shot barriers strike every enemy shot touching their circle.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/player.h"
#include "player/shots/spell_projectile_support.h"
#include "player/player_support.h"
#include "player/shots/shot_passes.h"
#include "player/shots/shot_kind_routes.h"

namespace {

using player_support::Effect;

constexpr int16_t kPinwheelRequest = 57;  // effect requests: nothing shows in the field
constexpr int16_t kRingRequest = 64;
constexpr int16_t kAuraRequest = 65;
constexpr int kBarrierSheet = 50;  // magic_circle_2

void Spawn(FieldWorld* scene, BulletKind kind, float x, float y, float angle, float speed, int side,
           float speedFactor = 1.0f, int param = 0, float variant = 0.0f, float turnRate = 0.0f) {
  scene->SpawnBullet(kind, x, y, angle, speed, static_cast<uint8_t>(side), speedFactor,
                     static_cast<uint8_t>(param), variant, turnRate);
}

void Request(FieldWorld* scene, int16_t type, float x, float y) { scene->SpawnEffect(type, x, y, 0, 0, 0, 0); }

// The cast ends and the player may move again.
void CastFinish(Bullet& cast, FieldWorld* scene) {
  cast.dead = 1;
  if (Player* player = scene->GetPlayer()) player->locked = 0;
}

// 0 when the player faces right, the left constant otherwise.
float FacingAngle(FieldWorld* scene) {
  const Player* player = scene->GetPlayer();
  return player != nullptr && player->facing != 0 ? kShotLeft : 0.0f;
}

// ---- Casts ----

void SpearVolley(Bullet& cast, FieldWorld* scene) {
  static constexpr float kOffsets[] = {0, 10, -10, 20, -20};
  ++cast.frame;
  if (cast.frame >= 80 && cast.frame <= 120 && cast.frame % 10 == 0) {
    const float offset = kOffsets[(cast.frame - 80) / 10];
    Spawn(scene, BulletKind::BurstingOrb, cast.x, cast.y, cast.angle + ShotRadians(offset), 20, 0);
  }
  if (cast.frame > 130) CastFinish(cast, scene);
}

void SpearRain(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame > 100 && cast.frame % 5 == 0) {
    const float y = cast.y - 50.0f + static_cast<float>(KitRandom(100));
    Spawn(scene, BulletKind::SpearTrailShort, cast.x, y, cast.angle, 20, 0, 1.0f, 0,
          1.2f - 0.1f * static_cast<float>(cast.frame));
  }
  if (cast.frame > 150) CastFinish(cast, scene);
}

// Seven rings of four blades orbiting a point beside the cast; the outer two
// rings are hidden blades.
void SetOutPinwheel(Bullet& cast, FieldWorld* scene) {
  static constexpr float kArms[] = {0, 90, 180, 270};
  for (int i = 1; i <= 7; ++i) {
    const BulletKind kind = i <= 5 ? BulletKind::PinwheelBlade : BulletKind::PinwheelBladeHidden;
    const float radius = 30.0f * static_cast<float>(i);
    for (const float arm : kArms) {
      const float a = ShotRadians(arm);
      // The blades keep their angle in degrees, their centre in the speed
      // factor and variant and their turning direction in param.
      Spawn(scene, kind, cast.x + radius * std::cos(a), cast.y + radius * std::sin(a), arm, radius, 0,
            cast.x + 20.0f, cast.facing, cast.y + 20.0f, 20.0f);
    }
  }
  Request(scene, kPinwheelRequest, cast.x, cast.y);
}

void Pinwheel(Bullet& cast, FieldWorld* scene) {
  if (cast.frame == 80) SetOutPinwheel(cast, scene);
  ++cast.frame;
  if (cast.frame > 120) {
    cast.noCollision = (cast.frame % 2 != 0) ? 1 : 0;
    CastFinish(cast, scene);
  }
}

// The fans to the left are not mirror images of those to the right.
constexpr float kFan11Right[] = {-75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75};
constexpr float kFan11Left[] = {255, 240, 225, 210, 195, 180, 165, 140, 125, 110, 95};
constexpr float kFan12Right[] = {-84, -69, -54, -39, -22, -7, 7, 22, 39, 54, 69, 84};
constexpr float kFan12Left[] = {262, 247, 232, 217, 202, 187, 173, 158, 143, 128, 113, 98};

template <std::size_t N>
void FireFan(Bullet& cast, FieldWorld* scene, const float (&degrees)[N]) {
  for (const float d : degrees) Spawn(scene, BulletKind::SplitBolt, cast.x, cast.y, ShotRadians(d), 20, 0);
}

void FanVolley(Bullet& cast, FieldWorld* scene) {
  if (cast.frame >= 80) {
    const bool right = cast.angle == 0.0f;
    if (cast.frame % 10 == 0)
      right ? FireFan(cast, scene, kFan11Right) : FireFan(cast, scene, kFan11Left);
    else if (cast.frame % 5 == 0)
      right ? FireFan(cast, scene, kFan12Right) : FireFan(cast, scene, kFan12Left);
  }
  ++cast.frame;
  if (cast.frame > 110) CastFinish(cast, scene);
}

// Kinds 160 and 180: one shot at the player, toward where they face.
void ShotAtPlayer(Bullet& cast, FieldWorld* scene, BulletKind kind) {
  ++cast.frame;
  if (cast.frame == 80) {
    const Player* player = scene->GetPlayer();
    Spawn(scene, kind, player->x, player->y, FacingAngle(scene), 20, 0);
  }
  if (cast.frame == 100) CastFinish(cast, scene);
}

void SpellLance(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame > 80 && cast.frame % 10 == 0) {
    PlaySound(SoundEffect::Vesper1);
    const bool left = FacingAngle(scene) == kShotLeft;
    const float sign = left ? -1.0f : 1.0f;
    Spawn(scene, BulletKind::LanceShot, cast.x + 50.0f * sign, cast.y, left ? kShotLeft : 0.0f, 20, cast.side);
    Effect(scene, ExplosionType::Destroy, cast.x + 25.0f * sign, cast.y);
  }
  if (cast.frame > 280) CastFinish(cast, scene);
}

void SpellScatterDraw(const Bullet& cast) {
  if (cast.frame >= 90) return;
  spell_projectiles::DrawBoltPasses(cast);
}

void SpellScatter(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame >= 80 && cast.frame <= 90) cast.MoveAlongAxis(10, 10);
  if (cast.frame >= 91 && cast.frame % 3 == 0) {
    for (const float angle : {cast.angle, kShotUp, kShotDown})
      Spawn(scene, BulletKind::ScatterBolt2, cast.x, cast.y, angle, 15, 0);
  }
  if (cast.frame == 200) CastFinish(cast, scene);
}

void WallBurstRing(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame == 96) PlaySound(SoundEffect::Vesper1);
  if (cast.frame >= 96 && cast.frame % 2 == 0) {
    const float variant = 1.2f - 0.1f * static_cast<float>(cast.frame - 95);
    for (int i = 0; i < 36; ++i)
      Spawn(scene, BulletKind::TrailShot, cast.x, cast.y, ShotRadians(10.0f * static_cast<float>(i)), 20, 0, 1.0f,
            0, variant);
  }
  if (cast.frame > 110) CastFinish(cast, scene);
}

void WaveCast(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame >= 80 && cast.frame % 5 == 0) {
    const Player* player = scene->GetPlayer();
    Spawn(scene, BulletKind::WaveCarrier, player->x, player->y, cast.angle, 20, 0, cast.speedFactor, cast.param,
          cast.variant, cast.turnRate);
  }
  if (cast.frame == 150) CastFinish(cast, scene);
}

void GuardCast(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame == 80) {
    const Player* player = scene->GetPlayer();
    Spawn(scene, BulletKind::GuardAura, player->x, player->y, 0, 0, 0);
    CastFinish(cast, scene);
    PlaySound(SoundEffect::BSquare2);
  }
}

void LanceLineCast(Bullet& cast, FieldWorld* scene) {
  ++cast.frame;
  if (cast.frame % 10 == 0) {
    PlaySound(SoundEffect::Vesper1);
    const float v = cast.variant;
    if (cast.angle == 0.0f) {
      Spawn(scene, BulletKind::LanceLineShot, cast.x + 150.0f + 40.0f * v, cast.y, 0.0f, 20, cast.side, 1.0f, 0, v);
      Effect(scene, ExplosionType::Destroy, cast.x + 50.0f, cast.y);
    } else {
      Spawn(scene, BulletKind::LanceLineShot, cast.x - 150.0f - 40.0f * v, cast.y, kShotLeft, 20, cast.side, 1.0f, 0,
            v);
      Effect(scene, ExplosionType::Destroy, cast.x - 75.0f, cast.y);
    }
  }
  if (cast.turnRate == 1.0f)
    cast.y += 2.0f;
  else if (cast.turnRate == 2.0f)
    cast.y -= 1.0f;
  if (cast.frame > 150) CastFinish(cast, scene);
}

// Every period the cast walks a small polygon, dropping stars at the
// corners whose angle is a multiple of 30 degrees.
void StarWheelCast(Bullet& cast, FieldWorld* scene) {
  struct Wheel {
    int period, step;
  };
  static constexpr Wheel kWheels[] = {{22, 20}, {15, 15}, {25, 30}, {10, 25}, {20, 35}};
  // Stage data may give any variant: the whole part saturates.
  const int32_t v = TruncToInt(cast.variant);
  const Wheel wheel = (v >= 0 && v <= 4) ? kWheels[v] : Wheel{20, 20};
  if (cast.frame % wheel.period == 0) {
    for (int a = 0; a < 360; a += wheel.step) {
      cast.angle = ShotRadians(static_cast<float>(a));
      cast.x += 5.0f * std::cos(cast.angle);
      cast.y += 5.0f * std::sin(cast.angle);
      if (a % 30 == 0)
        Spawn(scene, BulletKind::DriftingStar, cast.x, cast.y, cast.angle, 1, cast.side, 1.0f, 0,
              static_cast<float>(wheel.step));
    }
  }
  ++cast.frame;
  if (cast.frame > 200) CastFinish(cast, scene);
}

// ---- Barriers ----

// Every enemy shot touching the circle, in list order, gets its impact
// effects (which end all but the piercing kinds) and a flash.
void StrikeEnemyShots(FieldWorld* scene, float x, float y, float radius) {
  for (Bullet* b : scene->bullets) {
    if (b->side != 1 || !b->CircleHits(x, y, radius, 0, 0)) continue;
    b->SpawnImpactEffects(scene);
    Effect(scene, ExplosionType::Destroy, b->x, b->y);
  }
}

void RedCircleBarrierDraw(const Bullet& barrier) {
  if (barrier.frame <= 80) return;
  KitSetDrawBrightness(255, 96, 96);
  const KitHandle sheet = Game().effectSheets[kBarrierSheet];
  const double turn = ShotRadians(static_cast<float>(barrier.step));
  DrawPasses(2, 2, [&](int pass) {
    if (pass > 0) SetAddBlend(128);
    KitDrawImageRotated(barrier.ScreenX(), barrier.ScreenY(), 2.0, turn, sheet, 1, 0);
  });
  KitSetDrawBrightness(255, 255, 255);
}

void RedCircleBarrier(Bullet& barrier, FieldWorld* scene) {
  if (barrier.frame == 0) PlaySound(SoundEffect::BSquare2);
  ++barrier.frame;
  if (++barrier.step > 359) barrier.step = 0;
  if (barrier.frame == 80) Effect(scene, ExplosionType::ScreenFlash2, barrier.x, barrier.y);
  // The player is free to move long before the barrier ends.
  if (barrier.frame == 120) scene->GetPlayer()->locked = 0;
  if (barrier.frame > 80) StrikeEnemyShots(scene, barrier.x, barrier.y, barrier.radius);
  if (barrier.frame > 550) {
    barrier.dead = 1;
    Effect(scene, ExplosionType::ScreenFlash2, barrier.x, barrier.y);
  }
}

void ExpandingRingDraw(const Bullet& ring) {
  SetAlphaBlend(128);
  KitDrawCircle(ring.ScreenX(), ring.ScreenY(), ring.counterA, KitMakeColor(198, 128, 128), 0);
  Bullet::EndDrawStep();
}

void ExpandingRing(Bullet& ring, FieldWorld* scene) {
  if (ring.frame == 0) {
    PlaySound(SoundEffect::BSquare1);
    ring.speed = 5;
    for (int i = 0; i < 12; ++i) Request(scene, kRingRequest, ring.x, ring.y);
  }
  ++ring.frame;
  ++ring.counterA;
  StrikeEnemyShots(scene, ring.x, ring.y, static_cast<float>(ring.counterA));
  if (ring.frame > 160) ring.dead = 1;
}

void GuardAura(Bullet& aura, FieldWorld* scene) {
  if (aura.frame == 0) {
    aura.counterA = 1;
    aura.speed = 5;
    for (int i = 0; i < 12; ++i) Request(scene, kAuraRequest, aura.x, aura.y);
  }
  ++aura.frame;
  StrikeEnemyShots(scene, aura.x, aura.y, 200.0f);
  if (aura.frame > 400) aura.dead = 1;
}

// Each cast's drawing comes first, also under an overlay window; the step
// only while the field runs.
template <void (*Step)(Bullet&, FieldWorld*)>
void RunCast(Bullet& cast, FieldWorld* scene) {
  if (IsFieldRunning(scene)) Step(cast, scene);
}
template <void (*Draw)(const Bullet&), void (*Step)(Bullet&, FieldWorld*)>
void DrawAndRunCast(Bullet& cast, FieldWorld* scene) {
  Draw(cast);
  RunCast<Step>(cast, scene);
}

void SpellBarrage(Bullet& cast, FieldWorld* scene) { ShotAtPlayer(cast, scene, BulletKind::BarrageShot); }
void StarBurstCast(Bullet& cast, FieldWorld* scene) { ShotAtPlayer(cast, scene, BulletKind::StarBurstOrbLarge); }

// The aura sits on the player in every update, paused or not.
void RunGuardAura(Bullet& aura, FieldWorld* scene) {
  const Player* player = scene->GetPlayer();
  aura.x = player->x;
  aura.y = player->y;
  RunCast<GuardAura>(aura, scene);
}

constexpr ShotKindEntry kCastShotKinds[] = {
    {BulletKind::SpearVolley, &RunCast<SpearVolley>},
    {BulletKind::SpearRain, &RunCast<SpearRain>},
    {BulletKind::Pinwheel, &RunCast<Pinwheel>},
    {BulletKind::FanVolley, &RunCast<FanVolley>},
    {BulletKind::SpellBarrage, &RunCast<SpellBarrage>},
    {BulletKind::SpellLance, &RunCast<SpellLance>},
    {BulletKind::SpellScatter, &DrawAndRunCast<SpellScatterDraw, SpellScatter>},
    {BulletKind::StarBurstCast, &RunCast<StarBurstCast>},
    {BulletKind::WallBurstRing, &RunCast<WallBurstRing>},
    {BulletKind::WaveCast, &RunCast<WaveCast>},
    {BulletKind::GuardCast, &RunCast<GuardCast>},
    {BulletKind::LanceLineCast, &RunCast<LanceLineCast>},
    {BulletKind::StarWheelCast, &RunCast<StarWheelCast>},
    {BulletKind::RedCircleBarrier, &DrawAndRunCast<RedCircleBarrierDraw, RedCircleBarrier>},
    {BulletKind::ExpandingRing, &DrawAndRunCast<ExpandingRingDraw, ExpandingRing>},
    {BulletKind::GuardAura, &RunGuardAura},
};

}  // namespace

std::span<const ShotKindEntry> CastShotKinds() { return kCastShotKinds; }
