// The armoured ghost (10): stands watch, walks toward the player it sees and
// swings its sword, a short strike up close and a travelling wave further
// off; it falls onto the ground. White pictures at level 1, black from 2.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/ground/armored_ghost_death.h"
#include "enemy/ground/ground_behaviours.h"
#include "field/blocks/index/block_index.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet_kind.h"

namespace {

// Worn, it keeps a watching ghost from starting to walk; a walk or strike already begun does not
// ask for it.
constexpr int16_t kCloakAccessory = 35;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kEffectWidth = 150;
constexpr int kEffectHeight = 120;
constexpr int kSwordEffectSheet = 41;

namespace GhostState {
// Calm and Alerted run the same branch of the update. What the ghost is doing is held apart from
// them, in `subState`, so it can become alerted in the middle of any move.
constexpr uint8_t Calm = 0;
constexpr uint8_t Alerted = 1;
}  // namespace GhostState

namespace GhostMove {
constexpr uint8_t Watch = 0;
constexpr uint8_t Walk = 1;
constexpr uint8_t CloseStrike = 2;
constexpr uint8_t WaveStrike = 4;
}  // namespace GhostMove

constexpr int kWatchCycle = 28;
constexpr int kStrikeFrames = 70;
constexpr int kStrikeFrame = 15;
constexpr int kWatchRange = 500;
constexpr int kSightRange = 450;
constexpr int kSightHalfAngle = 50;
constexpr int kAlertRange = 350;
constexpr int kAlertHalfAngle = 90;
constexpr float kFallLimit = 5.0f;
constexpr float kGravity = 0.4f;

int BodySheet(uint8_t level) { return level <= 1 ? 35 : 38; }
int DyingSheet(uint8_t level) { return level <= 1 ? 36 : 39; }

bool Striking(const Enemy& e) {
  return e.subState == GhostMove::CloseStrike || e.subState == GhostMove::WaveStrike;
}

struct CellPos {
  int column, row;
};

// Five frames a cell: frame 12 gives index 2, the cell {2, 2}. The limit of 30 matches the six
// entries and keeps the index inside the table; later frames hold {2, 2}.
CellPos StrikeCell(int frame) {
  constexpr CellPos kCells[] = {{0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {0, 3}};
  return frame < 30 ? kCells[frame / 5] : CellPos{2, 2};
}

// Swings 0, 1, 2, 1 over the cycle of frames 0 to 28, about seven frames each.
int WatchColumn(int frame) {
  if (frame <= 6) return 0;
  if (frame >= 14 && frame <= 20) return 2;
  return 1;
}

void DrawBody(Enemy& e) {
  const KitHandle sheet = EnemySprite(BodySheet(e.level));
  SetAlphaBlend(128 + KitRandom(80));
  const CellPos cell = Striking(e) ? StrikeCell(e.frame) : CellPos{WatchColumn(e.frame), 0};
  DrawEnemyCell(e, sheet, cell.column, cell.row, kCellWidth, kCellHeight, -60, -54);
  ResetBlend();
  // The same limits keep the column index below in range: frame 10 gives 0 and frame 29 gives 3.
  if (!Striking(e) || e.frame < 10 || e.frame >= 30) return;
  // The sword's sweep: once plainly, three times additively.
  constexpr int kEffectColumns[] = {0, 1, 2, 0};
  const int column = kEffectColumns[(e.frame - 10) / 5];
  const int row = e.subState == GhostMove::CloseStrike ? 1 : 3;
  const KitHandle effect = EnemySprite(kSwordEffectSheet);
  for (int pass = 0; pass < 4; ++pass) {
    if (pass > 0) SetAddBlend(255);
    DrawEnemyCell(e, effect, column, row, kEffectWidth, kEffectHeight, -60, -78);
    ResetBlend();
  }
}

// Facing and angle are changed together here so that the two do not drift apart.
void FacePlayerAndSync(Enemy& e, FieldWorld& field) {
  e.facing = FacingTowardPlayer(e, field);
  e.SyncFacingAngle();
}

bool SeesPlayer(Enemy& e, FieldWorld& field, int range, int halfAngle) {
  return e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), range, halfAngle);
}

void Watch(Enemy& e, FieldWorld& field) {
  if (e.frame < kWatchCycle) ++e.frame;
  else e.frame = 0;
  // Tested after the frame has advanced, so the ghost stays animated while the player is cloaked.
  if (IsAccessoryEquipped(kCloakAccessory)) return;
  if (DistanceToPlayer(e, field) < kWatchRange && SeesPlayer(e, field, kSightRange, kSightHalfAngle)) {
    e.subState = GhostMove::Walk;
    FacePlayerAndSync(e, field);
  }
}

// A solid block within 10 to 30 px ahead of the hit rectangle.
bool BlockedAhead(const Enemy& e, FieldWorld& field) {
  const int32_t x = TruncToInt(e.x);
  const int32_t y = TruncToInt(e.y);
  const auto X = [x](int64_t d) { return SaturatingSum(x, d); };
  const auto Y = [y](int64_t d) { return SaturatingSum(y, d); };
  const EntityRect& r = e.hitRect;
  const EntityRect probe = e.facing == 1 ? EntityRect{X(r.left - 30), Y(r.top + 10), X(r.left - 10), Y(r.bottom - 20)}
                                         : EntityRect{X(r.right + 5), Y(r.top + 10), X(r.right + 25), Y(r.bottom - 20)};
  return field.blockIndex.TouchesSolid(probe);
}

