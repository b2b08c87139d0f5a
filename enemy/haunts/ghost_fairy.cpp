// The ghost fairy (76), called by the doll-user boss with its attack
// pattern in p0: 0, 1 and 3 circle the boss and shoot, 2 dives at the
// player and explodes on the ground, 4 grows into a giant that stamps, 5
// into one that rises through the arena. The goal points are world
// positions of the doll-user's arena.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/enemy_type.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "enemy/haunts/haunt_blast.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int kSheet = 124;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 46;
constexpr int16_t kLife = 500;
constexpr int16_t kFadeStep = 3;
// Counted from 0 in steps of 3, the fade reaches 252 after 84 frames, an alpha of 3, and passes
// this end on the 85th.
constexpr int16_t kFadeEnd = 253;

namespace FairyState {
constexpr uint8_t Pattern = 1;
}  // namespace FairyState

namespace FairyPose {
constexpr int16_t Small = 0;
constexpr int16_t Giant = 1;
constexpr int16_t Dying = 30;
}  // namespace FairyPose

namespace FairyPattern {
constexpr uint8_t CrossShots = 0;
constexpr uint8_t CrossBursts = 1;
constexpr uint8_t Dive = 2;
constexpr uint8_t Thunder = 3;
constexpr uint8_t Stamp = 4;
constexpr uint8_t Rise = 5;
}  // namespace FairyPattern

// Returns a pixel offset into the sheet, not a cell index; the cycle of 20 frames is closed by
// DrawGiant.
int GiantColumn(int frame) {
  if (frame < 5) return 0;
  if (frame < 10) return 36;
  if (frame < 15) return 72;
  return 36;
}

// Column and row come in as sheet pixels and are divided into cell indices, so row 92 becomes 2.
// The offsets -18 and -23 are half a cell, which centres it on the position before dx and dy shift
// it.
void DrawCell(const Enemy& e, int column, int row, int dx, int dy) {
  DrawEnemyCell(e, EnemySprite(kSheet), column / kCellWidth, row / kCellHeight, kCellWidth, kCellHeight, -18 + dx,
                -23 + dy);
}

void DrawSmall(Enemy& e, FieldWorld& field) {
  // On every eighth timer value the later cells move 72 px along the sheet, so columns 36 and 72
  // become 108 and 144. The first five frames use column 0 either way.
  const int b = e.timer % 8 == 0 ? 72 : 0;
  int column = 0;
  if (e.frame >= 15) column = b + 36;
  else if (e.frame >= 10) column = b + 72;
  else if (e.frame >= 5) column = b + 36;
  // The first pass draws the body in place. Each later pass has a bit under an even chance of
  // being a faint additive copy up to 10 px off; otherwise it redraws the body unshifted. The
  // reset after each pass keeps the additive blend from reaching the next one.
  for (int pass = 0; pass < 5; ++pass) {
    int dx = 0, dy = 0;
    if (pass > 0 && KitRandom(10) < 5) {
      SetAddBlend(32);
      dx = KitRandom(20) - 10;
      dy = KitRandom(20) - 10;
    }
    DrawCell(e, column, 0, dx, dy);
    ResetBlend();
  }
  e.AnimationTick(field, 20);
}

// Takes a world position, so the trail and the body share it. Unlike DrawCell it hands the sheet
// pixels on undivided, because the scaled draw wants a source rectangle.
void DrawGiantCell(const Enemy& e, float x, float y, int column, int row) {
  KitDrawImageRectRotated(EnemyScreenX(x), EnemyScreenY(y), column, row, kCellWidth, kCellHeight, e.drawScale, 0.0,
                          EnemySprite(kSheet), 1, e.facing != 0);
}

// Its last five places faint behind it, the body, and while it is still
// small the glow of row 184 fading as it grows.
void DrawGiant(Enemy& e) {
  const int column = GiantColumn(e.frame);
  for (int i = 0; i < 5; ++i) {
    SetAlphaBlend(128);
    DrawGiantCell(e, e.history.x[i], e.history.y[i], column, 92);
    ResetBlend();
  }
  DrawGiantCell(e, e.x, e.y, column, 92);
  if (e.drawScale < 10.0f) {
    // The value is 462 at scale 1, drops below 255 from scale 6 on, where it is 212, and is 62 at
    // scale 9. The glow also comes back when the stamping giant shrinks below 10.
    SetAlphaBlend(512 - 50 * TruncToInt(e.drawScale));
    DrawGiantCell(e, e.x, e.y, column, 184);
    ResetBlend();
  }
  // Every frame, also under an open window.
  if (++e.frame >= 20) e.frame = 0;
}

