// The staff roll's drawing: the roll's background, the standing heroine,
// the page's text and picture, and the message page.
#include "core/draw_helpers.h"
#include "platform/kit_graphics.h"
#include "scenes/end_roll_pages.h"
#include "scenes/menu_frame_picture.h"
#include "scenes/scene_end_roll.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The heroine's waiting loop: six phases of six frames, the first four on
// one row of the sheet and the last two on the next; every sixth loop the
// rows two further down.
constexpr int kCharacterX = 20;
constexpr int kCharacterY = 488;
constexpr int kCharacterWidth = 120;
constexpr int kCharacterHeight = 108;
constexpr int kFramesPerPhase = 6;
constexpr int kPhasesOnFirstRow = 4;
constexpr int kLoopFrames = 36;
constexpr int kLastCycle = 5;
constexpr int kLastCycleRow = 216;
// Tinted blue for the roll.
constexpr int kTintRed = 128;
constexpr int kTintGreen = 128;
constexpr int kTintBlue = 255;

constexpr int kMessageX = 50;
constexpr int kMessageY = 20;
constexpr int kMessagePitch = 30;

void DrawCell(KitHandle picture, const EndRollCell& cell, int dy = 0) {
  DrawMenuCell(picture, cell.srcX, cell.srcY, cell.width, cell.height, cell.x, cell.y + dy);
}

}  // namespace

void SceneEndRoll::DrawBackground() const {
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1);
  // Not moved by the shake.
  KitDrawImageRect(0, 0, 0, 0, kScreenWidth, kScreenHeight, pictures_[kBackground], 1, 0);
}

void SceneEndRoll::DrawCharacter() {
  const int phase = characterFrame / kFramesPerPhase;
  const int row = characterCycle == kLastCycle ? kLastCycleRow : 0;
  const bool firstRow = phase < kPhasesOnFirstRow;
  const int srcX = kCharacterWidth * (firstRow ? phase : phase - kPhasesOnFirstRow);
  const int srcY = firstRow ? row : row + kCharacterHeight;
  KitSetDrawBrightness(kTintRed, kTintGreen, kTintBlue);
  DrawMenuCell(pictures_[kCharacter], srcX, srcY, kCharacterWidth, kCharacterHeight, kCharacterX, kCharacterY);
  KitSetDrawBrightness(255, 255, 255);
  if (++characterFrame >= kLoopFrames) {
    characterFrame = 0;
    if (++characterCycle > kLastCycle) characterCycle = 0;
  }
}

void SceneEndRoll::DrawPage() const {
  const EndRollPage& shown = EndRollPageAt(page);
  SetAlphaBlend(textAlpha);
  DrawCell(pictures_[kText], shown.text, textOffset);
  SetAlphaBlend(artAlpha);
  DrawCell(pictures_[kArt], shown.art);
  ResetBlend();
}

void SceneEndRoll::DrawMessagePage() const {
  // Opaque, under the rest of the page.
  KitDrawImage(0, 0, pictures_[kMessagePage], 0);
}

void SceneEndRoll::DrawMessages() const {
  const KitColor white = KitMakeColor(255, 255, 255);
  for (int k = 0; k < unlocks.count; ++k) {
    KitDrawFormattedText(kMessageX, kMessageY + kMessagePitch * k, white, "%s",
                         EndRollMessageText(unlocks.messages[k]));
  }
}
