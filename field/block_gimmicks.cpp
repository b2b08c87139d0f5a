// PLACEHOLDER (block gimmicks): the branches of the switches, the switch
// gate, platforms, ladders, hazards, pickups, chests, doors, spots, warps,
// the target, seals and barriers, and the breaking and switch reactions.
// Each is empty until the gimmicks are built; Break and PressSwitch record
// their calls so callers can be tested against them.
#include "field/block.h"

void Block::Break(SceneField* scene, int16_t kind, uint8_t withSound) {
  (void)scene;
  ++breakCalls;
  lastBreakKind = kind;
  lastBreakWithSound = withSound;
}

void Block::PressSwitch(SceneField* scene) {
  (void)scene;
  ++switchPresses;
}

void Block::UpdateChest(SceneField*) {}
void Block::UpdateBarrier(SceneField*) {}
void Block::UpdateBarrierTrigger(SceneField*) {}
void Block::UpdateSpike(SceneField*) {}
void Block::UpdateBlinking(SceneField*) {}
void Block::UpdateVanishing(SceneField*) {}
void Block::UpdateCrumbling(SceneField*) {}
void Block::UpdateFallingPlatform(SceneField*) {}
void Block::UpdateDamaging(SceneField*) {}
void Block::UpdateMovingPlatform(SceneField*) {}
void Block::UpdateStageKey(SceneField*) {}
void Block::UpdateKeyDoor(SceneField*) {}
void Block::UpdateLadder(SceneField*) {}
void Block::UpdateRecoveryPickup(SceneField*) {}
void Block::UpdateTarget(SceneField*) {}
void Block::UpdateDoor(SceneField*) {}
void Block::UpdateAltar(SceneField*) {}
void Block::UpdateSealPillar(SceneField*) {}
void Block::UpdateGateSeal(SceneField*) {}
void Block::UpdateTriggerArea(SceneField*) {}
void Block::UpdateSwitchGate(SceneField*) {}
void Block::UpdateWarp(SceneField*) {}
void Block::UpdateSinkingPlatform(SceneField*) {}
void Block::UpdateSwitch(SceneField*) {}
bool Block::UpdateEquipmentPickup(SceneField*) { return true; }
void Block::UpdateConsumablePickup(SceneField*) {}
void Block::UpdateEventSpot(SceneField*) {}