void DrawDying(Enemy& e, FieldWorld& field) {
  int column = 72;
  if (e.frame < 5) column = 0;
  else if (e.frame < 10) column = 36;
  SetAlphaBlend(255 - e.fadeAlpha);
  DrawCell(e, column, 92, 0, 0);
  ResetBlend();
  e.AnimationTick(field, 15);
}

void Draw(Enemy& e, FieldWorld& field) {
  if (e.pose == FairyPose::Small) DrawSmall(e, field);
  else if (e.pose == FairyPose::Giant) DrawGiant(e);
  else if (e.pose == FairyPose::Dying) DrawDying(e, field);
}

// A new place 80 px from the boss, in a drawn direction.
void NewPlace(Enemy& e) {
  // The result is an offset that Circle adds to the boss's position, so the goal follows a moving
  // boss. Stamp keeps a world position in the same two fields and sets it before reading them.
  const float r = Radians(static_cast<float>(KitRandom(359)));
  e.targetX = std::sin(r) * 80.0f;
  e.targetY = std::cos(r) * 80.0f;
}

// Tests the whole hit rectangle on each call, so a player who stays inside is passed a hit of 1
// every frame the calling step runs.
void HurtPlayerUnder(const Enemy& e, FieldWorld& field) {
  Player* player = field.GetPlayer();
  if (player == nullptr) return;
  const EntityRect own = e.GetHitRect();
  if (player->HitRectOverlaps(own.left, own.top, own.right, own.bottom)) player->TakeHit(&field, 1);
}

// Movement depends on finding the boss in the enemy list; with none there, the fairy stays where
// it is but its clock and shots go on.
void Circle(Enemy& e, FieldWorld& field) {
  for (Enemy* boss : field.enemies) {
    if (!IsEnemyType(boss->type, EnemyType::Nerine)) continue;
    const float aimX = boss->x - 20.0f + e.targetX;
    const float aimY = boss->y + e.targetY;
    const float a = std::atan2(aimY - e.y, aimX - e.x);
    e.velocityX = e.speed * std::cos(a);
    e.velocityY = e.speed * std::sin(a);
    // Within 80 px of the boss the frame goes to turning to the player, drawing a new place and
    // restoring speed 6, without a move. Farther out it flies on and slows by 0.2 a frame towards
    // 3, which takes about 15 frames.
    if (PointDistance(boss->x + 20.0f, boss->y, e.x, e.y) < 80) {
      e.speed = 6.0f;
      e.FacePlayer(field, 20.0f);
      NewPlace(e);
    } else {
      e.x += e.velocityX;
      e.y += e.velocityY;
      if (e.speed > 3.0f) e.speed -= 0.2f;
    }
  }
}

void CircleShots(Enemy& e, FieldWorld& field, uint8_t pattern) {
  GhostFairySlots slots(e);
  const int t = slots.clock;
  // The clock has already been stepped when this runs, so t starts at 1 and the shots fall on 20,
  // 40, 60 and 80.
  const bool everyTwenty = t % 20 == 0 && t < 100;
  if (pattern == FairyPattern::CrossShots && everyTwenty) {
    field.SpawnBullet(BulletKind::AimedCross, e.x, e.y, 0.0f, 3.0f, 1, 1.01f, 0, 0.0f, 0.0f);
  } else if (pattern == FairyPattern::CrossBursts && t % 2 == 0 && ((t >= 12 && t <= 28) || (t >= 52 && t <= 68))) {
    field.SpawnBullet(BulletKind::AimedCross, e.x, e.y, 0.0f, 3.0f, 1, 1.01f, 0, 0.0f, 0.0f);
    PlaySound(SoundEffect::BulletCommon);
  } else if (pattern == FairyPattern::Thunder && everyTwenty) {
    const float x = e.facing != 0 ? e.x - 100.0f : e.x + 100.0f;
    field.SpawnBullet(BulletKind::ThunderCaller, x, 280.0f, 0.0f, 0.0f, 1, 1.0f, 0, 0.0f, 0.0f);
  }
}

