// The item window inside the open pause panel (sub-window 1): the twelve
// consumables with their counts and descriptions, a sub-menu to make one the
// quick-use item or to use it at once.
#include <iterator>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "field/overlays/overlay_window_support.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

using overlay::Key;

namespace {

// GameState::uiSheets.
constexpr int kWindowSheet = 23;
constexpr int kNameSheet = 28;
constexpr int kIconSheet = 6;
constexpr int kIconFrameSheet = 7;
constexpr int kMarkerSheet = 4;
constexpr int kSubPanelSheet = 3;

constexpr int kItemRows = 12;
// The row after the last item, so the cursor has thirteen places, 0 to 12. Row 12 has no entry in
// the item tables, and each lookup by cursor has to rule it out first.
constexpr int kBackRow = 12;
constexpr int kSubLines = 3;
enum SubLine : int16_t { kSetQuickItem, kUseNow, kCloseSubMenu };

// Opening from 0 passes kOpenAlpha's 240 on the twelfth step and then jumps to 255. Closing from
// 255 gives 235, 215 and so on down to 15, also twelve steps, where it falls to kGoneAlpha or
// below and the window is gone.
constexpr int kAlphaStep = 20;
constexpr int kOpenAlpha = 240;
constexpr int kGoneAlpha = 20;

constexpr int kTextX = 60;
constexpr int kDescriptionY = 645;
constexpr int kUnknownY = 545;

// The descriptions by row; item 12 has an empty one.
constexpr const char* kDescriptions[kItemRows] = {
    // ＨＰを2ポイント回復する事が出来る。
    "\x82g\x82o\x82\xF0" "2\x83|\x83" "C\x83\x93\x83g\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x8E\x96\x82"
    "\xAA\x8Fo\x97\x88\x82\xE9\x81" "B",
    // ＨＰを4ポイント回復する事が出来る。
    "\x82g\x82o\x82\xF0" "4\x83|\x83" "C\x83\x93\x83g\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x8E\x96\x82"
    "\xAA\x8Fo\x97\x88\x82\xE9\x81" "B",
    // ＨＰを8ポイント回復する事が出来る。
    "\x82g\x82o\x82\xF0" "8\x83|\x83" "C\x83\x93\x83g\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x8E\x96\x82"
    "\xAA\x8Fo\x97\x88\x82\xE9\x81" "B",
    // ＭＰを4ポイント回復する事が出来る。
    "\x82l\x82o\x82\xF0" "4\x83|\x83" "C\x83\x93\x83g\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x8E\x96\x82"
    "\xAA\x8Fo\x97\x88\x82\xE9\x81" "B",
    // ＭＰを8ポイント回復する事が出来る。
    "\x82l\x82o\x82\xF0" "8\x83|\x83" "C\x83\x93\x83g\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x8E\x96\x82"
    "\xAA\x8Fo\x97\x88\x82\xE9\x81" "B",
    // ＭＰを16ポイント回復する事が出来る。
    "\x82l\x82o\x82\xF0" "16\x83|\x83" "C\x83\x93\x83g\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x8E\x96"
    "\x82\xAA\x8Fo\x97\x88\x82\xE9\x81" "B",
    // HP・MPを全回復することが出来る。
    "HP\x81" "EMP\x82\xF0\x91S\x89\xF1\x95\x9C\x82\xB7\x82\xE9\x82\xB1\x82\xC6\x82\xAA\x8Fo\x97"
    "\x88\x82\xE9\x81" "B",
    // 溜まっているゴーストゲージを2倍にすることができる。
    "\x97\xAD\x82\xDC\x82\xC1\x82\xC4\x82\xA2\x82\xE9\x83S\x81[\x83X\x83g\x83Q\x81[\x83W\x82\xF0"
    "2\x94{\x82\xC9\x82\xB7\x82\xE9\x82\xB1\x82\xC6\x82\xAA\x82\xC5\x82\xAB\x82\xE9\x81" "B",
    // ゴーストゲージを最大にすることができる。
    "\x83S\x81[\x83X\x83g\x83Q\x81[\x83W\x82\xF0\x8D\xC5\x91\xE5\x82\xC9\x82\xB7\x82\xE9\x82\xB1"
    "\x82\xC6\x82\xAA\x82\xC5\x82\xAB\x82\xE9\x81" "B",
    // 溜まっているゴーストゲージを半分にすることができる。
    "\x97\xAD\x82\xDC\x82\xC1\x82\xC4\x82\xA2\x82\xE9\x83S\x81[\x83X\x83g\x83Q\x81[\x83W\x82\xF0"
    "\x94\xBC\x95\xAA\x82\xC9\x82\xB7\x82\xE9\x82\xB1\x82\xC6\x82\xAA\x82\xC5\x82\xAB\x82\xE9\x81"
    "B",
    // ゴーストゲージをゼロにすることができる。
    "\x83S\x81[\x83X\x83g\x83Q\x81[\x83W\x82\xF0\x83[\x83\x8D\x82\xC9\x82\xB7\x82\xE9\x82\xB1\x82"
    "\xC6\x82\xAA\x82\xC5\x82\xAB\x82\xE9\x81" "B",
    "",
};
// "？？？": an item never obtained.
constexpr const char kUnknownItem[] = "\x81H\x81H\x81H";

// The sub-menu's lines.
struct LineSpot {
  // cellY is the line's place in the window sheet; x and y are its place on the screen.
  int cellY, x, y;
};
constexpr LineSpot kSubLineSpots[kSubLines] = {{312, 662, 205}, {338, 662, 235}, {364, 635, 265}};

// Rows are 34 pixels apart: row 0 sits at 165 and row 11 at 539.
int RowY(int row) { return 165 + 34 * row; }

// Wraps a cursor that moved by one step: with a count of 13, -1 becomes 12 and 13 becomes 0. It is
// no modulo, as a value further out also lands on the nearest wrap, the last or the first row.
int16_t Wrap(int value, int count) {
  return static_cast<int16_t>(value < 0 ? count - 1 : value >= count ? 0 : value);
}

// The screen shake is added before the cut to whole pixels, so the text moves along with the
// shake.
void DrawText(int x, int y, const char* text) {
  const GameState& game = Game();
  KitDrawFormattedText(static_cast<int>(x + game.shakeX), static_cast<int>(y + game.shakeY),
                       MakeColor(9, 176, 254), "%s", text);
}

}  // namespace

