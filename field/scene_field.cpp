/*
 * Builds one playable stage and tears it down again. The one-argument constructor sets the owner
 * and runs Load, which resets the counters, takes the snapshot and reads the stage file into the
 * shared game state; graphics, stage objects, backgrounds, player, overlay window, music and
 * movies follow from there. Later steps read what earlier ones left, so their order matters. The
 * destructor releases pictures, object lists, overlay window and event script in a fixed order,
 * then frees the boss voices and stops the music.
 */
#include "field/scene_field.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/achievements.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "event/event_script.h"
#include "field/effects/front/front_effect_type.h"
#include "field/overlays/field_overlay_window.h"
#include "field/stage/stage_file.h"
#include "platform/kit_audio.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/owned_handle.h"
#include "player/shots/bullet.h"

namespace {

constexpr ExplosionType kExplosionArrivalGlow = ExplosionType::CompanionSpirit;  // the second heroine's arrival
constexpr SoundEffect kSoundStageStart = SoundEffect::DoorClose1;

// Folds every zero or negative load result into kKitNoHandle, so a picture that fails to load is
// stored as none and Load carries on.
KitHandle LoadPictureOrNone(const char* path) {
  const KitHandle handle = KitLoadImage(path);
  return handle > 0 ? handle : kKitNoHandle;
}

// The stage-name picture of the area and stage, or none.
const char* StageNamePicturePath(const GameState& game, char* buffer, std::size_t size) {
  const int area = game.areaId;
  const int stage = game.stageId;
  if (game.towerMode != 0) {
    if (area == 2 && (stage == 0 || stage == 11)) return "patch2/gsx/system/s_name_T3.png";
    if (stage >= 1 && stage <= 5) return "patch2/gsx/system/s_name_T1.png";
    return "patch2/gsx/system/s_name_T2.png";
  }
  if (area == 11) {
    return stage >= 1 && stage <= 5 ? "data/gsx/system/s_name_F11_1.png"
                                    : "patch2/gsx/system/s_name_F12_1.png";
  }
  if (area < 1 || area > 10) return nullptr;
  int half = 0;
  if (stage >= 1 && stage <= 5) half = 1;
  else if (stage >= 6 && stage <= 10) half = 2;
  else return nullptr;
  // In area 9 the route picks a second set of names: stage 7 with character 2 gives half 2 and the
  // file s_name_F9_2_2.png.
  const bool ghostNames =
      area == 9 && (game.character == 2 || (game.character == 1 && game.humanGhostRoute == 2));
  std::snprintf(buffer, size, "data/gsx/system/s_name_F%d_%d%s.png", area, half,
                ghostNames ? "_2" : "");
  // The result points into the caller's buffer here but to a literal or null on the other paths,
  // so it is valid only as long as that buffer.
  return buffer;
}

}  // namespace

// Once the delegated constructor has finished the object counts as constructed, so an exception
// leaving Load would still run the destructor.
SceneField::SceneField(Nemesis* owner) : SceneField(owner, Unloaded{}) { Load(); }

SceneField::SceneField(Nemesis* owner, Unloaded) { frame = owner; }

SceneField::~SceneField() {
  // The pictures go first, in this order and each table front to back;
  // left to the members, they would go last and back to front.
  for (OwnedHandle& movie : moviePictures) movie.reset();
  stageNamePicture.reset();
  for (OwnedHandle& mist : mistPictures) mist.reset();
  for (OwnedHandle& backdrop : backdropPictures) backdrop.reset();
  backdropModel.reset();
  enemies.Clear();
  bullets.Clear();
  explosions.Clear();
  blocks.Clear();
  spareObjects.Clear();
  dropItems.Clear();
  bgChips.Clear();
  blackChips.Clear();
  frontEffects.Clear();
  backgrounds.Clear();
  darkSpaces.Clear();
  // The back pointer is cleared first, so that the window does not refer to a scene with emptied
  // lists while it is destroyed.
  if (overlayWindow) overlayWindow->owner = nullptr;
  overlayWindow.reset();
  eventScript.reset();
  // Emptied, so that the next area-11 stage loads the voices again.
  GameState& game = Game();
  // These handles live in the game state rather than in a member, so nothing else in this teardown
  // would release them.
  for (KitHandle& voice : game.bossVoices) {
    if (KitHandleIsSet(voice)) KitDeleteHandle(voice);
    voice = 0;
  }
  KitStopBackgroundMusic();
  // The objects still referred to and the player go with the members.
}

