// The player's spell shots: amulets and lightning, the spell shot, fire,
// stars, the shard caster, the coin zone and the ice shards.
#include <cmath>
#include <cstdint>

#include "core/progress_rules.h"
#include "enemy/enemy.h"
#include "enemy/enemy_traits.h"
#include "enemy/enemy_type.h"
#include "field/entity.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_kind_routes.h"
#include "player/player.h"

using namespace shot_kinds;

namespace {

// The typed names in this group go to the explosion calls, while the plain numbers 27, 29 and 30
// go to RequestEffect. The two sets of numbers are unrelated.
constexpr ExplosionType kBurstRequest = ExplosionType::Destroy;
constexpr ExplosionType kLightningSpark = ExplosionType::PackBurst;
constexpr ExplosionType kIceTrail = ExplosionType::Spark;
constexpr ExplosionType kStarBurst = ExplosionType::SparkLarge;
constexpr int16_t kChargeRequest = 27;
// Requests through the scene's effect operation, not field effects.
constexpr int16_t kSparkEffect = 29;
constexpr int16_t kHitEffect = 30;
constexpr ExplosionType kEmberEffect = ExplosionType::Pop;
constexpr ExplosionType kTargetFlash = ExplosionType::SparkRing;
constexpr ExplosionType kSpellTrail = ExplosionType::BulletSpark;
constexpr ExplosionType kFireGlow = ExplosionType::Explode1;
constexpr ExplosionType kFireGlowLarge = ExplosionType::Explode2;

// The sum is formed as int and cut back to the 16 bits of the shot's counters, so 32767 plus 1
// comes out as -32768.
int16_t AddTo(int16_t value, int step) { return static_cast<int16_t>(value + step); }

// Levels beyond the tables' last entry use the last one.
int LevelB() { return ClampedUpgradeLevelB(); }

// ---- Kinds 60 and 66: the marking amulets ----

void DrawAmulet(const Bullet& shot) {
  DrawCell(BulletSheet(1), shot.ScreenX(-7), shot.ScreenY(-7), 0, 0, 15, 15);
  DrawCellCentred(EffectSheet(85), shot.ScreenX(), shot.ScreenY(), 0, 0, 64, 64, 1.0, -shot.angle);
}

// The level picks the reach and the limit itself is outside: at level index 0 an enemy at distance
// 69 is marked and one at 70 is not. Each table indexed by LevelB in this file has three entries,
// so a new one needs three as well.
bool MarksForStrike(const Enemy& enemy, int distance) {
  constexpr int kReach[3] = {70, 85, 105};
  return distance < kReach[LevelB()] && !EnemyTraitsOf(enemy.type).untargetable &&
         enemy.state != EnemyState::Dying;
}

// Only the dolls take stack marks, dying or not.
bool MarksForStack(const Enemy& enemy, int distance) {
  return distance < 100 && EnemyTraitsOf(enemy.type).takesStackMarks;
}

// The amulet marks enemies in passing and releases the marks once, in the update in which it ends
// here. Both amulet kinds run through this function and differ in which enemies they mark and
// which release they call.
void UpdateAmulet(Bullet& shot, FieldWorld* scene) {
  DrawAmulet(shot);
  if (!IsFieldRunning(scene)) return;
  const bool stack = shot.type == 66;
  // Remembered before any of the checks below can end the shot, so that a shot already dead on
  // entry does not release the marks a second time.
  const bool wasAlive = shot.dead == 0;

  MoveByTables(shot);
  // The frame only flips between 0 and 1, which makes the effect request come in every second
  // update.
  shot.frame = shot.frame == 0 ? int16_t{1} : int16_t{0};
  if (shot.frame == 0) RequestEffect(scene, kHitEffect, shot.x, shot.y);
  shot.KillIfOffscreen();
  // Marking comes before the release at the end, so enemies reached at the amulet's last position
  // still take part in it. Marks are only set here, never taken back when the distance grows
  // again.
  for (Enemy* enemy : scene->enemies) {
    if (enemy == nullptr || enemy->dead != 0) continue;
    const int distance = PointDistance(shot.x, shot.y, enemy->x, enemy->y);
    if (stack && MarksForStack(*enemy, distance)) enemy->stackMark = 1;
    if (!stack && MarksForStrike(*enemy, distance)) enemy->strikeMark = 1;
  }
  shot.KillIfOffscreen();
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) shot.dead = 1;

