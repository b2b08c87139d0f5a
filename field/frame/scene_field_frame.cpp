// The gameplay frame: Update runs its steps in the order they draw (later
// steps draw on top), each object list walked once, then the player's
// gauges, the stage end, the overlay window, the field event, the scene
// request, the waves and the fade-in.
#include <iterator>

#include "core/achievements.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "event/event_script.h"
#include "field/effects/front/front_effect_type.h"
#include "field/overlays/field_overlay_window.h"
#include "field/scene_field.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Front effects the frame starts.
constexpr SoundEffect kSoundGhost = SoundEffect::Kodou1;

void FillScreen(KitColor colour) {
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, colour, 1);
}

// A pulse of 0..512 as a blend level: rising from 64 to 319, then falling.
int PulseLevel(int16_t pulse) { return pulse < 256 ? pulse + 64 : 576 - pulse; }

void StepPulse(int16_t& pulse) {
  ++pulse;
  if (pulse > 512) pulse = 0;
}

// A movie that has stopped starts again from its beginning.
void KeepLooping(KitHandle movie) {
  if (KitGetMovieState(movie) == 0) {
    KitSeekMovie(movie, 0);
    KitStartMovie(movie, 1);
  }
}

}  // namespace

int SceneField::Update() {
  StartFrame();
  ClearScreen();
  DrawBackdrop();
  UpdateBackgroundLayers();
  UpdateBlocks();
  StartDarkening();
  UpdateEnemies();
  DrawAndMovePlayer();
  UpdateExplosions();
  UpdateBullets();
  UpdateDropItems();
  UpdateDarkSpaces();
  DrawForegroundMovie();
  DrawMist();
  DrawHud();
  UsePendingItem();
  UpdateFrontEffects();
  UpdateRunClock();
  UpdateVitals();
  UpdatePlayerControl();
  RunStageEnd();
  UpdateOverlayWindow();
  RunEvent();
  ReleaseWaves();
  DrawFadeIn();
  return 0;
}

// The first frame's camera range, the intro voice, an ended event let go,
// the fixed camera and the frame count.
void SceneField::StartFrame() {
  GameState& game = Game();
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    KitSetCameraClipRange(0.2f, 2000.0f);
  }

  PlayStageIntroVoice();

  if (eventEnded != 0) {
    eventEnded = 0;
    eventScript.reset();
  }

  cameraPosition[0] = 0.0f, cameraPosition[1] = 0.0f, cameraPosition[2] = -100.0f;
  cameraTarget[0] = 0.0f, cameraTarget[1] = 0.0f, cameraTarget[2] = 0.0f;
  KitSetCamera(cameraPosition[0], cameraPosition[1], cameraPosition[2], cameraTarget[0],
               cameraTarget[1], cameraTarget[2]);

  ++frameCounter;
  if (frameCounter >= 100) frameCounter = 0;
}

void SceneField::ClearScreen() {
  Trace(FieldFrameStep::Clear);
  FillScreen(KitMakeColor(0, 0, 0));

  DrawMovies();
}

// The backdrop model in five columns and the parallax pictures, below the
// highest graphics level.
void SceneField::DrawBackdrop() {
  const GameState& game = Game();
  if (game.graphicsLevel < 2) {
    Trace(FieldFrameStep::Backdrop);
    KitSetLighting(0);
    KitSetModelScale(backdropModel.get(), 400.0f, 400.0f, 400.0f);
    for (float column : {30.0f, 100.0f, -40.0f, 170.0f, 240.0f}) {
      KitSetModelPosition(backdropModel.get(), column - game.cameraX / 10.0f,
                          -25.0f - game.cameraY / 50.0f, 0.0f);
      KitDrawModel(backdropModel.get());
    }
    DrawParallaxBackdrop();
  }
}

// The background layers (moving only with the stage's first set), the
// black chips and the background chips.
void SceneField::UpdateBackgroundLayers() {
  const GameState& game = Game();
  if (!backgrounds.empty() && game.stageBackgroundSet == 1) Trace(FieldFrameStep::Backgrounds);
  backgrounds.Walk([&](BG& layer) {
    if (game.stageBackgroundSet == 1) layer.Update(this);
  });
  if (!blackChips.empty()) Trace(FieldFrameStep::BlackChips);
  blackChips.Walk([&](BlackChip& chip) {
    chip.Update(this);
  });
  if (!bgChips.empty()) Trace(FieldFrameStep::BGChips);
  bgChips.Walk([&](BGChip& chip) {
    chip.Update(this);
  });
}

