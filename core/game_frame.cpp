#include "core/game_frame.h"

#include <cstdio>

#include "core/achievements.h"
#include "core/draw_helpers.h"
#include "core/effect_list.h"
#include "core/game_state.h"
#include "core/input_mapping.h"
#include "core/picture_tables.h"
#include "core/save_notice_drawing.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "core/start_up_failure.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int kF1ScanCode = 59;
// Where the achievement banner sits: centred near the bottom of the screen.
constexpr float kBannerX = 512.0f;
constexpr float kBannerY = 668.0f;

}  // namespace

GameFrame::GameFrame() = default;

GameFrame::~GameFrame() {
  // Runs after KitEnd: the scene's and effects' releases are harmless no-ops.
  scene.reset();
  effects.clear();
}

std::unique_ptr<SceneBase> GameFrame::CreateScene(int) { return nullptr; }

int GameFrame::Init() {
  GameState& game = Game();
  // Said first: no data at all is the likelier cause of what fails next.
  CheckGameDataFolder();
  char name[64];
  std::snprintf(name, sizeof name, "patch1/gsx/patch%d%d%d.bmp", game.versionDigits[0],
                game.versionDigits[1], game.versionDigits[2]);
  // Only its presence matters: it proves the update for this version is in.
  const bool versionFailed = KitLoadImage(name) == -1;
  if (versionFailed) {
    ReportStartUpPicture("version picture", name);
    game.nextSceneId = ToInt(SceneId::Error);
    game.versionCheckFailed = 1;
  } else {
    game.nextSceneId = ToInt(SceneId::Logo);
  }

  // After a failed version check the error screen follows whatever else
  // loads, and it shows no shared picture: only the first shot sheet is
  // tried, as it chooses between the screen's texts.
  if (versionFailed) {
    LoadFirstShotSheet(game);
  } else {
    LoadCommonGraphics(game);
  }
  if (game.assetLoadFailed != 0) {
    // The file error wins over the version error.
    game.nextSceneId = ToInt(SceneId::Error);
    game.versionCheckFailed = 0;
  }

  const int first = game.nextSceneId;
  scene = CreateScene(first);
  // So the first frame switches nothing, unless the scene's load asked for
  // another (a logo that does not load asks for the error screen).
  game.currentSceneId = first;
  return 0;
}

void GameFrame::SwitchScene() {
  GameState& game = Game();
  // The running scene may be missing after a request for an unknown number;
  // then there is nothing to release.
  if (scene) scene->Release();
  if (game.nextSceneId == ToInt(SceneId::Field)) {
    // The field loads the enemy pictures it needs itself.
    for (KitHandle& handle : game.enemySprites) {
      KitDeleteHandle(handle);
      handle = 0;
    }
  }
  scene.reset();
  // currentSceneId still holds the old number while the new scene loads.
  scene = CreateScene(game.nextSceneId);
}

void GameFrame::ToggleHitBoxes() {
  GameState& game = Game();
  if (KitCheckKey(kF1ScanCode) == 0) {
    game.f1Latch = 0;
    return;
  }
  if (game.f1Latch != 0) return;
  PlaySound(SoundEffect::EnShoot1);
  game.showHitBoxes = game.showHitBoxes == 0 ? 1 : 0;
  game.f1Latch = 1;
}

void GameFrame::StartBanner() {
  GameState& game = Game();
  if (game.popupTrigger == kNoAchievement) return;
  if (effectMaker != nullptr) {
    auto banner = effectMaker(this, kExplosionAchievementBanner, kBannerX, kBannerY, 0.0f, 0.0f, 0);
    if (banner) effects.push_back(std::move(banner));
  }
  game.popupTrigger = kNoAchievement;
}

void GameFrame::RetryQueuedAchievement() {
  GameState& game = Game();
  if (game.queuedAchievement == kNoAchievement) return;
  game.queuedAchievementDelay = static_cast<int16_t>(game.queuedAchievementDelay - 1);
  if (game.queuedAchievementDelay > 0) return;
  const int id = game.queuedAchievement;
  // Emptied first: if a banner still shows, the call queues the id anew.
  game.queuedAchievement = kNoAchievement;
  game.queuedAchievementDelay = 0;
  UnlockAchievement(game, static_cast<AchievementId>(id));
}

void GameFrame::RunFrame() {
  GameState& game = Game();
  KitClearScreen();
  frameStartTime = KitGetTimeMs();
  game.inputMask = KitGetPadState(KitInputType::KeyboardAndPad1);
  MapButtonsToActions(game.inputMask);

  const int wanted = game.nextSceneId;
  if (game.currentSceneId != wanted) SwitchScene();
  // A scene whose load asks for another is left in the next frame.
  game.currentSceneId = wanted;

  // Without a scene (an unknown number was asked for) the frame runs on
  // empty: Esc still ends the game.
  if (scene) scene->Update();
  DrawSaveNotice(game);

  ToggleHitBoxes();
  StartBanner();
  RetryQueuedAchievement();
  RunEffectList(effects);
  if (game.debugMode != 0) DrawDebugHelp();
  KitFlipScreen();
}

void GameFrame::AddFrameEffect(float x, float y, float vx, float vy, int value) {
  if (effectMaker == nullptr) return;
  auto sparkle = effectMaker(this, kExplosionBannerSparkle, x, y, vx, vy, value);
  if (sparkle) effects.push_back(std::move(sparkle));
}
