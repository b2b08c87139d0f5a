// A shot's frame: the dispatch by kind, the building blocks the kinds share
// and the common tail.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/effects/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kinds_boss.h"
#include "player/shots/bullet_kinds_casts.h"
#include "player/shots/bullet_kinds_spell_projectiles.h"
#include "player/shots/bullet_kinds_enemy.h"
#include "player/shots/bullet_kinds_patterns.h"
#include "player/shots/bullet_kinds_pellets.h"
#include "player/shots/bullet_kinds_player_shots.h"
#include "player/shots/bullet_kinds_spells.h"
#include "player/shots/bullet_kinds_special.h"

namespace {

constexpr int16_t kShotWallHit = 27;  // the effect of a shot that meets a wall

void PlaySound(SoundEffect effect) { PlaySoundHandle(Game().soundEffects[static_cast<int>(effect)]); }

}  // namespace

void Bullet::Update(FieldWorld* scene) {
  if (type >= 0 && type <= kLastBulletKind) RunKind(scene);
  CommonTail();
}

// Each kind draws first (also under an overlay window), then advances only
// while the field runs. The kinds' own behaviours are added kind by kind;
// until a kind has one it only keeps its history, like the kinds that have
// none.
void Bullet::RunKind(FieldWorld* scene) {
  (void)scene;
  switch (type) {
    // Pellets, emitters and barrages.
    case 0: case 5: case 10: case 11: case 12: case 15: case 16: case 17: case 18:
    case 30: case 31: case 32: case 33: case 34: case 35: case 37: case 57:
      UpdatePelletKind(*this, scene);
      break;
    // The player's shots and strikes.
    case 1: case 40: case 41: case 47: case 62: case 63: case 64: case 67: case 68:
    case 80: case 236:
      UpdatePlayerShotKind(*this, scene);
      break;
    // The player's amulets and spell shots.
    case 60: case 65: case 66: case 100: case 101: case 102: case 103: case 104: case 106:
      UpdateSpellShotKind(*this, scene);
      break;
    // Fire, areas, strikes and the enemies' spells.
    case 42: case 43: case 44: case 45: case 46: case 48: case 49: case 50: case 51:
    case 52: case 53: case 54: case 55: case 56: case 70: case 71: case 72: case 73:
      UpdateEnemyShotKind(*this, scene);
      break;
    case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 90:
      UpdateEnemyStrikeKind(*this, scene);
      break;
    // Timed casts and shot barriers.
    case 131: case 133: case 135: case 138: case 160: case 161: case 162: case 180:
    case 183: case 185: case 188: case 200: case 202:
    case 156: case 176: case 189:
      UpdateCastKind(*this, scene);
      break;
    // Spell and spear projectiles.
    case 111: case 112: case 113: case 120: case 121: case 122: case 123: case 124:
    case 125: case 126: case 130: case 132: case 134: case 136: case 137: case 151:
    case 152: case 153: case 154: case 155: case 170: case 171: case 172: case 173:
    case 174: case 175: case 181: case 182: case 184: case 201:
      UpdateSpellProjectileKind(*this, scene);
      break;
    // Boss patterns and the last attacks.
    case 140: case 203: case 204: case 216: case 220: case 221: case 222: case 223: case 224:
    case 225: case 226: case 227: case 228: case 229: case 230:
      UpdatePatternKind(*this, scene);
      break;
    case 110: case 205: case 206: case 210: case 211: case 212: case 213:
    case 214: case 215:
    case 239: case 240: case 241:
    case 247: case 248: case 249:
      UpdateBossAttackKind(*this, scene);
      break;
    // The player's special attacks.
    case 231: case 232: case 233: case 234: case 235: case 237: case 238: case 243: case 244:
    case 250:
      UpdateSpecialAttackKind(*this, scene);
      break;
    // Every other kind has no behaviour.
    default: break;
  }
}

void Bullet::CommonTail() {
  for (int i = 4; i > 0; --i) {
    historyX[i] = historyX[i - 1];
    historyY[i] = historyY[i - 1];
  }
  historyX[0] = x;
  historyY[0] = y;

  const GameState& game = Game();
  if (game.debugMode != 0 && noCollision == 0) {
    SetAlphaBlend(168);
    KitDrawCircle(ScreenX(), ScreenY(), TruncToInt(radius), KitMakeColor(255, 96, 96), 1);
    ResetBlend();
  }
}

// ---- Building blocks ----

void Bullet::EndDrawStep() {
  ResetBlend();
  KitSetDrawBrightness(255, 255, 255);
}

void Bullet::AccelerateAndMove(bool turn) {
  speed *= speedFactor;
  if (speed < 0.5f) speed = 0.5f;
  velocityX = std::cos(angle) * speed;
  velocityY = std::sin(angle) * speed;
  if (turn) angle += turnRate;
  x += velocityX;
  y += velocityY;
}

void Bullet::KillIfPastStraightLimits() {
  // A position that is not a number has left every view.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    dead = 1;
    return;
  }
  const int sx = ScreenX();
  const int sy = ScreenY();
  if (sx > 1200 || sx < -400 || sy > 700 || sy < -100) dead = 1;
}

void Bullet::MoveStraight(FieldWorld* scene) {
  AccelerateAndMove(true);
  KillIfPastStraightLimits();
  CheckMoneyZone(scene);
}

void Bullet::MoveAlongAxis(float horizontalSpeed, float verticalSpeed) {
  if (angle == kShotDown)
    y += verticalSpeed;
  else if (angle == kShotUp)
    y -= verticalSpeed;
  else if (angle == kShotLeft)
    x -= horizontalSpeed;
  else
    x += horizontalSpeed;
}

void Bullet::EmitPellet(FieldWorld* scene, float offsetDegrees) {
  scene->SpawnBullet(ToInt(BulletKind::Pellet), x, y, angle + ShotRadians(offsetDegrees), speed, side,
                     speedFactor, param, variant, turnRate);
}

void Bullet::EndShot(FieldWorld* scene) {
  KillIfOffscreen();
  if (dead != 0) return;
  if (HitBlocks(scene) != 0) {
    dead = 1;
    scene->SpawnExplosion(kShotWallHit, x, y, 0, 0, 0, 0, 0, 0);
    PlaySound(SoundEffect::WallHit1);
  }
}
