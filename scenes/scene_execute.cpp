/*
 * Draws the achievements screen and moves a cursor over it until the player cancels back to the
 * title. A frame first draws the background, titles, detail line and medals and runs the effects,
 * then does what the current state asks: step the fade-in, show the cursor and read input, or step
 * the fade-out. Input is read only in the list state, so no key moves the cursor during a fade.
 * Ids start at 1 while the flags and tables start at 0, hence the id - 1 at each lookup.
 */
#include "scenes/scene_execute.h"

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/effect_list.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

constexpr const char* kPictureFiles[] = {
    "patch1/gsx/execute_check.png",
    "patch1/gsx/execute_cursor.png",
    "./res/gsx/system/execute_mark.png",
};

// "･･･秘密の実績" (Shift-JIS)
constexpr const char kSecretTitle[] = "\xA5\xA5\xA5\x94\xE9\x96\xA7\x82\xCC\x8E\xC0\x90\xD1";
// "･･･秘密の実績です" (Shift-JIS)
constexpr const char kSecretDescription[] =
    "\xA5\xA5\xA5\x94\xE9\x96\xA7\x82\xCC\x8E\xC0\x90\xD1\x82\xC5\x82\xB7";

constexpr int kListFontSize = 18;
constexpr int kGrey = 128;
constexpr int kRowSpacing = 36;
constexpr int kMarkSize = 32;

// Medal cells by medal rank 1 (bronze) to 4 (platinum); a locked entry shows
// the cell of rank 0.
constexpr int kMedalCells[5][2] = {{0, 0}, {0, 32}, {0, 64}, {32, 0}, {32, 32}};

// The achievements use the first 32 game flags: id 1 reads gameFlags[0] and id 32 reads
// gameFlags[31]. Any value but 0 counts as unlocked.
bool Unlocked(int id) { return Game().gameFlags[id - 1] != 0; }
bool Secret(int id) { return AchievementSecretFlags[id - 1] != 0; }

KitColor White() { return KitMakeColor(255, 255, 255); }

// Only ever dims; with false it leaves the brightness alone. Callers follow their text with
// BrightnessBack, or the grey would carry over to whatever is drawn next.
void Grey(bool on) {
  if (on) KitSetDrawBrightness(kGrey, kGrey, kGrey);
}
void BrightnessBack() { KitSetDrawBrightness(255, 255, 255); }

}  // namespace

SceneExecute::SceneExecute(Nemesis* owner) {
  frame = owner;
  Load();
}

SceneExecute::~SceneExecute() {
  resources_.ReleaseAll();
  // The effects were created with this scene as their owner, so they go here, while its members
  // still exist.
  effects.clear();
}

void SceneExecute::Load() {
  // The list's size stays in force after the scene ends.
  KitSetDefaultFontSize(kListFontSize);
  Game().towerRunKind = 0;
  column = 0;
  row = 0;
  fade = 0;
  state = kFadeIn;
  // A second load replaces the pictures of the first.
  resources_.Release(pictures_);
  // Picture values index kPictureFiles, so the enum and the file list must keep the same order.
  for (int p = 0; p < kPictureCount; ++p) pictures_[p] = resources_.LoadPicture(kPictureFiles[p]);
}

void SceneExecute::SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                               int32_t variant) {
  effects.push_back(std::make_unique<Explosion>(this, type, x, y, vx, vy, param, variant, 0, 0));
}

int SceneExecute::Update() {
  DrawMenuCell(pictures_[kBackground], 0, 0, 1024, 768, 0, 0);
  DrawTitles();
  DrawDetail();
  DrawMedals();
  RunEffectList(effects);
  // Only one branch runs per frame, so the cursor first appears on the frame after the fade-in
  // ends.
  if (state == kFadeIn) {
    if (StepFadeIn(fade)) state = kList;
  } else if (state == kFadeOut) {
    if (StepFadeOut(fade)) LeaveTo(Game(), SceneId::Title);
  } else if (state == kList) {
    // Column 1, row 2 puts the cursor at x 143 + 376 = 519 and y 99 + 72 = 171, plus the shake cut
    // to whole pixels.
    KitDrawImage(143 + 376 * column + static_cast<int>(Game().shakeX),
                 99 + kRowSpacing * row + static_cast<int>(Game().shakeY), pictures_[kCursor], 1);
    ReadInput();
  }
  return 0;
}

void SceneExecute::DrawTitles() {
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kAchievementRows; ++i) {
      const int id = AchievementAt(c, i);
      const bool unlocked = Unlocked(id);
      const char* text = !unlocked && Secret(id) ? kSecretTitle : AchievementTitles[id - 1];
      Grey(!unlocked);
      KitDrawFormattedText(c == 0 ? 202 : 580, 120 + kRowSpacing * i, White(), "%s", text);
      BrightnessBack();
    }
  }
}

void SceneExecute::DrawDetail() {
  const int id = AchievementAt(column, row);
  const bool unlocked = Unlocked(id);
  Grey(!unlocked);
  if (!unlocked && Secret(id)) {
    KitDrawFormattedText(177, 730, White(), "%s", kSecretDescription);
  } else {
    KitDrawFormattedText(177, 730, White(), "(%s)", MedalNames[AchievementMedals[id - 1]]);
    KitDrawFormattedText(287, 730, White(), "%s", AchievementDescriptions[id - 1]);
  }
  BrightnessBack();
  // The mark follows the lock, not the text: a locked ordinary entry names its medal in words but
  // still shows the rank 0 cell.
  const int rank = unlocked ? AchievementMedals[id - 1] : 0;
  DrawMenuCell(pictures_[kMarks], kMedalCells[rank][0], kMedalCells[rank][1], kMarkSize, kMarkSize, 140, 722);
}

void SceneExecute::DrawMedals() {
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kAchievementRows; ++i) {
      const int id = AchievementAt(c, i);
      const int rank = Unlocked(id) ? AchievementMedals[id - 1] : 0;
      DrawMenuCell(pictures_[kMarks], kMedalCells[rank][0], kMedalCells[rank][1], kMarkSize, kMarkSize,
               c == 0 ? 463 : 840, 112 + kRowSpacing * i);
    }
  }
}

void SceneExecute::ReadInput() {
  GameState& game = Game();
  const MenuInput input = ReadListMenuInput(
      game, {MenuInput::Cancel}, {MenuInput::Up, MenuInput::Down, MenuInput::Right, MenuInput::Left});
  switch (input) {
    case MenuInput::Up:
      PlayMoveSound(game);
      // Wraps within the column: up from row 0 lands on row 15, and the column stays.
      row = static_cast<int16_t>(row == 0 ? kAchievementRows - 1 : row - 1);
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      row = static_cast<int16_t>(row == kAchievementRows - 1 ? 0 : row + 1);
      break;
    case MenuInput::Right:
    case MenuInput::Left:
      PlayMoveSound(game);
      // With two columns, left and right both mean the other one. The row is kept, so id 3 leads
      // to id 19 and back.
      column = static_cast<int16_t>(column == 0 ? 1 : 0);
      break;
    case MenuInput::Cancel:
      PlayBackSound(game);
      state = kFadeOut;
      break;
    default:
      break;
  }
}
