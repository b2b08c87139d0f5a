// The effects that act: the companion spirit, the power orbs drawn into the
// player or to a point, the cast orbs, ring and card emitters, the boss
// figures and columns of the third character's boss form, and the shard
// spirals and floating shards of the menu and story scenes.
#include <algorithm>
#include <cmath>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/scene_base.h"
#include "core/sound.h"
#include "enemy/enemy_traits.h"
#include "field/effects/explosion_cases.h"
#include "field/effects/explosion_draw.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

using namespace explosion_grids;
using ET = ExplosionType;

bool Is(const Explosion& e, ExplosionType type) { return e.type == ToInt(type); }

void PlayEffectSound(SoundEffect sound) { PlaySoundHandle(Game().soundEffects[static_cast<int>(sound)]); }

void Spawn(FieldWorld& field, ExplosionType type, float x, float y, float vx = 0.0f, float vy = 0.0f,
           int32_t param = 0, int32_t variant = 0, int32_t param2 = 0) {
  field.SpawnExplosion(type, x, y, vx, vy, param, variant, param2, 0);
}

// An enemy shot with the trailing arguments 0.
void Fire(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed, float factor,
          float variant = 0.0f) {
  // The fixed 1 and 0 stand in the same places for every shot fired through here; the spirit's own
  // shot passes a 0 where this has the 1, so it calls SpawnBullet directly.
  field.SpawnBullet(kind, x, y, angle, speed, 1, factor, 0, variant, 0.0f);
}

int Trunc(float value) { return static_cast<int>(value); }

// Steps the wandering angle counter and returns its angle in radians. As it
// always drifted: from 1429 the counter stops taking random steps and counts
// by one.
float DriftAngle(Explosion& e) {
  // The counter is in whole degrees and may run past 360, since its users only take sines and
  // cosines of it. The integer division makes the step uneven: a draw of 0 to 8 adds nothing, 9 to
  // 18 adds 1, and 19 or more adds 2.
  if (e.spin < 1429) {
    e.spin += (KitRandom(20) + 1) / 10;
    if (e.spin >= 1440) e.spin = 0;
  } else {
    ++e.spin;
  }
  return static_cast<float>(e.spin) * 3.141592f / 180.0f;
}

// The screen position of a trail entry, as a float corner.
float TrailLeft(const Explosion& e, int i) { return e.trail.x[i] - Game().cameraX; }
float TrailTop(const Explosion& e, int i) { return e.trail.y[i] + Game().cameraY; }

// ---- The companion spirit ----

// The types the spirit never aims at: the block fairies, the ghosts and
// the other harmless kinds.
int SpiritRange() {
  // The reach SpiritTarget allows, measured from the player and not from the spirit.
  switch (GetUpgradeLevelB()) {
    case 1: return 500;
    case 2: return 650;
    default: return 400;
  }
}

// The live enemy nearest to the player (the earlier of equals), if any lies
// within the spirit's range.
const Enemy* SpiritTarget(FieldWorld& field, const Player& player) {
  // The range is tested once, on the winner: if the nearest enemy is too far, so are the others.
  // An enemy exactly at the range still counts, and one 10000 or more away is never picked because
  // best starts there.
  const Enemy* nearest = nullptr;
  float best = 10000.0f;
  for (const Enemy* enemy : field.enemies) {
    if (enemy->dead != 0 || EnemyTraitsOf(enemy->type).untargetable) continue;
    const float d = PointDistanceF(player.x, player.y, enemy->x, enemy->y);
    if (d < best) {
      best = d;
      nearest = enemy;
    }
  }
  if (nearest == nullptr || best > static_cast<float>(SpiritRange())) return nullptr;
  return nearest;
}

// Draws the spirit in every call, then, while running with a field and a player, handles its timed
// effects and its following of the player. The timer belongs to the player, so the spirit shows
// its active picture, sheds sparks and shoots only while companionTimer is above 0, but it keeps
// following at 0.
void CompanionSpirit(Explosion& e, bool running, FieldWorld* field) {
  const Player* player = field != nullptr ? field->GetPlayer() : nullptr;
  const bool active = player != nullptr && player->companionTimer > 0;
  const CellRect cell = CellAt(kSpirit, active ? 1 : 0, 0);
  constexpr int kTrailAlpha[5] = {196, 162, 128, 96, 68};
  for (int i = 4; i >= 0; --i) {
    // From the faintest entry to the strongest, so that the stronger pictures lie on top. The
    // trail is shifted by vx and vy, which the chase below sets, while the spirit itself is drawn
    // unshifted.
    SetAlphaBlend(kTrailAlpha[i]);
    DrawEffectCell(kSpirit, cell, TrailLeft(e, i) + e.vx - 30.0f, TrailTop(e, i) + e.vy - 30.0f, true);
  }
  SetAlphaBlend(255);
  SetAddBlend(255);
  DrawEffectCell(kSpirit, cell, EffectViewX(e) - 30.0f, EffectViewY(e) - 30.0f, false);
  ResetBlend();
  if (!running || field == nullptr || player == nullptr) return;
  const GameState& game = Game();
  const int timer = player->companionTimer;
  const int level = GetUpgradeLevelB();
  // The level is checked before it indexes TimeLimits. The effect appears only in a call that
  // finds the timer exactly one below the level's limit.
  if (level >= 0 && level < 4 && timer + 1 == TimeLimits[level]) Spawn(*field, ET::Destroy, e.x, e.y);
  if (timer > 0) {
    const float vx = static_cast<float>(KitRandom(6) - 3);
    const float vy = static_cast<float>(KitRandom(6) - 3);
    Spawn(*field, ET::Pop, e.x, e.y, vx, vy, KitRandom(15) + 5);
    // One shot for every 120 counts of the timer, at 240 and 120 for example; 0 is already
    // excluded above. The target is chosen by its distance to the player, but the shot's angle is
    // taken from the spirit, where it starts.
    if (game.scriptedDefeat == 0 && timer % 120 == 0) {
      if (const Enemy* target = SpiritTarget(*field, *player)) {
        Spawn(*field, ET::SparkRing, e.x, e.y);
        field->SpawnBullet(BulletKind::SpiritShot, e.x, e.y, std::atan2(target->y - e.y, target->x - e.x), 20.0f, 0, 1.01f, 0,
                           0.0f, 0.0f);
        PlayEffectSound(SoundEffect::Vesper1);
      }
    }
  }
  e.Wobble(5);
  const int d = PointDistance(e.x, e.y, player->x, player->y);
  // Two distances keep the spirit from switching at every step: it rests until the player is more
  // than 120 away, then chases until the distance is 80 or less. Between the two it goes on with
  // what it was doing.
  if (e.phase == 0) {
    if (d > 120) e.phase = 1;
  } else if (e.phase == 1) {
    if (d <= 80) {
      e.phase = 0;
    } else {
      // The chase speed is the fourth power of the distance in hundreds, with a floor of 1: up to
      // 100 px away it moves 1 px a step, at 200 px 16, at 300 px 81. A spirit left far behind
      // catches up quickly and still arrives slowly.
      const float s = std::max(static_cast<float>(d) / 100.0f, 1.0f);
      e.speed = s * s * s * s;
      const float a = std::atan2(player->y - e.y, player->x - e.x);
      e.vx = std::cos(a) * e.speed;
      e.vy = std::sin(a) * e.speed;
      e.x += e.vx;
      e.y += e.vy;
    }
  }
}

