// The clock-tower menu: the three best clear times of each character, the
// choice of character (the third by default, the second locked until its
// flag is set) and of run kind, and the start of a new tower game in the
// field or, for the third character, first through its story event. Back
// leads to the title with the music kept.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"

class SceneSpecialModeMenu : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kMenu = 1, kFadeOut = 2, kStartPopup = 3 };
  enum Row : int16_t { kStartRow = 0, kCharacterRow = 1, kRunKindRow = 2, kBackRow = 3 };
  static constexpr int kRowCount = 4;
  static constexpr int kPopupOptions = 3;
  // The story event the third character's start goes through.
  static constexpr uint8_t kOpeningEvent = 247;
  // The flag that offers the second character.
  static constexpr int kSecondCharacterFlag = 44;

  void Load() override;
  int Update() override;

  uint8_t state = kFadeIn;
  int16_t fade = 0;
  int16_t row = kStartRow;
  int16_t popupCursor = 1;
  uint8_t startChoice = 0;  // nothing changes it
  uint8_t skipStory = 0;

 private:
  enum Picture { kMain, kMenuSheet, kLock, kPopup, kPictureCount };

  void DrawMenu();
  void DrawPortrait();
  // The glow rule: a cell drawn plain once, then additively at 64 as long as
  // the count stays below a fresh KitRandom(3) + 3 drawn before each draw.
  void DrawGlowing(int srcX, int srcY, int width, int height, int x, int y);
  void DrawLabels();
  void DrawBestTimes();
  void DrawPopup();
  void ReadMenuInput();
  void Decide();
  void ReadPopupInput();
  void FinishFadeOut();
  void StartTowerGame();

  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
