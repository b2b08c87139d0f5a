/*
 * Runs the clock-tower menu as a small state machine. Each Update draws the whole menu from
 * GameState and the cursor fields, then lets the current state fade, read one input or show the
 * popup on top. Character and run kind are written straight into the shared GameState, where the
 * drawing methods read them back. Decide and ReadPopupInput only start the fade-out. The scene is
 * left in FinishFadeOut, once the screen has faded, and the row chosen at that moment decides
 * between the title and StartTowerGame.
 */
#include "scenes/scene_special_mode_menu.h"

#include "core/best_times.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

// Indexed by the Picture enum, so the order here must stay kMain, kMenuSheet, kLock, kPopup. Load
// walks it up to kPictureCount, so a new enum entry needs a file here too.
constexpr const char* kPictureFiles[] = {
    "patch2/gsx/system/clock_tower_main.png",
    "patch1/gsx/system/clock_tower_menu.png",
    "patch2/gsx/system/f_lock.png",
    "data/gsx/system/load_data.png",
};

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kDimmed = 128;
constexpr int kGlowAdd = 64;

// A rectangle of a sheet and the screen position it goes to. There is one width and height for
// both, so a cell is not scaled.
struct Cell {
  int srcX, srcY, width, height, x, y;
};

// The portraits by character 1..3.
constexpr int kPortraitSize[2] = {120, 108};
constexpr Cell kPortraits[3] = {
    {0, 492, 120, 108, 158, 175},
    {120, 492, 120, 108, 156, 181},
    {240, 492, 120, 108, 158, 175},
};
// The glow behind each row.
constexpr Cell kRowGlows[SceneSpecialModeMenu::kRowCount] = {
    {412, 220, 224, 66, 100, 100},
    {412, 82, 224, 127, 100, 170},
    {412, 220, 224, 66, 100, 293},
    {412, 220, 224, 66, 100, 355},
};
// The arrows' cells; the rows place them.
constexpr int kRightArrowY = 432;
constexpr int kLeftArrowY = 396;
constexpr int kArrowX = 100;
constexpr int kArrowWidth = 100;
constexpr int kArrowHeight = 36;
constexpr int kRightArrowAt = 240;
constexpr int kLeftArrowAt = 91;
constexpr int kCharacterArrowY = 219;
constexpr int kRunKindArrowY = 309;
// Labels, 100 x 36, by row.
constexpr int kLabelWidth = 100;
constexpr int kLabelHeight = 36;
constexpr int kLabelX = 169;
// Added to the source y of the run-kind label to reach its lit twin: kind 0 goes from 144 to 216,
// kind 1 from 180 to 252.
constexpr int kLitLabelShift = 72;
// The best times' columns by character and rows by place.
constexpr int kTimeColumns[3] = {72, 182, 292};
constexpr int kTimeRows[3] = {485, 515, 545};
// The popup: its frame drawn twice over, the lit pair of it, the title and
// the options in their plain and lit cells.
constexpr Cell kPopupFrame[2] = {{530, 0, 235, 70, 320, 103}, {530, 40, 235, 80, 320, 173}};
constexpr Cell kPopupLitFrame[2] = {{530, 130, 235, 70, 320, 103}, {530, 170, 235, 80, 320, 173}};
constexpr Cell kPopupTitle = {662, 260, 128, 55, 365, 115};
constexpr Cell kPopupOptionCells[SceneSpecialModeMenu::kPopupOptions] = {
    {670, 380, 130, 22, 370, 171}, {670, 402, 130, 22, 367, 193}, {540, 556, 130, 22, 383, 215}};
// Source positions of the lit options. Size and screen place come from kPopupOptionCells, so both
// tables must keep the same option order.
constexpr int kPopupLitY[SceneSpecialModeMenu::kPopupOptions] = {336, 358, 468};
constexpr int kPopupLitX[SceneSpecialModeMenu::kPopupOptions] = {670, 670, 540};
// The popup's frame flickers brighter in 3 frames of 11.
constexpr int kFlickerChances = 10;
constexpr int kFlickerBelow = 3;

// The start values each heroine's tower run takes over a new game's.
struct TowerStats {
  uint8_t maxHp, hp, maxMp, mp;
};
constexpr TowerStats kFirstHeroine = {4, 4, 8, 8};
constexpr TowerStats kSecondHeroine = {3, 3, 10, 10};

