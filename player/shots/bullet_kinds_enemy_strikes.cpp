// The enemies' strikes and spells from kind 81 on: the rising slash, the
// lasting area, the katana wave, the wisp, the doll spear, the dash strike,
// the enemy fire spell, the enemy amulet and the coin ring.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "field/entity.h"
#include "field/pickups/drop_item_kind.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_kind_routes.h"

using shot_kinds::Explode;
using shot_kinds::ScreenXOf;
using shot_kinds::ScreenYOf;

namespace {

// Runs the enemies' later strikes and spells through a table that pairs each kind with a function
// called with the shot and the scene. Pictures are drawn first and a pause returns before the
// movement, so a paused shot stays in view. Several kinds are small state machines: step names the
// phase, while frame, timer and the counters measure time inside it. General fields such as
// variant, turnRate and speedFactor carry different meanings per kind, so whoever spawns a shot
// must fill them the way its function reads them.
constexpr int kKatanaWaveSheet = 109;
constexpr int kWispSprite = 94;
constexpr int kWispCoreSheet = 73;
constexpr int kSpearSheet = 14;
constexpr int kDollSprite = 136;
constexpr int kFireSheetA = 2;
constexpr int kFireSheetB = 3;
constexpr int kAmuletSheet = 1;
constexpr int kAmuletGlowSheet = 85;


// Gives whole numbers only. Random(1) - 0.5 is therefore either -0.5 or 0.5, never a value
// between.
float Random(int max) { return static_cast<float>(KitRandom(max)); }

void RisingSlash(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  ++b.frame;
  // Climbs 20 pixels a frame for 21 running frames, 420 pixels in all, with a blast in every
  // second frame.
  b.y -= 20.0f;
  if (b.frame % 2 == 0) Explode(scene, ExplosionType::NormalBlast2, b.x, b.y);
  if (b.frame >= 21) b.dead = 1;
}

// Kinds 83 and 84 ask the overlay mode themselves; the answer is the same.
bool Paused(FieldWorld* scene) { return scene->GetOverlayMode() != 0; }

// Here variant is both the heading and the picture's rotation in radians, turnRate is the
// picture's scale, and speedFactor multiplies the speed every frame. The picture alternates at
// random between two cells 200 pixels wide.
void KatanaWave(Bullet& b, FieldWorld* scene) {
  SetAddBlend(255);
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 200 * KitRandom(1), 0, 200, 300, b.turnRate, b.variant,
                          Game().effectSheets[kKatanaWaveSheet], 1, 0);
  ResetBlend();
  if (Paused(scene)) return;
  ++b.frame;
  b.speed *= b.speedFactor;
  // The floor keeps a slowing wave moving so that it can still leave the screen, its only end
  // here. From speed 10 with factor 0.9, it takes hold in the 29th frame.
  if (b.speed < 0.5f) b.speed = 0.5f;
  b.x += std::cos(b.variant) * b.speed;
  b.y += std::sin(b.variant) * b.speed;
  if (b.frame % 2 == 0) {
    Explode(scene, ExplosionType::NormalBlast, b.x, b.y - 80.0f + Random(160));
    Explode(scene, ExplosionType::NormalBlast2, b.x, b.y - 80.0f + Random(160));
  }
  b.KillIfFarOffscreen();
}

