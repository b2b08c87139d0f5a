// A pickup lying in the field: hit-point and magic-point orbs, coins, the
// ghost and flight orbs, crystals and the pictures that rise over a gained
// item. It drifts, leaves a fading trail, flies to the player once near
// (or at once when asked to) and is collected when its circle touches the
// player's. The field creates pickups through SpawnDropItem and DropCoins,
// collects the touching ones and runs Update on the rest every frame.
//
// Nothing moves, ages or expires while an overlay window is open; every
// pickup still draws.
#pragma once
#include <cstdint>

#include "core/position_trail.h"
#include "field/entity.h"
#include "field/pickups/drop_item_kind.h"

class FieldWorld;

class DropItem : public Entity {
 public:
  static constexpr int kTrailLength = 12;
  static constexpr int32_t kLife = 800;

  // param: the wobble's frequency factor (2..6 from the spawners, 1 for a
  // shot turned coin), or the icon of an ItemIcon. attractDelay: 0 none,
  // 1 fly to the player now, more: frames (counted down) until it does.
  // persistent: a coin placed by the stage map (never expires, sparkles).
  DropItem(FieldWorld* scene, int16_t kind, float x, float y, int32_t param, int32_t attractDelay,
           int16_t persistent);
  void Init() override;

  // One frame: movement (while no window is open), then drawing.
  void Update(FieldWorld* scene);
  // The pickup's effect on the player and the purse; the item dies at once.
  void Collect(FieldWorld* scene);
  // atan2 from the item to the owner's player, radians.
  float AngleToPlayer() const;
  // One step of the slow random drift: about a pixel along the item's own
  // looping path.
  void Wobble();

  // ---- Own members, in order ----
  FieldWorld* owner = nullptr;
  int16_t age = 0;            // frames run (rising pictures: their fade clock)
  int32_t param = 0;
  int32_t attractDelay = 0;
  int16_t persistent = 0;
  int32_t wobblePhase = 0;    // degrees, 0..1439: four turns
  float pullSpeed = 0.0f;
  uint8_t state = 0;          // 0 drifting, 1 homing; the burst orb: 0 burst, 1 pause, 2 homing
  int32_t life = 0;
  PositionTrail<kTrailLength> trail;  // newest first
  float velocityX = 0.0f;     // the burst orb and the rising pictures
  float velocityY = 0.0f;
  uint8_t autoCollect = 0;    // 1: collected on touch
};
