// A stage object on the 40-pixel grid that is not a background chip: solid
// tiles, breakables, platforms, ladders, hazards, pickups, doors, switches,
// warps, trigger areas, decorations and dark fills. There is one class; the
// type (the stage cell code it was built from) chooses what it does.
//
// Other objects ask a block four hit questions (HitsSolidRect,
// OverlapsMovedRect, PlatformOverlaps, SolidTypeAt). All of them compare the
// block's edges as floats (x and y are not rounded) and are strict on all
// four sides, so a rectangle that only touches an edge misses.
#pragma once
#include <cstdint>
#include <span>

#include "field/blocks/block_kind_routes.h"
#include "field/entity.h"

class SceneBase;
class FieldWorld;

// The block catalogue: the stage cell codes with a meaning of their own,
// named; a block's type compares with them as the number it is.
namespace BlockType {
enum Code : int16_t {
  Chest = 1,
  GhostTileFirst = 6,         // 6, 7: the look of 10, 11 without collision
  GhostTileLast = 7,
  Nothing = 8,
  InvisibleWall = 9,          // solid, lets shots through
  TileFirst = 10,
  TileLast = 34,
  Breakable = 35,
  GlowBreakable = 36,
  Barrier = 37,
  BarrierTrigger = 38,
  JarFirst = 40,
  JarLast = 42,
  CrateFirst = 43,
  CrateLast = 45,
  LargeBreakable = 46,
  FairyBreakable = 47,
  LargeBreakableLook = 48,
  SpikeFirst = 51,            // 51-54: pointing up, down, right, left
  SpikeLast = 54,
  BlinkingFirst = 55,         // 55-57: periods 150, 120, 80 frames
  BlinkingLast = 57,
  VanishingBlock = 58,        // gone while the player is near
  CrumblingBlock = 60,        // gone for good
  ReturningCrumble = 61,      // comes back
  FallingPlatform = 62,
  DamagingBlock = 63,
  MovingPlatformFirst = 64,   // 64-69 vertical, 70-75 horizontal
  MovingPlatformLast = 75,
  Decoration = 76,            // 400 x 400, broken by slimes
  GlowPillar = 77,
  StageKey = 78,
  KeyDoor = 79,
  LadderTop = 80,
  LadderBody = 81,
  ShotStrip = 82,
  HpPickup = 88,
  MpPickup = 89,
  Target = 90,
  EntryDoor = 91,
  DoorFirst = 91,             // 91, the entry door, to 95
  DoorLast = 95,
  Altar = 96,
  SealPillar = 97,
  GateSeal = 98,
  GateSealPicture = 99,       // never opens
  GateSealLast = 100,         // invisible
  TriggerAreaFirst = 101,     // 101-108: the enemy waves' trigger areas
  TriggerAreaLast = 108,
  SwitchGate = 110,
  WarpFirst = 111,            // entries 111, 113, 115; exits 112, 114, 116
  WarpLast = 116,
  SecondHpPickup = 121,       // as 88
  SecondMpPickupFirst = 122,  // 122-124, as 89
  SecondMpPickupLast = 124,
  AirPickup = 125,
  CurePickup = 131,
  SinkingPlatformFirst = 140, // 320, 640 and 960 wide
  SinkingPlatformLast = 142,
  SwitchFirst = 161,
  DrawnSwitchLast = 168,      // 169 and 170 have no picture
  SwitchLast = 170,
  EquipmentPickupFirst = 171,
  EquipmentPickupLast = 174,
  ConsumablePickupFirst = 181,
  ConsumablePickupLast = 187,
  HaloDecorationFirst = 190,
  HaloDecorationLast = 197,
  EventSpotFirst = 231,       // from create_block only
  EventSpotLast = 239,
  DarkFillFirst = 241,
  DarkFillLast = 250,
};
}  // namespace BlockType

class Block : public Entity, public States {
 public:
  // Every States member starts at 1; Init runs last.
  Block(SceneBase* scene, int16_t type, float x, float y, float param);
  ~Block() override;

  // Per-type state, hit and body rectangles and flags.
  void Init() override;

