// Boss beams, dark spells and dolls.
#include <cmath>
#include <cstdint>

#include "field/effects/front/front_effect_type.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind_support.h"
#include "player/player.h"
#include "player/shots/shot_passes.h"
#include "player/shots/shot_kind_routes.h"

using namespace shot_kinds;

namespace {


// Runs the boss attack shots, one update function for each kind, reached through the table at the
// end. Most draw first, return while the field is paused, then advance their counters and set dead
// when their time is over, so pausing freezes an attack but keeps it on screen. The shot's fields
// are general storage whose meaning changes from kind to kind: a turn rate can be a lifetime, a
// distance, a picture scale or a coordinate. Some attacks work in chains, as the turret releases
// the great beam and the thunder caller the strike. Beam, strike and laser test the player
// themselves.
int16_t AddTo(int16_t value, int step) { return static_cast<int16_t>(value + step); }
// One more, back to 0 once past `last`.
int16_t StepWrappedTo(int16_t value, int last) { return value + 1 > last ? int16_t{0} : AddTo(value, 1); }

KitHandle EnemySprite(int index) { return Game().enemySprites[index]; }
KitHandle BlockSkin(int index) { return Game().blockSkins[index]; }

// The angle is in radians, 0 pointing right; y grows downward, so a positive quarter turn points
// down.
void MoveAlongAngle(Bullet& shot, float speed) {
  shot.x += std::cos(shot.angle) * speed;
  shot.y += std::sin(shot.angle) * speed;
}

// The beam, thunder and laser hurt through their own rectangle, strict on
// every side, in each running frame.
void HurtPlayerIfOverlapping(Bullet& shot, FieldWorld* scene, int inset, bool resetCombo) {
  Player* player = scene->GetPlayer();
  if (player == nullptr) return;
  const EntityRect p = player->GetHitRect();
  const float l = shot.x + static_cast<float>(shot.hitRect.left);
  const float t = shot.y + static_cast<float>(shot.hitRect.top);
  const float r = shot.x + static_cast<float>(shot.hitRect.right);
  const float b = shot.y + static_cast<float>(shot.hitRect.bottom);
  // The inset trims the player's rectangle at top and bottom only. With an inset of 10, a player
  // from 100 to 160 is tested as 110 to 150, so a beam that merely grazes head or feet misses.
  const bool hit = l < static_cast<float>(p.right) && static_cast<float>(p.left) < r &&
                   t < static_cast<float>(p.bottom - inset) && static_cast<float>(p.top + inset) < b;
  if (!hit) return;
  player->TakeHit(scene, shot.damage);
  if (resetCombo) ResetCombo();
}

// ---- Kinds 110 and 240: unseen strikes ----

void UpdateHiddenDash(Bullet& shot, FieldWorld* scene) {
  // Done before the pause check, so the radius is set even if the shot appears while the field is
  // stopped. The frame then stays 0 and the same value is simply written again.
  if (shot.frame == 0) shot.radius = shot.variant;
  if (!IsFieldRunning(scene)) return;
  MoveAlongAngle(shot, shot.speed);
  shot.frame = AddTo(shot.frame, 1);
  // The turn rate serves as the lifetime in updates: with 20 the shot ends on its 21st running
  // update.
  if (shot.frame > TruncToInt(shot.turnRate)) shot.dead = 1;
}

void UpdateRushStrike(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  // Only an angle exactly equal to kShotLeft goes left; any other goes right. The shot ends in its
  // eleventh update, after 165 pixels.
  shot.x += shot.angle == kShotLeft ? -15.0f : 15.0f;
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame > 10) shot.dead = 1;
}

// ---- Kind 205: the turret that flies to its arena point and fires ----

