// PLACEHOLDER (block gimmicks): the branches of the warps,
// the target, seals and barriers, each empty until it is built.
#include "field/block.h"

void Block::UpdateBarrier(SceneField*) {}
void Block::UpdateBarrierTrigger(SceneField*) {}
void Block::UpdateTarget(SceneField*) {}
void Block::UpdateSealPillar(SceneField*) {}
void Block::UpdateGateSeal(SceneField*) {}
void Block::UpdateWarp(SceneField*) {}
