// Scene 10: the title. A looping movie behind a four-row menu that turns
// like a carousel (start, options, achievements, quit), an opening slide of
// the title picture, a pulsing glow on the selected row, a title voice and
// the grant of the last achievement once all others are unlocked.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"

class SceneTitle : public SceneBase {
 public:
  void Load() override;
  int Update() override;

  // 0 fade-in, 1 menu, 2 fade-out.
  uint8_t state = 0;
  int16_t fade = 0;
  int16_t cursor = 0;   // row shown in the centre, 0..3
  int16_t target = 0;   // row the carousel turns to
  int16_t scroll = 0;   // the rows' offset while turning, -40..40
  int16_t glowTimer = 0;
  int16_t glowDirection = 0;
  int16_t glowCount = 0;
  int16_t voiceTimer = 0;
  int16_t pieceX[3] = {-100, 0, 100};
  int16_t pieceY[3] = {0, -100, 0};

 private:
  void ResetMembers();
  void LoadPictures();
  void GrantLastAchievement();
  void PlayTitleVoice();
  void DrawBackground();
  void DrawRows();
  void DrawFrameAndArrows();
  void StepGlow();
  void StepTurn();
  void StepState();
  void ReadMenu();
  void ChooseRow();

  // Owns every picture below (and the movie); they go with the scene.
  SceneResources resources_;
  KitHandle wall_ = -1;
  KitHandle back_ = -1;
  KitHandle title_ = -1;
  KitHandle pieces_[3] = {-1, -1, -1};
  KitHandle frame_ = -1;
  KitHandle rows_ = -1;
  KitHandle arrows_ = -1;
  KitHandle movie_ = -1;
};
