/*
 * Steps the fades, turns held input into single menu actions and stores scene changes for menu
 * scenes. The functions keep no state of their own: the fade value belongs to the caller, while
 * the latch, repeat counter and toggle live in GameState, so scenes share them. ReadListMenuInput
 * combines the latched and the repeating reader, which both pick their input through FirstDown.
 * Fades and repeats count calls, not time, so a scene steps them once per frame.
 */
#include "scenes/menu_frame.h"

#include <algorithm>

#include "core/input_action.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Hold-to-repeat acts again whenever the counter stands here.
constexpr int kRepeatCounterTop = 20;

// Indexed by MenuInput's values 0 to 3, so the order must stay Up, Down, Right, Left.
constexpr int32_t kDirectionBits[] = {kPadUp, kPadDown, kPadRight, kPadLeft};

}  // namespace

void DrawFadeCover(int alpha) {
  KitSetBlendMode(KitBlendMode::Alpha, std::clamp(alpha, 0, 255));
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1);
  KitSetBlendMode(KitBlendMode::None, 0);
}

bool StepFadeIn(int16_t& fade, int step) {
  DrawFadeCover(255 - fade);
  fade = static_cast<int16_t>(fade + step);
  if (fade < kFadeEnd) return false;
  // Back at 0 so the same variable can start a fade-out, whose first cover is then fully clear.
  fade = 0;
  return true;
}

bool StepFadeOut(int16_t& fade, int step) {
  DrawFadeCover(fade);
  fade = static_cast<int16_t>(fade + step);
  return fade >= kFadeEnd;
}

bool IsMenuInputDown(const GameState& game, MenuInput input) {
  switch (input) {
    case MenuInput::Up:
    case MenuInput::Down:
    case MenuInput::Right:
    case MenuInput::Left:
      return (game.inputMask & kDirectionBits[static_cast<int>(input)]) != 0;
    case MenuInput::Decide:
      return game.actionFlags[ActionIndex(InputAction::Decide)] != 0;
    case MenuInput::Cancel:
      return game.actionFlags[ActionIndex(InputAction::Cancel)] != 0;
    case MenuInput::None:
      break;
  }
  return false;
}

namespace {

MenuInput FirstDown(const GameState& game, std::initializer_list<MenuInput> order) {
  for (MenuInput input : order) {
    if (IsMenuInputDown(game, input)) return input;
  }
  return MenuInput::None;
}

}  // namespace

MenuInput ReadLatchedInput(GameState& game, std::initializer_list<MenuInput> order) {
  const MenuInput down = FirstDown(game, order);
  if (down == MenuInput::None) {
    game.menuInputLatch = 0;
    return MenuInput::None;
  }
  if (game.menuInputLatch != 0) return MenuInput::None;
  game.menuInputLatch = 1;
  return down;
}

MenuInput ReadRepeatingDirection(GameState& game, std::initializer_list<MenuInput> directions) {
  const MenuInput down = FirstDown(game, directions);
  if (down == MenuInput::None) {
    game.menuRepeatCounter = 0;
    game.menuRepeatToggle = 0;
    game.menuInputLatch = 0;
    return MenuInput::None;
  }
  MenuInput acts = MenuInput::None;
  if (game.menuRepeatCounter == 0 || game.menuRepeatCounter == kRepeatCounterTop) {
    // The toggle halves the rate at the top: the 1st frame acts, the 21st finds the counter at 20
    // and just clears the toggle, the 22nd acts, the 23rd clears, the 24th acts.
    if (game.menuRepeatToggle == 0) {
      acts = down;
      game.menuRepeatToggle = 1;
    } else {
      game.menuRepeatToggle = 0;
    }
  }
  if (game.menuRepeatCounter < kRepeatCounterTop) ++game.menuRepeatCounter;
  return acts;
}

MenuInput ReadListMenuInput(GameState& game, std::initializer_list<MenuInput> buttons,
                            std::initializer_list<MenuInput> directions) {
  // A held button comes this way even when the latch is set, so directions stay blocked until it
  // is let go. The latch is cleared in ReadRepeatingDirection, once the directions are up as well.
  if (FirstDown(game, buttons) != MenuInput::None) return ReadLatchedInput(game, buttons);
  return ReadRepeatingDirection(game, directions);
}

void PlayMoveSound(const GameState& game) {
  PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Select1)]);
}

void PlayDecideSound(const GameState& game) {
  PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Select2)]);
}

void PlayBackSound(const GameState& game) {
  PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Select3)]);
}

bool CameFrom(const GameState& game, std::initializer_list<SceneId> scenes) {
  for (SceneId id : scenes) {
    if (game.currentSceneId == ToInt(id)) return true;
  }
  return false;
}

void LeaveTo(GameState& game, SceneId next) { game.nextSceneId = ToInt(next); }

void LeaveKeepingMusic(GameState& game, SceneId next) {
  game.keepMusic = 1;
  game.nextSceneId = ToInt(next);
}
