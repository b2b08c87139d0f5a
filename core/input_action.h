// The eight game actions a pad button can carry (GameState::buttonActions).
// GameState::actionFlags holds the flag of action a at index a - 1.
#pragma once

enum class InputAction : int {
  Decide = 1,     // decide in menus; the sword attack in the field
  Cancel = 2,     // back in menus; the jump in the field
  Action3 = 3,
  QuickItem = 4,
  NextSpell = 5,
  Pause = 6,
  Spare7 = 7,     // assigned and set, read by nothing
  Spare8 = 8,     // assigned and set, read by nothing
};

// Index of an action's flag in GameState::actionFlags.
constexpr int ActionIndex(InputAction action) { return static_cast<int>(action) - 1; }
