// The enemies' shots below 80: the wave, the fireballs and the orbiting
// flame, the falling block breaker, the bomb blast, short strike areas, the
// aimed spear shot, the fairy's orb and its shards, the water drop, the
// poison shot and mist, the ground strike and the dark orb.
#include <cmath>
#include <cstdint>
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "field/blocks/block.h"
#include "field/entity.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_kind_routes.h"

using shot_kinds::Explode;
using shot_kinds::TouchesSolidBlock;
using shot_kinds::ScreenXOf;
using shot_kinds::ScreenYOf;

namespace {

// Moves and draws enemy shots one frame at a time: a table pairs shot kinds with functions, and
// the function gets the shot and the scene. Where a kind has a picture, it is drawn before the
// test for a running field, so a paused shot stays visible but does not move or age. State between
// frames lives in the shot's own fields, and kinds use the same field differently: frame is a
// turning angle for fireballs but a plain counter for the spear shot. A shot ends by setting dead,
// and some kinds spawn shards through the scene as they end.
constexpr int kWaveSheet = 37;
constexpr int kFireballSheet = 38;
// These numbers index different arrays: this one bulletSheets, the orb, shard and water numbers
// enemySprites, and the others effectSheets. A number moved to another array would pick an
// unrelated picture.
constexpr int kSpearShotSheet = 5;
constexpr int kOrbSprite = 23;
constexpr int kShardSprite = 24;
constexpr int kWaterSprite = 61;
constexpr int kPoisonSheet = 17;
constexpr int kDarkOrbSheet = 87;

double Radians(int degrees) { return static_cast<double>(ShotRadians(static_cast<float>(degrees))); }

// Kind 42 reads its angle in degrees: exactly 180 is left, anything else
// right, so the radian constant for left (3.141592) goes right.
void Wave(Bullet& b, FieldWorld* scene) {
  b.facing = b.angle == 180.0f ? 1 : 0;
  const KitHandle sheet = Game().effectSheets[kWaveSheet];
  const float sx = static_cast<float>(b.ScreenX(-35));
  const float sy = static_cast<float>(b.ScreenY(-50));
  DrawImageRectShaken(sx, sy, sheet, 0, 0, 72, 101, 1, b.facing, 1);
  // The same picture goes on again with additive blending, which brightens the wave. The blend
  // mode must be reset before the pause test can return, or later drawing would inherit it.
  SetAddBlend(200);
  DrawImageRectShaken(sx, sy, sheet, 0, 0, 72, 101, 1, b.facing, 1);
  ResetBlend();
  if (!IsFieldRunning(scene)) return;
  b.x += b.facing != 0 ? -7.0f : 7.0f;
  b.KillIfOffscreen();
}

// The fireball picture turned one way plain and the other way dimmer.
void DrawFireball(const Bullet& b) {
  const KitHandle sheet = Game().effectSheets[kFireballSheet];
  SetAddBlend(255);
  // The frame counter is used directly as the angle in degrees, so the two layers turn against
  // each other: at frame 90 one stands at 90 degrees and the other at 270.
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 0, 0, 54, 54, 1.0, Radians(b.frame), sheet, 1, 0);
  ResetBlend();
  SetAddBlend(128);
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 0, 0, 54, 54, 1.0, Radians(360 - b.frame), sheet, 1, 0);
  ResetBlend();
}

