// The small operations the per-type behaviours share: facing, poses, the
// animation clock, the wobble, sight, the spell marks and the HP bar.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/screen_position.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/blocks/index/block_index.h"
#include "field/blocks/sight_line.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace {

constexpr int kSightLift = 25;        // the player is seen 25 px above (and below) its position
constexpr int kPlainSightRange = 450;
constexpr int kHpBarWidth = 50;
constexpr int kHpBarHeight = 5;
constexpr int kMarkSheet = 3;          // bulletSheets: the 256 x 256 spell mark
constexpr int kMarkIconSheet = 102;    // effectSheets: the 48 x 48 mark icon
// Below this phase the growth is drawn at random; from it on, each call adds exactly 1.
constexpr int kWobbleSteadyPhase = 1429;

int ScreenX(float x) { return EnemyScreenX(x); }
int ScreenY(float y) { return EnemyScreenY(y); }


using sight_line::Point;

// Whether a side of a solid block's hit rectangle crosses the line.
bool SightBlocked(FieldWorld& field, Point from, Point to) {
  // The index narrows the search to blocks around the segment; the exact crossing test then runs
  // on the solid ones only.
  for (Block* block : field.blockIndex.Meeting(BlockArea::AroundSegment(from.x, from.y, to.x, to.y))) {
    if (!block->solid) continue;
    if (sight_line::CrossesHitRect(*block, from, to)) return true;
  }
  return false;
}

// The bound is exclusive: with a range of 450, a distance of 449.9 truncates to 449 and is inside,
// while 450 is outside.
bool WithinRange(const Player& player, int eyeX, int eyeY, int range) {
  const float dx = player.x - static_cast<float>(eyeX);
  const float dy = player.y - static_cast<float>(eyeY);
  return TruncToInt(std::sqrt(dx * dx + dy * dy)) < range;
}

// A spell mark zooming in: while set it shrinks toward its own size and is
// drawn there; cleared, it is ready to zoom in from three times again.
void DrawMark(uint8_t set, float& scale, int cx, int cy) {
  // Must also be called while the mark is unset, since this reset is what lets the next mark zoom
  // in again.
  if (!set) {
    scale = 3.0f;
    return;
  }
  // Each call takes one step, so the zoom from 3 to 1 lasts about 20 drawn frames.
  if (scale > 1.0f) scale -= 0.1f;
  KitDrawImageRectRotated(cx, cy, 0, 0, 256, 256, scale, 0.0, Game().bulletSheets[kMarkSheet], 1, 0);
}

void DrawMarkIcon(int cx, int cy) {
  KitDrawImageRectRotated(cx, cy, 0, 0, 48, 48, 1.0, 0.0, Game().effectSheets[kMarkIconSheet], 1, 0);
}

}  // namespace

void Enemy::SyncFacingAngle() { facingAngle = facing != 0 ? 180.0f : 0.0f; }

// Compares from x + dx and changes only facing. The sight cone reads facingAngle, so
// SyncFacingAngle has to follow where the two must agree. A player exactly level gives facing 0.
void Enemy::FacePlayer(FieldWorld& field, float dx) {
  const Player* player = field.GetPlayer();
  if (player == nullptr) return;
  facing = x + dx > player->x ? 1 : 0;
}

// Some enemies keep the facing they have: both Komari types, and small and medium fairies whose
// spawn byte 2 is 2 to 7.
void Enemy::TurnTowardX(float targetX_) {
  if (IsEnemyType(type, EnemyType::Komari) || IsEnemyType(type, EnemyType::Komari2)) return;
  if ((IsEnemyType(type, EnemyType::SmallFairy) || IsEnemyType(type, EnemyType::MediumFairy)) && spawnParams[2] >= 2 && spawnParams[2] <= 7) return;
  // A target exactly level turns the enemy left, unlike FacePlayer. Facing and angle are written
  // together so they cannot drift apart.
  if (x >= targetX_) {
    facing = 1;
    facingAngle = 180.0f;
  } else {
    facing = 0;
    facingAngle = 0.0f;
  }
}

// Without restart the frame count runs on into the new pose.
void Enemy::SetPose(int16_t newPose, bool restart) {
  pose = newPose;
  if (restart) frame = 0;
}