  // The rectangle (world pixels) overlaps the hit rectangle and the block is
  // solid or force is set (force: "does the player touch it at all").
  bool HitsSolidRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int force) const;
  // The rectangle moved by (dx, dy) overlaps the hit rectangle; solidity is
  // not asked.
  bool OverlapsMovedRect(int32_t left, int32_t top, int32_t right, int32_t bottom, float dx,
                         float dy) const;
  // The rectangle overlaps the body strip and the block is a platform.
  bool PlatformOverlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  // The type when the rectangle overlaps the hit rectangle of a solid block,
  // else 0.
  int16_t SolidTypeAt(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  // The per-frame update and draw, then the draw brightness back to white.
  void Update(FieldWorld* scene);
  // A shot of the kind (255: an enemy ran into it) hit the block.
  void Break(FieldWorld* scene, int16_t kind, uint8_t withSound);
  // The player lands or stands on the block this frame.
  void PressSwitch(FieldWorld* scene);

  // The types' behaviours by family, each from the file of its updates.
  static std::span<const BlockKindEntry> LookKinds();
  static std::span<const BlockKindEntry> DecorationKinds();
  static std::span<const BlockKindEntry> PickupKinds();
  static std::span<const BlockKindEntry> HazardKinds();
  static std::span<const BlockKindEntry> PlatformKinds();
  static std::span<const BlockKindEntry> DoorKinds();
  static std::span<const BlockKindEntry> SetPieceKinds();
  static std::span<const BlockKindEntry> SwitchKinds();

  // ---- Members, in order after States ----
  SceneBase* owner = nullptr;
  float param = 0.0f;        // type 90: rotation in degrees
  int16_t reservedA = 0;     // 10 after Init; read by nothing
  float travelX = 0.0f;      // frames moved in the current direction
  float travelY = 0.0f;      // the same vertically; bob steps of pickups
  float startX = 0.0f;
  float startY = 0.0f;       // sinking platforms return to it
  uint8_t solid = 0;         // players, enemies and shots collide with it
  uint8_t stopsShots = 0;    // shots hit it even when not solid
  uint8_t platform = 0;      // the body strip can be stood on from above
  uint8_t stoodOn = 0;       // the player landed on it this frame
  int16_t state = 0;
  int16_t subState = 0;      // glow level, bob direction, sink state, fade
  int16_t tick = 0;
  int16_t reservedB = 0;     // read by nothing
  int16_t progress = 0;      // chest opened; damage stage 0..3 of 46..48
  uint8_t reservedC = 0;     // 10 from the constructor; read by nothing
  uint8_t firstFrame = 0;    // moving and sinking platforms clear it
  // Where the block index (field/blocks/index) holds the block's entry, so it
  // finds it without a map; only the index reads or writes it.
  uint32_t indexSlot = UINT32_MAX;

 private:
  // The tile, breakable, decoration and dark-fill branches.
  void UpdateTile(FieldWorld* scene);
  void UpdateBreakable(FieldWorld* scene);
  void UpdateGlowBreakable(FieldWorld* scene);
  void UpdateJar();
  void UpdateCrate();
  void UpdateLargeBreakable(FieldWorld* scene);
  void UpdateLargeDecoration();
  void UpdateGlowPillar();
  void UpdateHaloDecoration();
  void UpdateDarkFill();
  // The gimmick branches.
  void UpdateChest(FieldWorld* scene);
  void UpdateBarrier(FieldWorld* scene);
  void UpdateBarrierTrigger(FieldWorld* scene);
  void UpdateSpike(FieldWorld* scene);
  void UpdateBlinking(FieldWorld* scene);
  void UpdateVanishing(FieldWorld* scene);
  void UpdateCrumbling(FieldWorld* scene);
  void UpdateFallingPlatform(FieldWorld* scene);
  void UpdateDamaging(FieldWorld* scene);
  void UpdateMovingPlatform(FieldWorld* scene);
  void UpdateStageKey(FieldWorld* scene);
  void UpdateKeyDoor(FieldWorld* scene);
  void UpdateLadder(FieldWorld* scene);
  void UpdateRecoveryPickup(FieldWorld* scene);
  void UpdateTarget(FieldWorld* scene);
  void UpdateDoor(FieldWorld* scene);
  void UpdateAltar(FieldWorld* scene);
  void UpdateSealPillar(FieldWorld* scene);
  void UpdateGateSeal(FieldWorld* scene);
  void UpdateTriggerArea(FieldWorld* scene);
  void UpdateSwitchGate(FieldWorld* scene);
  void UpdateWarp(FieldWorld* scene);
  void UpdateSinkingPlatform(FieldWorld* scene);
  void UpdateSwitch(FieldWorld* scene);
  // False for an equipment pickup already owned: it skips the common tail.
  bool UpdateEquipmentPickup(FieldWorld* scene);
  void UpdateConsumablePickup(FieldWorld* scene);
  void UpdateEventSpot(FieldWorld* scene);

  BlockKindFn kindRun_ = nullptr;  // the type's behaviour, taken at Init
};

// hp += amount (16-bit), then lowered to maxHp when above it.
void AddCappedPairA(States* states, int16_t amount);
// The same on mp and maxMp.
void AddCappedPairB(States* states, int16_t amount);
