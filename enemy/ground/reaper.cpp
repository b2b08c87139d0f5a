// The reaper (9): it waits for the player to come within 600 px, picks one
// of three attacks, flies at the player faster and faster (level 3 only)
// and strikes: a close cut, a sweep throwing barrage emitters, or a volley
// of ring and cross emitters. Drawn as a glowing ghost in four passes.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/ground/ground_behaviours.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int16_t kCloakAccessory = 35;  // the player is not noticed
// Compared with a squared distance, which spares the square root.
constexpr float kWakeDistanceSquared = 360000.0f;  // 600 px
constexpr float kRadius = 35.0f;
constexpr float kSpeedGain = 0.15f;

namespace ReaperState {
constexpr uint8_t Wait = 0;
constexpr uint8_t Approach = 1;
constexpr uint8_t CloseCut = 2;
constexpr uint8_t Sweep = 3;
constexpr uint8_t Volley = 4;
}  // namespace ReaperState

// The sheets: waiting and dying, the two halves of the cuts, the trail's
// end and the volley.
constexpr int kWaitSheet = 55;
constexpr int kCutSheet = 56;
constexpr int kCutSheet2 = 57;
constexpr int kTrailSheet2 = 58;
constexpr int kVolleySheet = 59;

// `size` is both the side of the cell and the step between cells, so column 2 of a 250 cell starts
// at 500.
struct Cell {
  int sheet;  // -1: nothing
  int column, row, size;
};

// A cell chosen by a counter: the first row whose `until` the counter is
// below, or the last row.
struct CellStep {
  // Rows must stand in rising order of `until`, because the search stops at the first match.
  int until;
  Cell cell;
};

// With the waiting cells, counter 7 fails 6 and passes 12, giving column 1. The return after the
// loop covers a counter that no row takes.
template <size_t N>
Cell CellAt(const CellStep (&steps)[N], int counter) {
  for (const CellStep& s : steps)
    if (counter < s.until) return s.cell;
  return steps[N - 1].cell;
}

constexpr Cell kNone{-1, 0, 0, 0};
constexpr int kSmall = 150;
constexpr int kLarge = 250;

// Approach is what advances the frame here, so a waiting reaper holds one cell.
constexpr CellStep kWaitCells[] = {
    {6, {kWaitSheet, 0, 0, kSmall}},  {12, {kWaitSheet, 1, 0, kSmall}}, {18, {kWaitSheet, 2, 0, kSmall}},
    {24, {kWaitSheet, 3, 0, kSmall}}, {30, {kWaitSheet, 2, 0, kSmall}}, {1 << 30, {kWaitSheet, 4, 0, kSmall}},
};

constexpr CellStep kCloseCutCells[] = {
    {3, {kCutSheet, 0, 0, kLarge}},   {6, {kCutSheet, 1, 0, kLarge}},   {9, {kCutSheet, 2, 0, kLarge}},
    {12, {kCutSheet, 0, 1, kLarge}},  {15, {kCutSheet, 1, 1, kLarge}},  {20, {kCutSheet, 2, 1, kLarge}},
    {25, {kCutSheet, 0, 2, kLarge}},  {30, {kCutSheet, 1, 2, kLarge}},  {35, {kCutSheet, 2, 2, kLarge}},
    {40, {kCutSheet2, 0, 0, kLarge}}, {45, {kCutSheet2, 1, 0, kLarge}}, {50, {kCutSheet2, 2, 0, kLarge}},
    {55, {kCutSheet2, 0, 1, kLarge}}, {1 << 30, {kCutSheet2, 1, 1, kLarge}},
};
// Starts at frame 21, just after the scythe is thrown at 20, and is gone from 45.
constexpr CellStep kCloseCutTrail[] = {
    {21, kNone},
    {25, {kCutSheet2, 0, 2, kLarge}},   {30, {kCutSheet2, 1, 2, kLarge}},   {35, {kCutSheet2, 2, 2, kLarge}},
    {40, {kTrailSheet2, 0, 0, kLarge}}, {45, {kTrailSheet2, 1, 0, kLarge}}, {1 << 30, kNone},
};

