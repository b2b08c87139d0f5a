// The pause panel (overlay mode 1): the dimmed field, the panel sliding in
// and out, the menu with its blinking cursor bar and the pause menu's
// choices. The item window inside the panel is overlay_item_menu.cpp.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "field/overlays/overlay_menu_layout.h"
#include "field/overlays/overlay_window_support.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"

using overlay::Key;

namespace {

namespace layout = overlay_layout::pause;

constexpr int kPanelSheet = 3;  // GameState::uiSheets
// The way from 1024 to 724 is 300 pixels, fifteen steps. The next call finds the panel in place
// and changes the state.
constexpr int kSlideStep = 20;
constexpr int kAlphaStep = 20;

// "F1キーを押す事で、自キャラの弾に対する当たり判定を表示できます。"
constexpr const char kHitBoxHint[] =
    "F1\x83L\x81[\x82\xF0\x89\x9F\x82\xB7\x8E\x96\x82\xC5\x81" "A\x8E\xA9\x83L\x83\x83\x83\x89\x82"
    "\xCC\x92" "e\x82\xC9\x91\xCE\x82\xB7\x82\xE9\x93\x96\x82\xBD\x82\xE8\x94\xBB\x92\xE8\x82\xF0"
    "\x95\x5C\x8E\xA6\x82\xC5\x82\xAB\x82\xDC\x82\xB7\x81" "B";

// kPauseChoices is no choice but the count of those before it, 4, and bounds the cursor. A new
// choice has to go in front of it.
enum PauseChoice : uint8_t { kResume, kRetry, kBack, kTitle, kPauseChoices };

// The area whose way back is closed until its boss state is set.
constexpr uint8_t kFirstArea = 1;
// Going back from this area leads to the DataLoad scene instead of AreaSelect.
constexpr uint8_t kMansionArea = 11;

}  // namespace

void overlay::RetryFromCheckpoint(GameState& game) {
  // Raised after the restore: the checkpoint's copy of the count would
  // otherwise overwrite the raise and a retry would never be counted.
  RestoreSnapshot(game);
  RaiseProgressCounter(game.retryCount);
  // Also set after the restore, so the request stands whatever the restore writes into the state.
  game.nextSceneId = ToInt(SceneId::Restart);
}

// Moves the panel, draws it, then passes control to the pause menu or the item window by
// subWindow. panelState is 0 while sliding in, 1 at rest and 2 while sliding out.
void FieldOverlayWindow::UpdatePause() {
  GameState& game = Game();
  blinkCounter = overlay::NextBlink(blinkCounter);
  overlay::FullScreenBox(168);

  if (panelState == 0) {
    panelAlpha = static_cast<int16_t>(panelAlpha + kAlphaStep);
    if (slideX <= layout::kPanelX) {
      panelState = 1;
      panelAlpha = 255;
    } else {
      slideX -= kSlideStep;
    }
  } else if (panelState == 2) {
    panelAlpha = static_cast<int16_t>(panelAlpha - kAlphaStep);
    if (slideX >= layout::kSlideClosed) {
      // The mode changes here but the call runs on, so the panel and the menu text are drawn once
      // more.
      owner->SetOverlayMode(ToByte(OverlayMode::None));
    } else {
      slideX += kSlideStep;
    }
  }

  const KitHandle sheet = game.uiSheets[kPanelSheet];
  // Only the panel's cell fades; the rows and the cursor bar are drawn at full strength.
  SetAlphaBlend(panelAlpha);
  overlay::DrawCell(sheet, layout::kPanel, layout::kPanelX, panelY);
  SetAlphaBlend(255);

  // The rows show only at rest, so they vanish as soon as the panel starts to slide out.
  if (panelState == 1) {
    overlay::DrawCell(sheet, layout::kRows, slideX + layout::kRowsDx, panelY + layout::kRowsDy);
    // The cursor bar is left out while the item window is up, as that has a cursor of its own.
    if (subWindow == 0) {
      const int row = pauseCursor;
      const int times = overlay::CursorBarDraws(blinkCounter);
      for (int i = 0; i < times; ++i) {
        overlay::DrawCell(sheet, layout::BarCut(row), slideX + layout::kBarDx, panelY + layout::kCursorBarY[row]);
      }
    }
  }

  if (subWindow == 0) {
    UpdatePauseMenu();
  } else if (subWindow == 1) {
    UpdateItemMenu();
  }
}

void FieldOverlayWindow::UpdatePauseMenu() {
  GameState& game = Game();
  KitDrawFormattedText(static_cast<int>(150 + game.shakeX), static_cast<int>(738 + game.shakeY),
                       MakeColor(9, 176, 254), "%s", kHitBoxHint);
  // The hint above is drawn during the slides too, but keys count only at rest. A second Decide
  // thus cannot pick a choice while the panel is leaving.
  if (panelState != 1) return;

  switch (overlay::ReadLatched(game, {Key::Up, Key::Down, Key::Decide, Key::Pause, Key::Cancel})) {
    case Key::Up:
      PlaySound(SoundEffect::Select1);
      // Zero is tested before the subtraction because the cast to uint8_t would turn 0 - 1 into
      // 255.
      pauseCursor = pauseCursor == 0 ? kPauseChoices - 1 : static_cast<uint8_t>(pauseCursor - 1);
      break;
    case Key::Down:
      PlaySound(SoundEffect::Select1);
      pauseCursor = pauseCursor >= kPauseChoices - 1 ? 0 : static_cast<uint8_t>(pauseCursor + 1);
      break;
    case Key::Decide:
      switch (pauseCursor) {
        case kResume:
          PlaySound(SoundEffect::Select2);
          panelState = 2;
          break;
        case kRetry:
          PlaySound(SoundEffect::Select2);
          overlay::RetryFromCheckpoint(game);
          break;
        case kBack:
          // A refused way back only plays a sound; the panel stays open with the cursor where it
          // was.
          if (game.areaId == kFirstArea && game.areaBossState[kFirstArea] == 0) {
            PlaySound(SoundEffect::Select3);
            break;
          }
          PlaySound(SoundEffect::Select2);
          game.nextSceneId = ToInt(game.areaId == kMansionArea ? SceneId::DataLoad : SceneId::AreaSelect);
          // Drawn after the panel, which UpdatePause has already laid, so it comes out on top of
          // it.
          DrawLoadingScreen();
          break;
        // Takes kTitle, the one choice without a case of its own.
        default:
          PlaySound(SoundEffect::Select2);
          game.nextSceneId = ToInt(SceneId::Title);
          break;
      }
      break;
    case Key::Pause:
    case Key::Cancel:
      PlaySound(SoundEffect::Select3);
      panelState = 2;
      break;
    default:
      break;
  }
}