// The timer moves once every period + 1 calls: with a period of 4, four calls raise frame to 4 and
// the fifth clears it and ticks. The timer wraps within 0..99, and both stand still while the
// field is not running.
void Enemy::AnimationTick(FieldWorld& field, int16_t period) {
  if (!IsFieldRunning(field)) return;
  if (frame < period) {
    ++frame;
    return;
  }
  frame = 0;
  ++timer;
  if (timer >= 100) timer = 0;
}

namespace {
// The division is whole: draws 0 to 8 add nothing, 9 to 18 add 1 and higher ones add 2. Init
// starts every phase at 0, so the draws are what bring enemies spawned together out of step.
void GrowWobblePhase(int32_t& phase) {
  phase += phase < kWobbleSteadyPhase ? (KitRandom(20) + 1) / 10 : 1;
}
float WobbleAngle(int32_t phase) { return Radians(static_cast<float>(phase)); }
}  // namespace

// The sines are added to the position as steps of at most 1 px per axis, not set as offsets from a
// fixed point. The different rates, 3 and 4 times the phase, make the enemy weave instead of
// moving along one line.
void Enemy::Wobble() {
  GrowWobblePhase(wobblePhase);
  const float a = WobbleAngle(wobblePhase);
  x += 2.0f * std::sin(3.0f * a) * 0.5f;
  y += 2.0f * std::sin(4.0f * a) * 0.5f;
}

// Advances the same phase as Wobble, so calling both in one frame would run the motion at double
// pace.
void Enemy::WobbleY() {
  GrowWobblePhase(wobblePhase);
  const float a = WobbleAngle(wobblePhase);
  y += 2.0f * std::sin(4.0f * a) * 0.5f;
}

// Range is tested first because it is cheap, then the blocks, then the angle. A missing player or
// one without hit points is never seen.
bool Enemy::CanSeePlayerInCone(FieldWorld& field, int eyeX, int eyeY, int range, int halfAngle) {
  const Player* player = field.GetPlayer();
  if (player == nullptr || !WithinRange(*player, eyeX, eyeY, range)) return false;
  // The hit centre shifts only the line tested against the blocks; range and angle are measured
  // from the bare eye point.
  const Point eye{static_cast<float>(eyeX) + hitCentreX, static_cast<float>(eyeY) + hitCentreY};
  const Point sight{player->x, player->y - kSightLift};
  if (SightBlocked(field, eye, sight)) return false;

  const float dy = player->y - kSightLift - static_cast<float>(eyeY);
  const float dx = player->x - static_cast<float>(eyeX);
  // The sign is dropped, so above and below count alike: 0 is straight right and 180 straight
  // left. With a half angle of 45, a player at 150 is seen facing left (180 - 150 = 30) but not
  // facing right.
  const int angle = std::abs(static_cast<int>(std::atan2(dy, dx) * 180.0f / kPi));
  // The angles are compared exactly. A facingAngle other than 0 or 180 passes both tests, and the
  // enemy then sees all round.
  if (facingAngle == 0.0f && angle >= halfAngle) return false;
  if (facingAngle == 180.0f && 180 - angle >= halfAngle) return false;
  return player->hp > 0;
}

// Facing plays no part here. One clear line, to the point above or the point below the player's
// position, is enough.
bool Enemy::CanSeePlayer(FieldWorld& field, int eyeX, int eyeY) {
  const Player* player = field.GetPlayer();
  if (player == nullptr || !WithinRange(*player, eyeX, eyeY, kPlainSightRange)) return false;
  const Point eye{static_cast<float>(eyeX) + hitCentreX, static_cast<float>(eyeY) + hitCentreY};
  const bool upperClear = !SightBlocked(field, eye, {player->x, player->y - kSightLift});
  const bool lowerClear = !SightBlocked(field, eye, {player->x, player->y + kSightLift});
  return (upperClear || lowerClear) && player->hp > 0;
}

void Enemy::DrawStrikeMark(int dx, int dy) {
  DrawMark(strikeMark, strikeMarkScale, SaturatingSum(ScreenX(x), dx), SaturatingSum(ScreenY(y), dy));
}

void Enemy::DrawStackMark(int dx) {
  DrawMark(stackMark, stackMarkScale, SaturatingSum(ScreenX(x), dx), SaturatingSum(ScreenY(y), 15));
}

