// The area seal (24): a turning, pulsing crystal that bursts into rings of
// pellets and three waves of debris when destroyed.
#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/sound.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

namespace {

// Draws a turning, glowing picture while the enemy is in its New state and, once it is Dying,
// plays a timed burst of bullets and explosions before marking it dead. Draw only reads the
// counters and Animate moves them on afterwards, so a frame shows the values of the step before.
// Both phases count in seal.frame, while the angle comes from seal.timer and the glow from the
// slots over timerA and timerB.
constexpr int kPicture = 51;  // blockSkins: the target picture, 80 x 80
constexpr int kSize = 80;
constexpr int kEffectEvery = 2;
constexpr int16_t kPulseTop = 9;
constexpr int16_t kFullTurn = 360;
constexpr int kDebrisPerWave = 100;

void Draw(const Enemy& seal) {
  gimmicks::AreaSealSlots slots(seal);
  const int cx = gimmicks::ScreenX(seal.x) + 20;
  const int cy = gimmicks::ScreenY(seal.y) + 20;
  const double angle = Radians(float(kFullTurn - seal.timer));
  const KitHandle picture = Game().blockSkins[kPicture];
  KitSetDrawBrightness(128, 255, 255);
  KitDrawImageRectRotated(cx, cy, 0, 0, kSize, kSize, 1.0, angle, picture, 1, 0);
  // The strength is a count of additive passes over the normal one: at 9 the picture is drawn ten
  // times, at 0 once. The brightness set above applies to these passes too, so it is put back only
  // after the loop.
  for (int i = 0; i < slots.pulseStrength; ++i) {
    SetAddBlend(64);
    KitDrawImageRectRotated(cx, cy, 0, 0, kSize, kSize, 1.0, angle, picture, 1, 0);
    ResetBlend();
  }
  KitSetDrawBrightness(255, 255, 255);
}

// The sparkle request every second frame, and with it one step of the
// glow's pulse; the turn of one degree a frame.
void Animate(Enemy& seal, FieldWorld& field) {
  gimmicks::AreaSealSlots slots(seal);
  seal.frame = int16_t(seal.frame + 1);
  if (seal.frame >= kEffectEvery) {
    const float ex = seal.x + float(KitRandom(40));
    const float ey = seal.y + float(KitRandom(40));
    const float vx = float(KitRandom(3) - 2);
    field.SpawnEffect(ToInt(ExplosionType::SpearBurstSmall), ex, ey, vx, 0.0f, 0, 0);
    seal.frame = 0;
    slots.pulseStrength = int16_t(slots.pulseStrength + (slots.pulseShrinking == 0 ? 1 : -1));
    // The direction flips as soon as a step lands on an end, so the next step moves away from it:
    // 8, 9, 8 at the top and 1, 0, 1 at the bottom. Climbing from 0 to 9 takes nine steps, or 18
    // frames.
    if (slots.pulseStrength == kPulseTop || slots.pulseStrength == 0)
      slots.pulseShrinking = slots.pulseShrinking == 0 ? 1 : 0;
  }
  seal.timer = int16_t(seal.timer + 1);
  if (seal.timer >= kFullTurn) seal.timer = 0;
}

struct RingShot {
  BulletKind kind;
  float speed;
};
constexpr RingShot kRings[] = {
    {BulletKind::Ring12, 10.0f},
    {BulletKind::Ring12Offset, 8.0f},
    {BulletKind::Ring12, 5.0f},
    {BulletKind::Ring12Offset, 4.0f},
};

struct DebrisWave {
  int16_t frame;
  int paramBase, paramSpread;      // KitRandom(spread) + base
  int variantBase, variantSpread;
};
constexpr DebrisWave kDebrisWaves[] = {
    {2, 4, 8, 2, 2},
    {12, 2, 6, 2, 2},
    {22, 5, 6, 3, 3},
};
constexpr int16_t kRingsAt = 2;
constexpr int16_t kGoneAt = 23;

void Debris(const Enemy& seal, FieldWorld& field, const DebrisWave& wave) {
  for (int i = 0; i < kDebrisPerWave; ++i) {
    const float vx = float(KitRandom(3) - 2);
    const int param = KitRandom(wave.paramSpread) + wave.paramBase;
    const int variant = KitRandom(wave.variantSpread) + wave.variantBase;
    field.SpawnExplosion(ExplosionType::PackBurst, seal.x, seal.y, vx, 0.0f, param, variant, 0, 0);
  }
}

// Runs also while a window is open. The first debris wave and the sound
// come one frame before the rings.
void Burst(Enemy& seal, FieldWorld& field) {
  // This test comes before the increment and the others after it: the call that raises frame from
  // 1 to 2 gives the first wave, and the next call finds 2 here. Animate leaves frame at 0 or 1,
  // below all the marks.
  if (seal.frame == kRingsAt) {
    for (const RingShot& ring : kRings)
      field.SpawnBullet(ring.kind, seal.x, seal.y, 0.0f, ring.speed, 1, 1.01f, 0, 0.0f, 0.0f);
  }
  seal.frame = int16_t(seal.frame + 1);
  if (seal.frame == kDebrisWaves[0].frame)
    PlaySound(SoundEffect::BYousei1);
  for (const DebrisWave& wave : kDebrisWaves)
    if (seal.frame == wave.frame) Debris(seal, field, wave);
  if (seal.frame == kGoneAt) seal.dead = 1;
}

}  // namespace

bool UpdateAreaSeal(Enemy& seal, FieldWorld& field) {
  if (seal.state == EnemyState::New) {
    Draw(seal);
    if (IsFieldRunning(field)) Animate(seal, field);
  } else if (seal.state == EnemyState::Dying) {
    Burst(seal, field);
  }
  return true;
}
