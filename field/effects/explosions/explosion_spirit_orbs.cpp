// The companion spirit that follows the player and fires at the nearest
// enemy, and the power orbs drawn into the player or to a point.
#include <algorithm>
#include <cmath>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/progress_rules.h"
#include "core/scene_base.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_traits.h"
#include "field/effects/explosions/explosion_calls.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_graphics.h"

namespace {

using namespace explosion_grids;
using namespace explosion_calls;
using ET = ExplosionType;

// ---- The companion spirit ----

// The types the spirit never aims at: the block fairies, the ghosts and
// the other harmless kinds.
int SpiritRange() {
  // Reach in pixels by upgrade level. SpiritTarget compares it with the distance from the player,
  // not from the spirit.
  switch (GetUpgradeLevelB()) {
    case 1: return 500;
    case 2: return 650;
    default: return 400;
  }
}

// The live enemy nearest to the player (the earlier of equals), if any lies
// within the spirit's range.
const Enemy* SpiritTarget(FieldWorld& field, const Player& player) {
  const Enemy* nearest = nullptr;
  // The start value is also an upper bound, but it lies far above the longest reach of 650, so it
  // never shuts out an enemy that could be a target.
  float best = 10000.0f;
  for (const Enemy* enemy : field.enemies) {
    if (enemy->dead != 0 || EnemyTraitsOf(enemy->type).untargetable) continue;
    const float d = PointDistanceF(player.x, player.y, enemy->x, enemy->y);
    if (d < best) {
      best = d;
      nearest = enemy;
    }
  }
  // Testing the reach after the search is enough: if the nearest enemy is too far, so are the
  // others. An enemy exactly at the limit still counts.
  if (nearest == nullptr || best > static_cast<float>(SpiritRange())) return nullptr;
  return nearest;
}

// Draws first, from the state the previous call left, and then updates. The update needs a running
// field with a player; without them the spirit is still drawn but stays where it is.
void CompanionSpirit(Explosion& e, bool running, FieldWorld* field) {
  const Player* player = field != nullptr ? field->GetPlayer() : nullptr;
  const bool active = player != nullptr && player->companionTimer > 0;
  const CellRect cell = CellAt(kSpirit, active ? 1 : 0, 0);
  constexpr int kTrailAlpha[5] = {196, 162, 128, 96, 68};
  // Counts down so that the faintest copy is drawn first and the brighter ones lie over it.
  for (int i = 4; i >= 0; --i) {
    SetAlphaBlend(kTrailAlpha[i]);
    DrawEffectCell(kSpirit, cell, TrailLeft(e, i) + e.vx - 30.0f, TrailTop(e, i) + e.vy - 30.0f, true);
  }
  SetAlphaBlend(255);
  SetAddBlend(255);
  DrawEffectCell(kSpirit, cell, EffectViewX(e) - 30.0f, EffectViewY(e) - 30.0f, false);
  ResetBlend();
  if (!running || field == nullptr || player == nullptr) return;
  const GameState& game = Game();
  const int timer = player->companionTimer;
  const int level = GetUpgradeLevelB();
  // The test on level must come first, since it guards the index into TimeLimits. The burst shows
  // when the timer stands one below the limit of the level.
  if (level >= 0 && level < 4 && timer + 1 == TimeLimits[level]) Spawn(*field, ET::Destroy, e.x, e.y);
  if (timer > 0) {
    const float vx = static_cast<float>(KitRandom(6) - 3);
    const float vy = static_cast<float>(KitRandom(6) - 3);
    Spawn(*field, ET::Pop, e.x, e.y, vx, vy, KitRandom(15) + 5);
    // A shot is due when the timer is a multiple of 120, and the enemies are searched only then. A
    // scripted defeat stops the shots but not the sparkles above.
    if (game.scriptedDefeat == 0 && timer % 120 == 0) {
      if (const Enemy* target = SpiritTarget(*field, *player)) {
        Spawn(*field, ET::SparkRing, e.x, e.y);
        // The angle runs from the spirit to the target, although the target was chosen by its
        // distance to the player.
        field->SpawnBullet(BulletKind::SpiritShot, e.x, e.y, std::atan2(target->y - e.y, target->x - e.x), 20.0f, 0, 1.01f, 0,
                           0.0f, 0.0f);
        PlaySound(SoundEffect::Vesper1);
      }
    }
  }
  e.Wobble(5);
  const int d = PointDistance(e.x, e.y, player->x, player->y);
  // Phase 0 rests and phase 1 chases. The chase starts beyond 120 pixels and ends at 80 or less;
  // the gap between the two keeps the spirit from switching back and forth at a single border.
  if (e.phase == 0) {
    if (d > 120) e.phase = 1;
  } else if (e.phase == 1) {
    if (d <= 80) {
      e.phase = 0;
    } else {
      // The speed is the fourth power of the distance over 100, never below 1: 1 pixel a frame up
      // to 100 pixels away, about 5 at 150 and 16 at 200, so a spirit left far behind catches up
      // quickly.
      const float s = std::max(static_cast<float>(d) / 100.0f, 1.0f);
      e.speed = s * s * s * s;
      const float a = std::atan2(player->y - e.y, player->x - e.x);
      e.vx = std::cos(a) * e.speed;
      e.vy = std::sin(a) * e.speed;
      e.x += e.vx;
      e.y += e.vy;
    }
  }
}

// ---- Homing orbs ----

void TintOrb(const Explosion& e) {
  // Any other param leaves the tint untouched. The callers undo it with ResetEffectTint after
  // drawing.
  if (e.param == 1) TintEffect(212, 255, 212);
  if (e.param == 2) TintEffect(212, 212, 255);
}

// One homing step toward the point: faster each call, in whole pixels.
void HomeOn(Explosion& e, float px, float py) {
  // The speed grows before the move and has no upper limit. An orb that starts at 2.0 with variant
  // 0 has 2.5 on its first step and, flying straight right, moves 2 pixels; vx keeps the fraction,
  // the position drops it.
  const float a = EntityAngleTo(e, px, py);
  e.speed += e.variant == 1 ? 1.0f : 0.5f;
  e.vx = std::cos(a) * e.speed;
  e.vy = std::sin(a) * e.speed;
  e.x += std::trunc(e.vx);
  e.y += std::trunc(e.vy);
}

// Types 32 (to the player) and 84 (to the point param2, param3). They move
// on every call, also while a window is open; only the count stops.
void HomingPower(Explosion& e, bool running, SceneBase* scene) {
  const bool toPlayer = Is(e, ET::HomingPower);
  Player* player = scene != nullptr ? scene->GetPlayer() : nullptr;
  // The first call only sets the hit rectangle and the start speed; the movement begins with the
  // second.
  if (e.phase == 0) {
    e.SetHitRect(0, 0, 10, 10);
    e.speed = 2.0f;
    e.phase = 1;
  } else if (scene != nullptr) {
    if (!toPlayer) {
      HomeOn(e, static_cast<float>(e.param2), static_cast<float>(e.param3));
    } else if (player != nullptr) {
      HomeOn(e, player->x, player->y);
    }
  }
  TintOrb(e);
  SetAddBlend(255);
  DrawEffectCell(kSpearBurst, CellOf(kSpearBurst, 0), EffectViewX(e) - 16.0f, EffectViewY(e) - 16.0f, false);
  const int f = e.frame;
  // The core fades with the cube of the frame: 255 at 0, 228 at 3, 39 at 6, and below zero from 7
  // on.
  SetAlphaBlend(255 - f * f * f);
  DrawEffectCell(kPowerLarge, CellOf(kPowerLarge, 0), EffectViewX(e) - 15.0f, EffectViewY(e) - 15.0f, true);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  AddTo(e.frame, 1);
  // The orb to the player has no time limit and lives until its rectangle meets the player's. The
  // orb to a point ends within 10 pixels of it or once the count passes 30, which also ends one
  // that keeps overshooting.
  if (toPlayer) {
    if (player != nullptr) {
      const EntityRect r = player->GetHitRect();
      if (e.HitRectOverlaps(r.left, r.top, r.right, r.bottom)) e.dead = 1;
    }
  } else if (PointDistance(e.x, e.y, static_cast<float>(e.param2), static_cast<float>(e.param3)) < 10 ||
             e.frame > 30) {
    e.dead = 1;
  }
}

// The dark spell: a flickering orb flying to the point (param2, param3).
void DarkSpell(Explosion& e, bool running, SceneBase* scene) {
  const float px = static_cast<float>(e.param2);
  const float py = static_cast<float>(e.param3);
  if (scene != nullptr) HomeOn(e, px, py);
  // Cell and scale are picked anew on each call, also while the field is paused, so the flicker
  // never stops.
  const int column = KitRandom(3);
  const int row = KitRandom(3);
  const CellRect cell = CellAt(kDarkSpell, column, row);
  const double scale = static_cast<double>(static_cast<float>(KitRandom(4) + 1) / 10.0f);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  TintOrb(e);
  SetAddBlend(128);
  // Five additive passes at half strength build up the glow; one plain pass and one fading
  // additive pass then go on top.
  for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kDarkSpell, cell, sx, sy, scale);
  ResetBlend();
  DrawEffectCellCentred(kDarkSpell, cell, sx, sy, scale);
  const int f = e.frame;
  SetAddBlend(255 - f * f * f);
  DrawEffectCellCentred(kDarkSpell, cell, sx, sy, scale);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  AddTo(e.frame, 1);
  // Arrival is the only end here; there is no frame limit as in HomingPower.
  if (PointDistance(e.x, e.y, px, py) < 20) e.dead = 1;
}

// HomingPower stands here twice because it tells its two types apart itself. RoutedCase lets
// functions that take a field and functions that take a scene share one table.
constexpr EffectCaseEntry kSpiritOrbCases[] = {
    {ET::CompanionSpirit, &RoutedCase<CompanionSpirit>},
    {ET::HomingPower, &RoutedCase<HomingPower>},
    {ET::HomingPower2, &RoutedCase<HomingPower>},
    {ET::DarkSpell, &RoutedCase<DarkSpell>},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const EffectCaseEntry> SpiritOrbCases() { return kSpiritOrbCases; }
