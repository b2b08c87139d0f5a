/*
 * Lists the trial stages and starts the chosen one. Load reads the trial record, puts the cursor
 * on the first stage and picks a background. Update draws the background, list, grades, text
 * strips and overlay, adds the glow and reads the input last. The cursor ties these together: it
 * places the frame and lit plate, selects the text strips and gives the stage number. Input comes
 * after the drawing, so a move shows in the next frame.
 */
#include "scenes/scene_trial_select.h"

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"
#include "scenes/trial_record.h"

namespace {

constexpr const char* kBackgroundFile = "./data/gsx/system/stage_select.png";
// The rarer background: shown when the draw at load gives this value (one
// chance in 11).
constexpr const char* kRareBackgroundFile = "./data/gsx/system/stage_select2.png";
constexpr int kRareBackgroundChances = 10;
constexpr int kRareBackgroundDraw = 1;
constexpr const char* kOverlayFile = "./data/gsx/system/stage_select_e.png";
constexpr const char* kPartsFile = "./data/gsx/system/TrialSelectParts.png";
// Spelled as the data set names it.
constexpr const char* kStringsFile = "./data/gsx/system/TrialStageSrring.png";

// Used both for rows on the screen and for rows in the parts sheet, so changing it moves both.
constexpr int kRowPitch = 27;
constexpr int kPlateWidth = 100;
constexpr int kPlateHeight = 30;
constexpr int kPlateX = 90;
constexpr int kPlateY = 117;
constexpr int kPlateSrcY = 232;
constexpr int kPlateSrcX = 7;
// The lit plates sit beside the plain ones at the same heights in the sheet, so only the source x
// differs.
constexpr int kLitPlateSrcX = 126;
// The cursor frame.
constexpr int kFrameSrcX = 79;
constexpr int kFrameSrcY = 4;
constexpr int kFrameWidth = 178;
constexpr int kFrameHeight = 38;
constexpr int kFrameX = 60;
constexpr int kFrameY = 125;
// The level tag: one cell for each three stages.
constexpr int kTagWidth = 60;
constexpr int kTagHeight = 28;
constexpr int kTagX = 195;
constexpr int kTagY = 118;
constexpr int kStagesPerLevel = 3;
// Grade marks, by grade 1..5.
constexpr int kMarkWidth = 30;
constexpr int kMarkHeight = 28;
constexpr int kMarkX = 175;
constexpr int kMarkY = 118;
constexpr int kBestMark = 1;
constexpr int kWorstMark = 5;
// Name and description strips, one row of 60 per stage.
constexpr int kStripHeight = 60;

void DrawBlack() { KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1); }

}  // namespace

void SceneTrialSelect::Load() {
  Game().sceneFirstFrameDone = 0;
  // Read on every load, so a grade stored since the last visit can appear in the list.
  ReadTrialRecord();
  cursor = 0;
  glow = TrialGlow{};
  // The previous pictures are released before the handles are overwritten by the new ones.
  resources_.Release(pictures_);
  const bool rare = KitRandom(kRareBackgroundChances) == kRareBackgroundDraw;
  pictures_[kBackground] = resources_.LoadPicture(rare ? kRareBackgroundFile : kBackgroundFile);
  pictures_[kOverlay] = resources_.LoadPicture(kOverlayFile);
  pictures_[kParts] = resources_.LoadPicture(kPartsFile);
  pictures_[kStrings] = resources_.LoadPicture(kStringsFile);
}

