// The gameplay scene (scene 20): one stage of one area with the player, the
// eleven object lists, the backdrop, mist and movies, the HUD, the overlay
// window, an optional running field event, and the stage's wave, trigger,
// boss, target and switch state.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/scene_base.h"
#include "enemy/enemy.h"
#include "field/blocks/bg.h"
#include "field/blocks/bg_chip.h"
#include "field/blocks/black_chip.h"
#include "field/blocks/block.h"
#include "field/blocks/block_index.h"
#include "field/effects/dark_space.h"
#include "field/pickups/drop_item.h"
#include "field/entity.h"
#include "field/effects/explosion.h"
#include "field/effects/front_effect.h"
#include "field/graveyard.h"
#include "field/object_list.h"
#include "player/shots/bullet.h"
#include "player/player.h"
#include "platform/kit_types.h"

class EventScript;
class FieldOverlayWindow;
class Nemesis;

// The scene's copy of the stage file's header bytes.
struct StageHeaderCopy {
  uint8_t music = 1;           // "res/bgm/stage_%d.ogg"
  uint8_t unread = 0;          // kept, read by nothing
  uint8_t backdropMovie1 = 0;  // 0 = none
  uint8_t backdropMovie2 = 0;
  uint8_t foregroundMovie = 0;
  uint8_t backgroundSet = 1;
  uint8_t darkening = 0;
};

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

class SceneField : public SceneBase {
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
  void SpawnBullet(int16_t kind, float x, float y, float angle, float speed, uint8_t side,
                   float speedFactor, uint8_t param, float variant, float turnRate) override;
  void SpawnFrontEffect(int16_t type, float x, float y, float a, float b, int32_t param,
                        void* data) override;
  // The combo count + 1 (and the maximum kept); the new count in
  // GameState::comboCount.
  void AddCombo() override;
  void SetOverlayMode(uint8_t mode) override { overlayMode = mode; }
  uint8_t GetOverlayMode() override { return overlayMode; }
  void MarkBossPresent() override { bossPresent = 1; }
  void SetFieldFlag(uint8_t value) override { fieldFlag = value; }
  // Shows a banner for 150 frames, replacing the one showing (kind is a
  // BannerKind, core/banner_kind.h).
  void PostMessageBanner(uint8_t kind, int16_t value) override;

  // ---- Spawners: each creates one object (several for coins) and appends
  // it at the end of its list; a failed allocation appends nothing. ----
  void SpawnExplosion(int16_t type, float x, float y, float vx, float vy, int32_t param,
                      int32_t variant, int32_t param2, int32_t param3);
  void SpawnDropItem(int16_t kind, float x, float y, int32_t param, int32_t attractDelay,
                     int16_t persistent);
  // The value as a signed 16-bit number in coins of 100, 10 and 1; nothing
  // for 0 or below.
  void DropCoins(int16_t value, float x, float y, int16_t persistent, int32_t attractDelay);
  // One level more while the second boss phase runs.
  void SpawnEnemy(uint8_t level, int16_t type, float x, float y, uint8_t facing,
                  const EnemySpawnBytes& bytes);
  // At the cell times 40.
  void SpawnBlock(int16_t type, float cellX, float cellY);
  void SpawnBGChip(int16_t code, float x, float y);
  // Sound 74 and a wave-1 large fairy (type 62) for record 0.
  void SpawnBlockFairy(float x, float y);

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
  uint8_t KillBulletsInCircle(float x, float y, float radius, uint8_t side);
  // The same, sparing uncancellable shots, with an erase flash per shot, a
  // chance of an orb at the centre and one guard sound.
  void SweepBullets(float x, float y, float radius, uint8_t side);
  // Strike marks become lightning, stack marks raise the mark count.
  void BurstMarkedEnemies();
  void StackMarkedEnemies();
  // The mark count from which a kill counts as a full-mark kill.
  static uint8_t MarkCap();
  // One shot's hit on one enemy: impact, critical, damage, rewards.
  void HitEnemy(Bullet& shot, Enemy& enemy);

  // ---- Waves and boss phase ----
  void SpawnEnemyWaves();
  void StartBossPhase2();
  // Starts the stage-end white-out (the stage-end handling runs it on).
  void StartWhiteOut() { whiteOut = 1; }

  // ---- HUD and message banner (field/field_hud*.cpp, field/hud/message_banner.cpp):
  // draw only, once a frame after the object lists. ----
  // Hit and magic points, spells, portrait, ghost meter, stage progress,
  // ailment and air bars, quick-use item, human/ghost balance.
  void DrawStatusBar();
  // The 700-pixel boss gauge while bossGaugeValue is 0 or more and
  // bossGaugeMax above 0.
  void DrawBossGauge();
  void DrawMoney();
  // The run clock of a tower run at the top left.
  void DrawPlayClock();
  // Kind 4 hours, 5 minutes, 6 seconds of the run clock (any other kind a
  // single 0), without leading zeros, from x at y 0.
  void DrawClockDigits(int kind, int x);
  // The banner posted last while its timer runs; the timer falls only while
  // no overlay window is open.
  void DrawMessageBanner();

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
  void RaiseBarriers();                                // type 37 solid, with particles
  // Type 37 and 38 blocks leave three pickups and are unlinked at once.
  void RemoveBarriers();

