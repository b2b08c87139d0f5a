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

// Cell codes with a meaning of their own outside the block branches.
namespace BlockType {
constexpr int16_t Chest = 1;
constexpr int16_t GhostTileFirst = 6;   // 6, 7: the look of 10, 11 without collision
constexpr int16_t Nothing = 8;
constexpr int16_t InvisibleWall = 9;    // solid, lets shots through
constexpr int16_t TileFirst = 10;
constexpr int16_t TileLast = 34;
constexpr int16_t Breakable = 35;
constexpr int16_t GlowBreakable = 36;
constexpr int16_t Barrier = 37;
constexpr int16_t BarrierTrigger = 38;
constexpr int16_t JarFirst = 40;
constexpr int16_t CrateFirst = 43;
constexpr int16_t LargeBreakable = 46;
constexpr int16_t FairyBreakable = 47;
constexpr int16_t LargeBreakableLook = 48;
constexpr int16_t Decoration = 76;      // 400 x 400, broken by slimes
constexpr int16_t GlowPillar = 77;
constexpr int16_t StageKey = 78;
constexpr int16_t KeyDoor = 79;
constexpr int16_t LadderTop = 80;
constexpr int16_t LadderBody = 81;
constexpr int16_t ShotStrip = 82;
constexpr int16_t HpPickup = 88;
constexpr int16_t MpPickup = 89;
constexpr int16_t Target = 90;
constexpr int16_t Altar = 96;
constexpr int16_t SealPillar = 97;
constexpr int16_t GateSeal = 98;
constexpr int16_t SwitchGate = 110;
constexpr int16_t CurePickup = 131;
constexpr int16_t SwitchFirst = 161;
constexpr int16_t SwitchLast = 170;
constexpr int16_t HaloDecorationFirst = 190;
constexpr int16_t HaloDecorationLast = 197;
constexpr int16_t DarkFillFirst = 241;
constexpr int16_t DarkFillLast = 250;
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
