#include "field/scene_field.h"

#include <algorithm>
#include <iterator>

#include "core/game_state.h"
#include "event/event_script.h"
#include "field/field_overlay_window.h"

SceneField::SceneField(Nemesis* owner) : SceneField(owner, Unloaded{}) { Load(); }

SceneField::SceneField(Nemesis* owner, Unloaded) { frame = owner; }

SceneField::~SceneField() {
  // The listed objects go with their lists, then the graveyard's.
}

void SceneField::Load() {
  GameState& game = Game();
  towerStage = game.towerMode != 0 && game.stageId != 0 && game.areaId != 2 ? 1 : 0;
  fieldFlag = 0;
  keepStageMusic = 0;

  whiteOut = 0;
  switchNext = 0;
  switchTotal = 0;
  switchFailed = 0;
  switchSolved = 0;
  stageHeader = StageHeaderCopy{};  // music 1, background set 1, the rest 0
  std::fill(std::begin(moviePulses), std::end(moviePulses), int16_t{0});
  pendingScene = 0;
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
  BuildStageObjects();

  pendingItem = 0;
  bannerTimer = 0;
  bannerKind = 0;
  bannerValue = 0;
  bossGaugeValue = -1;
  bossGaugeMax = -1;
  std::fill(std::begin(waveStates), std::end(waveStates), uint8_t{0});
}

int SceneField::Update() {
  GameState& game = Game();

  backgrounds.Walk([&](BG& layer) {
    if (game.stageBackgroundSet == 1) layer.Update(this);
  });
  blackChips.Walk([&](BlackChip& chip) { chip.Update(this); });
  bgChips.Walk([&](BGChip& chip) { chip.Update(this); });

  player.inWater = 0;
  player.atLadder = 0;
  player.onLadderTop = 0;
  player.atLadderTop = 0;
  player.triggerArea = 0;
  ladderTouched = 0;
  blocks.Walk([&](Block& block) { block.Update(this); });

  switchFailed = 0;
  switchSolved = 0;
  enemies.Walk([&](Enemy& enemy) { enemy.Update(this); });

  explosions.Walk([&](Explosion& effect) { effect.Update(this); });
  bullets.Walk([&](Bullet& shot) { shot.Update(this); });
  dropItems.Walk([&](DropItem& item) { item.Update(this); });
  darkSpaces.Walk([&](DarkSpace& area) { area.Update(this); });
  spareObjects.Walk([](Entity& object) { object.Step(); });

  frontEffects.Walk([&](FrontEffect& effect) { effect.Update(this); });

  SpawnEnemyWaves();
  return 0;
}