// Shared by four kinds. Only types 44 and 46 reach the burst; the others fly until something else
// ends them.
void Fireball(Bullet& b, FieldWorld* scene) {
  DrawFireball(b);
  if (!IsFieldRunning(scene)) return;
  // The counter moves in steps of 5, so starting from 0 this holds in every second running frame.
  if (b.frame % 10 == 0) {
    scene->SpawnEffect(36, b.x, b.y, 0.0f, 0.0f, 0, 0);
    if (Game().graphicsLevel < 2) {
      const float ex = b.x - 5.0f + static_cast<float>(KitRandom(10));
      const float ey = b.y - 5.0f + static_cast<float>(KitRandom(10));
      scene->SpawnEffect(0, ex, ey, 0.0f, 0.0f, 0, 0);
    }
  }
  // Five degrees a frame makes a full turn in 72 frames. Wrapping at 360 keeps the value a valid
  // angle and far from the 16-bit limit.
  b.frame = static_cast<int16_t>(b.frame + 5);
  if (b.frame >= 360) b.frame = 0;
  // The bursting kinds split in their 40th running frame, wherever they are.
  if ((b.type == 44 || b.type == 46) && b.frame == 200) {
    scene->SpawnEffect(9, b.x, b.y, 0.0f, 0.0f, 0, 0);
    scene->SpawnEffect(9, b.x, b.y, 0.0f, 0.0f, 0, 0);
    // Eight shards leave 45 degrees apart, the first aimed straight at the player. Type 44 gives
    // them half its own speed, type 46 its full speed; side, speedFactor and param pass on
    // unchanged.
    const float aim = AngleToPlayer(b);
    const float speed = b.type == 44 ? b.speed / 2.0f : b.speed;
    for (int i = 0; i < 8; ++i) {
      scene->SpawnBullet(BulletKind::FireShard, b.x, b.y, aim + ShotRadians(45.0f * static_cast<float>(i)),
                         speed, b.side, b.speedFactor, b.param, 0.0f, 0.0f);
    }
    b.dead = 1;
    PlaySound(SoundEffect::Fire1);
    // Returning here skips the move and the zone check, so the shards and the shot end at the same
    // point.
    return;
  }
  b.AccelerateAndMove(false);
  b.KillIfOffscreen();
  b.CheckMoneyZone(scene);
}

// Kind 55 circles (speedFactor, variant) at radius speed; its angle is in
// degrees and turnRate is ten times its step. It never ends by itself.
void OrbitingFlame(Bullet& b, FieldWorld* scene) {
  DrawFireball(b);
  if (!IsFieldRunning(scene)) return;
  // The position is worked out afresh from centre, radius and angle, not added up, so the shot
  // cannot drift off its circle. It is set before the angle advances, so the first running frame
  // uses the starting angle.
  const float a = ShotRadians(b.angle);
  b.x = b.speedFactor + std::cos(a) * b.speed;
  b.y = b.variant + std::sin(a) * b.speed;
  if (b.param == 0) {
    // A turnRate of 20 gives 2 degrees a frame, or 180 frames a circle. With param 0 the angle
    // rises, which is clockwise on screen because y grows downward.
    b.angle += b.turnRate / 10.0f;
    if (b.angle >= 360.0f) b.angle = 0.0f;
  } else {
    b.angle -= b.turnRate / 10.0f;
    if (b.angle == 0.0f) b.angle = 360.0f;
  }
}

// Falls until a solid block stops it; it has no off-screen removal.
void BlockBreaker(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  // The speed has no upper limit here, so the distance per frame keeps growing by 0.3 until a
  // block is met.
  b.fallSpeed += 0.3f;
  b.y += b.fallSpeed;
  if (b.dead == 0 && TouchesSolidBlock(b, scene)) b.dead = 1;
  b.CheckMoneyZone(scene);
}

// Lives for a single running frame: effect, sound and block damage happen together and the shot is
// done. Under a pause it simply waits.
void BombBlast(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  Explode(scene, ExplosionType::Hit2, b.x, b.y);
  PlaySound(SoundEffect::Bomb1);
  b.HitBlocks(scene);
  b.dead = 1;
}

// Invisible and motionless; it only counts down its life. Counting from 0, it ends in the running
// frame whose number equals lifetime: the 6th for the short area, the 11th for the scythe.
void StrikeArea(Bullet& b, FieldWorld* scene, int lifetime) {
  if (!IsFieldRunning(scene)) return;
  if (++b.frame >= lifetime) b.dead = 1;
}

void SpearShot(Bullet& b, FieldWorld* scene) {
  DrawImageRectShaken(static_cast<float>(b.ScreenX(-7)), static_cast<float>(b.ScreenY(-7)),
                      Game().bulletSheets[kSpearShotSheet], 0, 0, 15, 15, 1, 0, 0);
  if (!IsFieldRunning(scene)) return;
  ++b.frame;
  // The shot turns toward the player only at these three moments and flies straight between them.
  // After frame 60 it keeps its last heading until it leaves the screen.
  if (b.frame == 20 || b.frame == 40 || b.frame == 60) {
    b.angle = AngleToPlayer(b);
    Explode(scene, ExplosionType::Spark, b.x, b.y);
  }
  // The bursts come closer together as the shot ages: every 6 frames at first, then every 5, 4 and
  // finally 3.
  const int every = b.frame < 20 ? 6 : b.frame < 40 ? 5 : b.frame < 60 ? 4 : 3;
  if (b.frame % every == 0) Explode(scene, ExplosionType::SpearBurst, b.x, b.y);
  b.x += std::cos(b.angle) * b.speed;
  b.y += std::sin(b.angle) * b.speed;
  b.KillIfOffscreen();
}

