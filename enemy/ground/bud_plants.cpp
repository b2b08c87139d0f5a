// The bud plants: the bud plant (12) and the red bud plant (23) stay where
// they are placed, the fire bud (22) walks the platforms toward the player;
// all watch, spit fire and cool down. Shot kind 0 (p0) throws an aimed
// fireball, any other a slow bursting one straight up (straight down from
// the red bud, which hangs under its platform).
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/enemy_type.h"
#include "enemy/ground/ground_behaviours.h"
#include "enemy/ground/ground_walk.h"
#include "field/field_world.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int16_t kCloakAccessory = 35;
constexpr float kHalfPi = 1.570796f;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kBudSheet = 42;
constexpr int kRedBudSheet = 47;
constexpr int kSightRange = 450;
constexpr int kSightHalfAngle = 180;
constexpr int kFireFrame = 25;
constexpr int kFireFrames = 55;

namespace BudState {
constexpr uint8_t Watch = 0;
constexpr uint8_t Fire = 1;        // the fire bud walks in 1
constexpr uint8_t FireBudFire = 2;
constexpr uint8_t CoolDown = 13;
}  // namespace BudState

bool IsRedBud(const Enemy& e) { return IsEnemyType(e.type, EnemyType::RedBudPlant); }

int LivingColumn(int frame) { return frame < 15 ? frame / 5 : 3; }
int DyingColumn(int frame) { return frame < 21 ? frame / 7 : 3; }

void DrawBud(const Enemy& e, int row, int column, int dx, int dy) {
  const KitHandle sheet = EnemySprite(IsRedBud(e) ? kRedBudSheet : kBudSheet);
  DrawEnemyCell(e, sheet, column, row, kCellWidth, kCellHeight, dx, dy);
}

// The normal anchor; the red bud hangs 40 px lower.
int AnchorY(const Enemy& e) { return IsRedBud(e) ? -15 : -55; }

void CycleFrame(Enemy& e, int last) {
  if (e.frame < last) ++e.frame;
  else e.frame = 0;
}

bool InCone(Enemy& e, FieldWorld& field) {
  return e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), kSightRange, kSightHalfAngle);
}
// The watch and the bud plants' cool-down also ask that the player is not
// cloaked; the fire bud's walk and cool-down do not.
bool SeesPlayerInCone(Enemy& e, FieldWorld& field) { return !IsAccessoryEquipped(kCloakAccessory) && InCone(e, field); }

// Facing 0 when the plant's x is at most the player's, else 1.
void FacePlayerSide(Enemy& e, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  if (player != nullptr) e.facing = e.x <= player->x ? 0 : 1;
}

int CoolDownLimit(uint8_t level) {
  if (level == 2) return 70;
  if (level == 3) return 50;
  return 100;
}

// The fire frames: the shot at frame 25, the cool-down after 55.
void FireFrames(Enemy& e, FieldWorld& field, void (*shoot)(Enemy&, FieldWorld&)) {
  FacePlayerSide(e, field);
  if (e.frame == kFireFrame) shoot(e, field);
  if (e.frame < kFireFrames) ++e.frame;
  if (e.frame >= kFireFrames) {
    e.state = BudState::CoolDown;
    e.frame = 0;
  }
}

// Counts down the cool-down; at its end fires (or walks) again while the
// player is in sight, else watches.
void CoolDown(Enemy& e, FieldWorld& field, uint8_t again, bool cloakHides) {
  BudPlantSlots slots(e);
  CycleFrame(e, 19);
  if (++slots.coolDown < CoolDownLimit(e.level)) return;
  slots.coolDown = 0;
  e.state = (cloakHides ? SeesPlayerInCone(e, field) : InCone(e, field)) ? again : BudState::Watch;
  e.frame = 0;
}

void ShootFromBud(Enemy& e, FieldWorld& field) {
  if (e.shotKind() == 0) {
    field.SpawnBullet(BulletKind::Fireball, e.x + 20.0f, IsRedBud(e) ? e.y + 20.0f : e.y,
                      AngleToPlayer(e), 6.0f, 1, 1.01f, 0, 0.0f, 0.0f);
    PlaySound(SoundEffect::Fire1);
  } else {
    field.SpawnBullet(BulletKind::BurstingFireballFast, e.x + 20.0f, e.y, IsRedBud(e) ? kHalfPi : -kHalfPi,
                      2.0f, 1, 1.01f, 0, 0.0f, 0.0f);
  }
}

void ShootFromFireBud(Enemy& e, FieldWorld& field) {
  if (e.shotKind() == 0) {
    field.SpawnBullet(BulletKind::BurstingFireball, e.x + 20.0f, e.y, AngleToPlayer(e), 4.0f, 1, 1.01f, 0,
                      0.0f, 0.0f);
    PlaySound(SoundEffect::Fire1);
  } else {
    field.SpawnBullet(BulletKind::BurstingFireballFast, e.x + 20.0f, e.y, -kHalfPi, 2.0f, 1, 1.01f, 0,
                      0.0f, 0.0f);
  }
}

