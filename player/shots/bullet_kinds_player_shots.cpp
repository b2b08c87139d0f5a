// The player's shots and strikes, and the sword wave.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/progress_rules.h"
#include "field/entity.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind_support.h"
#include "player/shots/shot_kind_routes.h"
#include "player/player.h"

using namespace shot_kinds;

namespace {

// Draws, moves and ends the shots that the table at the bottom ties to their update functions. A
// typical update draws the shot from its current position and its history, returns if the field is
// held, and otherwise moves it, requests effects and tests it against blocks. The rising strike
// draws nothing, and the sword wave draws only after it has moved. Progress is kept in the Bullet,
// where frame, step and timer serve as counters, toggles or flags depending on the kind, and
// setting dead ends a shot. Some kinds are held by the overlay mode alone, others by
// IsFieldRunning.
constexpr ExplosionType kBurstEffect = ExplosionType::SpearBurstSmall;
// Requests through the scene's effect operation, not field effects.
constexpr int16_t kSparkEffect = 29;
// Despite the name, the shots request this along their flight, not on contact.
constexpr int16_t kHitEffect = 30;
constexpr ExplosionType kEmberEffect = ExplosionType::Pop;
constexpr ExplosionType kJumpGlowEffect = ExplosionType::PowerGlow;
constexpr ExplosionType kFireGlow = ExplosionType::Explode1;
constexpr ExplosionType kFireGlowLarge = ExplosionType::Explode2;

bool WindowClosed(FieldWorld* scene) { return scene->GetOverlayMode() == 0; }

// Arithmetic on int16_t is done in int, so the sum has to be narrowed back before it is stored in
// a counter or in the damage.
int16_t AddTo(int16_t value, int step) { return static_cast<int16_t>(value + step); }

// ---- Kind 1: the straight shot ----

// Characters 1 and 2: one 70 x 50 cell in three additive passes of five,
// at the shot and one and two frames behind it.
void DrawStraightShotCells(const Bullet& shot, uint8_t character) {
  const int srcX = character == 2 ? 70 : 0;
  // One of three rows (0, 50 or 100), since KitRandom includes its upper bound. It is rolled once
  // per call so that all passes show the same cell; a roll inside the loop would mix cells within
  // one picture.
  const int srcY = 50 * KitRandom(2);
  struct Pass {
    int history;  // -1 the current position
    int blend;
  };
  constexpr Pass kPasses[3] = {{-1, 128}, {1, 32}, {2, 16}};
  for (const Pass& pass : kPasses) {
    const float px = pass.history < 0 ? shot.x : shot.history.x[pass.history];
    const float py = pass.history < 0 ? shot.y : shot.history.y[pass.history];
    SetAddBlend(pass.blend);
    for (int i = 0; i < 5; ++i)
      DrawCell(BulletSheet(0), ScreenXOf(px, -35), ScreenYOf(py, -25), srcX, srcY, 70, 50,
               shot.AxisMirrored());
    Bullet::EndDrawStep();
  }
}

// Character 3: a spinning cell that shrinks and pales as the damage falls,
// drawn a few times over at the two older x positions and the current one.
void DrawFadingShot(const Bullet& shot) {
  const float damage = static_cast<float>(shot.damage);
  // Damage 50 gives 1.5, 25 gives 1.0 and 0 gives 0.5. The min keeps the scale from falling below
  // 0.5, while damage above 50 enlarges the cell further: 60 gives 1.7.
  const double scale = 1.5 - std::min(1.0f, (50.0f - damage) / 50.0f);
  // step runs from 0 to 11, so each quarter lasts three updates and walks the 2 x 2 sheet left to
  // right, top row first. Step 7 is quarter 2, the lower left cell.
  const int quarter = shot.step / 3;
  const int srcX = (quarter == 1 || quarter == 3) ? 128 : 0;
  const int srcY = quarter >= 2 ? 128 : 0;
  struct Pass {
    int history;  // -1 the current x
    KitBlendMode first;
    int firstBlend;
    int otherBlend;
  };
  constexpr Pass kPasses[3] = {{2, KitBlendMode::Alpha, 128, 10},
                               {1, KitBlendMode::Alpha, 168, 16},
                               {-1, KitBlendMode::None, 0, 32}};
  KitSetDrawBrightness(255, 64, 255 - 5 * shot.damage);
  const int sy = shot.ScreenY();
  for (const Pass& pass : kPasses) {
    const int sx = ScreenXOf(pass.history < 0 ? shot.x : shot.history.x[pass.history]);
    // The bound is rolled again at every test. Four draws are certain, a fifth needs a roll of 1
    // or 2, and a sixth needs a 2 on the test after that, so the glow flickers between four and
    // six layers.
    for (int n = 0; n < 4 + KitRandom(2); ++n) {
      if (n == 0)
        KitSetBlendMode(pass.first, pass.firstBlend);
      else
        SetAddBlend(pass.otherBlend);
      DrawCellCentred(BulletSheet(15), sx, sy, srcX, srcY, 128, 128, scale, 0.0,
                      shot.AxisMirrored());
    }
    ResetBlend();
  }
  Bullet::EndDrawStep();
}

void UpdateStraightShot(Bullet& shot, FieldWorld* scene) {
  const GameState& game = Game();
  const uint8_t character = game.character;
  if (character == 1 || character == 2) DrawStraightShotCells(shot, character);
  if (character == 3) DrawFadingShot(shot);
  if (!WindowClosed(scene)) return;

  // Comes after the drawing, so the first picture shows the full damage. The loss is 2 per update
  // and stops below 8: an even start ends at 6, an odd one at 7.
  if (character == 3 && shot.damage >= 8) shot.damage = AddTo(shot.damage, -2);
  const float speed = IsAccessoryEquipped(2) ? 25.0f : 16.0f;
  shot.MoveAlongAxis(speed, speed);
  // A toggle, not a count: the first update leaves 1 and the second 0, which makes the plain trail
  // below appear on every second update.
  shot.frame = shot.frame == 0 ? int16_t{1} : int16_t{0};
  shot.step = static_cast<int16_t>((shot.step + 1) % 12);
  if (game.graphicsLevel < 2) {
    // Read after this update's loss. A shot spawned with 50 has 48 and then 46 here and requests
    // effect 63, requests both effects at 44 and 42, and only the hit effect from 40 to 32. From
    // 30 down it shares the every-second-update trail of the other characters.
    const int16_t damage = shot.damage;
    if (character == 3 && damage > 45) {
      RequestEffect(scene, 63, shot.x, shot.y);
    } else if (character == 3 && damage >= 41) {
      RequestEffect(scene, kSparkEffect, shot.x, shot.y);
      RequestEffect(scene, kHitEffect, shot.x, shot.y);
    } else if (character == 3 && damage >= 31) {
      RequestEffect(scene, kHitEffect, shot.x, shot.y);
    } else if (shot.frame == 0) {
      RequestEffect(scene, kHitEffect, shot.x, shot.y);
    }
  }
  shot.EndShot(scene);
}

// ---- Kinds 40 and 41: the large shots ----

void DrawLargeShot(const Bullet& shot) {
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  const bool mirror = shot.AxisMirrored();
  // Type 40 rolls a new row for each of its fifteen draws, so it flickers without using step. The
  // other type is animated by step.
  if (shot.type == 40) {
    for (const int blend : {128, 32, 16}) {
      SetAddBlend(blend);
      for (int i = 0; i < 5; ++i)
        DrawCell(EffectSheet(34), sx - 100, sy - 70, 0, 140 * KitRandom(2), 200, 140, mirror);
      Bullet::EndDrawStep();
    }
    return;
  }
  // Steps 0 to 2 show the upper left cell, 3 to 5 the upper right, 6 to 8 the lower left and 9 to
  // 11 the upper right again, so the cycle swings back through its second cell.
  const int srcX = (shot.step >= 0 && shot.step <= 2) || (shot.step >= 6 && shot.step <= 8) ? 0 : 128;
  const int srcY = shot.step >= 6 && shot.step <= 8 ? 128 : 0;
  SetAddBlend(128);
  for (int i = 0; i < 5; ++i)
    DrawCellCentred(BulletSheet(17), sx, sy, srcX, srcY, 128, 128, 2.0, 0.0, mirror);
  Bullet::EndDrawStep();
}

void UpdateLargeShot(Bullet& shot, FieldWorld* scene) {
  // The variant multiplies the damage once, on the first update.
  if (shot.timer == 0) {
    // The flag is what keeps the factor from compounding: without it a variant of 1.5 would turn
    // damage 40 into 60, then 90, then 135. This runs ahead of the field check, so the damage is
    // already scaled while the field is held.
    shot.timer = 1;
    shot.damage = static_cast<int16_t>(TruncToInt(shot.variant * static_cast<float>(shot.damage)));
  }
  DrawLargeShot(shot);
  if (!IsFieldRunning(scene)) return;

  if (shot.type == 41) shot.step = static_cast<int16_t>((shot.step + 1) % 12);
  shot.MoveAlongAxis(15, 20);
  shot.frame = shot.frame == 0 ? int16_t{1} : int16_t{0};
  const bool decorate = Game().graphicsLevel < 2;
  if (decorate) {
    RequestEffect(scene, shot.frame == 1 ? kSparkEffect : kHitEffect, shot.x, shot.y);
    // The count follows the variant: 1 gives three requests, 1.5 gives five (0 to 4 are below 4.5)
    // and 0 gives none. Each lands within 30 units above or below the shot.
    for (int i = 0; static_cast<float>(i) < 3.0f * shot.variant; ++i)
      RequestEffect(scene, 33, shot.x, shot.y - 30.0f + static_cast<float>(KitRandom(60)));
  }
  // Must come before the block test, so that a shot which has just left the screen neither meets a
  // block nor throws the impact effects.
  shot.KillIfOffscreen();
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) {
    shot.dead = 1;
    if (decorate)
      for (int i = 0; i < 5; ++i) RequestEffect(scene, 9, shot.x, shot.y);
  }
}

