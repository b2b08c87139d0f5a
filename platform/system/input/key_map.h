// Keyboard and pad 1 to the KitPadBit mask, and the classic PC scan codes of
// KitCheckKey to SDL scancodes.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

struct KitKeyBinding {
  SDL_Scancode scancode;
  int bit;  // KitPadBit
};
// Arrow keys and the numeric pad's 2/4/6/8 for the directions; Z X C A S D Q W
// for buttons 1 to 8.
extern const KitKeyBinding KitDefaultKeyMap[];
extern const size_t KitDefaultKeyMapSize;

struct KitPadBinding {
  SDL_GameControllerButton button;
  int bit;  // KitPadBit
};
// The d-pad for the directions; A B X Y, the shoulder buttons, Back and Start
// for buttons 1 to 8.
extern const KitPadBinding KitDefaultPadMap[];
extern const size_t KitDefaultPadMapSize;

// How far the left stick must lean (of 32767) to count as a direction.
constexpr int kKitStickDeadZone = 8000;

// The SDL scancode of a classic scan code (1 Esc, 2-11 digits 1..0, 16-25
// Q..P, 30-38 A..L, 44-50 Z..M, 59-68 F1..F10, 87 F11, 88 F12), or
// SDL_SCANCODE_UNKNOWN for any other code.
SDL_Scancode KitScancodeFromClassic(int scanCode);

// keyState as SDL_GetKeyboardState gives it (keyCount entries).
int KitPadMaskFromKeyboard(const uint8_t* keyState, int keyCount);
int KitKeyDownInState(const uint8_t* keyState, int keyCount, int scanCode);

// One reading of a game controller.
struct KitPadReading {
  bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
  int leftX = 0;  // -32768..32767, right positive
  int leftY = 0;  // down positive
};
int KitPadMaskFromReading(const KitPadReading& reading);
KitPadReading KitReadController(SDL_GameController* controller);