// The close cut's pictures, but the sixth is held from frame 15 to 49 as a long wind-up before the
// blow.
constexpr CellStep kSweepCells[] = {
    {3, {kCutSheet, 0, 0, kLarge}},   {6, {kCutSheet, 1, 0, kLarge}},   {9, {kCutSheet, 2, 0, kLarge}},
    {12, {kCutSheet, 0, 1, kLarge}},  {15, {kCutSheet, 1, 1, kLarge}},  {50, {kCutSheet, 2, 1, kLarge}},
    {55, {kCutSheet, 0, 2, kLarge}},  {60, {kCutSheet, 1, 2, kLarge}},  {65, {kCutSheet, 2, 2, kLarge}},
    {70, {kCutSheet2, 0, 0, kLarge}}, {75, {kCutSheet2, 1, 0, kLarge}}, {80, {kCutSheet2, 2, 0, kLarge}},
    {85, {kCutSheet2, 0, 1, kLarge}}, {1 << 30, {kCutSheet2, 1, 1, kLarge}},
};
// The close cut's trail moved 30 frames later, to fit the longer wind-up.
constexpr CellStep kSweepTrail[] = {
    {51, kNone},
    {55, {kCutSheet2, 0, 2, kLarge}},   {60, {kCutSheet2, 1, 2, kLarge}},   {65, {kCutSheet2, 2, 2, kLarge}},
    {70, {kTrailSheet2, 0, 0, kLarge}}, {75, {kTrailSheet2, 1, 0, kLarge}}, {1 << 30, kNone},
};

// By the volley counter: the first twelve counts play once, then 12..35 loop.
constexpr CellStep kVolleyCells[] = {
    {6, {kVolleySheet, 1, 1, kSmall}},  {12, {kVolleySheet, 2, 1, kSmall}}, {18, {kVolleySheet, 0, 0, kSmall}},
    {24, {kVolleySheet, 1, 0, kSmall}}, {30, {kVolleySheet, 2, 0, kSmall}}, {1 << 30, {kVolleySheet, 0, 1, kSmall}},
};

// The last cell begins at 55, the frame from which the drawing uses the fade counter, so the fade
// plays on a still picture.
constexpr CellStep kDyingCells[] = {
    {5, {kWaitSheet, 0, 0, kSmall}},  {10, {kWaitSheet, 1, 0, kSmall}}, {15, {kWaitSheet, 2, 0, kSmall}},
    {20, {kWaitSheet, 3, 0, kSmall}}, {25, {kWaitSheet, 4, 0, kSmall}}, {30, {kWaitSheet, 0, 1, kSmall}},
    {35, {kWaitSheet, 1, 1, kSmall}}, {40, {kWaitSheet, 2, 1, kSmall}}, {45, {kWaitSheet, 3, 1, kSmall}},
    {50, {kWaitSheet, 4, 1, kSmall}}, {55, {kWaitSheet, 0, 2, kSmall}}, {1 << 30, {kWaitSheet, 1, 2, kSmall}},
};
constexpr int kDyingFadeFrame = 55;

void DrawCentred(const Enemy& e, const Cell& cell, float scale) {
  if (cell.sheet < 0) return;
  KitDrawImageRectRotated(EnemyScreenX(e.x), EnemyScreenY(e.y), cell.column * cell.size, cell.row * cell.size,
                          cell.size, cell.size, scale, 0.0, EnemySprite(cell.sheet), 1, e.facing != 0);
}

// Two additive passes at value A and the reaper's scale, one alpha pass and
// one faint additive pass at its own size.
void DrawBody(Enemy& e, const Cell& cell, int glow) {
  for (int pass = 0; pass < 2; ++pass) {
    SetAddBlend(glow);
    DrawCentred(e, cell, e.drawScale);
    ResetBlend();
  }
  SetAlphaBlend(200 + KitRandom(20));
  DrawCentred(e, cell, 1.0f);
  ResetBlend();
  SetAddBlend(50 + KitRandom(50));
  DrawCentred(e, cell, 1.0f);
  ResetBlend();
}

// A cell drawn plainly, then additively at full strength.
void DrawTwice(const Enemy& e, const Cell& cell) {
  // Sets no blend of its own for the first pass, so the caller must leave the blend reset, as
  // DrawBody does.
  DrawCentred(e, cell, 1.0f);
  ResetBlend();
  SetAddBlend(255);
  DrawCentred(e, cell, 1.0f);
  ResetBlend();
}

void Draw(Enemy& e) {
  ReaperSlots slots(e);
  // Falls from 185 at frame 0 to 5 at frame 36, the last the approach reaches, while the scale
  // grows: the halo spreads as it dims.
  const int waitGlow = (37 - e.frame) * 5;
  // Starts at 120; the close cut leaves at frame 60, so its last drawn value is 2.
  const int attackGlow = (60 - e.frame) * 2;
  switch (e.state) {
    case ReaperState::Wait:
    case ReaperState::Approach:
      DrawBody(e, CellAt(kWaitCells, e.frame), waitGlow);
      break;
    case ReaperState::CloseCut:
      DrawBody(e, CellAt(kCloseCutCells, e.frame), attackGlow);
      DrawTwice(e, CellAt(kCloseCutTrail, e.frame));
      break;
    case ReaperState::Sweep:
      DrawBody(e, CellAt(kSweepCells, e.frame), attackGlow);
      DrawTwice(e, CellAt(kSweepTrail, e.frame));
      break;
    case ReaperState::Volley: {
      const Cell cell = CellAt(kVolleyCells, slots.volleyCount);
      DrawBody(e, cell, attackGlow);
      // Begins with the frames in which the volley throws its emitters.
      if (e.frame > 50) DrawTwice(e, cell);
      break;
    }
    case EnemyState::Dying:
      if (e.frame >= kDyingFadeFrame) SetAlphaBlend(255 - slots.dyingFade);
      DrawCentred(e, CellAt(kDyingCells, e.frame), 1.0f);
      ResetBlend();
      break;
    default:
      break;
  }
}