void UpdateBeamTurret(Bullet& shot, FieldWorld* scene) {
  // The timer gains one degree per update, and taking it from 360 makes the turret spin backwards.
  const double turn = ShotRadians(360.0f - static_cast<float>(shot.timer));
  const int fade = 255 - shot.counterA;
  SetAlphaBlend(fade);
  DrawCellCentred(BlockSkin(51), shot.ScreenX(), shot.ScreenY(), 0, 0, 80, 80, 1.0, turn);
  SetAddBlend(fade);
  DrawCellCentred(BlockSkin(51), shot.ScreenX(), shot.ScreenY(), 0, 0, 80, 80, 1.0, turn);
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;

  shot.timer = shot.timer + 1 > 359 ? int16_t{0} : AddTo(shot.timer, 1);
  const auto heading = [&] { return std::atan2(shot.anchorY - shot.y, shot.anchorX - shot.x); };
  switch (shot.step) {
    case 0: {
      // World points of the one arena this attack belongs to; another
      // variant flies toward (0, 0).
      if (shot.variant == 0.0f || shot.variant == 1.0f || shot.variant == 2.0f || shot.variant == 3.0f) {
        shot.anchorX = 640.0f;
        // The variant picks one of four heights 120 apart: 0 gives y 720, and 2 gives 960.
        shot.anchorY = 720.0f + 120.0f * shot.variant;
      }
      shot.speed = 15.0f;
      const float d = heading();
      // Nothing moves in this step. Step 1 works the velocity out again before its first move, so
      // these values only last until then.
      shot.velocityX = std::cos(d) * 15.0f;
      shot.velocityY = std::sin(d) * shot.speed;
      shot.step = 1;
      break;
    }
    case 1: {
      // The heading is taken anew in every update, so a turret that flies past its point turns
      // back to it.
      const float d = heading();
      shot.velocityX = std::cos(d) * shot.speed;
      shot.velocityY = std::sin(d) * shot.speed;
      // Slowing from 15 to about 4 is what makes the arrival test work: the window reaches just
      // under 4 pixels to each side, and a longer step could keep jumping over it.
      if (shot.speed > 4.0f) shot.speed -= 0.1f;
      shot.x += shot.velocityX;
      shot.y += shot.velocityY;
      if (std::fabs(shot.x - shot.anchorX) < 4.0f && std::fabs(shot.y - shot.anchorY) < 4.0f) {
        shot.step = 2;
        shot.auxValue = 0;
      }
      break;
    }
    case 2:
      ++shot.auxValue;
      // The equality makes the turret fire once, on the 50th update after arrival. It then waits
      // until the count passes 100 before it starts to fade.
      if (shot.auxValue == 50) {
        Explode(scene, ExplosionType::SparkRing, shot.x, shot.y);
        SpawnShotAt(scene, BulletKind::GreatBeam, shot.x, shot.y, 10);
        PlaySound(SoundEffect::RubelleShoot);
      }
      if (shot.auxValue > 100) shot.step = 3;
      break;
    case 3:
      shot.counterA = AddTo(shot.counterA, 15);
      // Steps of 15 reach 240 without passing it, so the turret ends on the 17th update of the
      // fade, at 255, when the blend value would be 0.
      if (shot.counterA > 240) shot.dead = 1;
      break;
    default: break;
  }
}

// ---- Kind 206: the great beam, 1800 pixels to the right ----

void UpdateGreatBeam(Bullet& shot, FieldWorld* scene) {
  const int fade = 255 - shot.frame;
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY(-27);
  DrawPasses(2, 1, [&](int pass) {
    if (pass == 0)
      SetAlphaBlend(fade);
    else
      SetAddBlend(fade / 3);
    const int srcY = KitRandom(10) < 7 ? 0 : 50;
    // Four tiles of 400 set edge to edge. What the beam can hurt follows from the shot's hit
    // rectangle, not from these tiles.
    for (int k = 0; k < 4; ++k) DrawCell(EnemySprite(52), sx + 400 * k, sy, 0, srcY, 400, 50);
  });
  if (!IsFieldRunning(scene)) return;
  // The test does not look at the fade, so the beam hurts in every running update until it ends on
  // the 31st, when the frame reaches 248.
  HurtPlayerIfOverlapping(shot, scene, 10, true);
  shot.frame = AddTo(shot.frame, 8);
  if (shot.frame > 240) shot.dead = 1;
}

// ---- Kinds 210 and 213: dark bursts ----

void DrawDarkLayer(const Bullet& shot, double scale, int base) {
  DrawPasses(2, 2, [&](int pass) {
    if (pass == 0)
      SetAlphaBlend(base);
    else
      SetAddBlend(base / 2);
    DrawCellCentred(EnemySprite(69), shot.ScreenX(), shot.ScreenY(), 0, 0, 290, 290, scale, 0.0);
  });
}

