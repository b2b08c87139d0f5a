/*
 * Shows the outcome of a trial stage and stores its grade. Load adds up the three sub-grades,
 * turns the sum into the overall grade and clears the first-frame flag. The first Update then
 * saves that grade once, so Load has to run before it. Later frames draw the values, marks and
 * glowing bar until decide starts the fade back to the trial select.
 */
#include "scenes/scene_trial_result.h"

#include <algorithm>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"
#include "scenes/trial_record.h"

namespace {

constexpr const char* kResultFile = "./data/gsx/system/TrialResult.png";
constexpr const char* kPartsFile = "./data/gsx/system/TrialResultParts.png";
constexpr const char* kTrialMusic = "data/bgm/trial_bgm_2.ogg";

// Digits and sub-grades share the cell size; the digit d is row d, the
// sub-grade v row v of the next column.
constexpr int kCellWidth = 35;
constexpr int kCellHeight = 41;
// Rows in the sheet are 34 apart although a cell is 41 high, so each cell takes in 7 pixels of the
// next row.
constexpr int kCellPitch = 34;
constexpr int kDigitsX = 400;
// Less than the cell width of 35: neighbouring digit cells overlap by 20 pixels.
constexpr int kDigitPitch = 15;
constexpr int kMaxDigits = 6;
constexpr int32_t kMaxShown = 999999;
constexpr int kSubGradeSrcX = 40;
constexpr int kSubGradeX = 500;
constexpr int kLineY[3] = {180, 213, 246};
// The grade, cells of 46 x 48 by grade.
constexpr int kGradeSrcX = 93;
constexpr int kGradeWidth = 46;
constexpr int kGradeHeight = 48;

void DrawBlack() { KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1); }

}  // namespace

// Bands of three: sub-grades 1, 2 and 1 add up to 4 and give grade 2. Only a sum of 0 or less
// earns the best grade, and anything above 9 earns the worst.
int TrialGradeOfSum(int sum) {
  if (sum <= 0) return 0;
  if (sum <= 3) return 1;
  if (sum <= 6) return 2;
  if (sum <= 9) return 3;
  return kTrialWorstGrade;
}

void SceneTrialResult::Load() {
  GameState& game = Game();
  // Without this the first Update would skip its opening block and the grade would not be saved.
  game.sceneFirstFrameDone = 0;
  glow = TrialGlow{};
  fade = 0;
  state = kFadeIn;
  grade = static_cast<uint8_t>(
      TrialGradeOfSum(game.trialSubGrades[0] + game.trialSubGrades[1] + game.trialSubGrades[2]));
  resources_.Release(pictures_);
  pictures_[kResult] = resources_.LoadPicture(kResultFile);
  pictures_[kParts] = resources_.LoadPicture(kPartsFile);
}

void SceneTrialResult::DrawDigits(int32_t value, int y) {
  // Values beyond six digits show as the largest six-digit one.
  const int32_t shown = std::clamp<int32_t>(value, 0, kMaxShown);
  int digits[kMaxDigits];
  int count = 0;
  int32_t rest = shown;
  // Digits come out lowest first and are drawn in reverse. For 305 the array holds 5, 0, 3, and
  // the screen gets 3 at x 400, 0 at 415 and 5 at 430. The loop body runs at least once, so a
  // value of 0 still shows one digit.
  do {
    digits[count++] = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest > 0 && count < kMaxDigits);
  for (int i = 0; i < count; ++i)
    DrawMenuCell(pictures_[kParts], 0, kCellPitch * digits[count - 1 - i], kCellWidth, kCellHeight,
                 kDigitsX + kDigitPitch * i, y);
}

int SceneTrialResult::Update() {
  GameState& game = Game();
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    game.firstFrameCounters[0] = 0;
    game.firstFrameCounters[1] = 0;
    SaveTrialRecord(grade);
  }
  DrawBlack();
  DrawMenuCell(pictures_[kResult], 0, 0, 800, 600, 0, 0);
  DrawMenuCell(pictures_[kParts], 200, 75, 171, 56, 315, 100);
  DrawValues();
  DrawMenuCell(pictures_[kParts], kGradeSrcX, kGradeHeight * grade, kGradeWidth, kGradeHeight, 501, 312);
  SetAlphaBlend(128);
  DrawMenuCell(pictures_[kParts], 162, 11, 240, 50, 275, 380);
  SetAddBlend(16);
  for (int i = 0; i < glow.level; ++i) DrawMenuCell(pictures_[kParts], 162, 11, 240, 50, 275, 380);
  ResetBlend();
  glow.Step();

  switch (state) {
    case kFadeIn:
      if (StepFadeIn(fade)) state = kShown;
      break;
    case kShown:
      if (ReadLatchedInput(game, {MenuInput::Decide}) == MenuInput::Decide) state = kFadeOut;
      break;
    case kFadeOut:
      if (StepFadeOut(fade)) {
        LeaveTo(game, SceneId::TrialSelect);
        fade = 0;
        // The trial music starts only after the fade-out, together with the scene change.
        StartMusic(game, kTrialMusic);
      }
      break;
    default:
      break;
  }
  return 0;
}

void SceneTrialResult::DrawValues() {
  const GameState& game = Game();
  const KitHandle parts = pictures_[kParts];
  // The order must match trialSubGrades and kLineY, as one index picks the value, its sub-grade
  // and its height on screen.
  const int32_t values[3] = {game.trialValueA, game.maxCombo, game.trialValueC};
  for (int line = 0; line < 3; ++line) {
    DrawDigits(values[line], kLineY[line]);
    // Only the first value has this extra sign. Its source row, 340, is the one right below digit
    // 9 in the digit column.
    if (line == 0) DrawMenuCell(parts, 0, 340, kCellWidth, kCellHeight, 450, kLineY[line]);
    DrawMenuCell(parts, kSubGradeSrcX, kCellPitch * game.trialSubGrades[line], kCellWidth, kCellHeight, kSubGradeX,
                 kLineY[line]);
  }
}