// ---- Kinds 62, 63 and 236: the melee strikes ----

// Only the first character's strike shows a cell: fading after-images at
// four points of its way.
void DrawMeleeStrike(const Bullet& shot) {
  struct Pass {
    int history;  // -1 the current position
    int draws;
    int blend;
    int fade;
  };
  // The older the point, the sooner it vanishes. The blend at history 4 goes 16, 4 and is below 0
  // from frame 2; history 3 follows at frame 3 and history 1 at frame 6. The current position
  // still has 11 at frame 9 and is gone at frame 10, the last one drawn.
  constexpr Pass kPasses[4] = {{4, 4, 16, 12}, {3, 6, 32, 12}, {1, 8, 64, 12}, {-1, 10, 128, 13}};
  for (const Pass& pass : kPasses) {
    const float px = pass.history < 0 ? shot.x : shot.history.x[pass.history];
    const float py = pass.history < 0 ? shot.y : shot.history.y[pass.history];
    // Below 0 in later frames: the kit clamps it.
    SetAddBlend(pass.blend - pass.fade * shot.frame);
    for (int i = 0; i < pass.draws; ++i)
      DrawCell(BulletSheet(6), ScreenXOf(px, -35), ScreenYOf(py, -25), 0, 100, 70, 50,
               shot.AxisMirrored());
    Bullet::EndDrawStep();
  }
}