// One shard of a shattered orb. Since y grows downward, negative degrees point up: -90 is straight
// up, -10 nearly level to the right and -170 nearly level to the left.
struct Shard {
  float degrees;
  float speed;
};
constexpr Shard kOrbShards0[] = {{-90, 3}, {-45, 3}, {-135, 3}, {-20, 2}, {-160, 2}};
constexpr Shard kOrbShards1[] = {{-60, 2}, {-30, 2}, {-120, 2}, {-150, 2}, {-90, 3}, {-10, 3}, {-170, 3}};
constexpr Shard kOrbShards2[] = {{-30, 4}, {-60, 4}, {-90, 4}, {-120, 4}, {-150, 4},
                                 {-45, 2}, {-75, 2}, {-115, 2}, {-145, 2}};
constexpr Shard kOrbShards3[] = {{-15, 4}, {-40, 4},  {-65, 4}, {-90, 4},  {-115, 4}, {-140, 4},
                                 {-165, 4}, {-45, 4}, {-75, 4}, {-105, 4}, {-135, 4}};

// The fairy's orb: harmless for its first 40 running frames, then falling
// until it shatters on a block.
void FairyOrb(Bullet& b, FieldWorld* scene) {
  if (b.frame == 0) Explode(scene, ExplosionType::FairyGlow, b.x, b.y);
  KitDrawImageRotated(b.ScreenX(), b.ScreenY(), 1.0, 0.0, Game().enemySprites[kOrbSprite], 1, 0);
  if (!IsFieldRunning(scene)) return;
  ++b.frame;
  if (b.frame >= 40) {
    // Clears the flag that kept the orb harmless. The orb moves before its speed rises, so one
    // that starts with fallSpeed 0 stays put for one more frame.
    b.noCollision = 0;
    b.y += b.fallSpeed;
    if (b.fallSpeed < 10.0f) b.fallSpeed += 0.5f;
    const int sx = b.ScreenX();
    const int sy = b.ScreenY();
    if (sx > 1124 || sx < -100 || sy > 868 || sy < -100) b.dead = 1;
  }
  // This test also runs during the first 40 frames, so an orb that already touches a solid block
  // shatters without falling.
  if (b.dead != 0 || !TouchesSolidBlock(b, scene)) return;
  std::span<const Shard> shards;
  // The whole part of variant picks the pattern of 5, 7, 9 or 11 shards; 1.9 counts as 1. Any
  // other value leaves the span empty, and the orb breaks without shards.
  switch (TruncToInt(b.variant)) {
    case 0: shards = kOrbShards0; break;
    case 1: shards = kOrbShards1; break;
    case 2: shards = kOrbShards2; break;
    case 3: shards = kOrbShards3; break;
    default: break;
  }
  for (const Shard& s : shards) {
    scene->SpawnBullet(BulletKind::OrbShard, b.x, b.y, ShotRadians(s.degrees), s.speed, 1, 1.0f, 0, 0.0f,
                       0.0f);
  }
  Explode(scene, ExplosionType::SparkRing, b.x, b.y);
  PlaySound(SoundEffect::EnBreak1);
  b.dead = 1;
}