void Draw(KitHandle picture, const Cell& c, int transparent = 1) {
  DrawMenuCell(picture, c.srcX, c.srcY, c.width, c.height, c.x, c.y, transparent);
}

void DrawBlack() { KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1); }

// A flag of zero means locked. The portrait and Decide both ask here, so the lock that is shown
// and the refusal to start cannot disagree.
bool SecondCharacterLocked(const GameState& game) {
  return game.gameFlags[SceneSpecialModeMenu::kSecondCharacterFlag] == 0;
}

// Sets the current values along with the maxima; the first heroine, for example, starts with 4 of
// 4 hp and 8 of 8 mp.
void ApplyStats(GameState& game, const TowerStats& s) {
  game.maxHp = s.maxHp;
  game.hp = s.hp;
  game.maxMp = s.maxMp;
  game.mp = s.mp;
}

}  // namespace

// Puts each choice back to its default, so nothing carries over from an earlier visit: third
// character, run kind 0, cursor on the start row. The old pictures are released before their
// handles are overwritten.
void SceneSpecialModeMenu::Load() {
  GameState& game = Game();
  ReadBestTimes();
  game.character = 3;
  game.towerRunKind = 0;
  state = kFadeIn;
  fade = 0;
  row = kStartRow;
  // The middle option, which leaves skipStory at 0 and so starts with the story. Reopening the
  // popup does not reset the cursor; it stays where the player left it until the next Load.
  popupCursor = 1;
  startChoice = 0;
  skipStory = 0;
  // No music starts: whatever played before keeps playing.
  resources_.Release(pictures_);
  for (int p = 0; p < kPictureCount; ++p) pictures_[p] = resources_.LoadPicture(kPictureFiles[p]);
}

// Drawing comes before the state's work, so fades and the popup lie over the menu, and a choice
// made in this frame first shows in the next one.
int SceneSpecialModeMenu::Update() {
  DrawMenu();
  switch (state) {
    case kFadeIn:
      if (StepFadeIn(fade)) state = kMenu;
      break;
    case kMenu:
      ReadMenuInput();
      break;
    case kStartPopup:
      DrawPopup();
      ReadPopupInput();
      break;
    case kFadeOut:
      if (StepFadeOut(fade)) FinishFadeOut();
      break;
    default:
      break;
  }
  return 0;
}

void SceneSpecialModeMenu::DrawMenu() {
  const GameState& game = Game();
  DrawBlack();
  DrawMenuCell(pictures_[kMain], 0, 0, 800, 600, 0, 0, 0);
  DrawPortrait();
  // Row indexes the table directly, so it must stay within 0..3; the wrapping in ReadMenuInput
  // keeps it there.
  const Cell& glow = kRowGlows[row];
  DrawGlowing(glow.srcX, glow.srcY, glow.width, glow.height, glow.x, glow.y);
  if (row == kCharacterRow) {
    // An arrow appears only where a step in that direction exists. The characters lie in the order
    // 3, 1, 2: the third has only the right arrow, the first both, the second only the left. Keep
    // this in step with ReadMenuInput.
    if (game.character == 3 || game.character == 1)
      DrawGlowing(kArrowX, kRightArrowY, kArrowWidth, kArrowHeight, kRightArrowAt, kCharacterArrowY);
    if (game.character == 2 || game.character == 1)
      DrawGlowing(kArrowX, kLeftArrowY, kArrowWidth, kArrowHeight, kLeftArrowAt, kCharacterArrowY);
  }
  DrawLabels();
  if (row == kRunKindRow) {
    if (game.towerRunKind == 0)
      DrawGlowing(kArrowX, kRightArrowY, kArrowWidth, kArrowHeight, kRightArrowAt, kRunKindArrowY);
    else
      DrawGlowing(kArrowX, kLeftArrowY, kArrowWidth, kArrowHeight, kLeftArrowAt, kRunKindArrowY);
  }
  DrawBestTimes();
}