// The blocks set the player's water, ladder and trigger flags afresh.
void SceneField::UpdateBlocks() {
  player.inWater = 0;
  player.atLadder = 0;
  player.onLadderTop = 0;
  player.atLadderTop = 0;
  player.triggerArea = 0;
  ladderTouched = 0;
  if (!blocks.empty()) Trace(FieldFrameStep::Blocks);
  blocks.Walk([&](Block& block) {
    block.Update(this);
  });
}

void SceneField::StartDarkening() {
  Trace(FieldFrameStep::Darkening);
  DrawDarkening();
  switchFailed = 0;
  switchSolved = 0;
}

void SceneField::UpdateEnemies() {
  if (!enemies.empty()) Trace(FieldFrameStep::Enemies);
  enemies.Visit([&](Enemy& enemy) {
    if (enemy.dead != 0) {
      HandleEnemyDeath(enemy);
      return true;
    }
    enemy.Update(*this);
    return false;
  });
}

void SceneField::DrawAndMovePlayer() {
  Trace(FieldFrameStep::PlayerDrawAndPhysics);
  player.Draw(this);
  player.UpdatePhysics(this);
}

void SceneField::UpdateExplosions() {
  if (!explosions.empty()) Trace(FieldFrameStep::Explosions);
  explosions.Walk([&](Explosion& effect) {
    effect.Update(this);
  });
}

void SceneField::UpdateBullets() {
  const GameState& game = Game();
  // A shot that died this frame is still tested before it leaves the list.
  if (!bullets.empty()) Trace(FieldFrameStep::Bullets);
  bullets.Visit([&](Bullet& shot) {
    if (overlayMode == 0) {
      TestShotAgainstEnemies(shot);
      if (game.debugMode == 0) TestShotAgainstPlayer(shot);
    }
    if (shot.dead != 0) return true;
    shot.Update(this);
    return false;
  });
}

void SceneField::UpdateDropItems() {
  if (!dropItems.empty()) Trace(FieldFrameStep::DropItems);
  // A collected pickup is unlinked at once and neither moves nor draws again.
  dropItems.Visit([&](DropItem& item) {
    if (item.dead != 0) return true;
    if (item.autoCollect != 0 && player.CircleHits(item.x, item.y, item.radius, 0.0f, 0.0f)) {
      item.Collect(this);
      return true;
    }
    item.Update(this);
    return false;
  });
}

// The dark spaces, then the spare objects.
void SceneField::UpdateDarkSpaces() {
  if (!darkSpaces.empty()) Trace(FieldFrameStep::DarkSpaces);
  darkSpaces.Walk([&](DarkSpace& area) {
    area.Update(this);
  });
  if (!spareObjects.empty()) Trace(FieldFrameStep::SpareObjects);
  spareObjects.Walk([&](Entity& object) {
    object.Step();
  });
}

void SceneField::DrawHud() {
  Trace(FieldFrameStep::Hud);
  DrawStatusBar();
  DrawBossGauge();
  DrawMessageBanner();
  DrawMoney();
}

// The consumable chosen in the item window this frame.
void SceneField::UsePendingItem() {
  GameState& game = Game();
  if (pendingItem > 0) {
    // Only consumables 1..19 have a count; another number is dropped unused.
    if (pendingItem < static_cast<int16_t>(std::size(game.itemCounts))) {
      --game.itemCounts[pendingItem];
      UseItem(pendingItem);
    }
    pendingItem = 0;
  }
}

void SceneField::UpdateFrontEffects() {
  if (!frontEffects.empty()) Trace(FieldFrameStep::FrontEffects);
  frontEffects.Walk([&](FrontEffect& effect) {
    effect.Update(this);
  });
}

// Hit points and magic regenerate while no window is open; the air.
void SceneField::UpdateVitals() {
  if (overlayMode == 0) {
    if (IsSkillLearned(4, 7)) player.RegenerateHp(this);
    player.RegenerateMp(this);
  }

  UpdateAir();
}

// The player's control and gauges while no window is open, the debug
// display, the bomb gauge.
void SceneField::UpdatePlayerControl() {
  if (overlayMode == 0) {
    Trace(FieldFrameStep::PlayerControl);
    if (player.fallAttack == 0) player.UpdateControl(this);
    UpdateGauges();
  }

  if (Game().debugMode != 0) DrawDebug();

  if (overlayMode == 0) UpdateBombGauge();
}

void SceneField::RunStageEnd() {
  Trace(FieldFrameStep::StageEnd);
  UpdateStageEnd();
}