void UpdateMeleeStrike(Bullet& shot, FieldWorld* scene) {
  const GameState& game = Game();
  if (game.character == 1) DrawMeleeStrike(shot);
  if (!WindowClosed(scene)) return;

  // frame is raised at the end of every running update, so this block runs once per strike.
  if (shot.frame == 0) {
    PlaySound(SoundEffect::KatanaSwing1);
    Player* player = scene->GetPlayer();
    if (game.character == 2 && player != nullptr && player->comboStep == 3) {
      constexpr int16_t kFinisherDamage[4] = {220, 230, 240, 250};
      // Replaces the spawned damage instead of adding to it, and only for character 2 on combo
      // step 3. The level indexes four entries, so it has to stay within 0 to 3.
      shot.damage = kFinisherDamage[ClampedUpgradeLevelA()];
    }
  }
  if (shot.type == 236) {
    if (shot.frame % 2 == 0)
      Explode(scene, kBurstEffect, shot.x, shot.y, static_cast<float>(KitRandom(3) - 2));
    Explode(scene, kJumpGlowEffect, shot.x, shot.y);
  }
  // An exact comparison: any angle other than kShotLeft itself, even one very close to it, moves
  // the strike right.
  shot.x += shot.angle == kShotLeft ? -shot.speed : shot.speed;
  // The strike breaks what it meets and goes on.
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) PlaySound(SoundEffect::WallHit1);
  shot.frame = AddTo(shot.frame, 1);
  // Eleven running updates, so the strike covers eleven times its speed.
  if (shot.frame >= 11) shot.dead = 1;
}