  // Every amulet that ends releases every mark in the field, also those an
  // earlier amulet of the same cast left.
  if (!wasAlive || shot.dead == 0) return;
  if (stack)
    scene->StackMarkedEnemies();
  else
    scene->BurstMarkedEnemies();
}

// ---- Kind 65: lightning ----

void DrawLightning(const Bullet& shot) {
  // One roll per drawn frame decides both whether the bolt shows and which cells it uses; rolls of
  // 7 and more leave a gap, so it flickers. It keeps flickering while the field is paused, because
  // drawing comes before that check.
  const int r = KitRandom(10);
  if (r >= 7 || shot.frame >= 30) return;
  // Rolls 0 to 2 use the left cell for both halves and 4 to 6 the right one. Only a roll of 3
  // mixes them, with the right cell above and the left below.
  const int upperX = r >= 3 ? 128 : 0;
  const int lowerX = r >= 4 ? 128 : 0;
  SetAddBlend(32);
  if (shot.side == 1) KitSetDrawBrightness(255, 128, 128);
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  // The passes add up, so their number sets the brightness: 30 at frame 0, 20 at frame 10 and a
  // single one at frame 29. That is how the bolt fades.
  for (int i = 0; i < 30 - shot.frame; ++i) {
    DrawCell(BulletSheet(25), sx - 64, sy - 512, upperX, 0, 128, 512);
    DrawCell(BulletSheet(25), sx - 64, sy, lowerX, 0, 128, 512);
  }
  Bullet::EndDrawStep();
}

void UpdateLightning(Bullet& shot, FieldWorld* scene) {
  DrawLightning(shot);
  if (!IsFieldRunning(scene)) return;
  // The frame is raised further down, so a bolt starting at frame 0 throws its sparks in its
  // second running update, and just once.
  if (shot.frame == 1) {
    for (int i = 0; i < 100; ++i) {
      const float vx = static_cast<float>(KitRandom(3) - 2);
      const int32_t param = KitRandom(8) + 4;
      const int32_t variant = KitRandom(2) + 2;
      Explode(scene, kLightningSpark, shot.x, shot.y, vx, 0, param, variant);
    }
    for (int i = 0; i < 5; ++i) {
      const float ex = shot.x - 15.0f + static_cast<float>(KitRandom(30));
      const float ey = shot.y - 30.0f + static_cast<float>(KitRandom(60));
      const float vx = static_cast<float>(KitRandom(2) + 1);
      Explode(scene, kBurstRequest, ex, ey, vx, 0, KitRandom(2));
    }
  }
  shot.frame = AddTo(shot.frame, 1);
  // It hits in its first two passes of the hit test only.
  if (shot.frame >= 2) shot.noCollision = 1;
  // Nothing is drawn from frame 30 on, so the bolt has already faded out when it is removed.
  if (shot.frame >= 31) shot.dead = 1;
}

// ---- Kind 100: the spell shot ----

void UpdateSpellShot(Bullet& shot, FieldWorld* scene) {
  // The variant carries the direction: 0 flies right, and a whole number other than 0 flies left
  // with the picture mirrored. The same number is passed on to the trail effect.
  const int level = TruncToInt(shot.variant);
  DrawCell(BulletSheet(0), shot.ScreenX(-35), shot.ScreenY(-25), 0, 0, 70, 50, level != 0);
  if (!IsFieldRunning(scene)) return;
  Explode(scene, kSpellTrail, shot.x, shot.y, 0, 0, level);
  Explode(scene, ExplosionType::NormalBlast2, shot.x, shot.y);
  shot.x += shot.variant == 0.0f ? 15.0f : -15.0f;
  shot.step = AddTo(shot.step, 1);
  // The range is set by time, not by the view: 26 steps of 15 make 390 units unless a block stops
  // the shot sooner.
  if (shot.step >= 26) shot.dead = 1;
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) shot.dead = 1;
}

// ---- Kind 101: the fire spell ----

