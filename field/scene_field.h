// The gameplay scene (scene 20): one stage of one area with the player, the
// eleven object lists, the backdrop, mist and movies, the HUD, the overlay
// window, an optional running field event, and the stage's wave, trigger,
// boss, target and switch state. The field's objects see it as a
// FieldWorld; the rest of it is the scene's own.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/banner_kind.h"
#include "core/scene_base.h"
#include "field/field_backdrop.h"
#include "field/field_world.h"
#include "field/hud/field_hud.h"
#include "field/hud/field_hud_state.h"
#include "platform/kit_types.h"
#include "platform/owned_handle.h"

class EventScript;
class FieldOverlayWindow;
class Nemesis;

// The steps of the field frame that a test can watch, in frame order.
enum class FieldFrameStep : uint8_t {
  Clear,
  Backdrop,
  Backgrounds,
  BlackChips,
  BGChips,
  Blocks,
  Darkening,
  Enemies,
  PlayerDrawAndPhysics,
  Explosions,
  Bullets,
  DropItems,
  DarkSpaces,
  SpareObjects,
  ForegroundMovie,
  Mist,
  Hud,
  FrontEffects,
  PlayerControl,
  StageEnd,
  OverlayWindow,
  Event,
  Waves,
  FadeIn,
};

class SceneField : public SceneBase,
                   public FieldWorld,
                   public FieldBackdrop,
                   public FieldHudState {
 public:
  // Builds the empty lists and the player, then loads the stage.
  explicit SceneField(Nemesis* owner);
  // For tools and tests that drive the stage code without the kit: the same
  // scene with empty lists and nothing loaded.
  struct Unloaded {};
  SceneField(Nemesis* owner, Unloaded);
  ~SceneField() override;

  // ---- SceneBase ----
  void Load() override;
  // The whole gameplay frame; always 0.
  int Update() override;
  void DrawDebug() override;
  Player* GetPlayer() override { return &player; }
  void SpawnBullet(BulletKind kind, float x, float y, float angle, float speed, uint8_t side,
                   float speedFactor, uint8_t param, float variant, float turnRate) override;
  void SpawnFrontEffect(FrontEffectType type, float x, float y, float a, float b, int32_t param,
                        void* data) override;
  // A type by number (an event script's, say); any number is kept as it is.
  void SpawnFrontEffect(int16_t type, float x, float y, float a, float b, int32_t param,
                        void* data) override {
    SpawnFrontEffect(static_cast<FrontEffectType>(type), x, y, a, b, param, data);
  }
  // The combo count + 1 (and the maximum kept); the new count in
  // GameState::comboCount.
  void AddCombo() override;
  void SetOverlayMode(uint8_t mode) override { overlayMode = mode; }
  uint8_t GetOverlayMode() override { return overlayMode; }
  void MarkBossPresent() override { bossPresent = 1; }
  void SetFieldFlag(uint8_t value) override { fieldFlag = value; }
  void SetBossGauge(int16_t value, int16_t max) override {
    bossGaugeValue = value;
    bossGaugeMax = max;
  }
  // Shows a banner for 150 frames, replacing the one showing.
  void PostMessageBanner(BannerKind kind, int16_t value) override {
    field_hud::PostMessageBanner(*this, ToInt(kind), value);
  }
  // A kind by number (an event script's, say); any number shows as before.
  void PostMessageBanner(uint8_t kind, int16_t value) override {
    PostMessageBanner(static_cast<BannerKind>(kind), value);
  }
  // The field ignores effect requests: its objects spawn explosions.
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                   int32_t variant) override {
    SceneBase::SpawnEffect(type, x, y, vx, vy, param, variant);
  }
  void RequestItemDrop(int16_t kind, float x, float y, int32_t param,
                       int32_t attractDelay) override {
    SceneBase::RequestItemDrop(kind, x, y, param, attractDelay);
  }
  void RequestCoinDrop(int16_t value, float x, float y) override {
    SceneBase::RequestCoinDrop(value, x, y);
  }

  // ---- FieldWorld's requests ----
  void StartEvent(float x, float y) override;
  void ResetOverlayWindow() override;
  KitHandle StageNamePicture() const override { return stageNamePicture.get(); }

  // ---- Spawners: each creates one object (several for coins) and appends
  // it at the end of its list; a failed allocation appends nothing. ----
  void SpawnExplosion(ExplosionType type, float x, float y, float vx, float vy, int32_t param,
                      int32_t variant, int32_t param2, int32_t param3) override;
  void SpawnDropItem(DropItemKind kind, float x, float y, int32_t param, int32_t attractDelay,
                     int16_t persistent) override;
  // The value as a signed 16-bit number in coins of 100, 10 and 1; nothing
  // for 0 or below.
  void DropCoins(int16_t value, float x, float y, int16_t persistent,
                 int32_t attractDelay) override;
  // One level more while the second boss phase runs.
  void SpawnEnemy(uint8_t level, EnemyType type, float x, float y, uint8_t facing,
                  const EnemySpawnBytes& bytes) override;
  // At the cell times 40.
  void SpawnBlock(int16_t type, float cellX, float cellY);
  void SpawnBGChip(int16_t code, float x, float y);
  // Sound 74 and a wave-1 large fairy (type 62) for record 0.
  void SpawnBlockFairy(float x, float y) override;

  // ---- Stage file and building ----
  // Reads the stage of GameState's character, area and stage into the game
  // state and the scene. False when there is no such file.
  bool LoadStageFile();
  // The grid's blocks and chips, row by row.
  void BuildStageObjects();

  // ---- Shots and enemy deaths, inside the frame ----
  // A dead enemy found by the enemy walk: defeat record, ghost meter, voices.
  void HandleEnemyDeath(Enemy& enemy);
  // One shot against every enemy, then against the player.
  void TestShotAgainstEnemies(Bullet& shot);
  void TestShotAgainstPlayer(Bullet& shot);

  // ---- Sweeps over many shots or enemies ----
  // Shots of another side touching the circle die; 1 as soon as one of them
  // is a lance (kind 152), which ends the sweep.
  uint8_t KillBulletsInCircle(float x, float y, float radius, uint8_t side) override;
  // The same, sparing uncancellable shots, with an erase flash per shot, a
  // chance of an orb at the centre and one guard sound.
  void SweepBullets(float x, float y, float radius, uint8_t side) override;
  // Strike marks become lightning, stack marks raise the mark count.
  void BurstMarkedEnemies() override;
  void StackMarkedEnemies() override;
  // The mark count from which a kill counts as a full-mark kill.
  static uint8_t MarkCap();
  // One shot's hit on one enemy: impact, critical, damage, rewards.
  void HitEnemy(Bullet& shot, Enemy& enemy);

  // ---- Waves and boss phase ----
  void SpawnEnemyWaves();
  void StartBossPhase2() override;
  // Starts the stage-end white-out (the stage-end handling runs it on).
  void StartWhiteOut() override { whiteOut = 1; }

  // ---- HUD and message banner (field/hud/field_hud.h): draw only, once a
  // frame after the object lists; the banner's timer falls as it is drawn. ----
  void DrawStatusBar() { field_hud::DrawStatusBar(player, drownCounter); }
  void DrawBossGauge() { field_hud::DrawBossGauge(*this); }
  void DrawMoney() { field_hud::DrawMoney(); }
  void DrawPlayClock() { field_hud::DrawPlayClock(); }
  void DrawClockDigits(int kind, int x) { field_hud::DrawClockDigits(kind, x); }
  void DrawMessageBanner() {
    field_hud::DrawMessageBanner(*this);
    field_hud::TickMessageBanner(*this, overlayMode);
  }

  // ---- Stage start ----
  // Keeps a learned spell; else the first learned of indices 1..15, 0 (or
  // 255 for none) in the player and the game state. True when one is set.
  bool SelectLearnedSpell();
  // The start cell's position, the camera on it, the room's facing.
  void PlacePlayerAtStart();

  // ---- Backdrop, darkening and stage end ----
  void StartStageMusic();
  void LoadBackdropImages();
  void PlayStageIntroVoice();
  void DrawParallaxBackdrop();
  void DrawDarkening();
  void UpdateStageEnd();

  // ---- Items ----
  // Applies a consumable chosen in the item window (1..19).
  void UseItem(int16_t item);

  // ---- Services for events, blocks and enemies ----
  void RemoveAllNpcs();                                // types 50..61 dead
  void RemoveBlocksOfType(int16_t blockType);          // dead
  void RemoveEventAreas(uint8_t id);                   // type 40 of the id dead
  void SetEnemyState(int16_t enemyType, uint8_t value);  // live ones only
  void OpenGateBlocks();                               // type 98: sound 34, state 1
  void RaiseBarriers() override;                       // type 37 solid, with particles
  // Type 37 and 38 blocks leave three pickups and are unlinked at once.
  void RemoveBarriers() override;

  // ---- Members (the objects, the stage's progress, the backdrop and the
  // HUD's state are in the bases) ----
  // The player of the field, not the base scene's pointer.
  using FieldObjects::player;
  int32_t frameCounter = 0;      // 0..99
  int16_t introVoiceCounter = 0;

  // The running field event; none while no event runs.
  std::unique_ptr<EventScript> eventScript;
  // Made by Load; draws the pause, game-over and leave-room windows.
  std::unique_ptr<FieldOverlayWindow> overlayWindow;

  // When set, called as each frame step starts (a list step only when its
  // list holds objects). For tests that follow the frame's order.
  std::function<void(FieldFrameStep)> frameProbe;

 private:
  void Trace(FieldFrameStep step) {
    if (frameProbe) frameProbe(step);
  }
  // The frame's steps, in the order Update runs them.
  void StartFrame();
  void ClearScreen();
  void DrawBackdrop();
  void UpdateBackgroundLayers();
  void UpdateBlocks();
  void StartDarkening();
  void UpdateEnemies();
  void DrawAndMovePlayer();
  void UpdateExplosions();
  void UpdateBullets();
  void UpdateDropItems();
  void UpdateDarkSpaces();
  void DrawHud();
  void UsePendingItem();
  void UpdateFrontEffects();
  void UpdateVitals();
  void UpdatePlayerControl();
  void RunStageEnd();
  void UpdateOverlayWindow();
  void RunEvent();
  void ReleaseWaves();
  // What the steps call.
  void DrawMovies();
  void DrawForegroundMovie();
  void DrawMist();
  void UpdateAir();
  void UpdateGauges();
  void UpdateRunClock();
  void UpdateBombGauge();
  void DrawFadeIn();
};