// It rises 60 px in the first 60 frames, aims once at frame 100 and then gains 5% speed a frame,
// doubling in about 14. The aim is not corrected afterwards, so the player can step out of its
// line.
void Dive(Enemy& e, FieldWorld& field) {
  GhostFairySlots slots(e);
  const int t = slots.clock;
  if (t == 30) PlayVoiceByChance(1, VoiceTableKind::Boss, Game(), false, 80);
  if (t < 60) e.y -= 1.0f;
  if (t == 100) {
    const float a = AngleToPlayer(e);
    e.velocityX = 5.0f * std::cos(a);
    e.velocityY = 5.0f * std::sin(a);
    PlaySound(SoundEffect::Ghost1);
  } else if (t >= 60) {
    e.x += e.velocityX;
    e.y += e.velocityY;
    e.velocityX *= 1.05f;
    e.velocityY *= 1.05f;
    if (TouchesSolidBlock(e, field)) {
      // Setting dead makes RunPattern return early, so a dive that hits a block skips EndOfLife
      // and its ring shot. One that meets no block is ended there by the clock.
      e.dead = 1;
      for (int i = 0; i < 2; ++i)
        field.SpawnExplosion(ExplosionType::Explode1, e.x, e.y, 0.0f, 0.0f, 0, 0, 0, 0);
      HauntBlast(e, field);
    }
  }
}

// The stamping giant flies to its point, grows, holds, falls until it
// lands and shrinks away.
enum class StampStep : int16_t { FlyToPoint = 0, Grow = 1, Hold = 2, Fall = 3, Shrink = 4 };

// Each finished step sets the clock to 0 and RunPattern then steps it, so the next step starts at
// t 1. The life limit is therefore measured from the latest restart, not from the start of the
// pattern.
void Stamp(Enemy& e, FieldWorld& field) {
  GhostFairySlots slots(e);
  const int t = slots.clock;
  switch (static_cast<StampStep>(slots.step)) {
    case StampStep::FlyToPoint:
      if (t == 30) {
        // The two points lie 200 px either side of x 2080, and it takes the one on its own side.
        e.targetX = e.x > 2080.0f ? 2280.0f : 1880.0f;
        e.targetY = 240.0f;
        e.speed = 8.0f;
      } else if (t > 30) {
        const float a = std::atan2(e.targetY - e.y, e.targetX - e.x);
        e.x += e.speed * std::cos(a);
        e.y += e.speed * std::sin(a);
        if (e.speed > 5.0f) e.speed -= 0.2f;
        if (PointDistance(e.targetX, e.targetY, e.x, e.y) < 60) {
          slots.step = static_cast<int16_t>(StampStep::Grow);
          e.drawScale = 1.0f;
          slots.clock = 0;
          e.speed = 0.4f;
          e.SetPose(FairyPose::Giant, true);
          PlaySound(SoundEffect::Ghost3);
        }
      }
      break;
    case StampStep::Grow:
      if (t > 30) {
        // Here speed is growth per frame, not movement: it falls from 0.4 to about 0.09 in 14
        // frames and then holds, so going from scale 1 to past 10 takes about 80 frames.
        e.drawScale += e.speed;
        if (e.speed > 0.1f) e.speed *= 0.9f;
        if (e.drawScale > 10.0f) {
          slots.step = static_cast<int16_t>(StampStep::Hold);
          e.fallSpeed = 0.0f;
          slots.clock = 0;
          e.SetHitRect(-60, -200, 60, 200);
          PlayVoiceByChance(0, VoiceTableKind::Boss, Game(), false, 100);
        }
      }
      break;
    case StampStep::Hold:
      if (t > 30) {
        slots.clock = 0;
        slots.step = static_cast<int16_t>(StampStep::Fall);
      }
      break;
    case StampStep::Fall:
      if (e.fallSpeed < 9.0f) e.fallSpeed += 0.6f;
      // Tested before the move, so on the frame contact is found the giant stops instead of
      // sinking further.
      if (TouchesSolidBlock(e, field)) slots.landed = 1;
      if (slots.landed) {
        PlaySound(SoundEffect::Ionazun1);
        e.fallSpeed = 0.0f;
        slots.step = static_cast<int16_t>(StampStep::Shrink);
        slots.clock = 0;
        StartScreenShake(2, 30);
        field.SpawnBullet(BulletKind::GroundStrike, e.x, e.y, 0.0f, 0.0f, 1, 1.0f, 0, 0.0f, 0.0f);
      } else {
        e.y += e.fallSpeed;
      }
      HurtPlayerUnder(e, field);
      break;
    case StampStep::Shrink:
      if (t == 90) e.speed = 0.4f;
      if (t > 90) {
        e.drawScale -= e.speed;
        if (e.speed > 0.1f) e.speed *= 0.9f;
        if (e.drawScale <= 1.0f) {
          // Goes to Dying directly, and since EndOfLife acts only in the Pattern state, the
          // stamping giant leaves without the ring shot.
          e.state = EnemyState::Dying;
          e.SetPose(FairyPose::Dying, true);
        }
      }
      if (t <= 90) HurtPlayerUnder(e, field);
      break;
    default:
      break;
  }
}