// The wisp wobbles about, its core wanders apart, and after 300 steps it
// bursts into four flames aimed round the player.
void Wisp(Bullet& b, FieldWorld* scene) {
  // Sets up the core's own position once, before anything is drawn from it. Step then starts at 1,
  // which is why the burst below waits for 301.
  if (b.step == 0) {
    b.anchorX = b.x;
    b.anchorY = b.y;
    b.step = 1;
    b.counterA = 0;
    b.counterB = 0;
  }
  const GameState& game = Game();
  const int cell = b.frame < 7 ? 0 : b.frame < 14 ? 36 : 72;
  // Three additive layers of random strength make the flame flicker, also during a pause.
  for (int i = 0; i < 3; ++i) {
    SetAddBlend(64 + KitRandom(64));
    KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), cell, 0, 36, 46, 1.0, 1.0, game.enemySprites[kWispSprite], 1,
                            0);
    ResetBlend();
  }
  KitDrawImageRectRotated(ScreenXOf(b.anchorX), ScreenYOf(b.anchorY), 0, 0, 20, 20, 1.0, 0.0,
                          game.effectSheets[kWispCoreSheet], 1, 0);
  if (Paused(scene)) return;
  if (++b.frame >= 21) b.frame = 0;
  ++b.step;
  // Integer division turns the roll into 0, 1 or 2 degrees, mostly 0 or 1: a roll of 8 gives 9 /
  // 10 = 0, a roll of 9 gives 1 and a roll of 19 gives 2. The uneven pace makes the path
  // irregular.
  b.counterA = static_cast<int16_t>(b.counterA + (KitRandom(20) + 1) / 10);
  b.counterB = static_cast<int16_t>(b.counterB + (KitRandom(20) + 1) / 10);
  const float q = static_cast<float>(b.counterA) * kShotPi / 180.0f;
  const float q2 = static_cast<float>(b.counterB) * kShotPi / 180.0f;
  // Different multiples of the angle for x and y bend the path into loops, with at most one pixel
  // per axis in a frame. The core uses its own counter and other multiples, so the two drift
  // apart.
  b.x += std::cos(5.0f * q);
  b.y += std::sin(6.0f * q);
  b.anchorX += std::cos(3.0f * q2);
  b.anchorY += std::sin(4.0f * q2);
  if (b.step < 301) return;
  const float aim = AngleToPlayer(b);
  // The first flame goes straight at the player, the others to both sides and directly away. Their
  // side is fixed at 1, whatever the wisp's own side is.
  for (const float offset : {0.0f, 90.0f, 180.0f, -90.0f}) {
    scene->SpawnBullet(BulletKind::FireShard, b.x, b.y, aim + ShotRadians(offset), 4.0f, 1, 1.01f, 0, 0.0f,
                       0.0f);
  }
  const float ex = b.x - 10.0f + Random(20);
  const float ey = b.y - 10.0f + Random(20);
  const float vx = Random(1) - 0.5f;
  const float vy = Random(1) - 0.5f;
  Explode(scene, ExplosionType::Blast, ex, ey, vx, vy);
  PlaySound(SoundEffect::Fire1);
  b.dead = 1;
}

// Hovers spinning toward its point (variant, turnRate), then charges and
// flies at the player.
void DollSpear(Bullet& b, FieldWorld* scene) {
  const GameState& game = Game();
  // Afterimages belong to the flight only. They are drawn from the faintest to the brightest, with
  // the doll's picture over them.
  if (b.step == 1) {
    const KitHandle spear = game.bulletSheets[kSpearSheet];
    auto trail = [&](float wx, float wy, int blend) {
      SetAddBlend(blend);
      KitDrawImageRectRotated(ScreenXOf(wx), ScreenYOf(wy), 0, 0, 228, 90, 1.0, b.angle, spear, 1, 0);
      ResetBlend();
    };
    trail(b.history.x[3], b.history.y[3], 40 + KitRandom(20));
    trail(b.history.x[2], b.history.y[2], 60 + KitRandom(30));
    trail(b.history.x[1], b.history.y[1], 80 + KitRandom(40));
    trail(b.history.x[0], b.history.y[0], 100 + KitRandom(50));
    trail(b.x, b.y, 128 + KitRandom(64));
  }
  KitDrawImageRotated(b.ScreenX(), b.ScreenY(), 1.0, b.angle, game.enemySprites[kDollSprite], 1, 0);
  if (!IsFieldRunning(scene)) return;

  if (b.step == 0) {
    // The timer stops at 5, so each of the two sounds plays once, two frames apart.
    if (b.timer == 1) PlaySound(SoundEffect::EnBreak2);
    if (b.timer == 3) PlaySound(SoundEffect::EnBreak3);
    if (b.timer < 5) ++b.timer;
    // Thirty degrees a frame is a full turn in 12 frames; the spark ring below marks each time the
    // angle comes back to 0.
    b.counterB = static_cast<int16_t>((b.counterB + 30) % 360);
    b.angle = ShotRadians(static_cast<float>(b.counterB));
    b.speedFactor += 1.0f;  // counts the hovering frames
    // The starting speedFactor sets how long the shot travels: from 0 it moves for 120 frames,
    // from 1 for 119.
    if (b.speedFactor <= 120.0f) {
      if (b.counterB == 0) Explode(scene, ExplosionType::SparkRing, b.x, b.y);
      // The direction is found again each frame and the stride is always 3 pixels. On reaching its
      // point the shot does not stop but hops around it until the time is up.
      const float a = std::atan2(b.turnRate - b.y, b.variant - b.x);
      b.x += std::cos(a) * 3.0f;
      b.y += std::sin(a) * 3.0f;
    } else {
      // It now spins on the spot, shows the charge at frame 80 and is released at 121. Frame must
      // return to 0 there, because the flight takes its aim when frame is 0.
      ++b.frame;
      if (b.frame == 80) Explode(scene, ExplosionType::Charge, b.x, b.y);
      if (b.frame == 121) {
        b.frame = 0;
        b.step = 1;
        b.speed = 13.0f;
      }
    }
    return;
  }
  if (b.step != 1) return;
  // Aims once, in the first frame of flight. The heading then stays fixed while the speed grows
  // from 13 by 0.1 a frame, so a player who moves away can dodge it.
  if (b.frame == 0) {
    b.angle = AngleToPlayer(b);
    PlaySound(SoundEffect::Vesper1);
    PlaySound(SoundEffect::EnBreak3);
  }
  b.x += std::cos(b.angle) * b.speed;
  b.y += std::sin(b.angle) * b.speed;
  b.speed += 0.1f;
  if (b.frame % 2 == 0) Explode(scene, ExplosionType::NormalBlast, b.x, b.y);
  ++b.frame;
  b.KillIfFarOffscreen();
}