void DrawFireSpell(const Bullet& shot, int level) {
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  const bool left = shot.AxisMirrored();
  if (level == 2) {
    // The trail is laid 100 pixels behind the flame, so to the right of it when it flies left.
    const int trailX = sx + (left ? 100 : -100);
    SetAddBlend(168);
    for (int i = 0; i < 2; ++i)
      DrawCellCentred(EffectSheet(34), trailX, sy, 0, 140 * KitRandom(2), 200, 140, 2.0, 0.0, left);
    Bullet::EndDrawStep();
  }
  // Two sheets are laid over each other. At level 0 the cell is shrunk to 0.7, about 109 pixels
  // across, and turned to the flight angle; higher levels draw it at full size and only mirror it.
  for (const int sheet : {2, 3}) {
    if (level == 0)
      DrawCellCentred(BulletSheet(sheet), sx, sy, 42, 32, 156, 156, 0.7, shot.angle);
    else
      DrawCell(BulletSheet(sheet), sx - 78, sy - 77, 42, 32, 156, 156, left);
  }
}

void UpdateFireSpell(Bullet& shot, FieldWorld* scene) {
  // The frame is raised before the field check, so a spell first drawn during a pause does not
  // start its sound again with each paused frame.
  if (shot.frame == 0) PlaySound(SoundEffect::SpellFire);
  shot.frame = AddTo(shot.frame, 1);
  const int level = LevelB();
  DrawFireSpell(shot, level);
  if (!IsFieldRunning(scene)) return;

  shot.MoveAlongAxis(20, 20);
  // Two embers per update: the added base keeps the first one's parameter at 5 or more and the
  // second one's at 1 or more.
  for (const int base : {5, 1}) {
    const float vx = static_cast<float>(KitRandom(2) - 1);
    const float vy = static_cast<float>(KitRandom(2) - 1);
    Explode(scene, kEmberEffect, shot.x, shot.y, vx, vy, KitRandom(5) + base);
  }
  if (level >= 1 && Game().graphicsLevel < 2) {
    for (int i = 0; i < 3; ++i) {
      const ExplosionType type = TypeAfter(ExplosionType::Plasma, KitRandom(1));
      const float ex = shot.x - 15.0f + static_cast<float>(KitRandom(30));
      const float ey = shot.y - 20.0f + static_cast<float>(KitRandom(40));
      Explode(scene, type, ex, ey);
    }
  }
  shot.KillIfOffscreen();
  // A spell that left the view ends silently. Only one still alive that meets a block goes on to
  // the impact below.
  if (shot.dead != 0 || shot.HitBlocks(scene) == 0) return;
  shot.dead = 1;
  Explode(scene, kFireGlow, shot.x, shot.y);
  Explode(scene, kFireGlow, shot.x, shot.y);
  // The blast is a shot of its own, spawned where the fire ended. Level 0 has no blast and shows
  // just the two glows and the debris.
  if (level == 1) {
    ScatterGlows(scene, 10, kFireGlow, shot.x, shot.y, 40);
    SpawnShotAt(scene, BulletKind::PlayerBlast, shot.x, shot.y, 0);
  } else if (level == 2) {
    ScatterGlows(scene, 20, kFireGlowLarge, shot.x, shot.y, 75);
    SpawnShotAt(scene, BulletKind::LargeBlast, shot.x, shot.y, 0);
  }
  RequestEffect(scene, 0, shot.x, shot.y);
  shot.ScatterImpactDebris(scene);  // without the piece at the point itself
}

// ---- Kind 102: the star shot ----

void UpdateStarShot(Bullet& shot, FieldWorld* scene) {
  DrawCellCentred(EffectSheet(89), shot.ScreenX(), shot.ScreenY(), 0, 0, 64, 64, 1.0, -shot.angle);
  if (!IsFieldRunning(scene)) return;
  // From the first update the star deals its level's damage, not scaled by
  // the accessories (its spawn-frame hit still uses Init's value).
  if (shot.step == 0) {
    constexpr int16_t kStarDamage[3] = {30, 60, 90};
    shot.damage = kStarDamage[LevelB()];
  }
  // While it waits, the step stays 0. With a variant of 5, the first five updates count down, the
  // sixth sets step 1, and the star first moves in the 26th, at step 21.
  if (shot.variant > 0.0f) {
    shot.variant -= 1.0f;  // waits in place, so the stars of a cast leave in turn
  } else {
    shot.step = AddTo(shot.step, 1);
    if (shot.step >= 21) MoveByTables(shot);
    if (shot.step % 2 == 0) Explode(scene, ExplosionType::NormalBlast2, shot.x, shot.y);
  }
  // This test also runs while the star waits or hovers, so one placed inside a block bursts before
  // it ever flies.
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) {
    shot.dead = 1;
    Explode(scene, kStarBurst, shot.x, shot.y);
    PlaySound(KitRandom(1) == 0 ? SoundEffect::EnBreak2 : SoundEffect::EnBreak3);
  }
  shot.KillIfOffscreen();
}

