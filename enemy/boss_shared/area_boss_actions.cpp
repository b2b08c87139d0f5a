/*
 * Alternates moves and attacks through one remembered number: EndAction stores the finished action
 * in lastAction, and Choose reads it to pick the other kind.
 */
#include "enemy/boss_shared/area_boss_actions.h"

#include "enemy/enemy.h"

namespace area_boss {

bool AtLevel1(const Enemy& boss) { return boss.level == 1; }

void Choose(Enemy& boss) {
  ActionSlots slots(boss);
  slots.action = slots.stepTimer = slots.step = 0;
  boss.velocityX = boss.velocityY = 0.0f;
  // With lastAction 0 or 3 the boss moves and action becomes 10; with 10 or more it attacks,
  // action staying 0.
  if (slots.lastAction < kPickMove) {
    boss.state = state::Moving;
    slots.action = kPickMove;
  } else {
    boss.state = state::Attacking;
  }
}

void ActByState(Enemy& boss, FieldWorld& field, void (*move)(Enemy&, FieldWorld&),
                void (*attack)(Enemy&, FieldWorld&)) {
  switch (boss.state) {
    case state::Choosing:
      Choose(boss);
      break;
    case state::Moving:
      move(boss, field);
      break;
    case state::Attacking:
      attack(boss, field);
      break;
    default:
      break;
  }
}

void NextStep(Enemy& boss) {
  ActionSlots slots(boss);
  slots.stepTimer = 0;
  ++slots.step;
}

void EndAction(Enemy& boss) {
  ActionSlots slots(boss);
  // Must come before the clearing below, or Choose would read 0 and pick a move each time.
  slots.lastAction = slots.action;
  slots.action = slots.stepTimer = slots.step = 0;
  boss.state = state::Choosing;
}

}  // namespace area_boss