void DashStrike(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  ++b.step;
  // The anchor fields hold this frame's displacement, not a place: 20 pixels along variant.
  // Sixteen frames carry the strike 320 pixels.
  b.anchorX = std::cos(b.variant) * 20.0f;
  b.anchorY = std::sin(b.variant) * 20.0f;
  b.x += b.anchorX;
  b.y += b.anchorY;
  // The slash is shown once, ten strides ahead: 200 pixels beyond the position after the first
  // move, 220 from the start.
  if (b.step == 1) Explode(scene, ExplosionType::SlashSpin, b.x + 10.0f * b.anchorX, b.y + 10.0f * b.anchorY, b.variant, 0.0f);
  if (b.step >= 16) b.dead = 1;
}

// The player's fire spell at its strongest, flying straight at its angle.
void EnemyFireSpell(Bullet& b, FieldWorld* scene) {
  if (b.frame == 0) PlaySound(SoundEffect::SpellFire);
  // Counted before the pause test, unlike in the other kinds, so a shot that appears during a
  // pause plays its sound once and not at every drawing.
  ++b.frame;
  const GameState& game = Game();
  const float sx = static_cast<float>(b.ScreenX(-78));
  const float sy = static_cast<float>(b.ScreenY(-77));
  DrawImageRectShaken(sx, sy, game.bulletSheets[kFireSheetA], 42, 32, 156, 156, 1, b.facing, 1);
  DrawImageRectShaken(sx, sy, game.bulletSheets[kFireSheetB], 42, 32, 156, 156, 1, b.facing, 1);
  if (!IsFieldRunning(scene)) return;
  // The stride is fixed at 20 pixels; the shot's speed field is not used.
  b.x += std::cos(b.angle) * 20.0f;
  b.y += std::sin(b.angle) * 20.0f;
  for (int i = 0; i < 2; ++i) {
    const float vx = Random(2) - 1.0f;
    const float vy = Random(2) - 1.0f;
    Explode(scene, ExplosionType::Pop, b.x, b.y, vx, vy, KitRandom(5) + (i == 0 ? 5 : 1));
  }
  for (int i = 0; i < 3; ++i) {
    const ExplosionType type = TypeAfter(ExplosionType::Plasma, KitRandom(1));
    const float ex = b.x - 15.0f + Random(30);
    const float ey = b.y - 20.0f + Random(40);
    Explode(scene, type, ex, ey);
  }
  b.KillIfOffscreen();
  // With no block hit the spell flies on. Below this line it bursts, and the effects are joined by
  // a separate LargeBlast shot at the same place.
  if (b.HitBlocks(scene) == 0) return;
  b.dead = 1;
  Explode(scene, ExplosionType::Explode1, b.x, b.y);
  Explode(scene, ExplosionType::Explode1, b.x, b.y);
  for (int i = 0; i < 20; ++i) {
    const ExplosionType type = TypeAfter(ExplosionType::Explode2, KitRandom(1));
    const float ex = b.x - 75.0f + Random(150);
    const float ey = b.y - 75.0f + Random(150);
    Explode(scene, type, ex, ey, 0.0f, 0.0f, KitRandom(15));
  }
  scene->SpawnBullet(BulletKind::LargeBlast, b.x, b.y, 0.0f, 0.0f, 1, 1.0f, 0, 0.0f, 0.0f);
  Explode(scene, ExplosionType::Blast, b.x, b.y);
  struct Scatter {
    int count, half, spread;
    float offset;
  };
  // Three groups of puffs, wider and faster each time. The last has 5 puffs within 50 pixels on
  // either axis, with speeds from -2 to 2, since Random(4) - 2 is centred on 0.
  for (const Scatter& s : {Scatter{5, 10, 1, 0.5f}, Scatter{10, 20, 2, 1.0f}, Scatter{5, 50, 4, 2.0f}}) {
    for (int i = 0; i < s.count; ++i) {
      const float ex = b.x - static_cast<float>(s.half) + Random(2 * s.half);
      const float ey = b.y - static_cast<float>(s.half) + Random(2 * s.half);
      const float vx = Random(s.spread) - s.offset;
      const float vy = Random(s.spread) - s.offset;
      Explode(scene, ExplosionType::Blast, ex, ey, vx, vy);
    }
  }
  b.KillIfOffscreen();
}