// ---- Kind 64: the rising strike, unseen ----

void SpawnEmber(Bullet& shot, FieldWorld* scene) {
  // Each velocity component is -1, 0 or 1, and the last argument ranges from 5 to 20.
  const float vx = static_cast<float>(KitRandom(2) - 1);
  const float vy = static_cast<float>(KitRandom(2) - 1);
  Explode(scene, kEmberEffect, shot.x, shot.y, vx, vy, 5 + KitRandom(15));
}

void UpdateRisingStrike(Bullet& shot, FieldWorld* scene) {
  if (!IsFieldRunning(scene)) return;
  if (shot.frame == 0) {
    PlaySound(SoundEffect::KatanaSwing1);
    PlaySound(SoundEffect::Cqc1);
  }
  // 20 units in each of eleven running updates lift the strike 220 units in all.
  shot.y -= 20.0f;
  shot.frame = AddTo(shot.frame, 1);
  // The level only changes the effects, not the path or the damage. It is read anew in each
  // update, and level 0 falls to the default and shows nothing.
  switch (ClampedUpgradeLevelA()) {
    case 1:
      if (shot.frame % 2 == 0) Explode(scene, ExplosionType::NormalBlast2, shot.x, shot.y);
      break;
    case 2:
      Explode(scene, ExplosionType::NormalBlast2, shot.x, shot.y);
      SpawnEmber(shot, scene);
      break;
    case 3:
      Explode(scene, ExplosionType::NormalBlast2, shot.x, shot.y);
      for (int i = 0; i < 7; ++i) SpawnEmber(shot, scene);
      break;
    default: break;
  }
  if (shot.dead == 0 && shot.HitBlocks(scene) != 0) PlaySound(SoundEffect::WallHit1);
  if (shot.frame >= 11) shot.dead = 1;
}

// ---- Kind 67: one pass of the hit test, drawn as an amulet ----

void UpdateFlashStrike(Bullet& shot, FieldWorld* scene) {
  DrawCell(BulletSheet(1), shot.ScreenX(-7), shot.ScreenY(-7), 0, 0, 15, 15);
  DrawCellCentred(EffectSheet(85), shot.ScreenX(), shot.ScreenY(), 0, 0, 64, 64, 1.0, -shot.angle);
  // While the field is held the strike stays alive and keeps being drawn; the first running update
  // ends it.
  if (IsFieldRunning(scene)) shot.dead = 1;
}

// ---- Kind 68: the companion's shot ----