void SceneField::Load() {
  GameState& game = Game();
  towerStage = game.towerMode != 0 && game.stageId != 0 && game.areaId != 2 ? 1 : 0;
  fieldFlag = 0;
  keepStageMusic = 0;

  game.sceneFirstFrameDone = 0;
  game.gameFlags[60] = 0;
  // Taken after gameFlags[60] is cleared and before the stage file changes the game state.
  TakeSnapshot(game, 0, game.currentSaveSlot);

  whiteOut = 0;
  switchNext = 0;
  switchTotal = 0;
  switchFailed = 0;
  switchSolved = 0;
  stageHeader = StageHeaderCopy{};  // music 1, background set 1, the rest 0
  std::fill(std::begin(moviePulses), std::end(moviePulses), int16_t{0});
  pendingScene = 0;
  eventScript.reset();
  eventEnded = 0;
  frameCounter = 0;
  placeCamera = 1;
  currentWave = 1;
  overlayMode = 0;
  bossPresent = 0;
  hitsTaken = 0;
  bombCounter = 0;
  stageKeyHeld = 0;
  introVoiceCounter = 0;
  game.moneyZoneActive = 0;
  game.scriptedDefeat = 0;
  bossPhase = 0;
  altarState = 0;
  drownCounter = 0;
  targetTotal = 0;
  targetsHit = 0;

  // A stage file that cannot be opened leaves the previous stage's grid,
  // records and header in the game state; the stage is built from them.
  LoadStageFile();

  if (game.areaId == 11) UnlockAchievement(game, AchievementId::FinalNewStart);

  // Needs the records from LoadStageFile. A type that appears in several records is passed on once
  // for each.
  for (int j = 0; j < kStageRecordCount; ++j) {
    const uint8_t type = game.enemyRecords[0][j];
    if (type != kNoEnemyRecord) LoadEnemyGraphics(type);
  }
  LoadBlockSkin();

  BuildStageObjects();

  pendingItem = 0;
  bannerTimer = 0;
  bannerKind = 0;
  bannerValue = 0;
  bossGaugeValue = -1;
  bossGaugeMax = -1;

  LoadFarBackgrounds();
  LoadBGChipPictures();
  mistPictures[0].reset(LoadPictureOrNone("res/gsx/bg/common/bg_1.png"));
  mistPictures[1].reset(LoadPictureOrNone("res/gsx/bg/common/bg_3.png"));
  // Entries 1 and 3 start one screen width, 1024, to the right and left of entries 0 and 2.
  const int32_t mistStartX[4] = {0, 1024, 0, -1024};
  std::copy(std::begin(mistStartX), std::end(mistStartX), std::begin(mistX));
  std::fill(std::begin(mistY), std::end(mistY), 0);
  mistPulse = 0;
  std::fill(std::begin(waveStates), std::end(waveStates), uint8_t{0});

  if (game.stageBackgroundSet == 1) {
    backgrounds.Make(this, int16_t{2});
    backgrounds.Make(this, int16_t{1});
  }

  if (game.areaId == 11) LoadBossVoices(static_cast<int16_t>(EnemyType::Akari));

  LoadBackdropImages();

  char nameBuffer[64];
  // The picture is loaded inside this scope because name may point into nameBuffer; a null name
  // leaves the picture unset.
  if (const char* name = StageNamePicturePath(game, nameBuffer, sizeof nameBuffer)) {
    stageNamePicture.reset(LoadPictureOrNone(name));
  }

  game.comboCount = 0;
  PlacePlayerAtStart();

  if (game.character == 2) {
    // Has to follow PlacePlayerAtStart, since the effect is placed 150 pixels above the player's
    // position.
    SpawnExplosion(kExplosionArrivalGlow, player.x, player.y - 150.0f, 0, 0, 0, 0, 0, 0);
  }

  overlayWindow = std::make_unique<FieldOverlayWindow>(this);
  overlayWindow->Reset();

  if (!(game.areaId == 1 && game.stageId == 1)) {
    PlaySound(kSoundStageStart);
  }

  game.fieldFadeLevel = 0;
  flightPhase = 0;

  StartStageMusic();

  const struct {
    uint8_t number;
    const char* pattern;
  } movies[3] = {{stageHeader.backdropMovie1, "./res/gsx/bg_movie/%d.avi"},
                 {stageHeader.backdropMovie2, "./res/gsx/bg_movie/%d.avi"},
                 {stageHeader.foregroundMovie, "./res/gsx/f_movie/%d.avi"}};
  for (int i = 0; i < 3; ++i) {
    // Number 0 means no movie in that slot; number 3 in the first slot opens
    // ./res/gsx/bg_movie/3.avi.
    if (movies[i].number == 0) continue;
    char path[64];
    std::snprintf(path, sizeof path, movies[i].pattern, movies[i].number);
    moviePictures[i].reset(LoadPictureOrNone(path));
    // Only a movie that did load is started.
    if (moviePictures[i].get() > 0) KitStartMovie(moviePictures[i].get(), 0);
  }

  // The remainder of the signed byte division: stage 0 gives -1.
  const int stage = game.stageId;
  // Gives the stage's place within its block of five: stage 5 gives 4, stage 6 gives 0 and stage 7
  // gives 1.
  SpawnFrontEffect(FrontEffectType::StageName, 312.0f, 20.0f, 0.0f, 0.0f, (stage - 1) % 5, nullptr);

  // In this kind of tower run every stage load refills both gauges, whatever the player had left.
  if (game.towerMode != 0 && game.towerRunKind == 1) {
    player.hp = player.maxHp;
    player.mp = player.maxMp;
  }

  SelectLearnedSpell();
}