void UpdateDarkRingEmitter(Bullet& shot, FieldWorld* scene) {
  Bullet& b = shot;
  // Starting at 355 keeps the blend value at 255 or more for the first ten updates, which delays
  // the fade of this steady layer.
  DrawDarkLayer(b, 1.0, 355 - b.timer);
  // A second copy that grows by 0.1 of its size per update and fades three times as fast. The fall
  // speed is only this growth; the shot does not fall.
  DrawDarkLayer(b, static_cast<double>(b.fallSpeed) + 1.0, 355 - b.fadeCounter());
  if (!IsFieldRunning(scene)) return;
  b.frame = AddTo(b.frame, 1);
  b.timer = AddTo(b.timer, 10);
  b.fadeCounter() = AddTo(b.fadeCounter(), 30);
  b.fallSpeed += 0.1f;
  // Three waves, at frames 1, 7 and 14, all well before the end at frame 35. Every other frame
  // gives -1 and fires nothing.
  const int wave = b.frame == 1 ? 0 : b.frame == 7 ? 1 : b.frame == 14 ? 2 : -1;
  if (wave >= 0) {
    const BulletKind ring = wave == 1 ? BulletKind::Ring12Offset : BulletKind::Ring12;
    SpawnShotAt(scene, ring, b.x, b.y, 1, 0, b.speed, b.speedFactor);
    if (Game().towerMode != 0) {
      // Tower mode adds a ring at three quarters of the speed to each wave; the middle wave again
      // takes a different kind from the outer two.
      const BulletKind tower = wave == 1 ? BulletKind::Ring8 : BulletKind::AimedRing8;
      SpawnShotAt(scene, tower, b.x, b.y, 1, 0, b.speed * 0.75f, b.speedFactor);
    }
  }
  if (b.timer > 349) b.dead = 1;
}

void UpdateThunderCaller(Bullet& shot, FieldWorld* scene) {
  // With 10 taken off per update, the value drops below 255 only after 120 updates, so the layer
  // outlasts the strike's release at frame 70 before it dims.
  DrawDarkLayer(shot, 0.5, 1450 - shot.timer);
  // This kind stops on the overlay mode alone, where the others here ask IsFieldRunning.
  if (scene->GetOverlayMode() != 0) return;
  shot.frame = AddTo(shot.frame, 1);
  shot.timer = AddTo(shot.timer, 10);
  if (shot.frame == 70) {
    SpawnShotAt(scene, BulletKind::ThunderStrike, shot.x, shot.y, 1);
    PlaySound(SoundEffect::Gigadein1);
  }
  if (shot.frame > 200) shot.dead = 1;
}

// ---- Kind 214: dark lightning hanging 600 pixels down ----

void UpdateThunderStrike(Bullet& shot, FieldWorld* scene) {
  if (shot.frame == 0) {
    shot.counterA = 180;
    shot.angle = 0.0f;
  }
  const int base = 400 - shot.timer;
  DrawPasses(2, 2, [&](int pass) {
    if (pass == 0)
      SetAlphaBlend(base);
    else
      SetAddBlend(base / 2);
    // The 250-pixel cell is doubled to 500 and centred 250 below the shot, so its top edge sits at
    // the shot's own position.
    DrawCellCentred(EnemySprite(60), shot.ScreenX(), shot.ScreenY(250), 90 * KitRandom(3), 0, 90, 250, 2.0,
                    0.0);
  });
  if (!IsFieldRunning(scene)) return;
  shot.timer = AddTo(shot.timer, 5);
  HurtPlayerIfOverlapping(shot, scene, 0, true);
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame > 100) shot.dead = 1;
}

// ---- Kind 211: the slowly sinking double fireball ----

// Never set in play, so the block reaction below stays unreached there; it
// is built as the attack would have it.
void FallingFireballMeetsBlock(Bullet& shot, FieldWorld* scene) {
  if (!TouchesSolidBlock(shot, scene)) return;
  shot.dead = 1;
  struct Pillar {
    float dx;
    float variant;
  };
  // Nine pillars 100 pixels apart, from 400 left to 400 right of the impact. The variant becomes
  // the picture column in UpdateDarkPillar.
  constexpr Pillar kPillars[9] = {{0, 0},    {-100, 1}, {-200, 2}, {-300, 3}, {-400, 0},
                                  {100, 1},  {200, 2},  {300, 3},  {400, 0}};
  for (const Pillar& p : kPillars)
    scene->SpawnBullet(BulletKind::DarkPillar, shot.x + p.dx, shot.y, 0, shot.speed, 1, shot.speedFactor, 0,
                       p.variant, 0);
  RequestEffect(scene, 0, shot.x, shot.y);
  scene->SpawnFrontEffect(FrontEffectType::RedFade, 0, 0, 0, 0, 0, nullptr);
  PlaySound(SoundEffect::BigFire1);
}