void SceneSpecialModeMenu::DrawPortrait() {
  const GameState& game = Game();
  if (game.character < 1 || game.character > 3) return;
  const Cell& portrait = kPortraits[game.character - 1];
  const bool locked = game.character == 2 && SecondCharacterLocked(game);
  if (locked) KitSetDrawBrightness(kDimmed, kDimmed, kDimmed);
  Draw(pictures_[kMenuSheet], portrait);
  if (locked) {
    // Brightness is restored before the lock is drawn, so only the portrait is dimmed and neither
    // the lock nor later drawing is affected.
    KitSetDrawBrightness(255, 255, 255);
    DrawMenuCell(pictures_[kLock], 0, 0, kPortraitSize[0], kPortraitSize[1], portrait.x, portrait.y);
  }
}

void SceneSpecialModeMenu::DrawGlowing(int srcX, int srcY, int width, int height, int x, int y) {
  // The bound is rolled again on each pass. The lowest is 3, so one plain and two additive draws
  // always happen; a fourth needs a roll of at least 1, a fifth at least 2. The number of layers
  // therefore varies from frame to frame, which makes the glow flicker.
  for (int i = 0; i < KitRandom(3) + 3; ++i) {
    if (i == 0)
      ResetBlend();
    else
      SetAddBlend(kGlowAdd);
    DrawMenuCell(pictures_[kMenuSheet], srcX, srcY, width, height, x, y);
  }
  // Ends additive blending, so the labels and times drawn next are not brightened.
  ResetBlend();
}

void SceneSpecialModeMenu::DrawLabels() {
  const GameState& game = Game();
  const KitHandle sheet = pictures_[kMenuSheet];
  DrawMenuCell(sheet, 0, row == kStartRow ? 72 : 0, kLabelWidth, kLabelHeight, kLabelX, 113);
  // The run-kind label is lit while the character row is chosen.
  const int kindY = (game.towerRunKind == 0 ? 144 : 180) + (row == kCharacterRow ? kLitLabelShift : 0);
  DrawMenuCell(sheet, 0, kindY, kLabelWidth, kLabelHeight, kLabelX, 307);
  DrawMenuCell(sheet, 0, row == kBackRow ? 108 : 36, kLabelWidth, kLabelHeight, kLabelX, 369);
}

// The first index of bestTimes is the character counted from 0 and picks the column; the second is
// the place and picks the line. Each entry is three bytes, handed on in stored order.
void SceneSpecialModeMenu::DrawBestTimes() {
  const GameState& game = Game();
  for (int c = 0; c < 3; ++c) {
    for (int place = 0; place < 3; ++place) {
      const uint8_t* t = game.bestTimes[c][place];
      DrawTimeDigits(0, kTimeColumns[c], kTimeRows[place], t[0], t[1], t[2]);
    }
  }
}

void SceneSpecialModeMenu::DrawPopup() {
  const KitHandle popup = pictures_[kPopup];
  for (const Cell& c : kPopupFrame) Draw(popup, c);
  for (const Cell& c : kPopupLitFrame) Draw(popup, c);
  if (KitRandom(kFlickerChances) < kFlickerBelow) {
    SetAddBlend(kGlowAdd);
    for (const Cell& c : kPopupLitFrame) Draw(popup, c);
    ResetBlend();
  }
  Draw(popup, kPopupTitle);
  for (const Cell& c : kPopupOptionCells) Draw(popup, c);
  // The lit cell goes over the plain one already drawn at the same place, so it has to come last.
  const Cell& chosen = kPopupOptionCells[popupCursor];
  DrawMenuCell(popup, kPopupLitX[popupCursor], kPopupLitY[popupCursor], chosen.width, chosen.height, chosen.x,
               chosen.y);
}