// The frame must restart at 0: the walk leaves it anywhere up to 28, and a strike entered past 15
// would run to its end without a shot.
void StartStrike(Enemy& e, FieldWorld& field, uint8_t strike) {
  e.subState = strike;
  e.frame = 0;
  FacePlayerAndSync(e, field);
}

void Walk(Enemy& e, FieldWorld& field) {
  if (e.frame < kWatchCycle) ++e.frame;
  else e.frame = 0;
  // Uses the fall speed left by the last gravity step, so a ghost in the air does not walk.
  if (e.fallSpeed == 0.0f && !BlockedAhead(e, field)) e.x += e.facing == 0 ? 3.0f : -3.0f;
  const int d = DistanceToPlayer(e, field);
  // Losing sight comes first, so a player who is near but unseen ends the walk instead of drawing
  // a strike. In sight, a distance of 99 starts the close strike, 100 to 199 the wave, and from
  // 200 to 500 the ghost walks on.
  if (!SeesPlayer(e, field, kSightRange, kSightHalfAngle) || d > kWatchRange) {
    e.subState = GhostMove::Watch;
    e.frame = 0;
  } else if (d < 100) {
    StartStrike(e, field, GhostMove::CloseStrike);
  } else if (d < 200) {
    StartStrike(e, field, GhostMove::WaveStrike);
  }
}

// Counts from 0 to 70, then returns to the watch with frame 0. The shot leaves on the one count
// equal to 15, so each strike throws a single bullet, and the frame reset at the end cannot set
// off another.
void Strike(Enemy& e, FieldWorld& field) {
  if (e.frame < kStrikeFrames) {
    ++e.frame;
  } else {
    e.frame = 0;
    e.subState = GhostMove::Watch;
  }
  if (e.frame != kStrikeFrame) return;
  PlaySound(SoundEffect::Sword1);
  // The side is asked again at the moment of the shot, so a player who has crossed over since the
  // strike began is still struck at.
  const bool left = FacingTowardPlayer(e, field) == 1;
  const float angle = left ? 180.0f : 0.0f;  // these two kinds take degrees
  if (e.subState == GhostMove::CloseStrike) {
    field.SpawnBullet(BulletKind::SwordStrike, left ? e.x - 50.0f : e.x + 50.0f, e.y, angle, 9.0f, 1,
                      1.0f, 0, 0.0f, 0.0f);
  } else {
    field.SpawnBullet(BulletKind::Wave, e.x, e.y, angle, 9.0f, 1, 1.0f, 0, 0.0f, 0.0f);
  }
}

// Falls until its hit rectangle meets a block; standing, it notices the
// player and, once it has, keeps turning to them.
void GravityAndAlert(Enemy& e, FieldWorld& field) {
  ArmoredGhostSlots slots(e);
  // Gravity is added even on the ground, and the block test then clears it, so a speed of 0 after
  // these lines means standing. From rest the speed tops out near 5.2, because 4.8 is still below
  // the limit and gains one more step.
  if (e.fallSpeed < kFallLimit) e.fallSpeed += kGravity;
  if (TouchesSolidBlock(e, field)) e.fallSpeed = 0.0f;
  else e.y += e.fallSpeed;
  // Asks for Calm, so the alert is raised once. The nonzero cooldown set here is what makes the
  // test below turn the ghost to the player.
  if (e.fallSpeed == 0.0f && e.state == GhostState::Calm && SeesPlayer(e, field, kAlertRange, kAlertHalfAngle)) {
    e.state = GhostState::Alerted;
    slots.clearedA = 0;
    e.cooldown = 10;
  }
  if (e.cooldown != 0) FacePlayerAndSync(e, field);
}

}  // namespace

bool UpdateArmoredGhost(Enemy& e, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  switch (e.state) {
    case EnemyState::New:
      if (running) e.state = GhostState::Calm;
      break;
    case GhostState::Calm:
    case GhostState::Alerted:
      // Drawn before the move and gravity, so the picture shows the place and frame reached on the
      // previous update, and the ghost stays visible while the field is stopped.
      DrawBody(e);
      // The watch goes on under an open window: the ghost may notice the
      // player and turn, but nothing moves.
      if (e.subState == GhostMove::Watch) {
        Watch(e, field);
      } else if (running) {
        if (e.subState == GhostMove::Walk) Walk(e, field);
        else if (Striking(e)) Strike(e, field);
      }
      // Runs after the move, so the walk's new x is what the block test sees.
      if (running) GravityAndAlert(e, field);
      break;
    case EnemyState::Dying:
      DrawGhostDeath(e, EnemySprite(DyingSheet(e.level)), 1);
      if (running) RunGhostDeath(e);
      break;
    default:
      break;
  }
  e.DrawStrikeMark(0, 10);
  return true;
}
