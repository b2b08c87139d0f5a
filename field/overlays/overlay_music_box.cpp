// The music box (overlay mode 9): any of twelve music tracks, played at once
// and left playing when the box closes.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "field/overlays/overlay_window_support.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

using overlay::Key;

namespace {

// FieldOverlayWindow::pictures while the music box is open.
constexpr int kParts = 1;
constexpr int kStrings = 2;

constexpr int kTrackRows = 6;
constexpr int kExitRow = 6;
constexpr const char* kTracks[2][kTrackRows] = {
    {"res/bgm/title.ogg", "res/bgm/opening.ogg", "res/bgm/stage_1.ogg", "res/bgm/stage_2.ogg",
     "res/bgm/stage_3.ogg", "res/bgm/stage_4.ogg"},
    {"res/bgm/stage_5.ogg", "res/bgm/stage_10.ogg", "res/bgm/stage_select.ogg", "res/bgm/event.ogg",
     "res/bgm/boss.ogg", "res/bgm/staff.ogg"},
};

// Where each column's rows sit and where their cells start in the strings
// picture; the lit cells are 256 to the right.
constexpr int kColumnX[2] = {244, 420};
constexpr int kColumnCellY[2] = {0, 240};
constexpr int kLitCellX = 256;
constexpr int kCellWidth = 256;
constexpr int kCellHeight = 40;

// The lit copy of a cell over its plain one: once as it is, once added with a
// flickering strength.
void DrawLit(KitHandle strings, int cellY, int x, int y) {
  SetAlphaBlend(255);
  overlay::DrawCell(strings, kLitCellX, cellY, kCellWidth, kCellHeight, x, y);
  SetAddBlend(KitRandom(128) + 64);
  overlay::DrawCell(strings, kLitCellX, cellY, kCellWidth, kCellHeight, x, y);
  SetAlphaBlend(255);
}

}  // namespace

void FieldOverlayWindow::UpdateMusicBox() {
  GameState& game = Game();
  const KitHandle strings = pictures[kStrings].get();

  overlay::ShopBox(168);
  SetAlphaBlend(255);
  overlay::DrawCell(pictures[kParts].get(), 0, 0, 512, 330, 144, 110);
  const int column = musicColumn != 0 ? 1 : 0;
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kTrackRows; ++i) {
      const int cellY = kColumnCellY[c] + kCellHeight * i;
      const int y = 165 + 30 * i;
      overlay::DrawCell(strings, 0, cellY, kCellWidth, kCellHeight, kColumnX[c], y);
      if (c == column && listCursor == i) DrawLit(strings, cellY, kColumnX[c], y);
    }
  }
  overlay::DrawCell(strings, 0, 480, kCellWidth, kCellHeight, 364, 355);
  if (listCursor == kExitRow) DrawLit(strings, 480, 364, 355);
  ResetBlend();

  auto leave = [&] {
    PlaySound(SoundEffect::Select2);
    owner->SetOverlayMode(ToByte(OverlayMode::None));
    owner->eventEnded = 1;
  };
  const Key key = overlay::ReadListInput(game, {Key::Decide, Key::Cancel},
                                         {Key::Up, Key::Down, Key::Right, Key::Left});
  switch (key) {
    case Key::Decide:
      if (listCursor == kExitRow) {
        leave();
      } else if (listCursor >= 0 && listCursor < kTrackRows) {
        StartMusic(game, kTracks[column][listCursor]);
      }
      break;
    case Key::Cancel:
      leave();
      break;
    case Key::Up:
    case Key::Down: {
      PlaySound(SoundEffect::Select1);
      const int next = listCursor + (key == Key::Up ? -1 : 1);
      listCursor = static_cast<int16_t>(next < 0 ? kExitRow : next > kExitRow ? 0 : next);
      break;
    }
    case Key::Right:
    case Key::Left:
      PlaySound(SoundEffect::Select1);
      musicColumn = musicColumn != 0 ? 0 : 1;
      break;
    default:
      break;
  }
}