void SceneSpecialModeMenu::ReadMenuInput() {
  GameState& game = Game();
  const MenuInput input = ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Right,
                                                  MenuInput::Left, MenuInput::Decide, MenuInput::Cancel});
  switch (input) {
    case MenuInput::Up:
      PlayMoveSound(game);
      // The rows form a ring: up from row 0 goes to row 3, and down from row 3 goes to row 0.
      row = static_cast<int16_t>(row == kStartRow ? kBackRow : row - 1);
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      row = static_cast<int16_t>(row == kBackRow ? kStartRow : row + 1);
      break;
    case MenuInput::Right:
      PlayMoveSound(game);
      if (row == kCharacterRow) {
        // 3 → 1 → 2; the second stays.
        if (game.character == 3) game.character = 1;
        else if (game.character == 1) game.character = 2;
      } else if (row == kRunKindRow) {
        // Sets the kind instead of toggling it, so pressing Right again changes nothing; Left sets
        // 0 in the same way.
        game.towerRunKind = 1;
      }
      break;
    case MenuInput::Left:
      PlayMoveSound(game);
      if (row == kCharacterRow) {
        // 2 → 1 → 3; the third stays.
        if (game.character == 2) game.character = 1;
        else if (game.character == 1) game.character = 3;
      } else if (row == kRunKindRow) {
        game.towerRunKind = 0;
      }
      break;
    case MenuInput::Decide:
      Decide();
      break;
    case MenuInput::Cancel:
      // FinishFadeOut looks only at the row. Without this move, cancelling from another row would
      // start a game instead of returning to the title.
      row = kBackRow;
      PlayDecideSound(game);
      state = kFadeOut;
      break;
    default:
      break;
  }
}

// Only the start and back rows react; on the other two the key does nothing.
void SceneSpecialModeMenu::Decide() {
  GameState& game = Game();
  skipStory = 0;
  // The locked character can be selected and looked at but not started. The test covers the start
  // row only, so the way back stays open.
  if (row == kStartRow && game.character == 2 && SecondCharacterLocked(game)) {
    PlayBackSound(game);
    return;
  }
  if (row != kStartRow && row != kBackRow) return;
  PlayDecideSound(game);
  // The third character asks whether to see its story first (also for back,
  // where the answer changes nothing).
  state = game.character == 3 ? kStartPopup : kFadeOut;
}

void SceneSpecialModeMenu::ReadPopupInput() {
  GameState& game = Game();
  const MenuInput input =
      ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide, MenuInput::Cancel});
  switch (input) {
    case MenuInput::Up:
      PlayMoveSound(game);
      popupCursor = static_cast<int16_t>(popupCursor == 0 ? kPopupOptions - 1 : popupCursor - 1);
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      popupCursor = static_cast<int16_t>(popupCursor == kPopupOptions - 1 ? 0 : popupCursor + 1);
      break;
    case MenuInput::Decide:
      if (popupCursor == 2) {
        PlayBackSound(game);
        state = kFadeIn;
      } else {
        // Option 0 gives skipStory 1 and leads to the field; option 1 gives 0 and leads to the
        // event. StartTowerGame reads the value after the fade.
        skipStory = popupCursor == 0 ? 1 : 0;
        PlayDecideSound(game);
        state = kFadeOut;
      }
      PlayDecideSound(game);
      break;
    case MenuInput::Cancel:
      PlayBackSound(game);
      // Closing the popup passes through the fade-in state before the menu takes input again. Row
      // and character are untouched, so the player returns to the same choice.
      state = kFadeIn;
      break;
    default:
      break;
  }
}

void SceneSpecialModeMenu::FinishFadeOut() {
  GameState& game = Game();
  fade = 0;
  if (row == kBackRow) {
    LeaveKeepingMusic(game, SceneId::Title);
    return;
  }
  StartTowerGame();
}

void SceneSpecialModeMenu::StartTowerGame() {
  GameState& game = Game();
  // The popup appears only for the third character, so the other two go straight to the field.
  if (game.character == 3 && startChoice == 0 && skipStory == 0) {
    game.pendingEventId = kOpeningEvent;
    LeaveTo(game, SceneId::Event);
  } else {
    LeaveTo(game, SceneId::Field);
  }
  LoadPlayerGraphics(game);
  // The area, stage, clock and stats below are written after this call, so the tower's values are
  // the last ones set. Moving it further down would let it run over them.
  StartNewGame(game, game.character);
  game.areaId = 1;
  game.stageId = startChoice;
  game.clockFrames = 0;
  game.clockHours = 0;
  game.clockMinutes = 0;
  game.clockSeconds = 0;
  if (game.character == 1) {
    game.mansionStateFlags[4] = 1;
    ApplyStats(game, kFirstHeroine);
    // Together with flag 4 above, this sets flags 0 to 4 for the first character only.
    for (int i = 0; i < 4; ++i) game.mansionStateFlags[i] = 1;
  } else if (game.character == 2) {
    // The third character has no entry here and keeps the stats StartNewGame leaves.
    ApplyStats(game, kSecondHeroine);
  }
}