void SceneField::UpdateOverlayWindow() {
  Trace(FieldFrameStep::OverlayWindow);
  if (overlayWindow) overlayWindow->Update();
}

// The running field event, then the scene an event asked for once no event
// runs.
void SceneField::RunEvent() {
  if (eventScript) {
    Trace(FieldFrameStep::Event);
    eventScript->Run(this);
  }

  if (pendingScene != 0 && !eventScript) {
    Game().nextSceneId = pendingScene;
    pendingScene = 0;
  }
}

void SceneField::ReleaseWaves() {
  Trace(FieldFrameStep::Waves);
  SpawnEnemyWaves();
}

void SceneField::DrawMovies() {
  if (stageHeader.backdropMovie1 != 0 && moviePictures[0]) {
    KitDrawImageStretched(0, 0, kScreenWidth, kScreenHeight, moviePictures[0].get(), 0);
    KeepLooping(moviePictures[0].get());
  }
  if (stageHeader.backdropMovie2 != 0 && moviePictures[1]) {
    KitSetBlendMode(KitBlendMode::Alpha, PulseLevel(moviePulses[0]));
    KitDrawImageStretched(0, 0, kScreenWidth, kScreenHeight, moviePictures[1].get(), 0);
    KitSetBlendMode(KitBlendMode::None, 0);
    StepPulse(moviePulses[0]);
    KeepLooping(moviePictures[1].get());
  }
}

void SceneField::DrawForegroundMovie() {
  if (stageHeader.foregroundMovie == 0 || !moviePictures[2]) return;
  Trace(FieldFrameStep::ForegroundMovie);
  KitSetBlendMode(KitBlendMode::Add, PulseLevel(moviePulses[1]));
  KitDrawImage(0, 0, moviePictures[2].get(), 0);
  KitSetBlendMode(KitBlendMode::None, 0);
  StepPulse(moviePulses[1]);
  KeepLooping(moviePictures[2].get());
}

// Only at the lowest graphics level.
void SceneField::DrawMist() {
  const GameState& game = Game();
  if (game.graphicsLevel != 0) return;
  Trace(FieldFrameStep::Mist);
  const float sx = game.shakeX;
  const float sy = game.shakeY;
  // The second layer of each pair is mirrored.
  const auto layer = [&](KitHandle picture, int position) {
    KitDrawImageRect(TruncToInt(static_cast<float>(mistX[position]) + sx),
                     TruncToInt(static_cast<float>(mistY[position]) + sy), 0, 0,
                     kScreenWidth, kScreenHeight, picture, 1, position % 2);
  };
  const bool red = bossPhase == 2;

  if (red) {
    KitSetDrawBrightness(255, 0, 0);
    KitSetBlendMode(KitBlendMode::Add, 48 + KitRandom(48));
  } else {
    KitSetBlendMode(KitBlendMode::Add, 64);
  }
  layer(mistPictures[0].get(), 0);
  layer(mistPictures[0].get(), 1);

  KitSetBlendMode(KitBlendMode::Add, red ? 16 + KitRandom(16) : 16);
  layer(mistPictures[1].get(), 2);
  layer(mistPictures[1].get(), 3);

  // The blue glow over the second picture.
  KitSetBlendMode(KitBlendMode::None, 0);
  KitSetDrawBrightness(0, 0, 255);
  const int q = mistPulse < 256 ? mistPulse : 512 - mistPulse;
  KitSetBlendMode(KitBlendMode::Add, q / 5);
  layer(mistPictures[1].get(), 2);
  layer(mistPictures[1].get(), 3);

  KitSetBlendMode(KitBlendMode::None, 0);
  KitSetDrawBrightness(255, 255, 255);
  ++mistPulse;
  if (mistPulse > 512) mistPulse = 0;

  for (int i = 0; i < 4; ++i) {
    mistX[i] += i < 2 ? -1 : 1;
    if (mistX[i] < -1024) mistX[i] = 1024;
    else if (mistX[i] > 1024) mistX[i] = -1024;
  }
}

void SceneField::UpdateRunClock() {
  GameState& game = Game();
  if (overlayMode == 0 && game.towerMode != 0 && game.nextSceneId == 20) {
    if (++game.clockFrames >= 60) {
      game.clockFrames = 0;
      if (++game.clockSeconds >= 60) {
        game.clockSeconds = 0;
        if (++game.clockMinutes >= 60) {
          game.clockMinutes = 0;
          ++game.clockHours;
        }
      }
    }
  }
  if (game.towerMode != 0 && game.towerRunKind == 0) DrawPlayClock();
}

