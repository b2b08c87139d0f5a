// What a block does when a shot hits it or an enemy runs into it: the small
// breakables shatter and drop coins and orbs, the large ones crack in three
// stages, targets count toward purifying the stage and the seal pillar
// starts the boss's second phase.
#include <cstdint>

#include "core/progress.h"
#include "enemy/enemy_type.h"
#include "field/blocks/block.h"
#include "field/blocks/block_support.h"
#include "field/field_world.h"
#include "field/pickups/drop_item_kind.h"
#include "platform/kit_system.h"

using namespace block_support;

namespace {

// An enemy running into a block passes this instead of a shot kind. It lies in none of the glow
// ranges, so glowing blocks survive the contact while Decoration shatters from it.
constexpr int16_t kEnemyKind = 255;  // the kind an enemy breaks a block with

// The shot kinds that break the glowing block: the magic shots.
bool BreaksGlowBlock(int16_t kind) {
  // The ranges include both ends: 113 breaks the block, 114 does not.
  return kind == 40 || kind == 41 || kind == 49 || (kind >= 101 && kind <= 113) ||
         (kind >= 121 && kind <= 125) || (kind >= 170 && kind <= 175);
}

void Coins(FieldWorld* scene, const Block& b, int16_t value) { scene->DropCoins(value, b.x, b.y, 0, 0); }

void Drop(FieldWorld* scene, const Block& b, DropItemKind kind) {
  scene->SpawnDropItem(kind, b.x, b.y, KitRandom(4) + 2, 0, 0);
}

// Pieces fanning out from the block's corner, each with its own drift.
void Debris(FieldWorld* scene, const Block& b, ExplosionType type, int count, int variant) {
  // The index goes along as the effect's parameter, so the pieces of one burst can differ, and
  // Drift3 is called anew for each.
  for (int i = 0; i < count; ++i) Effect(scene, type, b.x, b.y, Drift3(), 0.0f, i, variant);
}

void RockShard(FieldWorld* scene, const Block& b) {
  // Both random values are drawn in statements of their own because C++ leaves the order of
  // argument evaluation open; this keeps the random sequence fixed.
  const int32_t param = KitRandom(3) + 1;
  const float vx = float(KitRandom(4) - 2);
  Effect(scene, ExplosionType::RockShard, b.x, b.y - 20.0f, vx, 0.0f, param);
}

void RockShards(FieldWorld* scene, const Block& b, int count) {
  for (int i = 0; i < count; ++i) RockShard(scene, b);
}

// The burst of a large breakable's stage change at its middle.
void StageBurst(FieldWorld* scene, float x, float y, int sparks) {
  PlaySound(SoundEffect::EnBreak1);
  for (int i = 0; i < sparks; ++i) Effect(scene, ExplosionType::SpearBurstSmall, x, y);
  Effect(scene, ExplosionType::Destroy, x, y);
}

void HitSound() { PlaySound(KitRandom(1) == 0 ? SoundEffect::EnBreak2 : SoundEffect::EnBreak3); }

}  // namespace

