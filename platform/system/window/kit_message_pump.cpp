// KitPumpMessages: window events, pad hot-plugging, and the wait while the
// window is minimised or in the background.
#include <SDL.h>

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/system/input/kit_input_devices.h"
#include "platform/system/kit_state.h"

namespace {

void HandleEvent(const SDL_Event& event) {
  KitState& s = Kit();
  s.activity.Apply(event);
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      KitOpenPad(event.cdevice.which);  // a device index
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      KitClosePad(event.cdevice.which);  // an instance id
      break;
    default:
      break;
  }
}

}  // namespace

int KitPumpMessages() {
  KitState& s = Kit();
  if (!s.running) return -1;
  if (s.testActive) {
    KitRefreshTestInput();
    if (s.testInput.closeWindow) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      s.activity.Apply(quit);
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
  // A test run never blocks: nothing would ever wake it.
  while (!s.testActive && s.activity.ShouldWait()) {
    if (SDL_WaitEvent(&event) == 0) {
      KitReportSdlError("SDL_WaitEvent");
      break;
    }
    HandleEvent(event);
  }
  return s.activity.closed() ? -1 : 0;
}
