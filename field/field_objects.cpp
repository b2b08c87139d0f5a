/*
 * Ties the object lists to one shared graveyard and the block index to the block list.
 */
#include "field/field_objects.h"

#include "enemy/enemy.h"
#include "player/shots/bullet.h"

// Members initialise in declaration order, so blocks already exists when blockIndex takes it.
FieldObjects::FieldObjects()
    : enemies(graveyard),
      bullets(graveyard),
      explosions(graveyard),
      blocks(graveyard),
      blockIndex(blocks),
      spareObjects(graveyard),
      dropItems(graveyard),
      bgChips(graveyard),
      blackChips(graveyard),
      frontEffects(graveyard),
      backgrounds(graveyard),
      darkSpaces(graveyard) {}

FieldObjects::~FieldObjects() = default;
