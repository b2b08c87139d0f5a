// Scene 200: the staff roll. Eleven pages of staff text rise beside a
// picture each over the scrolling backdrop, the played heroine standing at
// the lower left; then the unlocks the finished game earned are granted and
// listed, the screen fades out, the settings (where the unlocks live) are
// written and the logo follows, or after the final chapter its closing
// story event.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"
#include "scenes/end_roll_unlocks.h"
#include "scenes/menu_backdrop.h"

class SceneEndRoll : public SceneBase {
 public:
  enum State : int16_t {
    kPageWait = 0,     // before a page's picture
    kArtIn = 1,
    kTextIn = 2,       // the text rises a pixel a frame while it fades in
    kReading = 3,
    kTextOut = 4,      // ... and while it fades out
    kArtOut = 5,
    kNextPage = 6,
    kMusicWait = 7,    // after the last page
    kAfterMusic = 8,
    kUnlocks = 9,
    kMessagesIn = 10,  // the message page
    kMessages = 11,
    kMessagesOut = 12,
    kFinalFade = 13,
  };
  // The roll's closing story event after the final chapter.
  static constexpr uint8_t kFinalChapterEvent = 130;

  explicit SceneEndRoll(Nemesis* owner);
  void Load() override;
  int Update() override;

  MenuBackdrop backdrop;

  uint8_t startPending = 0;  // set by Load; the first update starts the roll
  int16_t state = kPageWait;
  int16_t wait = 0;          // frames in a waiting state
  // The picture's alpha, and the fade value of the message page and the
  // final fade after the roll.
  int16_t artAlpha = 0;
  int16_t textAlpha = 0;
  int16_t textOffset = 0;    // how far the text has risen (0 or less)
  uint8_t page = 0;
  int16_t musicWait = 0;
  EndRollUnlocks unlocks;
  uint8_t characterFrame = 0;  // 0 to 35
  uint8_t characterCycle = 0;  // 0 to 5

 private:
  enum Picture { kArt, kText, kMessagePage, kBackground, kCharacter, kPictureCount };

  void Enter(State next);
  void StartRoll();
  void StepState();
  void StepMessagePage();
  void StepFinalFade();
  void DrawBackground() const;
  void DrawCharacter();
  void DrawPage() const;
  void DrawMessagePage() const;
  void DrawMessages() const;

  // Owns the scene's pictures (the backdrop's layers among them).
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {-1, -1, -1, -1, -1};
};
