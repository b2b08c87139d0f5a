// The field's objects: the eleven lists, the graveyard that keeps the
// unlinked objects still referred to, and the player.
//
// The enemy and shot types are only declared here, so that a change to them
// rebuilds only the code that uses them: a list of a declared type can be a
// member, and the lists are made and ended in field_objects.cpp, where every
// type is complete.
#pragma once
#include "field/blocks/bg.h"
#include "field/blocks/bg_chip.h"
#include "field/blocks/black_chip.h"
#include "field/blocks/block.h"
#include "field/blocks/index/block_index.h"
#include "field/effects/darkness/dark_space.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/front/front_effect.h"
#include "field/entity.h"
#include "field/graveyard.h"
#include "field/object_list.h"
#include "field/pickups/drop_item.h"
#include "player/player.h"

class Bullet;
class Enemy;

struct FieldObjects {
  FieldObjects();
  ~FieldObjects();
  FieldObjects(const FieldObjects&) = delete;
  FieldObjects& operator=(const FieldObjects&) = delete;

  // The unlinked objects a reference still reaches live on here until their
  // last reference ends. Declared before the lists, so it is destroyed after
  // them.
  Graveyard graveyard;
  // The eleven lists, in declaration order, each sending what it lets go of
  // to the graveyard.
  ObjectList<Enemy> enemies;
  ObjectList<Bullet> bullets;
  ObjectList<Explosion> explosions;
  ObjectList<Block> blocks;
  // The blocks by stage cell, for the rectangle queries.
  BlockIndex blockIndex;
  ObjectList<Entity> spareObjects;  // nothing fills it
  ObjectList<DropItem> dropItems;
  ObjectList<BGChip> bgChips;
  ObjectList<BlackChip> blackChips;
  ObjectList<FrontEffect> frontEffects;
  ObjectList<BG> backgrounds;
  ObjectList<DarkSpace> darkSpaces;

  Player player;
};