// ---- Kind 103: the caster of three shards, twice ----

void UpdateShardCaster(Bullet& shot, FieldWorld* scene) {
  if (shot.frame < 10) {
    SetAddBlend(128);
    for (int i = 0; i < 5; ++i)
      DrawCell(BulletSheet(6), shot.ScreenX(-35), shot.ScreenY(-25), 0, 50 * KitRandom(2), 70, 50,
               shot.AxisMirrored());
    Bullet::EndDrawStep();
  }
  if (!IsFieldRunning(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  // The frame has just been raised, so each of the two values is met once and the caster releases
  // six shards in all, the last three in the update that ends it.
  if (shot.frame == 11 || shot.frame == 21) {
    // Only an exact left angle casts to the left; any other angle counts as right.
    const float ahead = shot.angle == kShotLeft ? kShotLeft : 0.0f;
    for (const float angle : {ahead, kShotUp, kShotDown})
      SpawnShotAt(scene, BulletKind::Bolt3, shot.x, shot.y, 0, angle, 15);
  }
  if (shot.frame == 21) shot.dead = 1;
}

// ---- Kind 104: the coin zone ----

void DrawCoinZone(const Bullet& shot) {
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  SetAddBlend(64 + KitRandom(64));
  KitDrawCircle(sx, sy, shot.counterA - 5 + KitRandom(10), KitMakeColor(128, 128, 128), 1);
  Bullet::EndDrawStep();

  const int corner = TruncToInt(shot.workValue);
  const double turn = ShotRadians(static_cast<float>(shot.step));
  // The same four corners are drawn twice, first added for the glow and then alpha blended, each
  // time with a newly rolled strength.
  const auto drawCorners = [&] {
    for (const int dy : {-corner, corner})
      for (const int dx : {-corner, corner})
        DrawCellCentred(EffectSheet(85), sx + dx, sy + dy, 0, 0, 64, 64, 1.7, turn);
  };
  SetAddBlend(64 + KitRandom(64));
  drawCorners();
  Bullet::EndDrawStep();
  SetAlphaBlend(164 + KitRandom(90));
  drawCorners();
  Bullet::EndDrawStep();
}

// The zone is kept where the shot is in every update, paused too; while
// paused no other shot moves, so none turns into coins until play goes on.
void UpdateCoinZone(Bullet& shot, FieldWorld* scene) {
  GameState& game = Game();
  // The timer serves as a flag that the sound has played. It is set before the field check, so a
  // pause cannot repeat the sound.
  if (shot.timer == 0) {
    PlaySound(SoundEffect::SpellLight1);
    shot.timer = 1;
  }
  // The game state holds a single zone, so with several of these shots alive, the one updated last
  // decides where it lies.
  game.moneyZoneActive = 1;
  game.moneyZoneX = shot.x;
  game.moneyZoneY = shot.y;
  constexpr int16_t kRadius[3] = {70, 100, 126};
  constexpr float kCorner[3] = {50, 70, 90};
  constexpr int16_t kLifetime[3] = {100, 150, 200};
  const int level = LevelB();
  // Radius, corner distance and lifetime are read from the level anew in every update and stored
  // before drawing, because DrawCoinZone takes its sizes from the shot.
  shot.counterA = kRadius[level];
  shot.workValue = kCorner[level];
  shot.counterB = kLifetime[level];
  DrawCoinZone(shot);
  if (!IsFieldRunning(scene)) return;

  shot.frame = AddTo(shot.frame, 1);
  shot.step = AddTo(shot.step, 10);
  // At 10 degrees per update the corner pictures make a full turn in 36 updates, with the step
  // running from 0 to 350.
  if (shot.step >= 360) shot.step = 0;
  if (shot.frame >= shot.counterB) {
    shot.dead = 1;
    // Each update switches the zone on again, so switching it off has to coincide with the end of
    // the shot.
    game.moneyZoneActive = 0;
  }
}

// ---- Kind 106: the ice shards ----

void DrawIceShard(const Bullet& shot) {
  struct Piece {
    int history;  // -1 the current position
    int sheet;
    int half;
  };
  // The pieces are listed from the tail to the head, so the larger ones are drawn over the smaller
  // and the current position comes last. The third number shifts each picture up and left to
  // centre it on its point.
  constexpr Piece kPieces[6] = {{4, 70, 10}, {3, 70, 10}, {2, 70, 10},
                                {1, 71, 15}, {0, 71, 15}, {-1, 72, 20}};
  for (const bool additive : {false, true}) {
    if (additive) SetAddBlend(128);
    for (const Piece& piece : kPieces) {
      const float px = piece.history < 0 ? shot.x : shot.history.x[piece.history];
      const float py = piece.history < 0 ? shot.y : shot.history.y[piece.history];
      DrawImageShaken(EffectSheet(piece.sheet), static_cast<float>(ScreenXOf(px, -piece.half)),
                      static_cast<float>(ScreenYOf(py, -piece.half)));
    }
    Bullet::EndDrawStep();
  }
}

void IceTrail(FieldWorld* scene, const Bullet& shot) {
  const float ex = shot.x - 15.0f + static_cast<float>(KitRandom(30));
  const float ey = shot.y - 15.0f + static_cast<float>(KitRandom(30));
  Explode(scene, kIceTrail, ex, ey);
}

// The spread direction of each shard of a cast: behind the player first,
// fanned up and down.
int SpreadDegree(float variant, bool facingLeft) {
  // The degrees count counterclockwise on the screen, since the caller subtracts the sine from y.
  // Facing right, variant 1 gives 150, which is back and up, and variant 3 gives 210, back and
  // down. An unlisted variant gives -1 and the shard stays where it is.
  struct Row {
    float variant;
    int left, right;
  };
  constexpr Row kRows[4] = {{1, 30, 150}, {2, 60, 120}, {3, 330, 210}, {4, 300, 240}};
  for (const Row& row : kRows)
    if (row.variant == variant) return facingLeft ? row.left : row.right;
  return -1;
}

constexpr float kNoTarget = 1000.0f;

// The live enemy nearest the player, nearer than 500, or none.
Enemy* NearestTarget(FieldWorld* scene, const Player& player) {
  Enemy* nearest = nullptr;
  // The best distance starts at the limit and must be beaten, so an enemy at exactly 500 is out
  // and of two equally near ones the earlier in the list wins.
  float best = 500.0f;
  for (Enemy* enemy : scene->enemies) {
    if (enemy == nullptr || enemy->dead != 0 || EnemyTraitsOf(enemy->type).untargetable) continue;
    const float distance = PointDistanceF(player.x, player.y, enemy->x, enemy->y);
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

// Stores a position, not the enemy, so the target may move or vanish before launch without harm.
// Shots of side 1 aim at the player. Shots of side 0 look for an enemy only when the companion
// timer is a multiple of 120; otherwise the anchor keeps its no-target value and the shard flies
// straight.
void ChooseIceTarget(Bullet& shot, FieldWorld* scene) {
  shot.anchorX = kNoTarget;
  shot.anchorY = kNoTarget;
  Player* player = scene->GetPlayer();
  if (player == nullptr) return;
  if (shot.side == 1) {
    shot.anchorX = player->x;
    shot.anchorY = player->y;
    return;
  }
  if (shot.side != 0 || Game().scriptedDefeat != 0 || player->companionTimer % 120 != 0) return;
  if (Enemy* target = NearestTarget(scene, *player)) {
    shot.anchorX = target->x;
    shot.anchorY = target->y;
    Explode(scene, kTargetFlash, shot.x, shot.y);
  }
}

// The shard runs through stages kept in counterA: 0 spreads out, 1 to 29 charges in place, 30
// takes aim, 31 flies. The stages only go forward, and the flight ends when the shard leaves the
// view; blocks are not tested here.
void UpdateIceShard(Bullet& shot, FieldWorld* scene) {
  DrawIceShard(shot);
  if (!IsFieldRunning(scene)) return;
  // The facing is taken over in the first running update only, so a player turning round later
  // does not bend the spread or the straight flight.
  if (shot.step == 0 && shot.counterA == 0) {
    if (Player* player = scene->GetPlayer()) shot.facing = player->facing;
  }
  if (shot.step % 2 == 0) RequestEffect(scene, kSparkEffect, shot.x, shot.y);

  if (shot.counterA == 0) {
    IceTrail(scene, shot);
    if (shot.workValue < 8.0f) shot.workValue += 0.5f;
    // The speed falls by 0.5 per update. From a work value of 0 it runs 7.5, 7, down to 0 in the
    // 16th update, about 60 units in all, and the shard rests for the remaining ten of the 26.
    const float s = 8.0f - shot.workValue;
    const int degree = SpreadDegree(shot.variant, shot.facing != 0);
    if (degree >= 0) {
      shot.x += s * static_cast<float>(CosineTable[degree]) / 1000.0f;
      shot.y -= s * static_cast<float>(SineTable[degree]) / 1000.0f;
    }
    shot.step = AddTo(shot.step, 1);
    if (shot.step >= 26) {
      shot.counterA = 1;
      shot.anchorX = kNoTarget;
      shot.anchorY = kNoTarget;
      shot.KillIfOffscreen();
    }
  } else if (shot.counterA >= 1 && shot.counterA <= 29) {
    shot.counterA = AddTo(shot.counterA, 1);
    IceTrail(scene, shot);
    // The step no longer changes after the spread; when that ended at 26, this holds in every
    // charging update. The requests scatter wider as the counter grows.
    if (shot.step % 2 == 0) {
      const int reach = shot.counterA;
      const float ex = shot.x - static_cast<float>(reach) + static_cast<float>(KitRandom(2 * reach));
      const float ey = shot.y - static_cast<float>(reach) + static_cast<float>(KitRandom(2 * reach));
      RequestEffect(scene, kChargeRequest, ex, ey);
    }
    // The target is fixed when the counter reaches 29. The next update only raises it to 30, and
    // the one after that takes aim.
    if (shot.counterA == 29) ChooseIceTarget(shot, scene);
  } else if (shot.counterA == 30) {
    // (1000, 1000) marks no target: then straight ahead.
    if (shot.anchorX == kNoTarget && shot.anchorY == kNoTarget) {
      shot.anchorX = shot.facing != 0 ? shot.x - 1000.0f : shot.x + 1000.0f;
      shot.anchorY = shot.y;
    }
    // Screen y grows downward, and both the angle and the velocity use it that way, so no sign is
    // turned here, unlike in the spread. A target exactly at the shard's own position gives angle
    // 0, a flight to the right.
    shot.angle = std::atan2(shot.anchorY - shot.y, shot.anchorX - shot.x);
    shot.speed = (shot.side == 0 ? 20.0f : 8.0f) * shot.speedFactor;
    shot.velocityX = std::cos(shot.angle) * shot.speed;
    shot.velocityY = std::sin(shot.angle) * shot.speed;
    // Aiming takes an update of its own: the shard first moves in the next one, and the velocity
    // then stays as set here.
    shot.counterA = 31;
    shot.KillIfOffscreen();
  } else if (shot.counterA == 31) {
    Explode(scene, ExplosionType::NormalBlast, shot.x, shot.y);
    shot.x += shot.velocityX;
    shot.y += shot.velocityY;
    shot.KillIfOffscreen();
  }
}

// Both amulet kinds share one function, which tells them apart by the shot's type. A new kind of
// this family needs its entry here to be reached through the joined table.
constexpr ShotKindEntry kSpellShotKinds[] = {
    {BulletKind::StrikeAmulet, &UpdateAmulet},
    {BulletKind::StackAmulet, &UpdateAmulet},
    {BulletKind::LightningBolt, &UpdateLightning},
    {BulletKind::SpellShot, &UpdateSpellShot},
    {BulletKind::FireSpell, &UpdateFireSpell},
    {BulletKind::StarShot, &UpdateStarShot},
    {BulletKind::ShardCaster, &UpdateShardCaster},
    {BulletKind::CoinZone, &UpdateCoinZone},
    {BulletKind::IceShard, &UpdateIceShard},
};

}  // namespace

// The table has static storage, so the returned view stays valid for the whole run.
std::span<const ShotKindEntry> SpellShotKinds() { return kSpellShotKinds; }