float DistanceSquaredToPlayer(const Enemy& e, const Player& player) {
  const float dx = player.x - e.x;
  const float dy = player.y - e.y;
  return dx * dx + dy * dy;
}

// Attacks count from frame 0, so the approach's frame must not carry over. Clearing the speed
// makes the next chase build up from nothing.
void StartAttack(Enemy& e, uint8_t attack) {
  e.state = attack;
  e.speed = 0.0f;
  e.frame = 0;
  e.drawScale = 1.0f;
}

// Leaves the chosen attack and the volley counter alone; waking sets both anew.
void BackToWaiting(Enemy& e) {
  e.frame = 0;
  e.drawScale = 1.0f;
  e.state = ReaperState::Wait;
}

// Chases the player and hands over to the attack chosen at waking as soon as its own range is met.
void Approach(Enemy& e, const Player& player) {
  ReaperSlots slots(e);
  // Pulses together with the frame: the scale climbs to about 1.36 at frame 36, then both start
  // over.
  e.drawScale += 0.01f;
  if (++e.frame > 36) {
    e.frame = 0;
    e.drawScale = 1.0f;
  }
  const float a = AngleToPlayer(e);
  // Nothing caps the speed: a reaper that never reaches its range keeps
  // speeding up, and its steps are converted without overflow.
  e.speed += kSpeedGain;
  e.velocityX = std::cos(a) * e.speed;
  e.velocityY = std::sin(a) * e.speed;
  // Moves in whole pixels, the fraction being dropped rather than saved. After an attack the speed
  // starts at 0, so on a straight line the reaper hangs still for six frames (0.9) and first moves
  // on the seventh (1.05).
  e.x += static_cast<float>(TruncToInt(e.velocityX));
  e.y += static_cast<float>(TruncToInt(e.velocityY));
  e.facing = e.velocityX > 0.0f ? 0 : 1;

  const float d2 = DistanceSquaredToPlayer(e, player);
  // 85 px for the close cut. The other two ranges multiply this by a longer one: 85 * 185 = 15725
  // is about 125 px for the sweep, and 85 * 285 = 24225 about 156 px for the volley.
  const float reach = kRadius + 50.0f;
  if (slots.attack == 1 && d2 <= reach * reach) StartAttack(e, ReaperState::CloseCut);
  else if (slots.attack == 2 && d2 <= reach * (kRadius + 150.0f)) StartAttack(e, ReaperState::Sweep);
  else if (slots.attack == 3 && d2 <= reach * (kRadius + 250.0f)) StartAttack(e, ReaperState::Volley);
}

void Scythe(Enemy& e, FieldWorld& field) {
  PlaySound(SoundEffect::Kama1);
  field.SpawnBullet(BulletKind::ScytheStrike, e.facing == 0 ? e.x + 10.0f : e.x - 10.0f, e.y, 0.0f,
                    3.0f, 1, 1.0f, 0, 0.0f, 0.0f);
}

// The four quarters of a target orb around a point.
void TargetOrbs(FieldWorld& field, float x, float y) {
  constexpr float kOffsets[4][2] = {{10, 10}, {30, 10}, {10, 30}, {30, 30}};
  for (int i = 0; i < 4; ++i)
    field.SpawnExplosion(ExplosionType::TargetOrb, x + kOffsets[i][0], y + kOffsets[i][1], 0.0f, 0.0f,
                         i, 0, 0, 0);
}

