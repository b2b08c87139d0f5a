// The one object that holds the game's mutable state: input, scene numbers,
// settings, records, picture and sound handle tables, plain-file images, the
// camera and the live progress with its checkpoint copy.
//
// There is exactly one, reached through Game(). It is created before the main
// loop runs and destroyed at process exit (after KitEnd).
#pragma once
#include <cstdint>

#include "platform/kit_types.h"

// ---- Table sizes ----
constexpr int kPlayerSpriteCount = 100;
constexpr int kEnemySpriteCount = 150;
constexpr int kBulletSheetCount = 30;
constexpr int kExplosionSheetCount = 20;
constexpr int kBlockSkinCount = 110;
constexpr int kUiSheetCount = 40;
constexpr int kEffectSheetCount = 120;
constexpr int kParticleSheetCount = 100;
constexpr int kBgChipPictureCount = 20;
constexpr int kFarBackgroundCount = 5;
constexpr int kMoviePictureCount = 20;

constexpr int kSoundEffectCount = 96;
constexpr int kHeroineVoiceCount = 100;
constexpr int kSecondVoiceCount = 100;
constexpr int kThirdVoiceCount = 100;
constexpr int kBossVoiceCount = 50;

constexpr int kSettingsImageSize = 100;
constexpr int kSlotFileImageSize = 2048;
constexpr int kTrialRecordImageSize = 2048;
constexpr int kBestTimesImageSize = 200;
constexpr int kMapFileImageSize = 3000;

constexpr int kGameFlagCount = 61;
constexpr int kButtonCount = 9;   // entry 0 unused, 1..8 the pad buttons
constexpr int kActionCount = 8;

// Stage grid: 80 columns by 45 rows, column-major (column * 45 + row).
constexpr int kStageColumns = 80;
constexpr int kStageRows = 45;
constexpr int kStageRecordCount = 40;
constexpr int kStageRecordBytes = 13;

// Mansion map grids: 104 columns by 72 rows, index column * 72 + row.
constexpr int kMapColumns = 104;
constexpr int kMapRows = 72;

// "No banner / no queued achievement / no quick item".
constexpr uint8_t kNoAchievement = 99;

// ---- Progress ----

// The seven collectible arrays, in the order they are saved.
struct InventoryArrays {
  static constexpr int kSizes[7] = {30, 20, 10, 5, 5, 10, 10};
  uint8_t array1[30] = {};
  uint8_t array2[20] = {};
  uint8_t array3[10] = {};
  uint8_t array4[5] = {};
  uint8_t array5[5] = {};
  uint8_t array6[10] = {};
  uint8_t array7[10] = {};

  // Array n (0..6); nullptr for any other n.
  uint8_t* Array(int n);
  const uint8_t* Array(int n) const;
};

// The members a checkpoint copies. The live block adds eventPending; the
// snapshot (ProgressSnapshot) is exactly this set.
struct ProgressValues {
  uint8_t character = 0;                // 1, 2 or 3
  int16_t selectedQuickItem = 99;       // 99 = none
  int16_t equippedAccessories[2] = {};  // 1..37, 0 = none
  int16_t itemCounts[20] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1 = never obtained
  int16_t purchaseFlags[45] = {};
  uint8_t doorKeys[40] = {};            // entry 0 unused
  uint8_t eventFlags[1024] = {};
  uint8_t mansionStateFlags[5] = {};
  uint8_t areaId = 1;
  uint8_t stageId = 1;
  uint8_t roomId = 2;
  uint8_t roomPart = 0;
  uint8_t entryDoor = 1;
  int32_t maxCombo = 0;
  int32_t money = 0;
  uint8_t bombGauge = 0;                // 0..100
  uint8_t maxHp = 0;
  uint8_t hp = 0;
  uint8_t maxMp = 0;
  uint8_t mp = 0;
  uint8_t selectedSpell = 0;            // 100 + index in skill group 2; 255 = none
  uint8_t stones = 0;
  uint8_t mansionArrivalCount = 0;
  uint8_t encounterLevel = 0;           // 0..9
  InventoryArrays inventory;
  uint8_t retryCount = 0;               // 255 after a new game = none yet
  uint8_t itemUseCount = 0;             // 255 after a new game = none yet
  uint8_t dollsSealed[5] = {};
  uint8_t dollsSealedAfter[5] = {};     // the five bytes kept (and saved) with them
  uint8_t areaBossState[13] = {};       // by area: 0 not met, 3 wave started, 1 defeated
  int16_t ghostMeter = 0;               // 0..4000
  uint8_t ghostActive = 0;
  uint8_t skillStates[5][16] = {};      // [group - 1][skill]: 2 = learned
  uint8_t humanGhostGauge = 0;          // 0..200
  uint8_t humanGhostGaugeAfter = 0;     // the byte kept (and saved) with it
  uint8_t quickItemStock[16] = {};
  uint8_t humanGhostRoute = 0;          // 0 open, 1 human, 2 ghost
  int16_t ailmentTimer = 0;
  uint8_t ailmentActive = 0;
  uint8_t stageStates[12][9] = {};      // [area index][stage index]
};