void UpdateFallingFireball(Bullet& shot, FieldWorld* scene) {
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  SetAddBlend(255);
  DrawCellCentred(EffectSheet(38), sx, sy, 0, 0, 54, 54, 1.0, ShotRadians(static_cast<float>(shot.frame)));
  SetAddBlend(128);
  // The same picture turned the other way, so the two copies spin against each other.
  DrawCellCentred(EffectSheet(38), sx, sy, 0, 0, 54, 54, 1.0, ShotRadians(360.0f - static_cast<float>(shot.frame)));
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;
  // The frame is an angle that moves in fives, so this holds on every second update. The wrap from
  // 355 goes to exactly 0 and keeps that rhythm.
  if (shot.frame % 10 == 0) {
    RequestEffect(scene, 36, shot.x, shot.y);
    RequestEffect(scene, 0, shot.x, shot.y);
  }
  shot.frame = shot.frame + 5 > 359 ? int16_t{0} : AddTo(shot.frame, 5);
  // The speed plays no part in the fall, which is a fixed 5 per update. It is only scaled here and
  // handed on to the pillars.
  shot.speed *= shot.speedFactor;
  shot.y += 5.0f;
  if (Game().shotBlockReactions != 0) FallingFireballMeetsBlock(shot, scene);
}

// ---- Kind 212: the dark pillar that throws fire ----

void UpdateDarkPillar(Bullet& shot, FieldWorld* scene) {
  // Step 0 is both the first start and the restart of each cycle: the frame climbs by 10 to 260,
  // which sets step 0 again, so a cycle lasts 26 updates.
  if (shot.step == 0) {
    shot.frame = 0;
    shot.step = 1;
    shot.velocityY = 0;
  }
  const int v = TruncToInt(shot.variant);
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  SetAlphaBlend(128 - shot.timer);
  KitDrawImageRectStretched(sx - 96, sy - 170, sx + 96, sy + 22, 192 * v, 0, 192, 192, EnemySprite(68), 1, 0);
  // This layer also loses the frame, so it dims through a cycle and jumps back to bright when the
  // frame restarts.
  SetAlphaBlend(255 - shot.timer - shot.frame);
  KitDrawImageRectStretched(sx - 96, sy - 170, sx + 96, sy + 22, 192 * v + 1, 0, 192, 192, EnemySprite(68), 1, 0);
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;

  if (shot.frame % 50 == 0) RequestEffect(scene, 0, shot.x, shot.y);
  shot.velocityY += 1.0f;
  shot.frame = AddTo(shot.frame, 10);
  if (shot.frame > 250) shot.step = 0;  // the next update counts again from 0
  // Tested after the increase, so fire comes at frames 50, 100, 150, 200 and 250, five times per
  // cycle. Once counterA reaches 150 no more is thrown.
  if (shot.frame % 50 == 0 && shot.counterA < 150) {
    // Each random number gets its own statement, which fixes the order of the rolls. As arguments
    // of one call their order would be up to the compiler.
    const float ex = shot.x - 90.0f + static_cast<float>(KitRandom(180));
    const float ey = shot.y - 200.0f + static_cast<float>(KitRandom(300));
    const float vy = static_cast<float>(KitRandom(30)) / 10.0f;
    const int32_t param = KitRandom(1);
    const int32_t variant = 50 + KitRandom(50);
    Explode(scene, ExplosionType::Fire, ex, ey, 0, vy, param, variant);
  }
  shot.counterA = AddTo(shot.counterA, 1);
  // After 200 updates the timer takes over and dims both layers by 2 per update. It passes 100 on
  // the 51st of these, so the pillar lasts 251 running updates.
  if (shot.counterA > 200) {
    shot.timer = AddTo(shot.timer, 2);
    if (shot.timer > 100) shot.dead = 1;
  }
}