// Picks the reaction by type; a type that matches no branch is left as it is. The kind matters
// only to the glowing block and Decoration, and withSound only to the small breakables; the large
// ones, the targets and the pillar sound regardless.
void Block::Break(FieldWorld* scene, int16_t kind, uint8_t withSound) {
  const int16_t t = type;
  if (t == BlockType::Breakable || t == BlockType::GlowBreakable) {
    // The wrong shot leaves before AddCombo, so it earns no combo and makes no sound or debris.
    if (t == BlockType::GlowBreakable && !BreaksGlowBlock(kind)) return;
    scene->AddCombo();
    if (t == BlockType::Breakable) {
      if (withSound) PlaySound(SoundEffect::Break1);
      dead = 1;
      Debris(scene, *this, ExplosionType::TileShard, 6, 0);
    } else {
      Debris(scene, *this, ExplosionType::TileShard, 6, 1);
      if (withSound) PlaySound(SoundEffect::Break1);
      dead = 1;
    }
  } else if (t >= 40 && t <= 45) {
    // Indexed by t - 40, so the order must follow the type numbers: type 43 takes entry 3,
    // BlockChunkA.
    constexpr ExplosionType kShards[6] = {
        ExplosionType::BlockShardA, ExplosionType::BlockShardB, ExplosionType::BlockShardC,
        ExplosionType::BlockChunkA, ExplosionType::BlockChunkB, ExplosionType::BlockChunkC,
    };
    scene->AddCombo();
    Debris(scene, *this, kShards[t - 40], 4, 0);
    if (withSound) PlaySound(SoundEffect::Break1);
    // One draw decides between both payouts: 0 gives 11, 1 or 2 gives 2, and 3 or more gives
    // nothing.
    const int r = KitRandom(10);
    if (r < 1) {
      Coins(scene, *this, 11);
    } else if (r < 3) {
      Coins(scene, *this, 2);
    }
    // A separate draw from the coins, so one block can drop coins and an orb together, but never
    // both orbs.
    const int r2 = KitRandom(15);
    if (r2 == 1) {
      Drop(scene, *this, DropItemKind::HpOrb1);
    } else if (r2 == 2) {
      Drop(scene, *this, DropItemKind::MpOrb2);
    }
    dead = 1;
  } else if (t == BlockType::LargeBreakable || t == BlockType::FairyBreakable) {
    // This branch never sets dead, so the remains can be hit again; the guard keeps such hits from
    // adding combo or paying coins.
    if (hp <= 0) return;
    const bool fairy = t == BlockType::FairyBreakable;
    scene->AddCombo();
    // Every hit costs 10 whatever its kind, so the starting hp alone sets how many hits the block
    // takes.
    hp = static_cast<int16_t>(hp - 10);
    HitSound();
    RockShard(scene, *this);
    // Up to three extra shards, each needing its own lucky draw; the first failure ends the loop.
    for (int more = 0; more < 3 && KitRandom(100) < 50; ++more) RockShard(scene, *this);
    if (KitRandom(100) < 100) {
      const bool big = KitRandom(100) < 40;
      Coins(scene, *this, big ? (fairy ? 25 : 10) : (fairy ? 4 : 2));
    }
    // At most one stage change per hit, so a strong hit cannot skip one.
    const int32_t hp10 = int32_t(hp) * 10;
    // The thresholds are 70 and 40 percent, compared in 32-bit whole numbers so the products
    // cannot overflow. The first is strict and the second is not: with maxHp and hp starting at
    // 100, hp 70 changes nothing, the fourth hit (60) gives stage 1, the sixth (40) stage 2 and
    // the tenth (0) stage 3.
    if (progress == 0 && hp10 < int32_t(maxHp) * 7) {
      progress = 1;
      StageBurst(scene, x + 20.0f, y, 10);
      RockShards(scene, *this, 15);
    } else if (progress == 1 && hp10 <= int32_t(maxHp) * 4) {
      progress = 2;
      StageBurst(scene, x + 20.0f, y, 20);
      RockShards(scene, *this, 10);
    } else if (progress == 2 && hp <= 0) {
      progress = 3;
      // The block stops colliding but stays in place: at progress 3 UpdateLargeBreakable still
      // draws the base cell, without a stage cell over it.
      solid = 0;
      stopsShots = 0;
      StageBurst(scene, x + 20.0f, y, 30);
      Coins(scene, *this, fairy ? 300 : 150);
      RockShards(scene, *this, 5);
      if (fairy) scene->SpawnBlockFairy(x + 20.0f, y - 120.0f);
    }
  } else if (t == BlockType::Decoration) {
    // Shots have no effect here; just an enemy's contact breaks it.
    if (kind != kEnemyKind) return;
    Effect(scene, ExplosionType::Blast, x + 20.0f, y + 20.0f);
    dead = 1;
  } else if (t == BlockType::Target) {
    // Counted before the comparison below, so the last target already sees the full total.
    ++scene->targetsHit;
    dead = 1;
    Effect(scene, ExplosionType::Destroy, x + 20.0f, y + 20.0f);
    // The last argument numbers the orbs 0 to 3; the first and the last start from the same point.
    Effect(scene, ExplosionType::TargetOrb, x + 20.0f, y + 20.0f, 0.0f, 0.0f, 0);
    Effect(scene, ExplosionType::TargetOrb, x + 30.0f, y + 10.0f, 0.0f, 0.0f, 1);
    Effect(scene, ExplosionType::TargetOrb, x + 10.0f, y + 30.0f, 0.0f, 0.0f, 2);
    Effect(scene, ExplosionType::TargetOrb, x + 20.0f, y + 20.0f, 0.0f, 0.0f, 3);
    PlaySound(SoundEffect::EnBreak1);
    Coins(scene, *this, static_cast<int16_t>(KitRandom(40) + 1));
    if (scene->targetsHit >= scene->targetTotal) {
      Effect(scene, ExplosionType::HpBarFloat, x, y);
      GameState& game = Game();
      // Outside the stage table (area 0, a stray stage) nothing is written.
      uint8_t* entry = FindStageState(game, game.areaId, game.stageId);
      // Adding 10 marks the entry while keeping its old value in the last digit: 3 becomes 13. An
      // entry of 10 or more is left alone, so clearing the targets again cannot add twice.
      if (entry != nullptr && *entry < 10) *entry = static_cast<uint8_t>(*entry + 10);
    }
  } else if (t == BlockType::SealPillar) {
    // Without this a later hit on the fallen pillar would start phase two and spawn the enemy
    // again.
    if (hp <= 0) return;
    // Each hit costs 30 and hp may end below zero: from 100 it goes 70, 40, 10, -20 and falls on
    // the fourth.
    hp = static_cast<int16_t>(hp - 30);
    HitSound();
    for (int i = 0; i < 10; ++i) {
      const int32_t variant = KitRandom(2) + 2;
      const int32_t param = KitRandom(6) + 2;
      Effect(scene, ExplosionType::PackBurst, x + 20.0f, y + 70.0f, Drift3(), 0.0f, param, variant);
    }
    if (hp > 0) return;
    solid = 0;
    stopsShots = 0;
    StageBurst(scene, x + 20.0f, y, 30);
    RockShards(scene, *this, 5);
    scene->StartBossPhase2();
    PlaySound(SoundEffect::Hardmode1);
    const EnemySpawnBytes bytes = {1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};
    scene->SpawnEnemy(1, EnemyType::LargeFairy2, x, y, 1, bytes);
  }
}
