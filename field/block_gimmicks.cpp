// PLACEHOLDER (block gimmicks): the branches of the pickups, chests, doors, spots, warps, the target, seals and
// barriers, each empty until it is built.
#include "field/block.h"

void Block::UpdateChest(SceneField*) {}
void Block::UpdateBarrier(SceneField*) {}
void Block::UpdateBarrierTrigger(SceneField*) {}
void Block::UpdateStageKey(SceneField*) {}
void Block::UpdateKeyDoor(SceneField*) {}
void Block::UpdateRecoveryPickup(SceneField*) {}
void Block::UpdateTarget(SceneField*) {}
void Block::UpdateDoor(SceneField*) {}
void Block::UpdateAltar(SceneField*) {}
void Block::UpdateSealPillar(SceneField*) {}
void Block::UpdateGateSeal(SceneField*) {}
void Block::UpdateTriggerArea(SceneField*) {}
void Block::UpdateWarp(SceneField*) {}
bool Block::UpdateEquipmentPickup(SceneField*) { return true; }
void Block::UpdateConsumablePickup(SceneField*) {}
void Block::UpdateEventSpot(SceneField*) {}