// The rising giant flies off the top, rises into view from below and
// leaves upward.
enum class RiseStep : int16_t { FlyOff = 0, RiseIntoView = 1, Leave = 2 };

void Rise(Enemy& e, FieldWorld& field) {
  GhostFairySlots slots(e);
  const int t = slots.clock;
  switch (static_cast<RiseStep>(slots.step)) {
    case RiseStep::FlyOff:
      if (t == 1) PlaySound(SoundEffect::Ghost1);
      if (t == 20) PlayVoiceByChance(5, VoiceTableKind::Boss, Game(), false, 100);
      e.y -= 15.0f;
      if (t % 2 == 0) field.SpawnExplosion(ExplosionType::NormalBlast2, e.x, e.y, 0.0f, 0.0f, 0, 0, 0, 0);
      if (e.y < -200.0f) {
        slots.clock = 0;
        slots.step = static_cast<int16_t>(RiseStep::RiseIntoView);
        e.SetPose(FairyPose::Giant, true);
        e.drawScale = 20.0f;
        // The jump below happens once it is above y -200. From 1440 it climbs 2 px a frame,
        // reaches 1040 after 200 frames and hovers there until the clock passes 300.
        e.x = 2080.0f;
        e.y = 1440.0f;
        e.SetHitRect(-180, -380, 180, 300);
      }
      break;
    case RiseStep::RiseIntoView:
      if (e.y > 1040.0f) {
        e.y -= 2.0f;
      } else if (t > 300) {
        slots.step = static_cast<int16_t>(RiseStep::Leave);
        e.velocityY = 18.0f;
      }
      HurtPlayerUnder(e, field);
      break;
    case RiseStep::Leave:
      // Upward speed is kept positive and subtracted: 18, 20, 22 px and so on. This step has no
      // end of its own; the clock runs on from the step before until EndOfLife stops it past 500.
      e.y -= e.velocityY;
      e.velocityY += 2.0f;
      HurtPlayerUnder(e, field);
      break;
    default:
      break;
  }
}

void EndOfLife(Enemy& e, FieldWorld& field) {
  GhostFairySlots slots(e);
  if (slots.clock <= kLife || e.state != FairyState::Pattern) return;
  e.state = EnemyState::Dying;
  e.SetPose(FairyPose::Dying, true);
  PlaySound(SoundEffect::EnBreak3);
  field.SpawnBullet(BulletKind::DarkRingEmitter, e.x, e.y, kPi, 3.0f, 1, 1.01f, 0, 0.0f, 0.0f);
}

void RunPattern(Enemy& e, FieldWorld& field) {
  GhostFairySlots slots(e);
  const uint8_t pattern = e.spawnParams[0];
  switch (pattern) {
    case FairyPattern::CrossShots:
    case FairyPattern::CrossBursts:
    case FairyPattern::Thunder:
      Circle(e, field);
      break;
    case FairyPattern::Dive:
      Dive(e, field);
      break;
    case FairyPattern::Stamp:
      Stamp(e, field);
      break;
    case FairyPattern::Rise:
      Rise(e, field);
      break;
    default:
      break;
  }
  // A fairy that died in its pattern must not shoot or start the Dying state. For the others the
  // pattern sees the clock before this step, and the shots and the life check see it after.
  if (e.dead) return;
  ++slots.clock;
  CircleShots(e, field, pattern);
  EndOfLife(e, field);
}

}  // namespace

bool UpdateGhostFairy(Enemy& e, FieldWorld& field) {
  GhostFairySlots slots(e);
  Draw(e, field);
  if (!IsFieldRunning(field)) return false;
  switch (e.state) {
    case EnemyState::New:
      // The appearing count and the pattern share one clock, so it has to be zeroed here or the
      // pattern would start at 61 and miss its early cues.
      if (++slots.clock > 60) {
        slots.clock = 0;
        e.speed = 6.0f;
        e.state = FairyState::Pattern;
        NewPlace(e);
      }
      break;
    case FairyState::Pattern:
      RunPattern(e, field);
      break;
    case EnemyState::Dying:
      e.y -= 0.5f;
      e.fadeAlpha = static_cast<int16_t>(e.fadeAlpha + kFadeStep);
      if (e.fadeAlpha >= kFadeEnd) e.dead = 1;
      break;
    default:
      break;
  }
  e.DrawStrikeMark(20, 20);
  return true;
}