// ---- Homing orbs ----

void TintOrb(const Explosion& e) {
  // Other values of param leave the picture untinted. The tint stays set after this returns, so
  // both callers end their drawing with ResetEffectTint.
  if (e.param == 1) TintEffect(212, 255, 212);
  if (e.param == 2) TintEffect(212, 212, 255);
}

// One homing step toward the point: faster each call, in whole pixels.
void HomeOn(Explosion& e, float px, float py) {
  const float a = EntityAngleTo(e, px, py);
  // The speed grows before the move, so an orb that starts at 2 first moves with 2.5, or with 3
  // when variant is 1. Each axis is cut toward zero on its own: a part of 2.5 moves 2 px, and a
  // part below 1 px moves nothing on that axis. The position therefore changes by whole pixels,
  // while vx and vy keep the fraction.
  e.speed += e.variant == 1 ? 1.0f : 0.5f;
  e.vx = std::cos(a) * e.speed;
  e.vy = std::sin(a) * e.speed;
  e.x += std::trunc(e.vx);
  e.y += std::trunc(e.vy);
}

// Types 32 (to the player) and 84 (to the point param2, param3). They move
// on every call, also while a window is open; only the count stops.
void HomingPower(Explosion& e, bool running, SceneBase* scene) {
  const bool toPlayer = Is(e, ET::HomingPower);
  Player* player = scene != nullptr ? scene->GetPlayer() : nullptr;
  // The first call only sets the hit rectangle and the starting speed; homing begins with the
  // second. This comes before the test of running, which is why an open window does not stop the
  // flight.
  if (e.phase == 0) {
    e.SetHitRect(0, 0, 10, 10);
    e.speed = 2.0f;
    e.phase = 1;
  } else if (scene != nullptr) {
    if (!toPlayer) {
      HomeOn(e, static_cast<float>(e.param2), static_cast<float>(e.param3));
    } else if (player != nullptr) {
      HomeOn(e, player->x, player->y);
    }
  }
  TintOrb(e);
  SetAddBlend(255);
  DrawEffectCell(kSpearBurst, CellOf(kSpearBurst, 0), EffectViewX(e) - 16.0f, EffectViewY(e) - 16.0f, false);
  const int f = e.frame;
  // The strength falls with the cube of the frame: 255 at frame 0, 191 at frame 4, 39 at frame 6.
  // The picture under it keeps its full 255 until the orb ends.
  SetAlphaBlend(255 - f * f * f);
  DrawEffectCell(kPowerLarge, CellOf(kPowerLarge, 0), EffectViewX(e) - 15.0f, EffectViewY(e) - 15.0f, true);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  AddTo(e.frame, 1);
  // An orb for the player ends only when the hit rectangles overlap; it has no time limit here. An
  // orb for a point ends within 10 px of it or at frame 31, and the frame limit also ends one
  // whose growing steps carry it over that small circle.
  if (toPlayer) {
    if (player != nullptr) {
      const EntityRect r = player->GetHitRect();
      if (e.HitRectOverlaps(r.left, r.top, r.right, r.bottom)) e.dead = 1;
    }
  } else if (PointDistance(e.x, e.y, static_cast<float>(e.param2), static_cast<float>(e.param3)) < 10 ||
             e.frame > 30) {
    e.dead = 1;
  }
}