// ---- Kind 215: the flickering dark shape ----

void DarkVolleyMeetsBlock(Bullet& shot, FieldWorld* scene) {
  if (!TouchesSolidBlock(shot, scene)) return;
  shot.dead = 1;
  // The shot ends on the block either way, but it throws something only when counterA is even.
  if (shot.counterA % 2 != 0) return;
  shot.angle = AngleToPlayer(shot);
  const auto throwKind = [&](BulletKind kind, float offset) {
    scene->SpawnBullet(kind, shot.x, shot.y, shot.angle + ShotRadians(offset), 2, 1, 1, 0, 2, 0);
    PlaySound(SoundEffect::GigoMini);
  };
  if (shot.step % 4 == 0)
    throwKind(BulletKind::AimedDiagonalCross, 0);
  else if (shot.step % 6 == 0)
    throwKind(BulletKind::AimedCross, 22);
  else if (shot.step % 5 == 0)
    throwKind(BulletKind::AimedSpread3, 22);
}

void UpdateDarkVolleyEmitter(Bullet& shot, FieldWorld* scene) {
  // The look is rolled again in every update, paused too.
  shot.step = static_cast<int16_t>(KitRandom(3));
  // The turn rate holds the picture's scale, from 0.8 up, and the variant its rotation. Both are
  // overwritten in every update, so values given at the spawn do not last.
  shot.turnRate = static_cast<float>(KitRandom(8) + 8) / 10.0f;
  shot.variant = ShotRadians(static_cast<float>(KitRandom(360)));
  // Kept apart because the step goes up by one further down. The look picks a cell from a two by
  // two sheet: 3 gives (100, 100).
  const int look = shot.step;
  DrawPasses(2, 3, [&](int pass) {
    if (pass > 0) SetAddBlend(255);
    DrawCellCentred(EnemySprite(72), shot.ScreenX(), shot.ScreenY(), 100 * (look % 2), 100 * (look / 2), 100, 100,
                    shot.turnRate, shot.variant);
  });
  if (!IsFieldRunning(scene)) return;
  shot.step = StepWrappedTo(shot.step, 99);
  shot.counterA = StepWrappedTo(shot.counterA, 100);
  MoveAlongAngle(shot, shot.speed);
  // Comes before the block test, so a shot that has left the screen throws nothing.
  shot.KillIfOffscreen();
  if (shot.dead == 0 && Game().shotBlockReactions != 0) DarkVolleyMeetsBlock(shot, scene);
}

// ---- Kinds 239 and 241: slash picture and dark cloud ----

void UpdateSlash(Bullet& shot, FieldWorld* scene) {
  // Nine cells of three updates each, laid three by three: frame 13 gives cell 4 at (200, 200).
  // Frame 27 is still drawn and would divide to 9, past the last cell, so everything from 24 on
  // stays at 8.
  const int cell = shot.frame >= 24 ? 8 : shot.frame / 3;
  SetAddBlend(255);
  DrawCellCentred(EffectSheet(101), shot.ScreenX(), shot.ScreenY(), 200 * (cell % 3), 200 * (cell / 3), 200, 200,
                  1.0, 0.0, TruncToInt(shot.variant) != 0);
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame > 27) shot.dead = 1;
}

void UpdateDarkSpell(Bullet& shot, FieldWorld* scene) {
  SetAddBlend(255);
  // Cell and scale are rolled before the pause check, so the cloud keeps flickering while the
  // field stands still.
  const int srcX = 64 * KitRandom(3);
  const int srcY = 64 * KitRandom(3);
  const double scale = 4.0 + static_cast<double>(KitRandom(10)) / 10.0;
  DrawCellCentred(EffectSheet(87), shot.ScreenX(), shot.ScreenY(), srcX, srcY, 64, 64, scale, 0.0);
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame > 260) shot.dead = 1;
}

// ---- Kind 247: the doll that flies out, then explodes or shoots ----