// The countdown happens here, so the bar must be drawn once per frame to last its time. Marks keep
// it on screen after the timer has run out.
void Enemy::DrawHpBar() {
  if (markCount == 0 && hpBarTimer == 0) return;
  if (hpBarTimer > 0) --hpBarTimer;
  // A maximum of 0 or below (a type without a row that restarted at 0 hit
  // points) draws an empty fill rather than dividing by it.
  int fill = maxHp > 0 ? hp * kHpBarWidth / maxHp : 0;
  // The last hit can leave hp below 0, which would make the fill run left of the bar. In the
  // normal case 300 of 1200 points gives 300 * 50 / 1200 = 12 px.
  if (fill < 0) fill = 0;
  if (hpBarTimer < 60) SetAlphaBlend((60 - hpBarTimer) * 4);

  // Sums kept to the int range: a script may place the enemy at its ends.
  const int bx = SaturatingSum(ScreenX(x), hpBarOffsetX);
  const int by = SaturatingSum(ScreenY(y), hpBarOffsetY);
  const int right = SaturatingSum(bx, kHpBarWidth);
  const int bottom = SaturatingSum(by, kHpBarHeight);
  // Order matters: black back, red fill over it, and the grey frame last so the fill cannot cover
  // it.
  DrawColoredBox(1, bx, by, right, bottom, MakeColor(0, 0, 0));
  DrawColoredBox(1, bx, by, SaturatingSum(bx, fill), bottom, MakeColor(168, 0, 0));
  DrawColoredBox(0, bx, by, right, bottom, MakeColor(168, 168, 168));
  ResetBlend();

  // The number of marks that counts as full, 3 or 5 by the skill's state; a full row glows.
  const int fullCount = Game().skillStates[2][7] == 2 ? 3 : 5;
  for (int i = 0; i < markCount; ++i) {
    const int cx = SaturatingSum(bx, 12 * i);
    const int cy = SaturatingSum(by, -15);
    SetAlphaBlend(200);
    DrawMarkIcon(cx, cy);
    if (markCount == fullCount) {
      SetAddBlend(128);
      DrawMarkIcon(cx, cy);
      // A fresh strength each frame makes the glow flicker.
      SetAddBlend(KitRandom(128));
      DrawMarkIcon(cx, cy);
    }
    ResetBlend();
  }
}

bool Enemy::IsInvincible(const Player& player) { return player.invincibleTimer != 0; }

// timerE, timerF and stateInit keep their values.
void Enemy::ForceState4() {
  state = 4;
  timerA = timerB = timerC = timerD = 0;
}

// ---- Free helpers (enemy/enemy_helpers.h) ----

void AdvanceWobblePhase(Enemy& enemy) { GrowWobblePhase(enemy.wobblePhase); }

int EnemyScreenX(float x) { return WorldToScreenX(x); }
int EnemyScreenY(float y) { return WorldToScreenY(y); }

// The bounds test keeps a bad slot from reading outside the array.
KitHandle EnemySprite(int slot) {
  if (slot < 0 || slot >= kEnemySpriteCount) return 0;
  return Game().enemySprites[slot];
}

namespace {
// The cell's size is also the sheet's grid step: column 2 at width 48 starts at pixel 96.
void DrawCell(const Enemy& enemy, KitHandle sheet, int column, int row, int width, int height, int dx,
              int dy, bool mirrored) {
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(enemy.x), dx)),
                      static_cast<float>(SaturatingSum(EnemyScreenY(enemy.y), dy)), sheet, column * width,
                      row * height, width, height, 1, mirrored ? 1 : 0, 1);
}
}  // namespace

void DrawEnemyCell(const Enemy& enemy, KitHandle sheet, int column, int row, int width, int height,
                   int dx, int dy) {
  DrawCell(enemy, sheet, column, row, width, height, dx, dy, enemy.facing != 0);
}

void DrawEnemyCellUnmirrored(const Enemy& enemy, KitHandle sheet, int column, int row, int width,
                             int height, int dx, int dy) {
  DrawCell(enemy, sheet, column, row, width, height, dx, dy, false);
}

bool TouchesSolidBlock(const Enemy& enemy, FieldWorld& field) {
  return field.blockIndex.TouchesSolid(enemy.GetHitRect());
}

// INT_MAX makes any "closer than" test fail without a player, so callers need no null test for it.
int DistanceToPlayer(const Enemy& enemy, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  if (player == nullptr) return INT_MAX;
  return PointDistance(enemy.x, enemy.y, player->x, player->y);
}

// Only answers and does not turn the enemy. Without a player it gives the current facing, so
// assigning the result changes nothing.
uint8_t FacingTowardPlayer(const Enemy& enemy, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  if (player == nullptr) return enemy.facing;
  return player->x < enemy.x ? 1 : 0;
}
