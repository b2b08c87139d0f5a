// The field's objects: the eleven lists, the graveyard that keeps the
// unlinked objects still referred to, and the player.
#pragma once
#include "enemy/enemy.h"
#include "field/blocks/bg.h"
#include "field/blocks/bg_chip.h"
#include "field/blocks/black_chip.h"
#include "field/blocks/block.h"
#include "field/blocks/index/block_index.h"
#include "field/effects/dark_space.h"
#include "field/effects/explosion.h"
#include "field/effects/front_effect.h"
#include "field/entity.h"
#include "field/graveyard.h"
#include "field/object_list.h"
#include "field/pickups/drop_item.h"
#include "player/player.h"
#include "player/shots/bullet.h"

struct FieldObjects {
  FieldObjects() = default;
  FieldObjects(const FieldObjects&) = delete;
  FieldObjects& operator=(const FieldObjects&) = delete;

  // The unlinked objects a reference still reaches live on here until their
  // last reference ends. Declared before the lists, so it is destroyed after
  // them.
  Graveyard graveyard;
  // The eleven lists, in declaration order.
  ObjectList<Enemy> enemies{graveyard};
  ObjectList<Bullet> bullets{graveyard};
  ObjectList<Explosion> explosions{graveyard};
  ObjectList<Block> blocks{graveyard};
  // The blocks by stage cell, for the rectangle queries.
  BlockIndex blockIndex{blocks};
  ObjectList<Entity> spareObjects{graveyard};  // nothing fills it
  ObjectList<DropItem> dropItems{graveyard};
  ObjectList<BGChip> bgChips{graveyard};
  ObjectList<BlackChip> blackChips{graveyard};
  ObjectList<FrontEffect> frontEffects{graveyard};
  ObjectList<BG> backgrounds{graveyard};
  ObjectList<DarkSpace> darkSpaces{graveyard};

  Player player;
};