// The live progress: the checkpoint members plus the event the restart scene
// starts next.
struct ProgressBlock : ProgressValues {
  uint8_t eventPending = 0;  // 0 = none
};

// The checkpoint copy a save slot stores and a retry goes back to.
using ProgressSnapshot = ProgressValues;

// ---- The game state ----

// The live progress members are reached directly (Game().money); the
// checkpoint copy through snapshot (Game().snapshot.money).
struct GameState : ProgressBlock {
  GameState();
  // The state owns the handles in its tables: a copy would release them
  // twice, so there is none (ResetGame makes a fresh state in place).
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  // Releases every handle table. For the one game state it runs after
  // KitEnd, where a release is a harmless no-op.
  ~GameState();

  // Releases each live handle of the picture and sound tables and leaves
  // every entry 0.
  void ReleaseHandles();

  // Input and version.
  int32_t inputMask = 0;          // keyboard and pad 1 this frame (KitPadBit)
  uint8_t versionDigits[3] = {};  // 1, 0, 0, stored at start-up
  uint8_t versionCheckFailed = 0; // 1 version error, 0 file error
  uint8_t assetLoadFailed = 0;    // set when the tested shared picture failed

  // Clock-tower run clock and best times.
  int32_t clockFrames = 0;        // 0..59 of the running second
  int16_t clockHours = 0;
  int16_t clockMinutes = 0;
  int16_t clockSeconds = 0;
  uint8_t bestTimes[3][3][3];     // [character row][place][h, m, s]; 59 everywhere

  // Picture variants and screen shake.
  uint8_t loadingVariantH = 0;
  uint8_t loadingVariantX = 0;
  float shakeX = 0.0f;
  float shakeY = 0.0f;
  int16_t shakeFrames = 0;
  uint8_t shakeStrength = 0;      // 0 small, 1 medium, 2 large

  // Picture handle tables (0 or -1 = empty).
  KitHandle playerSprites[kPlayerSpriteCount] = {};
  KitHandle enemySprites[kEnemySpriteCount] = {};
  KitHandle bulletSheets[kBulletSheetCount] = {};
  KitHandle explosionSheets[kExplosionSheetCount] = {};
  KitHandle blockSkins[kBlockSkinCount] = {};
  KitHandle uiSheets[kUiSheetCount] = {};
  KitHandle effectSheets[kEffectSheetCount] = {};
  KitHandle particleSheets[kParticleSheetCount] = {};
  KitHandle bgChipPictures[kBgChipPictureCount] = {};
  KitHandle farBackgrounds[kFarBackgroundCount] = {};
  KitHandle moviePictures[kMoviePictureCount] = {};

  // Plain-file images.
  uint8_t settingsImage[kSettingsImageSize] = {};
  uint8_t slotFileImage[kSlotFileImageSize] = {};  // the save slots
  // The trial record; apart from the slots' image, so a slot written between
  // the trial select and its result never leaks into the record.
  uint8_t trialRecordImage[kTrialRecordImageSize] = {};
  uint8_t bestTimesImage[kBestTimesImageSize] = {};

  // Frame switches and the achievement banner.
  uint8_t showHitBoxes = 0;       // toggled by F1
  uint8_t debugMode = 0;
  uint8_t quitRequested = 0;      // non-zero ends the main loop
  int32_t fieldFadeLevel = -1;
  // popupBusy .. popupTrigger form one four-byte record that some screens
  // store at once: busy 1, index id - 1, 0, trigger id - 1.
  uint8_t popupBusy = 0;
  uint8_t popupIndex = kNoAchievement;
  uint8_t popupReserved = 0;      // always 0
  uint8_t popupTrigger = kNoAchievement;
  uint8_t queuedAchievement = kNoAchievement;
  int16_t queuedAchievementDelay = 0;
  int16_t saveNoticeFrames = 0;   // frames the could-not-save line still shows
  // Bits of the player's files that could not be read this run: kept as
  // they are until the game ends (core/player_files.h).
  uint8_t unreadPlayerFiles = 0;