void EnemyAmulet(Bullet& b, FieldWorld* scene) {
  const GameState& game = Game();
  DrawImageRectShaken(static_cast<float>(b.ScreenX(-7)), static_cast<float>(b.ScreenY(-7)),
                      game.bulletSheets[kAmuletSheet], 0, 0, 15, 15, 1, 0, 1);
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 0, 0, 64, 64, 1.0, b.angle + kShotUp,
                          game.effectSheets[kAmuletGlowSheet], 1, 0);
  if (!IsFieldRunning(scene)) return;
  // Step 0 waits and step 2 flies; there is no step 1. On its first running frame the amulet jumps
  // 40 pixels along its angle, away from where it was spawned.
  if (b.step == 0) {
    if (b.counterA == 0) {
      b.x += std::cos(b.angle) * 40.0f;
      b.y += std::sin(b.angle) * 40.0f;
    }
    ++b.counterA;
    // Variant is the delay in frames: with 30 the release comes in the 31st. Amulets spawned
    // together with different values therefore leave one after another.
    if (static_cast<float>(b.counterA) > b.variant) {
      b.step = 2;
      b.counterA = 0;
      b.speed = 2.0f;
      PlaySound(SoundEffect::Dash1);
      PlaySound(SoundEffect::Amulet1);
    }
    return;
  }
  if (b.step != 2) return;
  const float vx = Random(2) - 1.0f;
  const float vy = Random(2) - 1.0f;
  Explode(scene, ExplosionType::Pop, b.x, b.y, vx, vy, KitRandom(5) + 5);
  b.x += std::cos(b.angle) * b.speed;
  b.y += std::sin(b.angle) * b.speed;
  // Flight starts at 2 pixels a frame and gains 0.3 each time, always along the angle given at the
  // spawn.
  b.speed += 0.3f;
  b.KillIfFarOffscreen();
}

// Enemy shots of any other kind pass through the ring untouched.
bool TurnsIntoCoin(int16_t kind) {
  return kind == 0 || kind == 42 || kind == 46 || kind == 53 || kind == 57;
}

// Grows 20 pixels a frame and turns the enemy shots it touches into coins;
// it never tests the player.
void CoinRing(Bullet& b, FieldWorld* scene) {
  // The radius must start at 0 so that a value given at the spawn does not count before the ring
  // has grown.
  if (b.frame == 0) b.radius = 0.0f;
  SetAlphaBlend(64);
  KitDrawCircle(b.ScreenX(), b.ScreenY(), b.frame, KitMakeColor(255, 255, 255), 0);
  ResetBlend();
  if (!IsFieldRunning(scene)) return;
  // Frame is the radius itself, not a count of frames. It reaches 1020 in the 51st running frame,
  // which ends the ring but still collects coins at that size.
  b.frame = static_cast<int16_t>(b.frame + 20);
  b.radius = static_cast<float>(b.frame);
  if (b.frame > 1000) b.dead = 1;
  for (Bullet* other : scene->bullets) {
    if (other->side != 1 || !TurnsIntoCoin(other->type)) continue;
    if (!other->CircleHits(b.x, b.y, b.radius, 0.0f, 0.0f)) continue;
    // The shot is only marked, not taken out of the list, so the loop over the list stays valid.
    other->dead = 1;
    scene->SpawnDropItem(DropItemKind::Coin1, other->x, other->y, 1, 1, 0);
  }
}

// The lasting area stays until a circle kill removes it.
void LastingArea(Bullet&, FieldWorld*) {}

// The lasting area has a row although its function does nothing, so the kind is still found in the
// table.
constexpr ShotKindEntry kEnemyStrikeKinds[] = {
    {BulletKind::SlashStrike, &RisingSlash},
    {BulletKind::LastingArea, &LastingArea},
    {BulletKind::KatanaWave, &KatanaWave},
    {BulletKind::WispShot, &Wisp},
    {BulletKind::DollSpear, &DollSpear},
    {BulletKind::DashStrike, &DashStrike},
    {BulletKind::SpellFire, &EnemyFireSpell},
    {BulletKind::Amulet, &EnemyAmulet},
    {BulletKind::CoinRing, &CoinRing},
};

}  // namespace

// A view of the static table above; the caller neither owns nor frees it.
std::span<const ShotKindEntry> EnemyStrikeKinds() { return kEnemyStrikeKinds; }