// The watching bud plant's look by p2: the normal anchor, the cell at the
// position itself, or nothing (and its frame stands still).
enum class WatchLook { Anchored, AtPosition, Hidden };
WatchLook WatchLookOf(uint8_t p2) {
  if (p2 == 0) return WatchLook::Anchored;
  if (p2 == 2 || p2 == 3 || p2 == 9) return WatchLook::AtPosition;
  return WatchLook::Hidden;
}

void WatchAsBud(Enemy& e, FieldWorld& field, bool running) {
  const WatchLook look = WatchLookOf(e.spawnParams[2]);
  if (look == WatchLook::Anchored) DrawBud(e, 0, LivingColumn(e.frame), -40, AnchorY(e));
  if (look == WatchLook::AtPosition) DrawBud(e, 0, LivingColumn(e.frame), 0, IsRedBud(e) ? 40 : 0);
  if (look != WatchLook::Hidden && running) CycleFrame(e, 20);
  // The watch goes on under an open window.
  if (IsAccessoryEquipped(kCloakAccessory)) return;
  const int x = TruncToInt(e.x);
  const int y = TruncToInt(e.y);
  const bool sees = IsRedBud(e) ? e.CanSeePlayer(field, x, y)
                                : e.CanSeePlayerInCone(field, x, y, kSightRange, kSightHalfAngle);
  if (sees) {
    e.state = BudState::Fire;
    e.frame = 0;
  }
}

}  // namespace

bool UpdateBudPlant(Enemy& e, FieldWorld& field) {
  const bool running = IsFieldRunning(field);
  switch (e.state) {
    case EnemyState::New:
      if (running) e.state = BudState::Watch;
      break;
    case BudState::Watch:
      WatchAsBud(e, field, running);
      break;
    case BudState::Fire:
      DrawBud(e, 0, LivingColumn(e.frame), -40, AnchorY(e));
      if (running) FireFrames(e, field, &ShootFromBud);
      break;
    case BudState::CoolDown:
      DrawBud(e, 0, LivingColumn(e.frame), -40, AnchorY(e));
      if (running) CoolDown(e, field, BudState::Fire, true);
      break;
    case EnemyState::Dying:
      DrawBud(e, 1, DyingColumn(e.frame), -40, AnchorY(e));
      // The death counts on under an open window.
      if (++e.frame >= 30) e.dead = 1;
      break;
    default:
      break;
  }
  e.DrawStrikeMark(5, 15);
  return true;
}

bool UpdateFireBud(Enemy& e, FieldWorld& field) {
  BudPlantSlots slots(e);
  const bool running = IsFieldRunning(field);
  const bool dying = e.state == EnemyState::Dying;
  if (dying) {
    SetAlphaBlend(255 - slots.dyingFade);
    DrawBud(e, 3, DyingColumn(e.frame), -40, -55);
    ResetBlend();
  } else {
    DrawBud(e, 2, LivingColumn(e.frame), -40, -55);
  }
  switch (e.state) {
    case EnemyState::New:
      if (running) e.state = BudState::Watch;
      break;
    case BudState::Watch:
      if (running) CycleFrame(e, 30);
      if (SeesPlayerInCone(e, field)) {
        FacePlayerSide(e, field);
        e.SyncFacingAngle();
        e.state = BudState::Fire;
        e.frame = 0;
      }
      break;
    case BudState::Fire: {  // the walk
      if (!running) break;
      CycleFrame(e, 25);
      // It has no gravity, so it always stands; a wall or a ledge turns it
      // at once, a broken block does not stop it.
      if (e.fallSpeed == 0.0f) StepAlongGround(e, ProbeGround(e, field));
      const int d = DistanceToPlayer(e, field);
      if (!InCone(e, field) || d > 400) {
        e.state = BudState::Watch;
        e.frame = 0;
      } else if (d < 350) {
        e.state = BudState::FireBudFire;
        e.frame = 0;
        FacePlayerSide(e, field);
        e.SyncFacingAngle();
      }
      break;
    }
    case BudState::FireBudFire:
      if (running) FireFrames(e, field, &ShootFromFireBud);
      break;
    case BudState::CoolDown:
      if (running) CoolDown(e, field, BudState::Fire, false);
      break;
    case EnemyState::Dying:
      if (!running) break;
      if (++e.frame > 30) slots.dyingFade = static_cast<int16_t>(slots.dyingFade + 5);
      if (slots.dyingFade > 240) e.dead = 1;
      break;
    default:
      break;
  }
  e.DrawStrikeMark(5, 15);
  return true;
}
