// KitCheckKey and KitGetPadState: the SDL keyboard and pad 1, or the
// scripted input of a test configuration.
#include <SDL.h>

#include <cstdio>

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/system/input/key_map.h"
#include "platform/system/input/kit_input_devices.h"
#include "platform/system/kit_state.h"

namespace {

// The scripted keys as an SDL keyboard state, so they map through the same
// table as real keys.
void ScriptedKeyState(const KitTestInput& input, uint8_t (&state)[SDL_NUM_SCANCODES]) {
  for (int code = 0; code < int(std::size(input.keys)); ++code) {
    if (!input.keys[code]) continue;
    const SDL_Scancode sc = KitScancodeFromClassic(code);
    // Codes without an SDL counterpart are dropped: SDL_SCANCODE_UNKNOWN is itself index 0 and
    // must not be marked as pressed.
    if (sc != SDL_SCANCODE_UNKNOWN) state[sc] = 1;
  }
}

}  // namespace

int KitCheckKey(int scanCode) {
  KitState& s = Kit();
  if (!s.running) return 0;
  if (s.testActive) {
    // The script runs again on every query, so a key scripted for flip 3 reads as down as soon as
    // s.flipCount is 3.
    KitRefreshTestInput();
    if (scanCode < 0 || scanCode >= int(std::size(s.testInput.keys))) return 0;
    return s.testInput.keys[scanCode] ? 1 : 0;
  }
  int count = 0;
  const uint8_t* state = SDL_GetKeyboardState(&count);
  return KitKeyDownInState(state, count, scanCode);
}

int KitGetPadState(KitInputType type) {
  KitState& s = Kit();
  if (!s.running || type != KitInputType::KeyboardAndPad1) return 0;
  if (s.testActive) {
    KitRefreshTestInput();
    uint8_t state[SDL_NUM_SCANCODES] = {};
    ScriptedKeyState(s.testInput, state);
    // A bit counts when either the scripted mask or a scripted key sets it: a padMask of 1 with
    // keys giving 4 returns 5.
    return s.testInput.padMask | KitPadMaskFromKeyboard(state, SDL_NUM_SCANCODES);
  }
  int count = 0;
  const uint8_t* state = SDL_GetKeyboardState(&count);
  return KitPadMaskFromKeyboard(state, count) | KitPadMaskFromReading(KitReadController(s.pad));
}

void KitOpenFirstPad() {
  KitState& s = Kit();
  if (s.pad != nullptr) return;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    // A device that is no game controller or fails to open is passed over, and the next index is
    // tried.
    if (KitOpenPad(i)) return;
  }
}

bool KitOpenPad(int deviceIndex) {
  KitState& s = Kit();
  if (s.pad != nullptr || !SDL_IsGameController(deviceIndex)) return false;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) {
    KitReportSdlError("SDL_GameControllerOpen");
    return false;
  }
  s.pad = pad;
  // Device indices shift as pads come and go; the instance id stays with the opened device, so
  // KitClosePad compares against it.
  s.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  return true;
}

void KitClosePad(SDL_JoystickID instanceId) {
  KitState& s = Kit();
  if (s.pad == nullptr || instanceId != s.padId) return;
  SDL_GameControllerClose(s.pad);
  // Must be null before KitOpenFirstPad, which returns at once while a pad is set.
  s.pad = nullptr;
  s.padId = -1;
  KitOpenFirstPad();  // another pad plugged in becomes pad 1
}

// Opens no replacement, unlike KitClosePad, and also works with no pad open, as when TearDown
// follows a failed start.
void KitCloseAllPads() {
  KitState& s = Kit();
  if (s.pad != nullptr) SDL_GameControllerClose(s.pad);
  s.pad = nullptr;
  s.padId = -1;
}
