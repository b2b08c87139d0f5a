/*
 * Turns raw keyboard and controller state into pad bit masks, and answers whether the key behind a
 * classic scan code is down. Two fixed tables bind SDL scancodes and controller buttons to the
 * same pad bits, so both devices yield masks of one form. A controller is handled in two steps:
 * KitReadController copies its state into a plain reading, and KitPadMaskFromReading turns that
 * into bits without calling SDL.
 */
#include "platform/system/input/key_map.h"

#include <array>

#include "platform/kit_types.h"

// Keys may share a bit: the arrows and keypad 2, 4, 6 and 8 give the same directions, and holding
// both equals holding one.
const KitKeyBinding KitDefaultKeyMap[] = {
    {SDL_SCANCODE_DOWN, kPadDown},   {SDL_SCANCODE_LEFT, kPadLeft},
    {SDL_SCANCODE_RIGHT, kPadRight}, {SDL_SCANCODE_UP, kPadUp},
    {SDL_SCANCODE_KP_2, kPadDown},   {SDL_SCANCODE_KP_4, kPadLeft},
    {SDL_SCANCODE_KP_6, kPadRight},  {SDL_SCANCODE_KP_8, kPadUp},
    {SDL_SCANCODE_Z, kPadButton1},   {SDL_SCANCODE_X, kPadButton2},
    {SDL_SCANCODE_C, kPadButton3},   {SDL_SCANCODE_A, kPadButton4},
    {SDL_SCANCODE_S, kPadButton5},   {SDL_SCANCODE_D, kPadButton6},
    {SDL_SCANCODE_Q, kPadButton7},   {SDL_SCANCODE_W, kPadButton8},
};
const size_t KitDefaultKeyMapSize = std::size(KitDefaultKeyMap);

const KitPadBinding KitDefaultPadMap[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    {SDL_CONTROLLER_BUTTON_A, kPadButton1},
    {SDL_CONTROLLER_BUTTON_B, kPadButton2},
    {SDL_CONTROLLER_BUTTON_X, kPadButton3},
    {SDL_CONTROLLER_BUTTON_Y, kPadButton4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadButton5},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadButton6},
    {SDL_CONTROLLER_BUTTON_BACK, kPadButton7},
    {SDL_CONTROLLER_BUTTON_START, kPadButton8},
};
const size_t KitDefaultPadMapSize = std::size(KitDefaultPadMap);

namespace {

struct ClassicRange {
  int first;
  const char* letters;  // SDL scancodes follow in this order
};

constexpr int kClassicCodeCount = 89;

// Codes not filled in stay SDL_SCANCODE_UNKNOWN, which Held reports as not pressed.
std::array<SDL_Scancode, kClassicCodeCount> BuildClassicTable() {
  std::array<SDL_Scancode, kClassicCodeCount> table{};
  table.fill(SDL_SCANCODE_UNKNOWN);
  table[1] = SDL_SCANCODE_ESCAPE;
  // Digits 1..9 then 0 at 2..11.
  for (int i = 0; i < 9; ++i) table[2 + i] = SDL_Scancode(SDL_SCANCODE_1 + i);
  table[11] = SDL_SCANCODE_0;
  // Letter rows as they lie on the keyboard.
  const ClassicRange rows[] = {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};
  for (const ClassicRange& row : rows) {
    for (int i = 0; row.letters[i] != '\0'; ++i) {
      // Relies on SDL numbering A to Z in sequence: W, second in the row that starts at 16, fills
      // entry 17 with SDL_SCANCODE_A + 22.
      table[row.first + i] = SDL_Scancode(SDL_SCANCODE_A + (row.letters[i] - 'A'));
    }
  }
  // F1 to F10 fill 59 to 68; F11 and F12 do not follow on, and 88 is the last index the table has.
  for (int i = 0; i < 10; ++i) table[59 + i] = SDL_Scancode(SDL_SCANCODE_F1 + i);
  table[87] = SDL_SCANCODE_F11;
  table[88] = SDL_SCANCODE_F12;
  return table;
}

const std::array<SDL_Scancode, kClassicCodeCount>& ClassicTable() {
  static const std::array<SDL_Scancode, kClassicCodeCount> table = BuildClassicTable();
  return table;
}

bool Held(const uint8_t* keyState, int keyCount, SDL_Scancode code) {
  // The keyCount check comes before the read, so a scancode beyond the caller's array counts as
  // up.
  return keyState != nullptr && code > SDL_SCANCODE_UNKNOWN && code < keyCount && keyState[code] != 0;
}

}  // namespace

SDL_Scancode KitScancodeFromClassic(int scanCode) {
  if (scanCode < 0 || scanCode >= kClassicCodeCount) return SDL_SCANCODE_UNKNOWN;
  return ClassicTable()[scanCode];
}

int KitPadMaskFromKeyboard(const uint8_t* keyState, int keyCount) {
  int mask = 0;
  for (const KitKeyBinding& binding : KitDefaultKeyMap) {
    if (Held(keyState, keyCount, binding.scancode)) mask |= binding.bit;
  }
  return mask;
}

int KitKeyDownInState(const uint8_t* keyState, int keyCount, int scanCode) {
  return Held(keyState, keyCount, KitScancodeFromClassic(scanCode)) ? 1 : 0;
}

int KitPadMaskFromReading(const KitPadReading& reading) {
  int mask = 0;
  for (const KitPadBinding& binding : KitDefaultPadMap) {
    if (reading.buttons[binding.button]) mask |= binding.bit;
  }
  // The stick adds to the D-pad bits, so opposite directions can both be set. A value exactly at
  // the dead zone gives nothing, and SDL's Y axis grows downwards, so negative is up.
  if (reading.leftX < -kKitStickDeadZone) mask |= kPadLeft;
  if (reading.leftX > kKitStickDeadZone) mask |= kPadRight;
  if (reading.leftY < -kKitStickDeadZone) mask |= kPadUp;
  if (reading.leftY > kKitStickDeadZone) mask |= kPadDown;
  return mask;
}

KitPadReading KitReadController(SDL_GameController* controller) {
  KitPadReading reading;
  if (controller == nullptr) return reading;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    reading.buttons[b] = SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b)) != 0;
  }
  reading.leftX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  reading.leftY = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  return reading;
}
