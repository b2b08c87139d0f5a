// The vengeful spirit (64): lurks untouchable for 151 frames, then takes
// shape, swings its sword and sends a wave toward the player; it falls
// onto the ground and, once it has noticed the player, turns to them
// whenever it stands. It dies as the armoured ghost does.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/ground/armored_ghost_death.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kSwordEffectSheet = 41;
constexpr int kAuraSheet = 87;  // effectSheets: 64-px cells
constexpr int kLurkFrames = 150;  // the lurk ends when its count passes this
constexpr int kAttackFrames = 70;
constexpr float kFallLimit = 5.0f;
constexpr float kGravity = 0.4f;

namespace SpiritState {
constexpr uint8_t Unaware = 0;
constexpr uint8_t Aware = 1;
}  // namespace SpiritState

namespace SpiritMove {
constexpr uint8_t Lurk = 0;
constexpr uint8_t Attack = 2;
}  // namespace SpiritMove

int BodySheet(uint8_t level) { return level == 0 ? 111 : 113; }
int DyingSheet(uint8_t level) { return level == 0 ? 112 : 114; }

// Columns and rows below are pixel offsets of 120 x 108 cells.
void DrawBody(const Enemy& e, int x, int y) {
  SetAlphaBlend(128 + KitRandom(80));
  DrawEnemyCell(e, EnemySprite(BodySheet(e.level)), x / kCellWidth, y / kCellHeight, kCellWidth, kCellHeight, -60,
                -54);
  ResetBlend();
}

int LurkColumn(int frame) {
  if (frame <= 6) return 0;
  if (frame >= 14 && frame <= 20) return 240;
  return 120;
}

void DrawAura(const Enemy& e) {
  SetAddBlend(128);
  const int column = 64 * KitRandom(3);
  const int row = 64 * KitRandom(3);
  const double scale = 2.0 + KitRandom(10) / 10;
  KitDrawImageRectRotated(EnemyScreenX(e.x), EnemyScreenY(e.y), column, row, 64, 64, scale, 0.0,
                          Game().effectSheets[kAuraSheet], 1, 0);
  ResetBlend();
}

void Lurk(Enemy& e) {
  VengefulSpiritSlots slots(e);
  e.invulnerable = 1;
  DrawBody(e, LurkColumn(e.frame), 0);
  DrawAura(e);
  // The lurk counts on under an open window.
  if (++e.frame > 28) e.frame = 0;
  if (++slots.lurkFrames > kLurkFrames) {
    e.frame = 0;
    slots.lurkFrames = 0;
    e.subState = SpiritMove::Attack;
    e.invulnerable = 0;
  }
}

struct Cell {
  int x, y;
};

Cell AttackCell(int frame) {
  constexpr Cell kCells[] = {{0, 216}, {120, 216}, {240, 216}, {0, 324}, {120, 324}, {0, 324}};
  return frame < 30 ? kCells[frame / 5] : Cell{240, 216};
}

void Attack(Enemy& e, FieldWorld& field) {
  const Cell cell = AttackCell(e.frame);
  DrawBody(e, cell.x, cell.y);
  if (e.frame >= 10 && e.frame < 30) {
    constexpr Cell kEffect[] = {{0, 0}, {150, 0}, {300, 0}, {0, 120}};
    const Cell effect = kEffect[(e.frame - 10) / 5];
    for (int pass = 0; pass < 4; ++pass) {
      if (pass > 0) SetAddBlend(255);
      DrawEnemyCell(e, EnemySprite(kSwordEffectSheet), effect.x / 150, effect.y / 120, 150, 120, -60, -78);
      ResetBlend();
    }
  }
  if (!IsFieldRunning(field)) return;
  if (e.frame >= kAttackFrames) {
    e.frame = 0;
    e.subState = SpiritMove::Lurk;
  } else {
    ++e.frame;
  }
  if (e.frame == 15) {
    PlaySound(SoundEffect::Sword1);
    const float angle = FacingTowardPlayer(e, field) == 1 ? 180.0f : 0.0f;  // the wave takes degrees
    field.SpawnBullet(BulletKind::Wave, e.x, e.y, angle, 9.0f, 1, 1.0f, 0, 0.0f, 0.0f);
  }
}

void FallAndNotice(Enemy& e, FieldWorld& field) {
  VengefulSpiritSlots slots(e);
  if (e.fallSpeed < kFallLimit) e.fallSpeed += kGravity;
  if (TouchesSolidBlock(e, field)) e.fallSpeed = 0.0f;
  else e.y += e.fallSpeed;
  if (e.fallSpeed != 0.0f) return;  // in the air it neither notices nor turns
  if (e.state == SpiritState::Unaware &&
      e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), 350, 90)) {
    e.state = SpiritState::Aware;
    slots.lurkFrames = 0;
    e.cooldown = 10;
  }
  if (e.cooldown != 0) {
    e.facing = FacingTowardPlayer(e, field);
    e.SyncFacingAngle();
  }
}

}  // namespace

bool UpdateVengefulSpirit(Enemy& e, FieldWorld& field) {
  switch (e.state) {
    case EnemyState::New:
      e.state = SpiritState::Unaware;
      break;
    case SpiritState::Unaware:
    case SpiritState::Aware: {
      if (e.subState == SpiritMove::Lurk) Lurk(e);
      else if (e.subState == SpiritMove::Attack) Attack(e, field);
      if (IsFieldRunning(field)) FallAndNotice(e, field);
      break;
    }
    case EnemyState::Dying:
      DrawGhostDeath(e, EnemySprite(DyingSheet(e.level)), 0);
      if (IsFieldRunning(field)) RunGhostDeath(e);
      break;
    default:
      break;
  }
  e.DrawStrikeMark(0, 10);
  return true;
}