int SceneTrialSelect::Update() {
  GameState& game = Game();
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    game.firstFrameCounters[0] = 0;
    game.firstFrameCounters[1] = 0;
  }
  DrawBlack();
  DrawMenuCell(pictures_[kBackground], 0, 0, 800, 600, 0, 0);
  DrawList();
  DrawGrades();
  // The name and the description are two columns of the same strip. Stage index 4 uses the row at
  // y 240 for both.
  DrawMenuCell(pictures_[kStrings], 90, kStripHeight * cursor, 108, kStripHeight, 120, 503);
  DrawMenuCell(pictures_[kStrings], 222, kStripHeight * cursor, 700, kStripHeight, 240, 490);
  // Drawn over the list and texts at normal strength first; the loop below then adds light on top
  // of it.
  DrawMenuCell(pictures_[kOverlay], 0, 0, 800, 600, 0, 0);
  for (int i = 0; i < glow.level; ++i) {
    // Set again on every pass, because the overlay and the cursor frame glow at different
    // strengths.
    SetAddBlend(16);
    DrawMenuCell(pictures_[kOverlay], 0, 0, 800, 600, 0, 0);
    SetAddBlend(32);
    DrawMenuCell(pictures_[kParts], kFrameSrcX, kFrameSrcY, kFrameWidth, kFrameHeight, kFrameX,
                 kFrameY + kRowPitch * cursor);
  }
  ResetBlend();
  glow.Step();
  ReadInput();
  return 0;
}

void SceneTrialSelect::DrawList() {
  const KitHandle parts = pictures_[kParts];
  for (int i = 0; i < kTrialStageCount; ++i)
    DrawMenuCell(parts, kPlateSrcX, kPlateSrcY + kRowPitch * i, kPlateWidth, kPlateHeight, kPlateX,
                 kPlateY + kRowPitch * i);
  const int c = cursor;
  // The lit plate goes on top of the plain one drawn by the loop, so the loop needs no special
  // case for the cursor.
  DrawMenuCell(parts, kLitPlateSrcX, kPlateSrcY + kRowPitch * c, kPlateWidth, kPlateHeight, kPlateX,
               kPlateY + kRowPitch * c);
  DrawMenuCell(parts, kFrameSrcX, kFrameSrcY, kFrameWidth, kFrameHeight, kFrameX, kFrameY + kRowPitch * c);
  // The whole-number division groups the stages by three: cursor 4 gives level 1, source y 27, and
  // the tag lands at y 226.
  DrawMenuCell(parts, 0, kRowPitch * (c / kStagesPerLevel), kTagWidth, kTagHeight, kTagX, kTagY + kRowPitch * c);
}

void SceneTrialSelect::DrawGrades() {
  const GameState& game = Game();
  for (int i = 0; i < kTrialStageCount; ++i) {
    const int g = game.trialResults[i];
    // A result outside 1 to 5 gets no mark, which also keeps the source row inside the marks.
    if (g < kBestMark || g > kWorstMark) continue;
    // Marks share the sheet column with the three level tags in rows 0 to 2. Grade 1 therefore
    // starts at row 3, y 81, and grade 5 is at y 189.
    DrawMenuCell(pictures_[kParts], 0, kRowPitch * (g + 2), kMarkWidth, kMarkHeight, kMarkX, kMarkY + kRowPitch * i);
  }
}

void SceneTrialSelect::ReadInput() {
  GameState& game = Game();
  const MenuInput input =
      ReadListMenuInput(game, {MenuInput::Decide, MenuInput::Cancel}, {MenuInput::Up, MenuInput::Down});
  switch (input) {
    case MenuInput::Decide:
      PlayDecideSound(game);
      // Cursor 0 to 8 becomes stage 91 to 99, the number the field scene is started with.
      game.stageId = static_cast<uint8_t>(cursor + kTrialStageBase);
      LeaveTo(game, SceneId::Field);
      break;
    case MenuInput::Cancel:
      PlayBackSound(game);
      LeaveTo(game, SceneId::Title);
      break;
    case MenuInput::Up:
      PlayMoveSound(game);
      // The ends are tested before stepping because the cursor is unsigned: one below 0 would
      // become 255, not the last stage.
      cursor = static_cast<uint8_t>(cursor == 0 ? kTrialStageCount - 1 : cursor - 1);
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      cursor = static_cast<uint8_t>(cursor == kTrialStageCount - 1 ? 0 : cursor + 1);
      break;
    default:
      break;
  }
}