void UpdateDollBomb(Bullet& shot, FieldWorld* scene) {
  if (shot.step == 0) {
    shot.facing = shot.angle == 0.0f ? 0 : 1;
    shot.step = 1;
    shot.velocityX = 0;  // the distance flown
    shot.timer = 0;
  }
  const int mode = TruncToInt(shot.variant);
  const bool mirror = shot.facing != 0;
  // The burst picture is drawn twice, each time at its own random turn, and only in mode 0 once
  // step 60 is reached.
  if (mode == 0 && shot.step >= 60) {
    for (int i = 0; i < 2; ++i)
      DrawCellCentred(EffectSheet(110), shot.ScreenX(), shot.ScreenY(), 0, 192, 192, 192, 1.0,
                      ShotRadians(static_cast<float>(KitRandom(359))), mirror);
  }
  DrawCellCentred(EnemySprite(136), shot.ScreenX(), shot.ScreenY(), 0, 432, 23, 7, 1.0, 0.0, mirror);
  if (!IsFieldRunning(scene)) return;

  // The turn rate is the distance to fly. In moves of 7, a value of 100 takes 15 updates and ends
  // at 105 pixels. The return below holds the step at 1 until then, so the timeline of charge and
  // attack starts on arrival.
  if (shot.velocityX < shot.turnRate) {
    shot.x += shot.facing == 0 ? 7.0f : -7.0f;
    shot.velocityX += 7.0f;
    if (shot.frame % 2 == 0) Explode(scene, ExplosionType::NormalBlast, shot.x, shot.y);
    shot.frame = AddTo(shot.frame, 1);
    return;
  }
  shot.step = AddTo(shot.step, 1);
  if (shot.step == 30) Explode(scene, ExplosionType::Charge, shot.x, shot.y);
  if (mode == 0) {
    if (shot.step == 60) {
      shot.radius = 75;
      PlaySound(SoundEffect::BigFire1);
    }
    if (shot.step == 60 || shot.step == 110 || shot.step == 160 || shot.step == 210) PlaySound(SoundEffect::GigoMini);
  } else if (mode == 1) {
    // Gives 19 crosses, at steps 63, 66 and so on to 117. Each is aimed at the player anew, so the
    // volley follows a moving target.
    if (shot.step >= 61 && shot.step <= 119 && shot.step % 3 == 0)
      SpawnShotAt(scene, BulletKind::AimedCross, shot.x, shot.y, 1, AngleToPlayer(shot), 3, 1.01f);
    shot.timer = shot.timer + 1 > 359 ? int16_t{0} : AddTo(shot.timer, 1);
  }
  if (shot.step > 240) shot.dead = 1;
}

// ---- Kind 248: the doll that hovers at its point, then dives ----

void UpdateDollBlade(Bullet& shot, FieldWorld* scene) {
  DrawCellCentred(EnemySprite(136), shot.ScreenX(), shot.ScreenY(), 0, 472, 70, 8, 1.0, shot.angle);
  if (!IsFieldRunning(scene)) return;
  if (shot.step == 0) {
    // Spins the blade 30 degrees per update while it travels and hovers; 330 goes on to 360, which
    // is brought back to 0.
    shot.counterB = AddTo(shot.counterB, 30);
    if (shot.counterB > 359) shot.counterB = AddTo(shot.counterB, -360);
    shot.angle = ShotRadians(static_cast<float>(shot.counterB));
    // For this kind the variant and the turn rate are the x and y of the point to hover at.
    const float px = shot.variant;
    const float py = shot.turnRate;
    // Inside 20 pixels the blade stops moving and counts instead. The dive is set up on the 121st
    // such update.
    if (PointDistance(shot.x, shot.y, px, py) < 20) {
      shot.frame = AddTo(shot.frame, 1);
      if (shot.frame > 120) {
        // The dive aims only when it finds frame 0, so this reset is needed for the blade to turn
        // toward the player.
        shot.frame = 0;
        shot.step = 1;
        shot.speed = 4.0f;
        PlaySound(SoundEffect::Katana1);
      }
    } else {
      const float d = std::atan2(py - shot.y, px - shot.x);
      shot.velocityX = std::cos(d) * 3.0f;
      shot.velocityY = std::sin(d) * 3.0f;
      shot.x += shot.velocityX;
      shot.y += shot.velocityY;
    }
    return;
  }
  if (shot.step != 1) return;
  // The aim is taken once, and the frame then never returns to 0 in normal flight, so the dive
  // keeps its line even if the player moves. It speeds up by 0.1 per update and ends off screen.
  if (shot.frame == 0) {
    shot.angle = AngleToPlayer(shot);
    shot.frame = 1;
  }
  MoveAlongAngle(shot, shot.speed);
  shot.speed += 0.1f;
  if (shot.frame % 2 == 0) Explode(scene, ExplosionType::NormalBlast, shot.x, shot.y);
  shot.frame = AddTo(shot.frame, 1);
  shot.KillIfOffscreen();
}

