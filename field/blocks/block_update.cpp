// The per-frame dispatch of blocks: one branch per type or type range, then
// the common tail that leaves the draw brightness white for whatever draws
// next (branches leave their tints behind).
#include "field/blocks/block.h"

#include "platform/kit_graphics.h"

void Block::Update(FieldWorld* scene) {
  const int16_t t = type;
  if (t == 1) {
    UpdateChest(scene);
  } else if ((t >= 6 && t <= 7) || (t >= 10 && t <= 34)) {
    UpdateTile(scene);
  } else if (t == 35) {
    UpdateBreakable(scene);
  } else if (t == 36) {
    UpdateGlowBreakable(scene);
  } else if (t == 37) {
    UpdateBarrier(scene);
  } else if (t == 38) {
    UpdateBarrierTrigger(scene);
  } else if (t >= 40 && t <= 42) {
    UpdateJar();
  } else if (t >= 43 && t <= 45) {
    UpdateCrate();
  } else if (t >= 46 && t <= 48) {
    UpdateLargeBreakable(scene);
  } else if (t >= 51 && t <= 54) {
    UpdateSpike(scene);
  } else if (t >= 55 && t <= 57) {
    UpdateBlinking(scene);
  } else if (t == 58) {
    UpdateVanishing(scene);
  } else if (t == 60 || t == 61) {
    UpdateCrumbling(scene);
  } else if (t == 62) {
    UpdateFallingPlatform(scene);
  } else if (t == 63) {
    UpdateDamaging(scene);
  } else if (t >= 64 && t <= 75) {
    UpdateMovingPlatform(scene);
  } else if (t == 76) {
    UpdateLargeDecoration();
  } else if (t == 77) {
    UpdateGlowPillar();
  } else if (t == 78) {
    UpdateStageKey(scene);
  } else if (t == 79) {
    UpdateKeyDoor(scene);
  } else if (t >= 80 && t <= 82) {
    UpdateLadder(scene);
  } else if (t == 88 || t == 89 || t == 131 || (t >= 121 && t <= 125)) {
    UpdateRecoveryPickup(scene);
  } else if (t == 90) {
    UpdateTarget(scene);
  } else if (t >= 91 && t <= 95) {
    UpdateDoor(scene);
  } else if (t == 96) {
    UpdateAltar(scene);
  } else if (t == 97) {
    UpdateSealPillar(scene);
  } else if (t >= 98 && t <= 100) {
    UpdateGateSeal(scene);
  } else if (t >= 101 && t <= 108) {
    UpdateTriggerArea(scene);
  } else if (t == 110) {
    UpdateSwitchGate(scene);
  } else if (t >= 111 && t <= 116) {
    UpdateWarp(scene);
  } else if (t >= 140 && t <= 142) {
    UpdateSinkingPlatform(scene);
  } else if (t >= 161 && t <= 168) {
    UpdateSwitch(scene);
  } else if (t >= 171 && t <= 174) {
    if (!UpdateEquipmentPickup(scene)) return;
  } else if (t >= 181 && t <= 187) {
    UpdateConsumablePickup(scene);
  } else if (t >= 190 && t <= 197) {
    UpdateHaloDecoration();
  } else if (t >= 231 && t <= 239) {
    UpdateEventSpot(scene);
  } else if (t >= 241 && t <= 250) {
    UpdateDarkFill();
  }
  KitSetDrawBrightness(255, 255, 255);
}
