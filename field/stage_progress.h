// How far the player has come through the stage: the waves released, the
// switches and targets, the boss phase, the altar, the exits and warps, and
// the requests the field's objects leave for the scene (an item to use, a
// scene to switch to, an ended event).
#pragma once
#include <cstdint>

struct StageProgress {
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
  uint8_t exitArea = 0;
  uint8_t exitStage = 0;
  uint8_t exitDoor = 0;
  int16_t whiteOut = 0;
  uint8_t stageKeyHeld = 0;
  int16_t switchNext = 0;        // ordered switches pressed so far
  int16_t switchTotal = 0;       // switch cells 161..169 in the stage
  uint8_t switchFailed = 0;
  uint8_t switchSolved = 0;
  uint8_t waveStates[10] = {};   // trigger area 1..8: 0 untouched, 1 touched, 2 released
  uint8_t bossPhase = 0;         // 0 normal, 1 cleared, 2 second phase, 3 second phase cleared
  uint8_t altarState = 0;
  float warpExitX[7] = {};
  float warpExitY[7] = {};
  int16_t drownCounter = 0;
  uint8_t ladderTouched = 0;
};