// ---- Kind 249: the doll laser, 1536 pixels long ----

void UpdateDollLaser(Bullet& shot, FieldWorld* scene) {
  // The frame is only a flag for this one-time setup; the step is the clock.
  if (shot.frame == 0) {
    shot.frame = 1;
    shot.step = 0;
    shot.facing = TruncToInt(shot.variant) != 0 ? 1 : 0;
  }
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY(-8);
  const int direction = shot.facing == 0 ? 1 : -1;
  // Tiles are placed by their left edge, so a laser to the left starts one tile width before the
  // shot: 512, 1024 and 1536 pixels to the left.
  const int first = shot.facing == 0 ? 0 : -512;
  for (int pass = 0; pass < 3; ++pass) {
    SetAddBlend(500 - shot.step);
    for (int k = 0; k < 3; ++k) DrawCell(EnemySprite(138), sx + first + direction * 512 * k, sy, 0, 0, 512, 16);
    Bullet::EndDrawStep();
  }
  if (!IsFieldRunning(scene)) return;
  shot.step = AddTo(shot.step, 15);
  // The step moves in fifteens and lands on 240 exactly, at the 16th update. Another increment
  // could miss this test and lose the row of 40 blasts.
  if (shot.step == 240) {
    for (int k = 0; k < 40; ++k)
      Explode(scene, ExplosionType::NormalBlast, shot.x + static_cast<float>(direction * 40 * k), shot.y);
  }
  // Only the first 13 updates hurt, up to step 195. The blasts and the fade come after that.
  if (shot.step < 200) {
    // The rectangle has to lie on the side the laser points to, so leftward it runs from -1536 to
    // 0.
    if (shot.facing == 0)
      shot.SetHitRect(0, 0, 1536, 16);
    else
      shot.SetHitRect(-1536, 0, 0, 16);
    // Against the player's position, not the hit rectangle, with amount 1.
    Player* player = scene->GetPlayer();
    if (player != nullptr) {
      const float l = shot.x + static_cast<float>(shot.hitRect.left);
      const float t = shot.y + static_cast<float>(shot.hitRect.top);
      const float r = shot.x + static_cast<float>(shot.hitRect.right);
      const float b = shot.y + static_cast<float>(shot.hitRect.bottom);
      if (l < player->x + 20 && player->x - 20 < r && t < player->y + 30 && player->y - 30 < b)
        player->TakeHit(scene, 1);
    }
  }
  // Reached at step 510, the 34th update; the last drawing, at step 495, still has a blend value
  // of 5.
  if (shot.step > 499) shot.dead = 1;
}

constexpr ShotKindEntry kBossAttackKinds[] = {
    {BulletKind::HiddenDash, &UpdateHiddenDash},
    {BulletKind::BeamTurret, &UpdateBeamTurret},
    {BulletKind::GreatBeam, &UpdateGreatBeam},
    {BulletKind::DarkRingEmitter, &UpdateDarkRingEmitter},
    {BulletKind::FallingFireball, &UpdateFallingFireball},
    {BulletKind::DarkPillar, &UpdateDarkPillar},
    {BulletKind::ThunderCaller, &UpdateThunderCaller},
    {BulletKind::ThunderStrike, &UpdateThunderStrike},
    {BulletKind::DarkVolleyEmitter, &UpdateDarkVolleyEmitter},
    {BulletKind::Slash, &UpdateSlash},
    {BulletKind::RushStrike, &UpdateRushStrike},
    {BulletKind::DarkSpell, &UpdateDarkSpell},
    {BulletKind::DollBomb, &UpdateDollBomb},
    {BulletKind::DollBlade, &UpdateDollBlade},
    {BulletKind::DollLaser, &UpdateDollLaser},
};

}  // namespace

std::span<const ShotKindEntry> BossAttackKinds() { return kBossAttackKinds; }