  // Stage data (filled by the stage loader).
  int16_t stageGrid[kStageColumns][kStageRows] = {};  // StageGrid, [column][row]
  int16_t markerColumns[kStageRecordCount] = {};       // cell of marker 201 + i
  int16_t markerRows[kStageRecordCount] = {};
  uint8_t enemyRecords[kStageRecordBytes][kStageRecordCount] = {};  // [record byte][record]
  uint8_t enemyRecordKilled[kStageRecordCount] = {};
  uint8_t enemyRecordIndex[kStageRecordCount] = {};
  uint8_t tileBrightness = 0;

  // Mansion map screen.
  uint16_t mapTileGrid[kMapColumns][kMapRows] = {};       // [column][row]
  uint16_t mapCollisionGrid[kMapColumns][kMapRows] = {};
  uint8_t mapFileImage[kMapFileImageSize] = {};

  // Scene, menu and audio state.
  int32_t sceneFirstFrameDone = 0;
  int32_t nextSceneId = 0;        // requested SceneId
  int32_t currentSceneId = 0;     // running SceneId
  int32_t menuCursor = 0;
  int32_t firstFrameCounters[2] = {};
  uint8_t menuInputLatch = 0;
  uint8_t attackLatch = 0;
  int32_t buttonActions[kButtonCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8};  // ButtonActionTable
  int32_t pendingButtonActions[kButtonCount] = {};
  uint8_t actionFlags[kActionCount] = {};  // index InputAction - 1
  int32_t menuRepeatCounter = 0;
  int16_t menuRepeatToggle = 0;
  uint8_t keepMusic = 0;
  float musicFade = 1.0f;
  int32_t scratchTable[16] = {};  // scratch values of the trial and tower screens

  // Settings (kept in the settings file).
  int32_t musicVolume = 100;
  int32_t soundVolume = 100;
  uint8_t graphicsLevel = 0;
  int32_t fullScreen = 0;
  uint8_t autoSave = 0;
  uint8_t achievementZeroFlag = 1;  // achievement id 0 counts as unlocked
  uint8_t gameFlags[kGameFlagCount] = {};

  // Camera and field-wide state.
  float cameraX = 0.0f;
  float cameraY = 0.0f;
  int32_t comboCount = 0;
  uint8_t stageSkinSet = 1;
  uint8_t pendingBlockAction = 0;
  uint8_t pendingEventId = 0;
  uint8_t stageBackgroundSet = 0;
  int16_t startColumn = 0;
  int16_t startRow = 0;
  uint8_t towerMode = 0;
  uint8_t towerRunKind = 0;
  uint8_t finalChapter = 0;
  uint8_t trialResults[10] = {};
  uint8_t trialSubGrades[3] = {};
  uint8_t trialValueA = 0;
  int32_t trialValueC = 0;
  uint8_t exitRequested = 0;
  float moneyZoneX = 0.0f;
  float moneyZoneY = 0.0f;
  uint8_t moneyZoneActive = 0;
  uint8_t currentSaveSlot = 1;
  uint8_t returnToMansion = 0;
  uint8_t mansionReturnPos[4] = {};  // room, stage, entry door, area
  uint8_t skillPointsUsed = 0;
  uint8_t upgradeLevelOverride = 0;
  uint8_t scriptedDefeat = 0;
  uint8_t shotBlockReactions = 0;    // nothing writes it

  // The checkpoint copy of the progress.
  ProgressSnapshot snapshot;

  // Sound handle tables.
  KitHandle soundEffects[kSoundEffectCount] = {};  // by SoundEffect
  KitHandle heroineVoices[kHeroineVoiceCount] = {};
  KitHandle secondVoices[kSecondVoiceCount] = {};
  KitHandle thirdVoices[kThirdVoiceCount] = {};
  KitHandle bossVoices[kBossVoiceCount] = {};

  uint8_t f1Latch = 0;  // edge latch of F1
};

// The one game state, constructed during static initialisation, before
// main, and destroyed at process exit, after the kit has ended. Game() is
// inline: shots and effects reach it in every draw.
namespace game_state_detail {
extern GameState theGame;
}  // namespace game_state_detail
inline GameState& Game() { return game_state_detail::theGame; }

// Puts every member back to its start-up value (the replay tool and the
// tests run the program more than once in one process). The handles the
// tables held are released first.
void ResetGame();
