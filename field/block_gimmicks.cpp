// PLACEHOLDER (block gimmicks): the branches of the platforms, ladders,
// hazards, pickups, chests, doors, spots, warps, the target, seals and
// barriers, each empty until it is built.
#include "field/block.h"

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
void Block::UpdateWarp(SceneField*) {}
void Block::UpdateSinkingPlatform(SceneField*) {}
bool Block::UpdateEquipmentPickup(SceneField*) { return true; }
void Block::UpdateConsumablePickup(SceneField*) {}
void Block::UpdateEventSpot(SceneField*) {}
