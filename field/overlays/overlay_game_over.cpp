// The game-over menu (overlay mode 2), the fade out of a room being left
// (mode 4) and the trial failure screen (mode 5).
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "field/overlays/overlay_menu_layout.h"
#include "field/overlays/overlay_window_support.h"
#include "field/field_world.h"

using overlay::Key;

namespace {

namespace layout = overlay_layout::game_over;

constexpr int kGameOverSheet = 1;  // GameState::uiSheets
// UpdateGameOver adds one to the darkness per call, so from 0 the frame and cursor first appear on
// the 128th call, the one that draws the box at 127 and then raises the value to 128.
constexpr int kFullDarkness = 128;
constexpr int kGameOverChoices = layout::kChoices;
enum GameOverChoice : int16_t { kRetry, kTitle, kQuit };

// UpdateLeaveRoom draws first and adds after. From 0 it draws boxes at 0, 15 and so on up to 225,
// and the sixteenth call brings the counter to 240 and hands the room over.
constexpr int kLeaveFadeStep = 15;
constexpr int kLeaveFadeEnd = 240;

constexpr int kTrialDarkFrames = 100;

}  // namespace

// Draws with the cursor as the last call left it and reads the keys afterwards, so a move shows
// one call later.
void FieldOverlayWindow::UpdateGameOver() {
  GameState& game = Game();
  blinkCounter = overlay::NextBlink(blinkCounter);
  overlay::FullScreenBox(gameOverDarkness);
  if (gameOverDarkness < kFullDarkness) ++gameOverDarkness;

  if (gameOverDarkness >= kFullDarkness) {
    const KitHandle sheet = game.uiSheets[kGameOverSheet];
    SetAlphaBlend(255);
    for (const layout::Placed& part : layout::kFrame) overlay::DrawCell(sheet, part.cut, part.x, part.y);
    overlay::DrawCell(sheet, layout::kBar, layout::kBarX, layout::kBarY + layout::kBarPitch * gameOverCursor);
    // The cursor indexes kOptionY and the cell table inside OptionCut, so it is checked against
    // the three choices first.
    if (gameOverCursor >= 0 && gameOverCursor < kGameOverChoices) {
      // The blink changes how often the highlighted cell is laid over itself, not its alpha.
      const int times = overlay::CursorBarDraws(blinkCounter);
      for (int i = 0; i < times; ++i) {
        overlay::DrawCell(sheet, layout::OptionCut(gameOverCursor), layout::kOptionX, layout::kOptionY[gameOverCursor]);
      }
    }
  }

  // The menu takes input while it darkens too; it has no cancel: every
  // button decides.
  switch (overlay::ReadLatched(game, {Key::Up, Key::Down, Key::Decide, Key::Cancel, Key::Action3,
                                      Key::QuickItem})) {
    case Key::Up:
      PlaySound(SoundEffect::Select1);
      gameOverCursor = static_cast<int16_t>(gameOverCursor - 1);
      if (gameOverCursor < 0) gameOverCursor = kGameOverChoices - 1;
      break;
    case Key::Down:
      PlaySound(SoundEffect::Select1);
      gameOverCursor = static_cast<int16_t>(gameOverCursor + 1);
      if (gameOverCursor >= kGameOverChoices) gameOverCursor = 0;
      break;
    case Key::Decide:
    case Key::Cancel:
    case Key::Action3:
    case Key::QuickItem:
      PlaySound(SoundEffect::Select2);
      // No choice closes the overlay here. Each one only leaves a request in the game state, a
      // next scene or the quit flag.
      if (gameOverCursor == kRetry) {
        overlay::RetryFromCheckpoint(game);
      } else if (gameOverCursor == kTitle) {
        game.nextSceneId = ToInt(SceneId::Title);
      } else if (gameOverCursor == kQuit) {
        game.quitRequested = 1;
      }
      break;
    default:
      break;
  }
}

// In this mode blinkCounter is the strength of the fade, not a blink phase. Everything after the
// early return runs once the fade has ended.
void FieldOverlayWindow::UpdateLeaveRoom() {
  GameState& game = Game();
  overlay::FullScreenBox(blinkCounter);
  blinkCounter = static_cast<int16_t>(blinkCounter + kLeaveFadeStep);
  if (blinkCounter < kLeaveFadeEnd) return;

  blinkCounter = 0;
  const Player& player = owner->player;
  // The room's player holds the live values, so they are copied into the game state before the
  // next scene is asked for. The casts keep only 0 to 255.
  game.hp = static_cast<uint8_t>(player.hp);
  game.maxHp = static_cast<uint8_t>(player.maxHp);
  game.mp = static_cast<uint8_t>(player.mp);
  game.maxMp = static_cast<uint8_t>(player.maxMp);
  // A pending exit goes before the return to the mansion. Its early return keeps the mansion's
  // position from overwriting the exit's area, stage and door, and leaves returnToMansion as it
  // was.
  if (game.exitRequested != 0) {
    game.exitRequested = 0;
    game.areaId = owner->exitArea;
    game.stageId = owner->exitStage;
    game.entryDoor = owner->exitDoor;
    game.nextSceneId = ToInt(SceneId::Restart);
    return;
  }
  if (game.returnToMansion != 0) {
    // The saved position is ordered room, stage, door, area.
    game.roomId = game.mansionReturnPos[0];
    game.stageId = game.mansionReturnPos[1];
    game.entryDoor = game.mansionReturnPos[2];
    game.areaId = game.mansionReturnPos[3];
    game.returnToMansion = 0;
  }
  // Without a pending exit the mansion is entered either way; asking for
  // nothing would leave the window fading for ever.
  game.nextSceneId = ToInt(SceneId::StageSelect);
}

// blinkCounter counts the darkening here: a hundred calls draw strengths 0 to 99, and from then on
// one solid colour covers the screen.
void FieldOverlayWindow::UpdateTrialFailed() {
  GameState& game = Game();
  if (blinkCounter < kTrialDarkFrames) {
    overlay::FullScreenBox(blinkCounter);
    blinkCounter = static_cast<int16_t>(blinkCounter + 1);
  } else {
    ResetBlend();
    DrawColoredBox(1, 0, 0, overlay::kScreenWidth, overlay::kScreenHeight, MakeColor(0, 0, 68));
  }
  // The key is read on every call, so the player can leave before the darkening is done.
  if (overlay::ReadLatched(game, {Key::Decide}) == Key::Decide) {
    game.nextSceneId = ToInt(SceneId::TrialSelect);
  }
}