// Winds up to frame 50, throws an emitter on every third frame from 51 to 78, ten in all, and
// recovers until 140.
void Sweep(Enemy& e, FieldWorld& field) {
  e.drawScale += 0.005f;
  const int f = ++e.frame;
  // At frame 60 the circle's angle below is -180 degrees, so the scythe flies as the tip points
  // straight ahead.
  if (f == 60) Scythe(e, field);
  if (f > 50 && f < 80 && f % 3 == 0) {
    // The scythe's tip on a 100-px circle, sweeping round.
    const float b = Radians(static_cast<float>(-3 * f));
    // Mirrors the circle so that it lies in front. Facing 0, frame 51 puts the tip 89 px ahead and
    // 45 above, frame 60 puts it 100 ahead, and frame 78 puts it 59 ahead and 81 below.
    const float side = e.facing == 0 ? -1.0f : 1.0f;
    const float px = e.x + side * 100.0f * std::cos(b);
    const float py = e.y + 100.0f * std::sin(b);
    // The two sides mirror each other about the vertical: frame 51 gives 11 degrees facing 0 and
    // 169 otherwise, frame 78 gives 38 and 142.
    const float angle = Radians(static_cast<float>(e.facing == 0 ? f - 40 : 220 - f));
    field.SpawnBullet(BulletKind::AimedBarrage, px, py, angle, 4.0f, 1, 1.0f, 0, 1.0f, 1.0f);
    TargetOrbs(field, px, py);
  }
  if (f > 139) BackToWaiting(e);
}

void Volley(Enemy& e, FieldWorld& field) {
  ReaperSlots slots(e);
  const int f = ++e.frame;
  // Kept apart from the frame, which must run on to 251 to time the attack while the pictures
  // loop.
  if (++slots.volleyCount >= 36) slots.volleyCount = 12;
  if (f == 50)
    field.SpawnExplosion(ExplosionType::DarkDreamA, e.x, e.y, 0.0f, 0.0f, 0, 0, 0, 0);
  // Every fifth frame from 55 to 145, nineteen emitters, each with its own set of orbs.
  if (f % 5 == 0 && f > 50 && f < 150) {
    // One of the six emitters from the aimed cross to the offset ring.
    const BulletKind kind = static_cast<BulletKind>(ToInt(BulletKind::AimedCross) + KitRandom(5));
    field.SpawnBullet(kind, e.x, e.y, AngleToPlayer(e), 8.0f, 1, 0.99f, 0, 1.0f, 0.0f);
    TargetOrbs(field, e.x, e.y);
  }
  if (f > 250) BackToWaiting(e);
}

void Die(Enemy& e, FieldWorld& field) {
  ReaperSlots slots(e);
  // Coins fall on the frame-0 pass alone, so a death has to begin with the frame at 0 to pay out;
  // the increment below keeps it from paying twice.
  if (e.frame == 0) {
    const int drops = e.level == 3 ? 3 : 1;
    for (int i = 0; i < drops; ++i)
      field.DropCoins(static_cast<int16_t>(e.moneyValue + KitRandom(e.moneyValue / 10)), e.x, e.y, 0, 0);
  }
  ++e.frame;
  // From 0, steps of 8 starting at frame 60 pass 250 on the 32nd, at 256, so the reaper is dead on
  // frame 91.
  if (e.frame >= 60) slots.dyingFade = static_cast<int16_t>(slots.dyingFade + 8);
  if (slots.dyingFade > 250) e.dead = 1;
}

}  // namespace

// Draws first and then returns if the field is stopped, so the reaper stays on screen while its
// counters stand still. A state chosen below is first drawn on the next update.
bool UpdateReaper(Enemy& e, FieldWorld& field) {
  ReaperSlots slots(e);
  if (e.state == EnemyState::New) e.speed = 1.0f;
  Draw(e);
  if (!IsFieldRunning(field)) return true;
  const Player* player = field.GetPlayer();
  switch (e.state) {
    case EnemyState::New:
      e.state = ReaperState::Wait;
      break;
    case ReaperState::Wait:
      if (player != nullptr && !IsAccessoryEquipped(kCloakAccessory) &&
          DistanceSquaredToPlayer(e, *player) <= kWakeDistanceSquared) {
        // Cleared at each waking so that a volley plays its twelve opening counts again before
        // looping.
        slots.volleyCount = 0;
        // Picked before the chase because it decides which range ends the approach.
        slots.attack = static_cast<uint8_t>(KitRandom(2) + 1);
        e.state = ReaperState::Approach;
      }
      break;
    case ReaperState::Approach:
      // Only the strongest reapers give chase; the others hang still.
      if (e.level == 3 && player != nullptr) Approach(e, *player);
      break;
    case ReaperState::CloseCut:
      // Grows to about 1.3 by frame 60, where the return to waiting sets it back to 1.
      e.drawScale += 0.005f;
      if (++e.frame == 20) Scythe(e, field);
      if (e.frame == 60) BackToWaiting(e);
      break;
    case ReaperState::Sweep:
      Sweep(e, field);
      break;
    case ReaperState::Volley:
      Volley(e, field);
      break;
    case EnemyState::Dying:
      Die(e, field);
      break;
    default:
      break;
  }
  return true;
}