void SceneField::UpdateAir() {
  const GameState& game = Game();
  if (player.inWater != 0) {
    const bool hadAir = player.airLeft > 0;
    if (game.ghostActive == 0 && player.airLeft > 0) --player.airLeft;
    if (player.airLeft <= 0 && hadAir) drownCounter = 0;
    ++drownCounter;
    if (drownCounter > 200) {
      drownCounter = 0;
      if (player.airLeft == 0) {
        player.DrownTick(this);
        SpawnFrontEffect(FrontEffectType::DamageTint, 0, 0, 0, 0, 0, nullptr);
      }
    }
  } else if (player.airLeft < 2000) {
    player.airLeft = static_cast<int16_t>(player.airLeft + 5);
  }
}

void SceneField::UpdateGauges() {
  GameState& game = Game();

  // Flight gauge.
  if (!IsAccessoryEquipped(35) && !IsAccessoryEquipped(37)) {
    bool raised = false;
    if (player.flightGauge >= 150) {
      ++player.flightGauge;
      raised = true;
    } else {
      if (flightPhase == 0) {
        ++player.flightGauge;
        raised = true;
      }
      flightPhase = static_cast<uint8_t>((flightPhase + 1) % 3);
    }
    if (raised && player.flightGauge > 900) {
      player.flightGauge = 900;
      player.flightExhausted = 0;
    }
  } else if (player.flying == 0) {
    if (flightPhase == 0) player.DrainFlightGauge(1);
    flightPhase = static_cast<uint8_t>((flightPhase + 1) % 3);
  }

  // Ghost start.
  if (game.ghostMeter >= 4000) {
    game.ghostMeter = 4000;
    game.ghostActive = 1;
    if (game.character == 1) UnlockAchievement(game, AchievementId::FirstGhostState);
    if (game.humanGhostRoute != 2) {
      SpawnFrontEffect(FrontEffectType::PortraitCutIn, 0, 450, 0, 0, 0, nullptr);
      StartScreenShake(1, 10);
      SpawnFrontEffect(FrontEffectType::WhiteFlash, 0, 0, 0, 0, 0, nullptr);
      SpawnFrontEffect(FrontEffectType::GhostOverlay, 0, 0, 0, 0, 0, nullptr);
      PlaySound(kSoundGhost);
      PlayOneOfThreeVoices(81, 83, 85, game, false, 20, 20, 20, VoiceTableKind::Heroine);
    }
  }

  // Ailment.
  if (game.ailmentActive != 0) {
    if (++game.ailmentTimer >= 200) {
      const bool resists = game.character == 2 && IsSkillLearned(4, 1);
      if (game.ailmentActive >= 3 || (resists && game.ailmentActive >= 2)) {
        game.ailmentActive = 0;
      } else {
        ++game.ailmentActive;
      }
      game.ailmentTimer = 0;
      if (game.ghostActive == 0) player.PoisonTick(this);
      SpawnFrontEffect(FrontEffectType::DamageTint, 0, 0, 0, 0, 0, nullptr);
    }
  }

  // Ghost drain. On the ghost route the state never ends.
  if (game.ghostActive != 0) {
    if (game.ghostMeter % 200 == 0) {
      SpawnFrontEffect(FrontEffectType::GhostOverlay, 0, 0, 0, 0, 0, nullptr);
      PlaySound(kSoundGhost);
    }
    --game.ghostMeter;
    if (game.ghostMeter <= 0) {
      if (game.humanGhostRoute == 2) game.ghostMeter = 3998;
      else LeaveGhostState(game);
    }
  }
}

void SceneField::UpdateBombGauge() {
  GameState& game = Game();
  const bool faster = IsAccessoryEquipped(27);
  const bool fastest = IsAccessoryEquipped(28);
  const int interval = faster && fastest ? 120 : fastest ? 140 : faster ? 180 : 200;
  if (bombCounter < interval) {
    ++bombCounter;
  } else {
    bombCounter = 0;
    if (game.bombGauge < 100) ++game.bombGauge;
  }
}

void SceneField::DrawFadeIn() {
  GameState& game = Game();
  if (game.fieldFadeLevel == 255) return;
  Trace(FieldFrameStep::FadeIn);
  KitSetBlendMode(KitBlendMode::Alpha, 255 - game.fieldFadeLevel);
  FillScreen(KitMakeColor(0, 0, 0));
  KitSetBlendMode(KitBlendMode::None, 0);
  game.fieldFadeLevel += 15;
  if (game.fieldFadeLevel >= 240) game.fieldFadeLevel = 255;
}
