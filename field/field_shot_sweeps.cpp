// The field's sweeps over many shots or enemies at once: shots of the other
// side removed inside a circle, and the release of the marks the player's
// amulets leave on enemies.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/screen_position.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/pickups/drop_item_kind.h"
#include "field/scene_field.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace {

constexpr int16_t kFlashFrames = 20;
constexpr int kReleaseVoice = 26;  // 27 in the ghost state

bool CirclesTouch(const Bullet& b, float x, float y, float radius) {
  const float reach = b.radius + radius;
  const float dx = b.x - x;
  const float dy = b.y - y;
  return reach * reach >= dx * dx + dy * dy;
}


}  // namespace

uint8_t SceneField::KillBulletsInCircle(float x, float y, float radius, uint8_t side) {
  for (Bullet* b : bullets) {
    if (!CirclesTouch(*b, x, y, radius) || b->side == side) continue;
    b->dead = 1;
    // A lance stops the sweep: the shots after it are left alone.
    if (b->type == ToInt(BulletKind::LanceShot)) return 1;
  }
  return 0;
}

void SceneField::SweepBullets(float x, float y, float radius, uint8_t side) {
  GameState& game = Game();
  bool swept = false;
  for (Bullet* b : bullets) {
    if (!CirclesTouch(*b, x, y, radius) || b->side == side || b->uncancellable != 0) continue;
    b->dead = 1;
    SpawnExplosion(ExplosionType::BulletErase, b->x, b->y, 0, 0, 0, 0, 0, 0);
    const int r = KitRandom(game.character == 1 ? 15 : 10);
    if (r == 1 || r == 2) SpawnDropItem(r == 1 ? DropItemKind::HpOrb1 : DropItemKind::MpOrb2, x, y, 2 + KitRandom(4), 0, 0);
    swept = true;
  }
  if (game.debugMode != 0) {
    KitDrawCircle(WorldToScreenX(x), WorldToScreenY(y),
                  TruncToInt(radius), KitMakeColor(128, 255, 128), 0);
  }
  if (swept) PlaySound(SoundEffect::Guard1);
}

void SceneField::BurstMarkedEnemies() {
  bool released = false;
  for (Enemy* enemy : enemies) {
    if (enemy->dead != 0 || enemy->strikeMark == 0) continue;
    SpawnBullet(BulletKind::LightningBolt, enemy->x + 20, enemy->y, 0, 20, 0, 1, 0, 0, 0);
    enemy->flashTimer = kFlashFrames;
    enemy->strikeMark = 0;
    released = true;
  }
  if (!released) return;
  PlaySound(SoundEffect::Electric1);
  PlayVoiceByChance(kReleaseVoice, VoiceTableKind::Heroine, Game(), true, 30);
}

void SceneField::StackMarkedEnemies() {
  const uint8_t cap = MarkCap();
  bool released = false;
  for (Enemy* enemy : enemies) {
    if (enemy->dead != 0 || enemy->stackMark == 0) continue;
    if (enemy->markCount < cap) ++enemy->markCount;
    enemy->flashTimer = kFlashFrames;
    enemy->stackMark = 0;
    released = true;
  }
  if (released) PlaySound(SoundEffect::Electric1);
}

// The stacking skill makes a full mark count sooner: 3 marks instead of 5.
uint8_t SceneField::MarkCap() { return IsSkillLearned(3, 7) ? 3 : 5; }