void OrbShard(Bullet& b, FieldWorld* scene) {
  // Runs once, before the first drawing. The velocity must be taken from the angle before that
  // field is cleared for the spin. Step cannot come back to 0 in flight, because the shard dies
  // when it reaches 10.
  if (b.step == 0) {
    b.velocityX = std::cos(b.angle) * b.speed;
    b.velocityY = std::sin(b.angle) * b.speed;
    b.angle = 0.0f;  // from here on the sprite's spin
    b.timer = static_cast<int16_t>(KitRandom(3));
    b.step = 1000;   // the alpha, shown clamped to 255
  }
  static constexpr int kCells[4][2] = {{0, 0}, {64, 0}, {0, 64}, {64, 64}};
  const int cell = b.timer >= 0 && b.timer < 4 ? b.timer : 0;
  SetAlphaBlend(b.step > 255 ? 255 : b.step);
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), kCells[cell][0], kCells[cell][1], 64, 64, 1.0, b.angle,
                          Game().enemySprites[kShardSprite], 1, 0);
  ResetBlend();
  if (!IsFieldRunning(scene)) return;
  b.x += b.velocityX;
  b.y += b.velocityY;
  b.angle += 0.1f;
  // From 1000 the shard lasts 99 running frames. It looks solid until step falls to 250 in the
  // 75th, then fades.
  b.step = static_cast<int16_t>(b.step - 10);
  if (b.step < 11) b.dead = 1;
  // A shard that has just faded out skips this, so it vanishes without spark or sound.
  if (b.dead == 0 && TouchesSolidBlock(b, scene)) {
    b.dead = 1;
    Explode(scene, ExplosionType::SparkLarge, b.x, b.y);
    PlaySound(KitRandom(1) == 0 ? SoundEffect::EnBreak2 : SoundEffect::EnBreak3);
  }
  b.KillIfOffscreen();
}

void WaterDrop(Bullet& b, FieldWorld* scene) {
  KitDrawImageRectRotated(b.ScreenX(), b.ScreenY(), 75, 75, 53, 53, 1.0, 0.0, Game().enemySprites[kWaterSprite], 1,
                          0);
  if (!IsFieldRunning(scene)) return;
  // Speed rises before the move and stops growing at 12 or just above, so even a drop that starts
  // at rest moves in its first frame.
  if (b.fallSpeed < 12.0f) b.fallSpeed += 0.5f;
  b.y += b.fallSpeed;
  if (b.dead == 0 && TouchesSolidBlock(b, scene)) b.dead = 1;
  const int sx = b.ScreenX();
  const int sy = b.ScreenY();
  // The upper limit is much wider than the others, so a drop may start up to 1000 pixels above the
  // screen and still fall into view.
  if (sx > 1200 || sx < -100 || sy > 900 || sy < -1000) b.dead = 1;
}

void PoisonShot(Bullet& b, FieldWorld* scene) {
  // Full green with red and blue rolled anew at each drawing makes the cloud flicker between
  // greens, even while paused.
  const int red = KitRandom(144);
  const int blue = KitRandom(144);
  KitSetDrawBrightness(red, 255, blue);
  const KitHandle sheet = Game().effectSheets[kPoisonSheet];
  struct Puff {
    float x, y;
    double scale;
  };
  // Two past positions and the present one, growing from 0.3 to 0.8 in scale, form a tapering
  // tail.
  const Puff puffs[] = {{b.history.x[4], b.history.y[4], 0.3}, {b.history.x[1], b.history.y[1], 0.5}, {b.x, b.y, 0.8}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const Puff& p : puffs) {
      if (pass == 0)
        SetAlphaBlend(255);
      else
        SetAddBlend(255);
      KitDrawImageRotated(ScreenXOf(p.x), ScreenYOf(p.y), p.scale, Radians(KitRandom(360)), sheet, 1, 0);
      ResetBlend();
    }
  }
  // The tint applies to whatever is drawn next, so full brightness must return before the pause
  // test can leave the function.
  KitSetDrawBrightness(255, 255, 255);
  if (!IsFieldRunning(scene)) return;
  b.MoveStraight(scene);
}

void PoisonMist(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  GameState& game = Game();
  const Player& player = scene->player;
  // An ailment already running is left alone, so standing in the mist does not restart its timer.
  // A player in the ghost state is not affected.
  if (PointDistance(b.x, b.y, player.x, player.y) < 100 && game.ghostActive == 0 && game.ailmentActive == 0) {
    game.ailmentActive = 1;
    game.ailmentTimer = 0;
  }
  if (++b.step >= 101) b.dead = 1;
}

// Harmless while the player is off the ground.
void GroundStrike(Bullet& b, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  ++b.step;
  const Player& player = scene->player;
  // Worked out again every frame, so a player who lands while the strike lasts can still be hit.
  // It lasts 11 running frames.
  b.noCollision = player.jumping != 0 || player.highJumpArmed != 0 || player.jumpFalling != 0 ? 1 : 0;
  if (b.step >= 11) b.dead = 1;
}

