/*
 * Lets the player reassign pad buttons in a pending table, which replaces the live one only on
 * Apply. Both tables are indexed by button and hold action numbers; on an action row the cursor
 * row r stands for action r + 1. The first frame fills the pending table, and from then on drawing
 * and rebinding use that copy alone. Input is read after drawing, so a change shows on the next
 * frame. The cursor is the one in the game state, which the option screen sets to 0 before coming
 * here.
 */
#include "scenes/scene_key_config.h"

#include <cstdint>
#include <iterator>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

constexpr const char* kPictureFiles[] = {
    "data/gsx/system/option.png",
    "res/gsx/system/option_window_2.png",
    "patch2/gsx/system/option02.png",
    "patch2/gsx/system/option03.png",
};

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// The first frame holds the previous screen this long.
constexpr int kEnterWaitMs = 500;

namespace layout = option_screens_layout::key_config;
using option_screens_layout::kDimmed;

// The table's entries 1..8 name the actions of pad buttons 1..8.
constexpr int kFirstButton = 1;
constexpr int kLastButton = 8;
// Only buttons 1 to 6 are read here.
constexpr int32_t kRebindableButtons[] = {kPadButton1, kPadButton2, kPadButton3,
                                          kPadButton4, kPadButton5, kPadButton6};

constexpr int Row(KeyConfigRow row) { return static_cast<int>(row); }

// The first of buttons 1..6 held in the mask, or 0.
int FirstHeldButton(int32_t mask) {
  // The lowest button wins: with buttons 2 and 5 both held the result is 2.
  for (int i = 0; i < static_cast<int>(std::size(kRebindableButtons)); ++i) {
    if ((mask & kRebindableButtons[i]) != 0) return i + 1;
  }
  return 0;
}

void CopyButtons(int32_t (&to)[kButtonCount], const int32_t (&from)[kButtonCount]) {
  // Entries 1 to 8 are copied; entry 0 belongs to no button and is left as it is.
  for (int b = kFirstButton; b <= kLastButton; ++b) to[b] = from[b];
}

}  // namespace

// With the cursor on row 2 (action 3), button 3 holding action 3 and button 5 holding action 5,
// pressing button 5 gives action 3 to button 5 and action 5 to button 3. Pressing the button that
// already holds the action changes nothing. The cursor must be on an action row, which ReadInput
// checks before calling.
void RebindButton(int button) {
  GameState& game = Game();
  int32_t* table = game.pendingButtonActions;
  const int32_t action = game.menuCursor + 1;
  for (int b = kFirstButton; b <= kLastButton; ++b) {
    if (table[b] == action) {
      table[b] = table[button];
      table[button] = action;
      return;
    }
  }
  // Nobody held the action, so there is no partner to trade with and the button's former action is
  // overwritten.
  table[button] = action;
}

SceneKeyConfig::SceneKeyConfig(Nemesis* owner) {
  frame = owner;
  // The backdrop's layers are set up once here; Load releases only pictures_, so a later load
  // leaves them in place.
  backdrop.Init(resources_);
  Load();
}

void SceneKeyConfig::Load() {
  // A second load replaces the pictures of the first.
  resources_.Release(pictures_);
  for (int p = 0; p < kPictureCount; ++p) pictures_[p] = resources_.LoadPicture(kPictureFiles[p]);
}