// The dark spell: a flickering orb flying to the point (param2, param3).
void DarkSpell(Explosion& e, bool running, SceneBase* scene) {
  const float px = static_cast<float>(e.param2);
  const float py = static_cast<float>(e.param3);
  // As with the other homing orbs, the move is made before the test of running. The spell ends
  // only within 20 px of its point, with no frame limit.
  if (scene != nullptr) HomeOn(e, px, py);
  // The cell and the scale are drawn anew in each call, which makes the flicker. The 1 added to
  // the draw keeps the scale at 0.1 or more.
  const int column = KitRandom(3);
  const int row = KitRandom(3);
  const CellRect cell = CellAt(kDarkSpell, column, row);
  const double scale = static_cast<double>(static_cast<float>(KitRandom(4) + 1) / 10.0f);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  TintOrb(e);
  SetAddBlend(128);
  for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kDarkSpell, cell, sx, sy, scale);
  ResetBlend();
  DrawEffectCellCentred(kDarkSpell, cell, sx, sy, scale);
  const int f = e.frame;
  SetAddBlend(255 - f * f * f);
  DrawEffectCellCentred(kDarkSpell, cell, sx, sy, scale);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  AddTo(e.frame, 1);
  if (PointDistance(e.x, e.y, px, py) < 20) e.dead = 1;
}

// ---- Cast orbs ----

