// What the field's objects (the player, shots, enemies, blocks, effects and
// pickups) see of the field: its objects, the stage's progress, and the
// services that spawn, sweep and ask the scene for something. The gameplay
// scene implements it; nothing else of the scene is reachable from here.
#pragma once
#include <cstdint>
#include <type_traits>

#include "core/banner_kind.h"
#include "enemy/enemy_spawn_bytes.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/effects/front/front_effect_type.h"
#include "field/field_objects.h"
#include "field/pickups/drop_item_kind.h"
#include "field/stage_progress.h"
#include "platform/kit_types.h"
#include "player/shots/bullet_kind.h"

class FieldWorld : public FieldObjects, public StageProgress {
 public:
  FieldWorld() = default;
  FieldWorld(const FieldWorld&) = delete;
  FieldWorld& operator=(const FieldWorld&) = delete;

  // ---- Requests every scene answers ----
  virtual Player* GetPlayer() = 0;
  virtual void SpawnBullet(BulletKind kind, float x, float y, float angle, float speed,
                           uint8_t side, float speedFactor, uint8_t param, float variant,
                           float turnRate) = 0;
  // The field ignores effect requests: field objects spawn explosions.
  virtual void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                           int32_t variant) = 0;
  virtual void SpawnFrontEffect(FrontEffectType type, float x, float y, float a, float b, int32_t param,
                                void* data) = 0;
  virtual void AddCombo() = 0;
  virtual void PostMessageBanner(BannerKind kind, int16_t value) = 0;
  virtual void SetOverlayMode(uint8_t mode) = 0;
  virtual uint8_t GetOverlayMode() = 0;
  virtual void MarkBossPresent() = 0;
  virtual void SetFieldFlag(uint8_t value) = 0;
  // The HUD's boss gauge: value out of max, drawn while value is 0 or more.
  virtual void SetBossGauge(int16_t value, int16_t max) = 0;
  // The field ignores item and coin requests: its objects spawn drop items.
  virtual void RequestItemDrop(int16_t kind, float x, float y, int32_t param,
                               int32_t attractDelay) = 0;
  virtual void RequestCoinDrop(int16_t value, float x, float y) = 0;

  // ---- Spawners: each creates one object (several for coins) and appends
  // it at the end of its list; a failed allocation appends nothing. ----
  virtual void SpawnExplosion(ExplosionType type, float x, float y, float vx, float vy, int32_t param,
                              int32_t variant, int32_t param2, int32_t param3) = 0;
  virtual void SpawnDropItem(DropItemKind kind, float x, float y, int32_t param, int32_t attractDelay,
                             int16_t persistent) = 0;
  // The value as a signed 16-bit number in coins of 100, 10 and 1; nothing
  // for 0 or below.
  virtual void DropCoins(int16_t value, float x, float y, int16_t persistent,
                         int32_t attractDelay) = 0;
  // One level more while the second boss phase runs.
  virtual void SpawnEnemy(uint8_t level, EnemyType type, float x, float y, uint8_t facing,
                          const EnemySpawnBytes& bytes) = 0;
  // Sound 74 and a wave-1 large fairy (type 62) for record 0.
  virtual void SpawnBlockFairy(float x, float y) = 0;

  // ---- Sweeps over many shots or enemies ----
  // Shots of another side touching the circle die; 1 as soon as one of them
  // is a lance (kind 152), which ends the sweep.
  virtual uint8_t KillBulletsInCircle(float x, float y, float radius, uint8_t side) = 0;
  // The same, sparing uncancellable shots, with an erase flash per shot, a
  // chance of an orb at the centre and one guard sound.
  virtual void SweepBullets(float x, float y, float radius, uint8_t side) = 0;
  // Strike marks become lightning, stack marks raise the mark count.
  virtual void BurstMarkedEnemies() = 0;
  virtual void StackMarkedEnemies() = 0;

  // ---- The scene's requests ----
  virtual void StartBossPhase2() = 0;
  // Starts the stage-end white-out (the stage-end handling runs it on).
  virtual void StartWhiteOut() = 0;
  // Type 37 blocks solid, with particles.
  virtual void RaiseBarriers() = 0;
  // Type 37 and 38 blocks leave three pickups and are unlinked at once.
  virtual void RemoveBarriers() = 0;
  // Freezes the field (overlay mode 3) and starts event GameState::
  // pendingEventId there, from the trigger position; a running one is ended.
  virtual void StartEvent(float x, float y) = 0;
  // Back to the overlay window's first page, when there is a window.
  virtual void ResetOverlayWindow() = 0;
  // The stage-name picture the HUD loaded, or 0.
  virtual KitHandle StageNamePicture() const = 0;

 protected:
  ~FieldWorld() = default;
};

// Freezes the field and starts GameState::pendingEventId there (see
// FieldWorld::StartEvent).
void StartFieldEvent(FieldWorld* world, float x, float y);

// True while no overlay window freezes the field. A template so that a
// scene pointer or a null still picks the scene's IsFieldRunning
// (field/entity.h).
template <class World>
  requires std::is_same_v<World, FieldWorld>
bool IsFieldRunning(World* world) {
  return world != nullptr && world->GetOverlayMode() == 0;
}

// True while no overlay window freezes the field.
inline bool IsFieldRunning(FieldWorld& world) { return world.GetOverlayMode() == 0; }

// ---- Field services over the game state ----
// GameState::comboCount := 0.
void ResetCombo();
// Strength 0 small, 1 medium, 2 wide.
void StartScreenShake(uint8_t strength, int16_t frames);
// The current stage and the area's boss cleared; the checkpoint is written
// to the save slot.
void MarkRoomCleared();