  // ---- Members ----
  int32_t frameCounter = 0;      // 0..99
  uint8_t overlayMode = 0;       // 0 = no window: objects move
  uint8_t towerStage = 0;
  uint8_t fieldFlag = 0;         // read by nothing
  uint8_t keepStageMusic = 0;
  uint8_t eventEnded = 0;
  int32_t pendingScene = 0;      // SceneId asked for by an event; 0 none
  uint8_t placeCamera = 0;
  uint8_t currentWave = 1;       // the wave to release next; 20: no more
  uint8_t flightPhase = 0;
  int16_t pendingItem = 0;
  uint8_t targetTotal = 0;       // target cells (code 90); a byte, as stored
  uint8_t targetsHit = 0;
  uint8_t bossPresent = 0;
  uint8_t hitsTaken = 0;
  int16_t bombCounter = 0;
  KitHandle backdropModel = -1;  // nothing loads a model into it
  // Camera of the 3D backdrop.
  float cameraPosition[3] = {};
  float cameraDirection[3] = {};
  float cameraTarget[3] = {};
  int16_t bossGaugeValue = -1;   // drawn while 0 or more
  int16_t bossGaugeMax = -1;
  int16_t bannerTimer = 0;
  uint8_t bannerKind = 0;
  int16_t bannerValue = 0;
  KitHandle mistPictures[5] = {};  // the first two: bg_1 and bg_3
  int32_t mistX[4] = {0, 1024, 0, -1024};
  int32_t mistY[4] = {};
  int16_t mistPulse = 0;          // 0..512
  KitHandle stageNamePicture = 0;
  KitHandle backdropPictures[10] = {};  // P0..P6 used
  int32_t parallaxX[10] = {};
  int32_t parallaxY[10] = {};
  uint8_t exitArea = 0;
  uint8_t exitStage = 0;
  uint8_t exitDoor = 0;
  int16_t whiteOut = 0;
  uint8_t stageKeyHeld = 0;
  int16_t switchNext = 0;        // ordered switches pressed so far
  int16_t switchTotal = 0;       // switch cells 161..169 in the stage
  uint8_t switchFailed = 0;
  uint8_t switchSolved = 0;
  StageHeaderCopy stageHeader;
  uint8_t waveStates[10] = {};   // trigger area 1..8: 0 untouched, 1 touched, 2 released
  uint8_t bossPhase = 0;         // 0 normal, 1 cleared, 2 second phase, 3 second phase cleared
  uint8_t altarState = 0;
  // Backdrop movies 1 and 2, the foreground movie.
  KitHandle moviePictures[3] = {};
  int16_t moviePulses[2] = {};   // backdrop movie 2, the foreground movie
  float warpExitX[7] = {};
  float warpExitY[7] = {};
  int16_t drownCounter = 0;
  int16_t introVoiceCounter = 0;
  uint8_t ladderTouched = 0;

  // Every object a list unlinks lives on here until the scene ends. Declared
  // before the lists, so it is destroyed after them.
  Graveyard graveyard;
  // The eleven lists, in declaration order.
  ObjectList<Enemy> enemies{graveyard};
  ObjectList<Bullet> bullets{graveyard};
  ObjectList<Explosion> explosions{graveyard};
  ObjectList<Block> blocks{graveyard};
  // The blocks by stage cell, for the rectangle queries.
  BlockIndex blockIndex{blocks};
  ObjectList<Entity> spareObjects{graveyard};  // nothing fills it
  ObjectList<DropItem> dropItems{graveyard};
  ObjectList<BGChip> bgChips{graveyard};
  ObjectList<BlackChip> blackChips{graveyard};
  ObjectList<FrontEffect> frontEffects{graveyard};
  ObjectList<BG> backgrounds{graveyard};
  ObjectList<DarkSpace> darkSpaces{graveyard};

  Player player;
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
  void DrawMovies();
  void DrawForegroundMovie();
  void DrawMist();
  void UpdateAir();
  void UpdateGauges();
  void UpdateRunClock();
  void UpdateBombGauge();
  void DrawFadeIn();
};

// ---- Field services ----
// GameState::comboCount := 0.
void ResetCombo();
// Freezes the field (overlay mode 3) and starts event GameState::
// pendingEventId there, from the trigger position; a running one is ended.
void StartFieldEvent(SceneField* scene, float x, float y);
// Strength 0 small, 1 medium, 2 wide.
void StartScreenShake(uint8_t strength, int16_t frames);
// The current stage and the area's boss cleared; the checkpoint is written
// to the save slot.
void MarkRoomCleared();