int SceneKeyConfig::Update() {
  GameState& game = Game();
  DrawMenuCell(pictures_[kBase], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  DrawMenuCell(pictures_[kWindow], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  DrawMenuCell(pictures_[kParts], layout::kTitle);
  if (game.sceneFirstFrameDone == 0) {
    // Has to come before the button labels are drawn and input is read, or both would work on what
    // an earlier visit left in the pending table.
    CopyButtons(game.pendingButtonActions, game.buttonActions);
    game.sceneFirstFrameDone = 1;
    KitWaitMs(kEnterWaitMs);
  }
  DrawMenuCell(pictures_[kParts], layout::kHeading);
  DrawLabels(game.menuCursor);
  DrawButtonLabels(game.menuCursor);
  backdrop.Draw();
  ReadInput();
  return 0;
}

void SceneKeyConfig::DrawLabels(int row) {
  const KitHandle rows = pictures_[kRows];
  SetAlphaBlend(kDimmed);
  DrawMenuCell(rows, 0, 0, layout::kLabelWidth, layout::kAllLabelsHeight, layout::kLabelX, layout::kFirstRowY);
  ResetBlend();
  // A cursor outside the rows leaves all labels dimmed instead of picking a slot that does not
  // exist.
  if (row >= 0 && row < kKeyConfigRowCount) {
    const int slot = layout::LabelSlot(row);
    DrawMenuCell(rows, 0, layout::kRowPitch * slot, layout::kLabelWidth, layout::kLabelHeight, layout::kLabelX,
                 layout::SlotY(slot));
  }
}

void SceneKeyConfig::DrawButtonLabels(int row) {
  const GameState& game = Game();
  const KitHandle rows = pictures_[kRows];
  // Actions 7 and 8 have no row of their own; their buttons are listed
  // where rows 6 and 7 would put them.
  for (int action = 1; action <= kLastButton; ++action) {
    const int y = layout::ButtonY(action);
    for (int b = kFirstButton; b <= kLastButton; ++b) {
      // Searches the table backwards, from action to button. An action without a button leaves its
      // place empty.
      if (game.pendingButtonActions[b] != action) continue;
      const int srcY = layout::ButtonCellY(b);
      SetAlphaBlend(kDimmed);
      DrawMenuCell(rows, layout::kButtonCellX, srcY, layout::kButtonLabelWidth, layout::kLabelHeight,
                   layout::kButtonLabelX, y);
      ResetBlend();
      if (row == action - 1) {
        DrawMenuCell(rows, layout::kButtonCellX, srcY, layout::kButtonLabelWidth, layout::kLabelHeight,
                     layout::kButtonLabelX, y);
      }
    }
  }
}

void SceneKeyConfig::ReadInput() {
  GameState& game = Game();
  int& row = game.menuCursor;
  const bool up = IsMenuInputDown(game, MenuInput::Up);
  const bool down = IsMenuInputDown(game, MenuInput::Down);
  const bool decide = IsMenuInputDown(game, MenuInput::Decide);
  const int button = FirstHeldButton(game.inputMask);
  // The latch opens again only on a frame with none of these inputs held. Holding one button while
  // pressing another therefore does nothing, and each press acts once.
  if (!up && !down && !decide && button == 0) {
    game.menuInputLatch = 0;
    return;
  }
  if (game.menuInputLatch != 0) return;
  game.menuInputLatch = 1;

  // One press does one thing, tested in this order: up, down, decide on Apply or Cancel, then
  // rebinding. A button that also counts as up or down moves the cursor and is not rebound.
  if (up) {
    PlayMoveSound(game);
    row = row == 0 ? kKeyConfigRowCount - 1 : row - 1;
  } else if (down) {
    PlayMoveSound(game);
    row = row == kKeyConfigRowCount - 1 ? 0 : row + 1;
  } else if (decide && row == Row(KeyConfigRow::Apply)) {
    PlayDecideSound(game);
    // The copy comes before WriteSettings, so the settings are written with the new table already
    // live.
    CopyButtons(game.buttonActions, game.pendingButtonActions);
    row = 0;
    LeaveTo(game, SceneId::Option);
    WriteSettings(game, 1);
  } else if (decide && row == Row(KeyConfigRow::Cancel)) {
    PlayBackSound(game);
    // The edits stay in the pending table but never reach the live one; the first frame of the
    // next visit overwrites them.
    row = 0;
    LeaveTo(game, SceneId::Option);
  } else if (row >= 0 && row < layout::kActionRows && button != 0) {
    // The button that decides is rebound like any other.
    RebindButton(button);
  }
}
