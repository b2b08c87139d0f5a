/*
 * Turns held keys into single menu actions and draws the cells and dimming boxes used by the
 * overlay windows. IsDown reports raw held state from the pad mask or the action flags; FirstDown
 * picks one key from an ordered list, and the two Read functions filter it through the latch and
 * repeat fields of GameState. Those fields are shared, so one reader should run per frame.
 */
#include "field/overlays/overlay_window_support.h"

#include "core/draw_helpers.h"
#include "core/input_action.h"
#include "platform/kit_graphics.h"

namespace overlay {

namespace {

// Hold-to-repeat acts again whenever the counter stands here.
constexpr int kRepeatCounterTop = 20;

// The list's order is the priority: with {Up, Down} and both held, Up is returned.
Key FirstDown(const GameState& game, std::initializer_list<Key> order) {
  for (Key key : order) {
    if (IsDown(game, key)) return key;
  }
  return Key::None;
}

bool Action(const GameState& game, InputAction action) {
  return game.actionFlags[ActionIndex(action)] != 0;
}

}  // namespace

bool IsDown(const GameState& game, Key key) {
  switch (key) {
    case Key::Up: return (game.inputMask & kPadUp) != 0;
    case Key::Down: return (game.inputMask & kPadDown) != 0;
    case Key::Left: return (game.inputMask & kPadLeft) != 0;
    case Key::Right: return (game.inputMask & kPadRight) != 0;
    case Key::Decide: return Action(game, InputAction::Decide);
    case Key::Cancel: return Action(game, InputAction::Cancel);
    case Key::Action3: return Action(game, InputAction::Action3);
    case Key::QuickItem: return Action(game, InputAction::QuickItem);
    case Key::Pause: return Action(game, InputAction::Pause);
    case Key::None: break;
  }
  return false;
}

Key ReadLatched(GameState& game, std::initializer_list<Key> order) {
  const Key down = FirstDown(game, order);
  if (down == Key::None) {
    game.menuInputLatch = 0;
    return Key::None;
  }
  // The latch belongs to no key, so pressing a second listed key while the first is held does
  // nothing until all of them are up.
  if (game.menuInputLatch != 0) return Key::None;
  game.menuInputLatch = 1;
  return down;
}

Key ReadListInput(GameState& game, std::initializer_list<Key> buttons,
                  std::initializer_list<Key> directions) {
  if (FirstDown(game, buttons) != Key::None) return ReadLatched(game, buttons);
  const Key down = FirstDown(game, directions);
  if (down == Key::None) {
    game.menuRepeatCounter = 0;
    game.menuRepeatToggle = 0;
    game.menuInputLatch = 0;
    return Key::None;
  }
  Key acts = Key::None;
  // Frame 1 acts and sets the toggle. The counter reaches 20 after frame 20, so frame 21 only
  // clears the toggle and frame 22 acts again.
  if (game.menuRepeatCounter == 0 || game.menuRepeatCounter == kRepeatCounterTop) {
    if (game.menuRepeatToggle != 0) {
      game.menuRepeatToggle = 0;
    } else {
      acts = down;
      game.menuRepeatToggle = 1;
    }
  }
  // Stopping at the top keeps the test above true on every later frame of the hold.
  if (game.menuRepeatCounter < kRepeatCounterTop) ++game.menuRepeatCounter;
  return acts;
}

void DrawCell(KitHandle picture, int srcX, int srcY, int width, int height, int x, int y) {
  DrawImageRectShaken(static_cast<float>(x), static_cast<float>(y), picture, srcX, srcY, width,
                      height, 1, 0, 1);
}

void DrawCell(KitHandle picture, const overlay_layout::Cut& cut, int x, int y) {
  DrawCell(picture, cut.x, cut.y, cut.width, cut.height, x, y);
}

void FullScreenBox(int alpha, int red, int green, int blue) {
  SetAlphaBlend(alpha);
  DrawColoredBox(1, 0, 0, kScreenWidth, kScreenHeight, MakeColor(red, green, blue));
}

void ShopBox(int alpha) {
  SetAlphaBlend(alpha);
  DrawColoredBox(1, 0, 0, 800, 600, MakeColor(0, 0, 0));
}

int16_t NextBlink(int16_t counter) {
  constexpr int kBlinkPeriod = 100;
  const auto next = static_cast<int16_t>(counter + 1);
  // 99 steps to 100, which becomes 0.
  return next >= kBlinkPeriod ? int16_t{0} : next;
}

// Counts 0, 7, 14 up to 98 give two draws.
int CursorBarDraws(int16_t counter) { return counter % 7 == 0 ? 2 : 1; }

}  // namespace overlay