void DrawCastOrb(const Explosion& e) {
  // The timer is the turn in degrees, and 360 minus it turns the picture against the count. The
  // count is what is taken off the strength: CastOrb raises it in its last phase, while SpellOrb
  // leaves it alone.
  const CellRect cell = CellOf(kCastOrb, 0);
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

void AimAtTarget(Explosion& e) {
  const float a = EntityAngleTo(e, e.targetX, e.targetY);
  e.vx = std::cos(a) * e.speed;
  e.vy = std::sin(a) * e.speed;
}

// Types 50 and 101: fly to the point passed as the velocity, cast there,
// then fade.
void CastOrb(Explosion& e, bool running, FieldWorld* field) {
  // Runs through four phases: take over the target, fly, cast, fade. The two types share all but
  // the casting, where SpellOrb2 fires a single shot and the other sends out waves and then an
  // emitter.
  DrawCastOrb(e);
  if (!running || field == nullptr) return;
  const bool single = Is(e, ET::SpellOrb2);
  TurnOrb(e);
  switch (e.phase) {
    case 0:
      // The velocity members arrive holding the target point, so they must be copied before
      // AimAtTarget overwrites them with a real velocity.
      e.targetX = e.vx;
      e.targetY = e.vy;
      e.speed = static_cast<float>(e.param);
      AimAtTarget(e);
      e.phase = 1;
      break;
    case 1:
      // Aiming again before each step turns the orb back if it has flown past the point. Slowing
      // to about 4 px a step lets it come to rest in the arrival box, which reaches just under 4
      // px to each side; a much longer step could keep jumping over it.
      AimAtTarget(e);
      if (e.speed > 4.0f) e.speed -= 0.1f;
      e.x += e.vx;
      e.y += e.vy;
      if (std::fabs(e.targetX - e.x) < 4.0f && std::fabs(e.targetY - e.y) < 4.0f) {
        e.phase = 2;
        e.auxValue = 0;
      }
      break;
    case 2:
      // The count was set to 0 on arrival and goes up before the tests, so 1 is the first casting
      // step and each shot below is fired once. SpellOrb2 stays in this phase for 151 steps, the
      // other type for 101.
      ++e.auxValue;
      if (single) {
        if (e.auxValue == 1) field->SpawnBullet(BulletKind::TwinSpiral, e.x, e.y, 0.0f, 3.5f, 1, 1.0f, 0, 1.0f, 0.0f);
        if (e.auxValue > 150) e.phase = 3;
        break;
      }
      if (e.auxValue == 1) {
        // The four quarter turns are passed in the place of the vertical velocity, with 5 as
        // param.
        for (float angle : {0.0f, 1.570796f, 3.141592f, 4.712388f})
          Spawn(*field, ET::PowerWave, e.x, e.y, 0.0f, angle, 5);
      }
      if (e.auxValue == 35) {
        PlayEffectSound(SoundEffect::Ionazun1);
        Fire(*field, BulletKind::DarkRingEmitter, e.x, e.y, 3.141592f, 3.0f, 1.01f);
      }
      if (e.auxValue > 100) e.phase = 3;
      break;
    default:
      // DrawCastOrb takes this count off the strength. From 0 it reaches 240 after 16 steps, which
      // does not yet end the orb, and 255 at the 17th, which does.
      AddTo(e.count, 15);
      if (e.count > 240) e.dead = 1;
      break;
  }
}

// Shots set out around the orb at the distance, every step degrees.
void FireRing(FieldWorld& field, const Explosion& e, BulletKind kind, int stepDegrees, float distance, float speed,
              float variant) {
  // The angle places the shot and is also its direction, so the ring flies outward; with a
  // distance of 0 all shots start in the centre. A step of 60 gives 6 shots and one of 45 gives 8.
  // The step must be above 0, or the loop would not end.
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
    // Here variant is the angle in degrees and param the speed in whole pixels.
    const float a = EffectRadians(e.variant);
    const float speed = static_cast<float>(e.param);
    e.x += std::cos(a) * speed;
    e.y += std::sin(a) * speed;
    // The result is cut back to an integer, so the speed drops by a whole pixel at each step until
    // it is 4: from 10 the orb moves 10, 9, 8, 7, 6, 5 and then 4 px a step.
    if (e.param > 4) e.param = static_cast<int32_t>(static_cast<float>(e.param) - 0.1f);
    AddTo(e.frame, 1);
    // The slide takes 31 steps. The frame starts again at 0 because the firing times below are
    // counted from the burst.
    if (e.frame > 30) {
      e.phase = 1;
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
  // Fires on frames 1 to 4, 6 to 9 and so on up to 29, which makes 24 shots with a gap at every
  // fifth frame.
  if (f < 30 && f % 5 != 0) Fire(*field, BulletKind::AimedBarrage, e.x, e.y, 0.0f, 3.5f, 1.0f, 1.0f);
  // Two rings leave together each time: 6 and 8 shots set 60 px out at frame 10, then 4 and 6 from
  // the centre at frame 50. The orb ends one frame after the second pair.
  if (f == 10) {
    FireRing(*field, e, BulletKind::AimedDiagonalCross, 60, 60.0f, 3.5f, 5.0f);
    FireRing(*field, e, BulletKind::AimedCross, 45, 60.0f, 6.0f, 5.0f);
  }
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
  for (int extra = 0; extra < KitRandom(2); ++extra) {
    SetAddBlend(strength / 6);
    DrawEffectCellCentred(kRings, cell, sx, sy, scale, angle);
  }
  ResetBlend();
}

// Draws two rings, one still and one turning, then rises, waits and fires its volleys. The phase
// separates the rise from the rest, and from then on the count times everything up to the end at
// 1001.
void RingEmitter(Explosion& e, bool running, FieldWorld* field) {
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawRing(CellOf(kRings, 1), sx, sy, e.scale, 0.0, e.timer);
  DrawRing(CellOf(kRings, 0), sx, sy, e.scale, EffectRadians(e.spin), e.timer);
  if (!running || field == nullptr) return;
  if (e.TakeFirstStep()) {
    PlayEffectSound(SoundEffect::Fly1);
    e.vy = 3.0f;
  }
  if (e.phase == 0) {
    // The rise starts at 3 px a step and loses 0.05 each time, so it stops after about 60 steps,
    // some 91 px higher.
    e.y -= e.vy;
    e.vy -= 0.05f;
    if (e.vy <= 0.0f) e.phase = 1;
  } else {
    AddTo(e.count, 1);
    if (e.count == 60) {
      PlayEffectSound(SoundEffect::GigoBig);
      Spawn(*field, ET::ShockCircle, e.x, e.y);
      const Player* player = field->GetPlayer();
      const float a = EntityAngleTo(e, player->x, player->y);
      // Keeps the direction to the player in whole degrees, taken once at count 60. The volleys
      // start from it and turn on their own, without following the player any more.
      e.fade() = static_cast<int16_t>(a * 180.0f / 3.141592f);
    }
    if (e.count > 60 && e.count % 4 == 0) {
      AddTo(e.fade(), 2);
      if (e.fade() >= 360) e.fade() = 0;
      // The four arms lie between the quarter turns, so the first volley passes on both sides of
      // the player. With a stored angle of 0 the first volley, at count 64, has already turned by
      // 2 and flies at 47, 137, 227 and 317 degrees. Each later volley, 4 counts on, is turned 2
      // degrees further.
      for (int offset : {45, 135, 225, 315}) {
        const float a = static_cast<float>(e.fade() + offset) * 3.14f / 180.0f;
        Fire(*field, BulletKind::DarkVolleyEmitter, e.x, e.y, a, 15.0f, 1.0f);
      }
      Spawn(*field, ET::PowerWaveSpin, e.x, e.y);
    }
  }
  e.spin += Game().towerMode != 0 ? 5 : 4;
  if (e.spin >= 360) e.spin = 0;
  // The timer is the strength both rings are drawn with, and it climbs by 10 until it reaches 260
  // or more. The scale likewise stops growing once it has passed 1.
  if (e.timer < 260) AddTo(e.timer, 10);
  if (e.scale <= 1.0f) e.scale += 0.03f;
  if (e.count > 1000) e.dead = 1;
}

// A filled white circle growing 60 px a frame, fading once past 600.
void ShockCircle(Explosion& e, bool running) {
  // The count is the strength and the phase the radius. The strength is set at the first draw, not
  // the first step, because the circle is drawn before any step is made. From a radius of 0, the
  // 11th step gives 660 and starts the fade; 40 steps of 5 then bring 200 down to 0, so the circle
  // ends at the 50th step.
  if (e.TakeFirstDraw()) e.count = 200;
  SetAlphaBlend(e.count);
  KitDrawCircle(EffectScreenX(e), EffectScreenY(e), e.phase, KitMakeColor(255, 255, 255), 1);
  ResetBlend();
  if (!running) return;
  AddTo(e.phase, 60);
  if (e.phase > 600) AddTo(e.count, -5);
  if (e.count < 5) e.dead = 1;
}

// ---- Shard spirals (menu and story scenes) ----

// Types 64 and 65: a shard circling out (64) or around the player (65),
// leaving a trail of shards through its owner.
void ShardRing(Explosion& e, bool running, SceneBase* scene) {
  const bool aroundPlayer = Is(e, ET::ShardRing2);
  if (e.TakeFirstDraw()) e.speed = 5.0f;
  const GameState& game = Game();
  // At graphics level 0 every call leaves a shard, at other levels only calls with an even count.
  // This stands before the test of running, so shards are also left in calls that do not step the
  // ring.
  if (e.owner != nullptr && (game.graphicsLevel == 0 || e.count % 2 == 0))
    e.owner->SpawnEffect(ToInt(ET::Shard), e.x, e.y, 0.0f, 0.0f, 0, 0);
  const double angle = (e.vx + 90.0f) * 3.141592f / 180.0f;
  const int X = EffectViewX(e);
  const int Y = EffectViewY(e);
  const CellRect cell = CellOf(kShard, 0);
  if (aroundPlayer) {
    const int red = 128 + KitRandom(127);
    const int green = 128 + KitRandom(127);
    const int blue = 128 + KitRandom(127);
    TintEffect(red, green, blue);
  }
  const double scale = aroundPlayer ? 1.5 : 1.0;
  DrawEffectCellCentred(kShard, cell, X, Y, scale, angle);
  SetAddBlend(255);
  DrawEffectCellCentred(kShard, cell, X, Y, scale, angle);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  // In this effect vx is the angle in degrees and speed is the turn per step, not a movement. For
  // the free shard, scale is the length of the step, which grows by 0.05 and widens the spiral;
  // the shard around the player stays on a circle of 200 px.
  const float a = e.vx * 3.141592f / 180.0f;
  const float r = e.scale;
  if (aroundPlayer) {
    if (const Player* player = scene->GetPlayer()) {
      e.x = player->x + std::cos(a) * 200.0f;
      e.y = player->y + std::sin(a) * 200.0f;
    }
  } else {
    e.x += std::cos(a) * r;
    e.y += std::sin(a) * r;
  }
  e.scale += 0.05f;
  e.vx -= e.speed;
  while (e.vx < 0.0f) e.vx += 360.0f;
  // The turn starts at 5 degrees a step and shrinks by 0.02. The free shard ends after 151 steps,
  // still turning at about 2 degrees. The one around the player lives for 301, so it comes to a
  // stop near step 250 and turns slowly the other way for the rest.
  e.speed -= 0.02f;
  AddTo(e.count, 1);
  if (e.count > (aroundPlayer ? 300 : 150)) {
    e.dead = 1;
    if (e.owner != nullptr) e.owner->SpawnEffect(ToInt(ET::Destroy), e.x, e.y, 0.0f, 0.0f, 0, 0);
  }
}

// ---- The third character's boss form ----

void AkariSpecialDraw(const Explosion& e) {
  // The phase chooses the picture: the turning body alone in state 0, the same body over two glow
  // passes in states 1 and 2, and from state 3 the upper body, drawn without the turn.
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const CellRect body = CellAt(kAkariBody, 0, 0);
  const CellRect glow = CellAt(kAkariBody, 1, 0);
  const double angle = EffectRadians(e.spin);
  if (e.phase == 0) {
    DrawEffectCellCentred(kAkariBody, body, sx, sy, 1.0, angle);
  } else if (e.phase == 1 || e.phase == 2) {
    SetAddBlend(255);
    DrawEffectCellCentred(kAkariBody, glow, sx, sy, 1.0, angle);
    DrawEffectCellCentred(kAkariBody, glow, sx, sy, 1.0, angle);
    ResetBlend();
    DrawEffectCellCentred(kAkariBody, body, sx, sy, 1.0, angle);
  } else {
    // The number of glows is drawn once, before the loop, while the strength is drawn anew for
    // each one.
    const int glows = 1 + KitRandom(3);
    for (int i = 0; i < glows; ++i) {
      SetAddBlend(128 + KitRandom(127));
      DrawEffectCellCentred(kAkariBodyUpper, CellAt(kAkariBodyUpper, 1, 0), sx, sy, 1.0);
    }
    ResetBlend();
    DrawEffectCellCentred(kAkariBodyUpper, CellAt(kAkariBodyUpper, 0, 0), sx, sy, 1.0);
  }
}

// Moves at the speed toward the target; true once within 40 px.
bool Approach(Explosion& e, float speed) {
  // The distance is tested before the move, so the effect stays where it is once it has arrived.
  // The steps used here, 4 and 7 px, are far shorter than the 80 px width of the arrival circle,
  // so the effect cannot jump across it.
  if (PointDistanceF(e.x, e.y, e.targetX, e.targetY) <= 40.0f) return true;
  const float a = EntityAngleTo(e, e.targetX, e.targetY);
  e.x += std::cos(a) * speed;
  e.y += std::sin(a) * speed;
  return false;
}

// The count must start again with each state, since every state measures its own times with it.
void SetState(Explosion& e, int state) {
  e.phase = static_cast<int16_t>(state);
  e.count = 0;
}

// Moves through four states: fly to the first point and wait, spin on the spot, fly spinning to
// the second point, then attack from there until the end. The count serves each state in turn, and
// SetState clears it between them.
void AkariSpecial(Explosion& e, bool running, FieldWorld* field) {
  AkariSpecialDraw(e);
  if (!running || field == nullptr) return;
  if (e.TakeFirstStep()) {
    // The first point arrives in param and variant as whole numbers; targetX and targetY are
    // overwritten later with the second one.
    e.targetX = static_cast<float>(e.param);
    e.targetY = static_cast<float>(e.variant);
  }
  GameState& game = Game();
  switch (e.phase) {
    case 0:
      e.spin += 3;
      if (!Approach(e, 4.0f)) {
        // Holding the count at 0 on the way makes the wait start on arrival; it then lasts 91
        // steps.
        e.count = 0;
      } else {
        AddTo(e.count, 1);
        if (e.count > 90) {
          SetState(e, 1);
          // The second point is set already here, but state 1 does not move, so it is first used
          // in state 2.
          e.targetX = 2080.0f;
          e.targetY = 720.0f;
          Spawn(*field, ET::SparkShower, e.x, e.y, 0.0f, 0.0f, 2);
        }
      }
      break;
    case 1:
      e.spin += 30;
      AddTo(e.count, 1);
      // The sound plays at 7, 14 and so on up to 119, 17 times in all, before the state ends at
      // 121.
      if (e.count % 7 == 0) PlayEffectSound(SoundEffect::Cqc1);
      if (e.count > 120) SetState(e, 2);
      break;
    case 2:
      e.spin += 30;
      // While it moves the count goes to 1 and back, so the swing sound
      // of state 1 stays silent.
      AddTo(e.count, 1);
      if (e.count % 7 == 0) PlayEffectSound(SoundEffect::Cqc1);
      if (!Approach(e, 7.0f)) {
        e.count = 0;
      } else {
        SetState(e, 3);
        game.shakeStrength = 0;
        game.shakeFrames = 15;
        Spawn(*field, ET::SparkShower, e.x, e.y, 0.0f, 0.0f, 2);
        PlayEffectSound(SoundEffect::EnBreak1);
        PlayEffectSound(SoundEffect::Bomb1);
      }
      break;
    default: {
      AddTo(e.count, 1);
      const int c = e.count;
      if (c == 150 || c == 400 || c == 650) {
        Spawn(*field, ET::RisingColumn, e.x, e.y);
        Spawn(*field, ET::SparkRing, e.x, e.y);
        PlayEffectSound(SoundEffect::Vesper1);
      }
      // The two rhythms overlap: salvos come at 50, 60, 100, 120, 150 and so on. At 300 and 600
      // both match but only one salvo is made, which gives 23 up to the end at 701.
      if (c % 50 == 0 || c % 60 == 0) {
        const int level = GetUpgradeLevelA();
        const struct {
          float dx, dy;
        } shocks[] = {{-20.0f, -20.0f}, {-60.0f, 40.0f}, {20.0f, 40.0f}};
        for (const auto& s : shocks) {
          // One random amount goes to both axes, so each shock is moved along a diagonal from its
          // corner of the triangle.
          const float r = static_cast<float>(KitRandom(40));
          Spawn(*field, ET::Shock, e.x + s.dx + r, e.y + s.dy + r, 0.0f, 0.0f, level);
        }
        PlayEffectSound(SoundEffect::GigoMini);
      }
      if (c > 700) {
        PlayEffectSound(SoundEffect::BYousei1);
        for (int i = 0; i < 100; ++i) {
          // The bursts pick their own direction; these give them a fade, so
          // none of them lives on for the rest of the stage.
          const float vx = static_cast<float>(KitRandom(6) - 3);
          const float vy = static_cast<float>(KitRandom(6) - 3);
          Spawn(*field, ET::PackBurst, e.x, e.y, vx, vy, KitRandom(10) + 10);
        }
        e.dead = 1;
      }
      break;
    }
  }
  // The turn is 3 or 30 degrees a step, so taking off 360 once is enough to bring it back below
  // 360.
  if (e.spin >= 360) e.spin -= 360;
}

// A light column standing upright and shooting up; at 400 px it leaves a
// spark and a shot burst emitter.
void RisingColumn(Explosion& e, bool running, FieldWorld* field) {
  const CellRect cell = CellOf(kLightColumn, 0);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAddBlend(256);
  for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kLightColumn, cell, sx, sy, 1.0, 4.712388);
  SetAddBlend(255);
  DrawEffectCellCentred(kLightColumn, cell, sx, sy, 1.0, 4.712388);
  ResetBlend();
  if (!running || field == nullptr) return;
  e.y -= 35.0f;
  // Here vy is the height climbed so far, not a velocity. From 0 it is 385 after 11 steps and 420
  // after the 12th, which ends the column and leaves the emitter 420 px above the start.
  e.vy += 35.0f;
  if (e.frame % 2 == 0) AddTo(e.phase, 1);
  if (e.vy > 400.0f) {
    Spawn(*field, ET::SparkAlt, e.x, e.y);
    Spawn(*field, ET::BulletBurstEmitter, e.x, e.y, 0.0f, 0.0f, KitRandom(3));
    e.dead = 1;
  }
}

// The frames first and last both fire, and every is the distance between shots. The lifetime is
// counted in the same frames and outlasts the last shot in each row.
struct BurstPattern {
  BulletKind kind;
  float speed;
  int first, every, last;  // the frames that fire
  int lifetime;
};

// Indexed by the emitter's param. The first row fires at 10, 20, 30, 40 and 50, the second five
// times from 10 to 130, the third ten times from 10 to 73. The zeros of the last row are not used
// as times: FiresOn looks that pattern up in kPattern3Frames.
constexpr BurstPattern kBurstPatterns[] = {
    {BulletKind::AimedSpread3, 3.0f, 10, 10, 50, 150},
    {BulletKind::AimedSpread5, 2.0f, 10, 30, 130, 200},
    {BulletKind::Pellet, 3.0f, 10, 7, 73, 170},
    {BulletKind::AimedSpread4, 2.0f, 0, 0, 0, 230},
};
// A list, because the gap from 85 to 120 is 35 frames while the others are 25, which a single step
// cannot express.
constexpr int kPattern3Frames[] = {10, 35, 60, 85, 120, 145, 170, 195};

bool FiresOn(int pattern, int frame) {
  // Pattern 3 must leave here: its row has a step of 0, which must not reach the division below.
  if (pattern == 3) return std::find(std::begin(kPattern3Frames), std::end(kPattern3Frames), frame) != std::end(kPattern3Frames);
  const BurstPattern& p = kBurstPatterns[pattern];
  return frame >= p.first && frame <= p.last && (frame - p.first) % p.every == 0;
}

// Invisible: fires aimed shots on the frames of its pattern (param 0 to 3).
void BulletBurstEmitter(Explosion& e, bool running, FieldWorld* field) {
  if (!running || field == nullptr) return;
  AddTo(e.frame, 1);
  if (e.param < 0 || e.param > 3) return;
  const BurstPattern& p = kBurstPatterns[e.param];
  if (FiresOn(e.param, e.frame)) {
    const Player* player = field->GetPlayer();
    // The angle is taken anew at each shot, so a burst follows a moving player.
    Fire(*field, p.kind, e.x, e.y, std::atan2(player->y - e.y, player->x - e.x), p.speed, 1.01f);
    Spawn(*field, ET::SparkLarge, e.x, e.y);
    PlayEffectSound(SoundEffect::BulletCommon);
  }
  if (e.frame > p.lifetime) e.dead = 1;
}

void AkariAppear(Explosion& e, bool running, FieldWorld* field) {
  const CellRect cell = CellOf(kAkariFigure, 0);
  // The side is read before it is updated below, so a change of side shows in the next call. The
  // update needs only a field, so the figure keeps turning to the player while it is not running.
  const bool mirror = e.facing != 0;
  constexpr int kTrailAlpha[5] = {128, 100, 80, 60, 40};
  for (int i = 4; i >= 0; --i) {
    SetAlphaBlend(kTrailAlpha[i]);
    DrawEffectCellCentred(kAkariFigure, cell, Trunc(TrailLeft(e, i)), Trunc(TrailTop(e, i)), 1.0, 0.0, mirror);
  }
  SetAlphaBlend(180);
  DrawEffectCellCentred(kAkariFigure, cell, EffectScreenX(e), EffectScreenY(e), 1.0, 0.0, mirror);
  ResetBlend();
  if (field != nullptr) e.facing = e.x > field->GetPlayer()->x ? 1 : 0;
  if (!running || field == nullptr) return;
  AddTo(e.phase, 1);
  const float c = DriftAngle(e);
  // The two sines run at different rates, so the figure wanders along a looped path, at most 5.5
  // px a step on each axis. The horizontal swing repeats every 120 degrees of the counter, the
  // vertical one every 90.
  e.x += 5.5f * std::sin(3.0f * c);
  e.y += 5.5f * std::sin(4.0f * c);
  // Fires at 150, 300, 450 and 600; the figure ends at 601, right after the fourth shot.
  if (e.phase % 150 == 0) {
    Fire(*field, BulletKind::WispShot, e.x, e.y, 0.0f, 0.0f, 1.0f);
    PlayEffectSound(SoundEffect::Spawn1);
  }
  if (e.phase > 600) e.dead = 1;
}

// Draws while their number stays below a fresh 3 + KitRandom(3).
template <class Draw>
void DrawSeveral(Draw&& draw) {
  // The limit is drawn again at each test. It is at least 3, so three passes are certain and each
  // one beyond them depends on a new draw. The number n lets the caller treat the first pass
  // differently.
  for (int n = 0; n < 3 + KitRandom(3); ++n) draw(n);
}

void YinYangOrb(Explosion& e, bool running) {
  const CellRect cell = CellOf(kYinYang, 0);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const double angle = EffectRadians(e.count);
  DrawSeveral([&](int n) {
    if (n == 0) {
      // The first pass is the plain picture and the later ones add light over it. At frame 255,
      // the last value that does not end the orb, the strength is 128 - 127 = 1, so the plain
      // picture has all but faded when the orb goes.
      SetAlphaBlend(128 - e.frame / 2);
    } else {
      SetAddBlend(64 - e.frame / 2 - KitRandom(64));
    }
    DrawEffectCellCentred(kYinYang, cell, sx, sy, e.scale, angle);
  });
  ResetBlend();
  if (!running) return;
  // The random start comes after the drawing, so the first draw still shows the values the orb was
  // created with.
  if (e.TakeFirstStep()) {
    e.count = static_cast<int16_t>(KitRandom(359));
    e.spin = KitRandom(5) + 2;
    e.scale = static_cast<float>(KitRandom(200)) / 100.0f + 0.5f;
  }
  AddTo(e.frame, KitRandom(2) + 2);
  AddTo(e.count, e.spin);
  if (e.count >= 360) AddTo(e.count, -360);
  e.scale += 0.02f;
  if (e.frame > 255) e.dead = 1;
}

void Card(Explosion& e, bool running) {
  const CellRect cell = CellOf(kCard, 0);
  const double angle = EntityAngleTo(e, static_cast<float>(e.param), static_cast<float>(e.variant));
  const double scale = static_cast<double>(static_cast<float>(KitRandom(20) + 90) / 100.0f);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawSeveral([&](int n) {
    if (n > 0) SetAddBlend(128 + KitRandom(128));
    DrawEffectCellCentred(kCard, cell, sx, sy, scale, angle);
  });
  ResetBlend();
  if (!running) return;
  if (e.TakeFirstStep()) {
    // The direction is fixed at the first step and the card then flies straight on at 50 px a
    // step. Reaching the point does not end it; the count does, after 101 steps.
    const float a = EntityAngleTo(e, static_cast<float>(e.param), static_cast<float>(e.variant));
    e.vx = std::cos(a) * 50.0f;
    e.vy = std::sin(a) * 50.0f;
  }
  e.x += e.vx;
  e.y += e.vy;
  AddTo(e.count, 1);
  if (e.count > 100) e.dead = 1;
}

// Cards on every third phase along one of three fixed lines.
void CardVolley(Explosion& e, bool running, FieldWorld* field) {
  // Draws nothing itself. Cards leave at phases 3, 6 and so on up to 240, 80 in all, and the
  // emitter ends at 241. With a param outside 0 to 2 it makes no cards but lasts as long.
  if (!running || field == nullptr) return;
  AddTo(e.phase, 1);
  struct Line {
    float x, y;
    int32_t toX, toY;
  };
  constexpr Line kLines[] = {{2680.0f, 0.0f, 2120, 1080}, {1280.0f, 47.0f, 2840, 880}, {1840.0f, 0.0f, 1760, 1040}};
  if (e.phase % 3 == 0 && e.param >= 0 && e.param <= 2) {
    const Line& line = kLines[e.param];
    // The end of the line travels in param and variant, where Card reads the point it flies
    // toward.
    Spawn(*field, ET::Card, line.x, line.y, 0.0f, 0.0f, line.toX, line.toY);
  }
  if (e.phase > 240) e.dead = 1;
}

// ---- Floating shards (story scenes) ----

void FloatingShardEmitter(Explosion& e) {
  // The effect's own count is the loop counter, and each of the seven shards gets it, 0 to 6, as
  // param. All is done in one call, and without an owner no shard is made.
  for (e.count = 0; e.count < 7; AddTo(e.count, 1)) {
    const float x = static_cast<float>(KitRandom(1024));
    const float y = static_cast<float>(KitRandom(768));
    if (e.owner != nullptr) e.owner->SpawnEffect(ToInt(ET::FloatingShard), x, y, 0.0f, 0.0f, e.count, 0);
  }
  e.dead = 1;
}

// Wanders over the screen, fading; when it has faded it starts afresh at a
// random place. It never ends.
void FloatingShard(Explosion& e) {
  // Phase 0 means that new values are needed. The scale is the size, the count the turn in
  // degrees, the frame the strength, the timer the pace of the drift and spin the counter that
  // DriftAngle steps.
  if (e.phase == 0) {
    e.scale = static_cast<float>(KitRandom(100) + 25) / 100.0f;
    e.count = static_cast<int16_t>(KitRandom(359));
    e.frame = static_cast<int16_t>(KitRandom(200) + 300);
    e.timer = static_cast<int16_t>(KitRandom(8) + 2);
    e.spin = KitRandom(1000);
    e.phase = 1;
  }
  // The strength starts at 300 or more, so the shard stays at 255 or above for a while before it
  // visibly fades. A start of 300 lasts 60 calls.
  AddTo(e.frame, -5);
  if (e.count >= 360) {
    AddTo(e.count, -360);
  } else {
    AddTo(e.count, 1 + KitRandom(1));
  }
  const float c = DriftAngle(e);
  // The vertical part runs at twice the angle, which bends the path into loops; the timer scales
  // both parts alike.
  e.x += 0.5f * static_cast<float>(e.timer) * std::cos(c);
  e.y += 0.5f * static_cast<float>(e.timer) * std::sin(2.0f * c);
  if (e.frame <= 0) {
    e.phase = 0;
    e.x = static_cast<float>(KitRandom(1024));
    e.y = static_cast<float>(KitRandom(768));
  }
  const CellRect cell = CellOf(kShard, 0);
  const double angle = EffectRadians(e.count);
  // Position and trail are used as screen coordinates, with no camera taken off, to match the
  // random places chosen within 1024 x 768.
  SetAlphaBlend(e.frame);
  for (int i = 4; i >= 0; --i)
    DrawEffectCellCentred(kShard, cell, Trunc(e.trail.x[i]), Trunc(e.trail.y[i]), e.scale, angle);
  DrawEffectCellCentred(kShard, cell, Trunc(e.x), Trunc(e.y), e.scale, angle);
  ResetBlend();
}

// Pairs each type of this group with its function. Where two types share one, the function tells
// them apart by the effect's type. The functions take different arguments, some the running flag,
// some the field or the scene, and RoutedCase gives them all one form. A new effect of this group
// needs a row here to be run.
constexpr EffectCaseEntry kEmitterCases[] = {
    {ToInt(ET::CompanionSpirit), &RoutedCase<CompanionSpirit>},
    {ToInt(ET::HomingPower), &RoutedCase<HomingPower>},
    {ToInt(ET::HomingPower2), &RoutedCase<HomingPower>},
    {ToInt(ET::DarkSpell), &RoutedCase<DarkSpell>},
    {ToInt(ET::CastBlast), &RoutedCase<CastOrb>},
    {ToInt(ET::SpellOrb2), &RoutedCase<CastOrb>},
    {ToInt(ET::SpellOrb), &RoutedCase<SpellOrb>},
    {ToInt(ET::RingEmitter), &RoutedCase<RingEmitter>},
    {ToInt(ET::ShockCircle), &RoutedCase<ShockCircle>},
    {ToInt(ET::ShardRing), &RoutedCase<ShardRing>},
    {ToInt(ET::ShardRing2), &RoutedCase<ShardRing>},
    {ToInt(ET::AkariSpecial), &RoutedCase<AkariSpecial>},
    {ToInt(ET::RisingColumn), &RoutedCase<RisingColumn>},
    {ToInt(ET::BulletBurstEmitter), &RoutedCase<BulletBurstEmitter>},
    {ToInt(ET::AkariAppear), &RoutedCase<AkariAppear>},
    {ToInt(ET::YinYangOrb), &RoutedCase<YinYangOrb>},
    {ToInt(ET::Card), &RoutedCase<Card>},
    {ToInt(ET::CardVolley), &RoutedCase<CardVolley>},
    {ToInt(ET::FloatingShardEmitter), &RoutedCase<FloatingShardEmitter>},
    {ToInt(ET::FloatingShard), &RoutedCase<FloatingShard>},
};

}  // namespace

// The span only points at the table, which is static and so outlives every caller.
std::span<const EffectCaseEntry> EmitterCases() { return kEmitterCases; }