void UpdateSpiritShot(Bullet& shot, FieldWorld* scene) {
  SetAddBlend(256);
  for (int pass = 0; pass < 2; ++pass) {
    // Goes from the oldest stored point to the current position, which -1 stands for. Two passes
    // over six points make twelve additive draws.
    for (int i = 4; i >= -1; --i) {
      const float px = i < 0 ? shot.x : shot.history.x[i];
      const float py = i < 0 ? shot.y : shot.history.y[i];
      DrawCellCentred(BulletSheet(9), ScreenXOf(px), ScreenYOf(py), 0, 0, 256, 192, 0.75,
                      shot.angle);
    }
  }
  Bullet::EndDrawStep();
  if (!IsFieldRunning(scene)) return;

  shot.frame = AddTo(shot.frame, 1);
  if (shot.frame % 2 == 0) {
    Explode(scene, ExplosionType::NormalBlast, shot.x, shot.y);
    Explode(scene, ExplosionType::NormalBlast2, shot.x, shot.y);
  }
  shot.x += std::cos(shot.angle) * shot.speed;
  shot.y += std::sin(shot.angle) * shot.speed;
  // Leaving the screen is the only end set here; there is no block test, so blocks do not stop it
  // in this update.
  shot.KillIfOffscreen();
}

// ---- Kind 80: the sword wave ----

// Nothing of it, not even its drawing, runs under an open window, and it
// has no off-screen end: it flies until it meets a block or the stage ends.
void UpdateSwordWave(Bullet& shot, FieldWorld* scene) {
  if (!WindowClosed(scene)) return;
  shot.frame = AddTo(shot.frame, 1);
  shot.x += std::cos(shot.angle) * shot.speed;
  shot.y += std::sin(shot.angle) * shot.speed;
  // Applied after the move, so the first step uses the spawn speed. Growth compounds at 2 percent
  // per running update, which doubles the speed after about 35.
  shot.speed *= 1.02f;

  const KitHandle wave = EffectSheet(37);
  KitDrawImageRotated(shot.ScreenX(), shot.ScreenY(), 1.5, shot.angle, wave, 1, 0);
  SetAddBlend(200);
  KitDrawImageRotated(shot.ScreenX(), shot.ScreenY(), 1.5, shot.angle, wave, 1, 0);
  Bullet::EndDrawStep();

  const float vx = static_cast<float>(KitRandom(6) - 3);
  const float vy = static_cast<float>(KitRandom(6) - 3);
  Explode(scene, kEmberEffect, shot.x, shot.y, vx, vy, KitRandom(15) + 5);

  // A wave that is already dead skips the burst below, so it cannot set off a second blast.
  if (shot.dead != 0 || shot.HitBlocks(scene) == 0) return;
  shot.dead = 1;
  Explode(scene, kFireGlow, shot.x, shot.y);
  Explode(scene, kFireGlow, shot.x, shot.y);
  // Only side 1 gets the scattered glows and the follow-up blast; a wave of another side ends with
  // the two glows above.
  if (shot.side == 1) {
    ScatterGlows(scene, 20, kFireGlowLarge, shot.x, shot.y, 75);
    SpawnShotAt(scene, BulletKind::LargeBlast, shot.x, shot.y, 1);
  }
}

// One pass of the hit test as a lure.
void UpdateDecoy(Bullet& shot, FieldWorld*) { shot.dead = 1; }

// Kinds sharing a function are told apart inside it by shot.type, so a new kind added to a shared
// entry also needs its type checks looked at.
constexpr ShotKindEntry kPlayerShotKinds[] = {
    {BulletKind::StraightShot, &UpdateStraightShot},
    {BulletKind::BigShot, &UpdateLargeShot},
    {BulletKind::BigShot2, &UpdateLargeShot},
    {BulletKind::Decoy, &UpdateDecoy},
    {BulletKind::MeleeStrike, &UpdateMeleeStrike},
    {BulletKind::MeleeStrike2, &UpdateMeleeStrike},
    {BulletKind::MeleeStrike3, &UpdateMeleeStrike},
    {BulletKind::RisingStrike, &UpdateRisingStrike},
    {BulletKind::FlashStrike, &UpdateFlashStrike},
    {BulletKind::SpiritShot, &UpdateSpiritShot},
    {BulletKind::SwordWave, &UpdateSwordWave},
};

}  // namespace

// The span points at a constexpr array with static storage, so it stays valid for the whole run.
std::span<const ShotKindEntry> PlayerShotKinds() { return kPlayerShotKinds; }
