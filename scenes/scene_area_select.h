// Area select, the hub between stages: the ten areas on three pages that
// slide sideways, each with its thumbnail, name, two completion marks and a
// boss mark, and a row of two buttons to the skill screen and back to the
// save slots. Choosing an area starts its first stage.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "scenes/menu_backdrop.h"
#include "platform/kit_types.h"

constexpr int kSelectableAreaCount = 10;

// The number of areas 1..12 whose boss was met or beaten; it opens the last
// page and its areas.
int CountBossesMet();
// The two completion marks of an area (1..10): A when every stage is
// purified, B when every stage is cleared.
bool AreaMarkA(int area);
bool AreaMarkB(int area);

class SceneAreaSelect : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kMenu = 1, kFadeOut = 3 };
  // The cursor row of the buttons (rows 0..2 are area rows).
  static constexpr int kButtonRow = 3;

  explicit SceneAreaSelect(Nemesis* owner);

  void Load() override;
  int Update() override;

  // True while no slide runs (input is read only then).
  bool AtRest() const { return outgoingAlpha == 255 && incomingAlpha == 255; }
  // The area under the cursor's area row on the current page.
  int AreaUnderCursor(int row) const;

  uint8_t state = kFadeIn;
  int16_t fade = 0;
  int targetScene = 0;
  int16_t column = 0;
  int16_t currentPage = 1;
  int16_t targetPage = 0;
  // The slide.
  int16_t outgoingAlpha = 255;
  int16_t incomingAlpha = 255;
  int16_t slideSpeed = 0;
  int16_t slideDirection = 0;  // 1 right, 0 left
  int16_t slideDistance = 0;
  // Window positions of areas 1..10 (index area - 1); the slide moves X.
  int16_t areaX[kSelectableAreaCount] = {};
  int16_t areaY[kSelectableAreaCount] = {};
  int16_t leafCounter = 0;
  int16_t characterCounter = 0;
  int16_t arrowAngle = 0;  // degrees
  MenuBackdrop backdrop;

 private:
  enum Picture {
    kBase,
    kLeaf1,
    kLeaf2,
    kLeaf3,
    kCharacter,
    kFrameLayer,
    kParts,
    kThumbnails,
    kWindow1,
    kWindow2,
    kWindow3,
    kNames,
    kSparkle,
    kStar,
    kPictureCount
  };

  void DrawLeavesAndCharacter();
  void DrawPage(int bosses);
  void DrawArea(int area, int bosses);
  void DrawCursorMarks();
  void DrawArrows(int bosses);
  void StepSlide();
  void MoveAll(int16_t distance);
  void StartSlide(int page, int direction);
  void FinishLeaving();
  void ReadMenuInput(int bosses);
  void Decide(int bosses);

  // Owns the scene's pictures (the backdrop's layers among them); pictures_
  // names them.
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
