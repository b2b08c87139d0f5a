// Spinning orbs (one bursts into a ring of shards), the magic-circle bomb
// that stops and speeds off, and the sparkle bursts with the sparkles that
// drift on figures of sine curves.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/sound.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/player_support.h"
#include "player/shots/spell_projectile_support.h"
#include "player/shots/shot_kind_routes.h"

using namespace spell_projectiles;

namespace {


constexpr int kOrbSheet = 12;     // bullet_09
constexpr int kBombSheet = 10;    // bullet_07
constexpr int kSparkleSheet = 16;  // bullet_13
constexpr int kCircleSheet = 43;  // magic_circle_1
constexpr int16_t kBreakRequest = 0;
constexpr int16_t kBurstRequest = 9;
constexpr int16_t kTrailRequest = 29;

// Adds 2 degrees a step and restarts at 0 past 359, so from 0 a full turn takes 180 steps: 358 is
// followed by 0, since 360 is over the limit.
void SpinStep(Bullet& shot) {
  shot.step = static_cast<int16_t>(shot.step + 2);
  if (shot.step > 359) shot.step = 0;
}

// ---- Orbs 121 and 132 ----

void DrawOrb(const Bullet& orb) {
  DrawCell(BulletSheet(kOrbSheet), orb.ScreenX(), orb.ScreenY(), 0, 0, 48, 48, 1.0,
           ShotRadians(static_cast<float>(orb.step)));
}

void Orb(Bullet& orb, FieldWorld* scene) {
  SpinStep(orb);
  MoveAlongAngle(orb, 12);
  KillOutside(orb, 1200, -100, 900, -100);
  // The dead test keeps an orb that KillOutside has just ended from also hitting a block and
  // asking for effects.
  if (orb.dead == 0 && orb.HitBlocks(scene) != 0) {
    orb.dead = 1;
    Request(scene, kBreakRequest, orb.x, orb.y);
    if (DecorationsOn()) {
      for (int i = 0; i < 30; ++i) Request(scene, kBreakRequest, orb.x, orb.y);
    }
  }
  // A spinning orb leaves here, so its frame stays at the 1 set by RunOrb and only a bursting
  // orb's fuse counts on.
  if (orb.type != ToInt(BulletKind::BurstingOrb)) return;
  ++orb.frame;
  // The count starts from 1, so the 19th running step reaches 20 and bursts the orb. The 24 shards
  // leave 15 degrees apart, from 0 to 345, which closes the ring without doubling a direction.
  if (orb.frame > 19) {
    orb.dead = 1;
    for (int i = 0; i < 24; ++i)
      Spawn(scene, BulletKind::SpearShard, orb.x, orb.y, ShotRadians(15.0f * static_cast<float>(i)), 10);
  }
}

// ---- Kind 124 ----

void DrawMagicCircleBomb(const Bullet& bomb) {
  // For this kind frame is the turning angle in degrees, not an age; MagicCircleBomb advances it
  // by varying amounts.
  const double turn = ShotRadians(static_cast<float>(bomb.frame));
  SetAlphaBlend(128);
  DrawCell(EffectSheet(kCircleSheet), bomb.ScreenX(), bomb.ScreenY(), 0, 0, 350, 350, 0.3, turn);
  Bullet::EndDrawStep();
  for (int pass = 0; pass < 4; ++pass) {
    if (pass > 0) SetAddBlend(64);
    DrawCell(BulletSheet(kBombSheet), bomb.ScreenX(), bomb.ScreenY(), 0, 0, 160, 160, 1.0, turn);
    Bullet::EndDrawStep();
  }
}

// Step is the phase: 0 brakes, 1 accelerates. Velocity changes its meaning between them: while
// braking it is a size whose direction comes from variant, and afterwards it carries its own sign,
// negative for up.
void MagicCircleBomb(Bullet& bomb, FieldWorld* scene) {
  const bool up = bomb.variant != 0.0f;
  if (bomb.step == 0) {
    // Slowing to a stop.
    bomb.y += up ? -bomb.velocityY : bomb.velocityY;
    // From the starting 3.0 this takes about 30 steps and covers roughly 46 pixels before the
    // phase changes.
    bomb.velocityY -= 0.1f;
    if (bomb.velocityY <= 0.0f) bomb.step = 1;
    bomb.frame = static_cast<int16_t>(bomb.frame + 2);
  } else if (bomb.step == 1) {
    // Speeding away the same way.
    bomb.velocityY += up ? -0.2f : 0.2f;
    bomb.y += bomb.velocityY;
    // The spin follows the signed speed, so a bomb going up turns backwards. Truncation holds the
    // angle still while the speed is under 0.5: 0.4 gives 0, 0.6 gives 1.
    bomb.frame = static_cast<int16_t>(bomb.frame + TruncToInt(bomb.velocityY * 2.0f));
    if (DecorationsOn()) Request(scene, kTrailRequest, bomb.x, bomb.y);
  }
  if (bomb.dead == 0 && bomb.HitBlocks(scene) != 0) {
    bomb.dead = 1;
    Request(scene, kBurstRequest, bomb.x, bomb.y);
    Spawn(scene, BulletKind::Bomb, bomb.x, bomb.y, 0, 0);
  }
  bomb.KillIfOffscreen();
}

// ---- Sparkle bursts 170 and 181 ----

void DrawBurstOrb(const Bullet& orb) {
  // DrawOrb sets no brightness itself, so the tint has to be in place before the call.
  KitSetDrawBrightness(255, 64, 128);
  DrawOrb(orb);
  Bullet::EndDrawStep();
}

// Places sparkles on two concentric rings around the orb. The small burst makes 12 spokes 30
// degrees apart, 24 sparkles in all; the large one makes 72 spokes 5 degrees apart, 144 in all.
// Count times aroundStep must stay 360 for the rings to close. In both sizes the heading advances
// 15 times as fast as the position.
void Burst(Bullet& orb, FieldWorld* scene) {
  const bool large = orb.type == ToInt(BulletKind::StarBurstOrbLarge);
  const int count = large ? 72 : 12;
  const float outer = large ? 200.0f : 30.0f;
  const float inner = large ? 100.0f : 15.0f;
  const float aroundStep = large ? 5.0f : 30.0f;
  const float headingStep = large ? 75.0f : 450.0f;
  for (int i = 0; i < count; ++i) {
    const float a = ShotRadians(aroundStep * static_cast<float>(i));
    const float heading = ShotRadians(headingStep * static_cast<float>(i));
    for (const float r : {outer, inner})
      Spawn(scene, BulletKind::Sparkle, orb.x + r * std::cos(a), orb.y + r * std::sin(a), heading, 10);
  }
}

void BurstOrb(Bullet& orb, FieldWorld* scene) {
  SpinStep(orb);
  MoveAlongAngle(orb, 12);
  // Kept in a local because contact and old age share one ending below, so a touch on the last
  // step still gives a single burst.
  const bool touched = orb.dead == 0 && orb.HitBlocks(scene) != 0;
  ++orb.frame;
  // Counting from the 1 set by RunBurstOrb, the 20th running step gets to 21 and bursts the orb
  // without any contact.
  if (orb.frame >= 21 || touched) {
    Request(scene, kBurstRequest, orb.x, orb.y);
    Burst(orb, scene);
    orb.dead = 1;
  }
}

// ---- Sparkles 171 and 182 ----

void StartSparkle(Bullet& sparkle) {
  // A random starting phase in degrees keeps sparkles born together from tracing the same path in
  // step.
  sparkle.step = static_cast<int16_t>(KitRandom(720));
  sparkle.variant = 4.0f;
  sparkle.counterA = static_cast<int16_t>(KitRandom(4));  // its colour
  sparkle.turnRate = static_cast<float>(KitRandom(3) + 7) / 10.0f;  // its drawing scale
}

void DrawSparkle(const Bullet& sparkle) {
  struct Tint {
    int red, green, blue;
  };
  static constexpr Tint kTints[] = {{255, 255, 255}, {255, 128, 128}, {128, 255, 128}, {128, 128, 255}, {128, 128, 128}};
  // A colour outside the table falls back to white instead of reading past its end.
  const Tint tint = (sparkle.counterA >= 0 && sparkle.counterA <= 4) ? kTints[sparkle.counterA] : kTints[0];
  const KitHandle sheet = BulletSheet(kSparkleSheet);
  KitSetDrawBrightness(tint.red, tint.green, tint.blue);
  DrawCell(sheet, sparkle.ScreenX(), sparkle.ScreenY(), 0, 0, 64, 64, sparkle.turnRate, sparkle.speed);
  // The second copy is added over the first at a strength drawn anew in every update, which makes
  // the sparkle flicker.
  SetAddBlend(128 + KitRandom(127));
  DrawCell(sheet, sparkle.ScreenX(), sparkle.ScreenY(), 0, 0, 64, 64, sparkle.turnRate, sparkle.speed);
  Bullet::EndDrawStep();
}

void Sparkle(Bullet& sparkle, FieldWorld* scene) {
  ++sparkle.frame;
  // Integer division makes the advance uneven: a draw of 8 gives 9 / 10 = 0, 9 gives 1 and 19
  // gives 2.
  sparkle.step = static_cast<int16_t>(sparkle.step + (KitRandom(20) + 1) / 10);
  // 1440 degrees is four whole turns, so with a whole-numbered variant the sines carry on almost
  // unbroken after the wrap.
  if (sparkle.step > 1439) sparkle.step = 0;
  const float t = static_cast<float>(sparkle.step) * kShotPi / 180.0f;
  // The sines are added to the position as velocities, at most 1 pixel per axis each step. With
  // variant 4 the two axes run at 4t and 5t, and the differing rates bend the path into loops.
  sparkle.x += std::sin(sparkle.variant * t);
  sparkle.y += std::sin((sparkle.variant + 1.0f) * t);
  sparkle.speed = t;  // the speed member holds its spin from here on
  if (sparkle.frame % 3 == 0) Request(scene, kTrailRequest, sparkle.x, sparkle.y);
  if (sparkle.frame > 100) sparkle.dead = 1;
}

// The kind's start and drawing, then its step while the field runs.
void RunOrb(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  // Marking the start outside the running check makes the sound play once, even if the orb first
  // appears while the field is paused.
  if (shot.frame == 0) {
    shot.frame = 1;
    if (shot.type == ToInt(BulletKind::SpinningOrb)) PlaySound(SoundEffect::BulletCommon);
  }
  DrawOrb(shot);
  if (running) Orb(shot, scene);
}

void RunMagicCircleBomb(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  // CounterA marks the start here because frame holds the angle. The speed must be set before the
  // first step, or phase 0 could end at once.
  if (shot.counterA == 0) {
    shot.velocityY = 3.0f;
    shot.counterA = 1;
  }
  DrawMagicCircleBomb(shot);
  if (running) MagicCircleBomb(shot, scene);
}

void RunBurstOrb(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  if (shot.frame == 0) {
    shot.frame = 1;
    PlaySound(SoundEffect::BulletCommon);
  }
  DrawBurstOrb(shot);
  if (running) BurstOrb(shot, scene);
}

void RunSparkle(Bullet& shot, FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  // Must come before the drawing, which reads the colour and scale chosen here.
  if (shot.frame == 0) StartSparkle(shot);
  DrawSparkle(shot);
  if (running) Sparkle(shot, scene);
}

// Kinds sharing a function are told apart by type inside it: RunOrb and Orb check for the spinning
// and bursting orbs, and Burst picks its size. The two sparkle kinds behave alike.
constexpr ShotKindEntry kOrbShotKinds[] = {
    {BulletKind::SpinningOrb, &RunOrb},
    {BulletKind::BurstingOrb, &RunOrb},
    {BulletKind::MagicCircleBomb, &RunMagicCircleBomb},
    {BulletKind::StarBurstOrb, &RunBurstOrb},
    {BulletKind::StarBurstOrbLarge, &RunBurstOrb},
    {BulletKind::Sparkle, &RunSparkle},
    {BulletKind::Sparkle2, &RunSparkle},
};

}  // namespace

// The span refers to a constant table that lasts for the whole program, so callers may keep it.
std::span<const ShotKindEntry> OrbShotKinds() { return kOrbShotKinds; }