void DarkOrb(Bullet& b, FieldWorld* scene) {
  const KitHandle sheet = Game().effectSheets[kDarkOrbSheet];
  auto draw = [&](float wx, float wy) {
    const int sx = 64 * KitRandom(3);
    const int sy = 64 * KitRandom(3);
    SetAddBlend(128);
    KitDrawImageRectRotated(ScreenXOf(wx), ScreenYOf(wy), sx, sy, 64, 64, 1.5, 0.0, sheet, 1, 0);
    ResetBlend();
  };
  // Past positions are drawn from the highest index down and the orb itself last, so it lies on
  // top of its trail. Each copy takes a random cell of the sheet.
  for (int i = 4; i >= 0; --i) draw(b.history.x[i], b.history.y[i]);
  draw(b.x, b.y);
  if (!IsFieldRunning(scene)) return;
  ++b.step;
  const float sparkX = b.x - 15.0f + static_cast<float>(KitRandom(30));
  const float sparkY = b.y - 15.0f + static_cast<float>(KitRandom(30));
  Explode(scene, ExplosionType::Spark, sparkX, sparkY);
  // Stored in variables first because C++ does not fix the order in which arguments are evaluated;
  // this way the random numbers are drawn in a set order.
  const float popX = static_cast<float>(KitRandom(6) - 3);
  const float popY = static_cast<float>(KitRandom(6) - 3);
  Explode(scene, ExplosionType::Pop, b.x, b.y, popX, popY, KitRandom(15) + 5);
  // Replaces whatever speed the shot was spawned with, and must come before the aiming below,
  // which uses it.
  if (b.step == 1) b.speed = 8.0f;
  if (b.step == 1 || b.step == 30 || b.step == 60 || b.step == 90 || b.step == 120) {
    b.angle = AngleToPlayer(b);
    b.velocityX = std::cos(b.angle) * b.speed;
    b.velocityY = std::sin(b.angle) * b.speed;
  }
  // Speed and velocity shrink together so they keep matching. From 8 the speed falls to about 4.79
  // in ten frames and then holds, so the later aims at 30, 60, 90 and 120 use that slower pace.
  if (b.speed > 5.0f) {
    b.speed *= 0.95f;
    b.velocityX *= 0.95f;
    b.velocityY *= 0.95f;
  }
  b.x += b.velocityX;
  b.y += b.velocityY;
  // After the last aim the orb flies straight for about 300 more frames. Nothing here removes it
  // off screen, so this count is what ends it.
  if (b.step >= 421) b.dead = 1;
}

void ShortArea(Bullet& b, FieldWorld* scene) { StrikeArea(b, scene, 6); }
void ScytheArea(Bullet& b, FieldWorld* scene) { StrikeArea(b, scene, 11); }

// Four fireball kinds share one function, which tells them apart by type. A new kind needs its row
// here to be reachable through this table.
constexpr ShotKindEntry kEnemyShotKinds[] = {
    {BulletKind::Wave, &Wave},
    {BulletKind::Fireball, &Fireball},
    {BulletKind::BurstingFireball, &Fireball},
    {BulletKind::FireShard, &Fireball},
    {BulletKind::BurstingFireballFast, &Fireball},
    {BulletKind::FallingBreaker, &BlockBreaker},
    {BulletKind::Bomb, &BombBlast},
    {BulletKind::ShortArea, &ShortArea},
    {BulletKind::ScytheStrike, &ScytheArea},
    {BulletKind::SpearShot, &SpearShot},
    {BulletKind::FairyOrb, &FairyOrb},
    {BulletKind::OrbShard, &OrbShard},
    {BulletKind::FlameShot, &OrbitingFlame},
    {BulletKind::WaterShot, &WaterDrop},
    {BulletKind::PoisonShot, &PoisonShot},
    {BulletKind::PoisonMist, &PoisonMist},
    {BulletKind::GroundStrike, &GroundStrike},
    {BulletKind::DarkOrb, &DarkOrb},
};

}  // namespace

// The span only points at the table, which has static storage, so it stays valid for the whole
// run.
std::span<const ShotKindEntry> EnemyShotKinds() { return kEnemyShotKinds; }