// Each call draws the window, then advances its fade, then reads the keys, so changes show on the
// next call. itemWindowState is 0 while the window fades in, 1 while it is open and 2 while it
// fades out.
void FieldOverlayWindow::UpdateItemMenu() {
  GameState& game = Game();
  const KitHandle window = game.uiSheets[kWindowSheet];
  const KitHandle names = game.uiSheets[kNameSheet];

  overlay::FullScreenBox(128);
  SetAlphaBlend(itemWindowAlpha);
  overlay::DrawCell(window, 160, 0, 352, 470, 314, 150);
  for (int i = 0; i < kItemRows; ++i) {
    const int y = RowY(i);
    // Item numbers start at 1, so row 0 reads itemCounts[1]. A count of -1 means never obtained
    // and hides the name, while 0 still shows the item with its count.
    const int count = game.itemCounts[i + 1];
    if (count == -1) {
      overlay::DrawCell(window, 30, 286, 130, 26, 430, y);
    } else {
      // A count above 9 reads past the digit cells, as the sheet is cut.
      overlay::DrawCell(names, 30, 26 * i, 130, 26, 430, y);
      // The digits lie under each other, 26 pixels apart: a count of 7 is cut from y 182.
      overlay::DrawCell(window, 0, 26 * count, 25, 26, 605, y);
      overlay::DrawCell(window, 0, 312, 25, 26, 617, y);
      DrawImageShaken(game.uiSheets[kIconFrameSheet], 394.0f, static_cast<float>(y - 6));
      overlay::DrawCell(game.uiSheets[kIconSheet], 30 * i, 90, 30, 30, 394, y - 6);
    }
    // selectedQuickItem holds an item number and not a row, hence the + 1.
    if (game.selectedQuickItem == i + 1) {
      overlay::DrawCell(game.uiSheets[kMarkerSheet], 244, 563, 26, 26, 575, y - 1);
    }
  }
  overlay::DrawCell(window, 30, 260, 130, 26, 475, 573);

  if (subMenuOpen != 0) {
    // While the sub-menu is open its panel takes the place of the list's cursor, which is drawn
    // only in the else branch.
    overlay::DrawCell(game.uiSheets[kSubPanelSheet], 523, 464, 150, 130, 610, 180);
    // The cursor is the line under it drawn over again.
    const LineSpot& under = kSubLineSpots[Wrap(subCursor, kSubLines)];
    // The cursor copy goes down first at half strength, sometimes with a faint added copy for a
    // flicker, and the plain lines are drawn over it.
    SetAlphaBlend(128);
    overlay::DrawCell(window, 30, under.cellY, 130, 26, under.x, under.y);
    if (KitRandom(10) < 3) {
      SetAddBlend(48);
      overlay::DrawCell(window, 30, under.cellY, 130, 26, under.x, under.y);
    }
    // Needed after the cursor: it may have left additive blending on, and the lines have to fade
    // with the window.
    SetAlphaBlend(itemWindowAlpha);
    for (const LineSpot& line : kSubLineSpots) {
      overlay::DrawCell(window, 30, line.cellY, 130, 26, line.x, line.y);
    }
  } else {
    overlay::DrawCell(names, 226, 372, 278, 56, 385, 145 + 34 * listCursor);
  }

  // From here on the blend is plain, so the strips at the bottom and the description do not fade
  // with the window.
  ResetBlend();
  overlay::DrawCell(names, 0, 426, 386, 45, 45, 630);
  overlay::DrawCell(names, 0, 470, 386, 42, 393, 631);
  // Keeps the back row, 12, from indexing the descriptions, which end at row 11.
  if (listCursor >= 0 && listCursor < kItemRows) {
    if (game.itemCounts[listCursor + 1] == -1) {
      DrawText(kTextX, kUnknownY, kUnknownItem);
    } else if (kDescriptions[listCursor][0] != '\0') {
      DrawText(kTextX, kDescriptionY, kDescriptions[listCursor]);
    }
  }

  if (itemWindowState == 0) {
    itemWindowAlpha = static_cast<int16_t>(itemWindowAlpha + kAlphaStep);
    if (itemWindowAlpha >= kOpenAlpha) {
      itemWindowState = 1;
      itemWindowAlpha = 255;
    }
  } else if (itemWindowState == 2) {
    itemWindowAlpha = static_cast<int16_t>(itemWindowAlpha - kAlphaStep);
    if (itemWindowAlpha <= kGoneAlpha) {
      // Sub-window 0 gives drawing and input back to UpdatePauseMenu from the next call. State and
      // alpha are reset so that the next opening fades in from nothing.
      subWindow = 0;
      itemWindowState = 0;
      itemWindowAlpha = 0;
      // After "use now" the whole overlay closes instead of returning to the pause menu, but only
      // once the window has faded out.
      if (itemChosen != 0) owner->SetOverlayMode(ToByte(OverlayMode::None));
    }
  }

  // Keys count only while the pause panel is at rest. The drawing and the fade above run in every
  // panel state.
  if (panelState != 1) return;
  const Key key = overlay::ReadListInput(game, {Key::Decide, Key::Cancel, Key::Pause},
                                         {Key::Up, Key::Down});
  const int row = listCursor;
  // The back row gets a count of 0 without touching the table. The tests for a count above 0 below
  // then refuse both 0 and the -1 of an item never obtained.
  const int count = row >= 0 && row < kItemRows ? game.itemCounts[row + 1] : 0;
  switch (key) {
    case Key::Decide:
      if (subMenuOpen == 0) {
        PlaySound(SoundEffect::Select1);
        if (row == kBackRow) {
          itemWindowState = 2;
        } else {
          // The sub-menu opens on any item row, even one with no stock. The refusal comes when one
          // of its first two lines is chosen.
          subMenuOpen = 1;
          subCursor = kSetQuickItem;
        }
      } else if (subCursor == kSetQuickItem) {
        if (count > 0) {
          PlaySound(SoundEffect::Equip1);
          // Only the choice is stored and nothing is used up. The sub-menu closes and the list
          // stays open.
          game.selectedQuickItem = static_cast<int16_t>(row + 1);
          subMenuOpen = 0;
        } else {
          PlaySound(SoundEffect::Select3);
        }
      } else if (subCursor == kUseNow) {
        if (count > 0) {
          PlaySound(SoundEffect::Select2);
          // The item is not applied here. Its number is left with the owner, itemChosen makes the
          // end of the fade close the overlay, and the count is not touched in this method.
          owner->pendingItem = static_cast<int16_t>(row + 1);
          itemChosen = 1;
          itemWindowState = 2;
        } else {
          PlaySound(SoundEffect::Select3);
        }
      } else {
        PlaySound(SoundEffect::Select3);
        subMenuOpen = 0;
      }
      break;
    case Key::Cancel:
    case Key::Pause:
      PlaySound(SoundEffect::Select3);
      if (subMenuOpen != 0) {
        subMenuOpen = 0;
      } else {
        // Cancel goes back one level at a time: first out of the sub-menu, then out of the window.
        itemWindowState = 2;
      }
      break;
    case Key::Up:
    case Key::Down: {
      PlaySound(SoundEffect::Select1);
      const int step = key == Key::Up ? -1 : 1;
      if (subMenuOpen != 0) {
        subCursor = Wrap(subCursor + step, kSubLines);
      } else {
        // The count is kBackRow + 1, so Up from row 0 reaches the back row and Down from the back
        // row reaches row 0.
        listCursor = Wrap(listCursor + step, kBackRow + 1);
      }
      break;
    }
    default:
      break;
  }
}
