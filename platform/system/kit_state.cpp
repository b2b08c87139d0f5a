/*
 * Hands out the window, renderer and back buffer only while the kit runs. Most queries go through
 * Presenting(), so outside a run they answer nullptr or false without touching a presenter.
 * StartUp sets running before it starts the modules, so they already get real answers.
 */
#include "platform/system/kit_state.h"

#include "platform/kit_internal.h"

namespace {

// The presenter between KitInit and KitEnd, else nullptr.
const KitPresenter* Presenting() { return Kit().running ? Kit().present.get() : nullptr; }

}  // namespace

bool KitIsRunning() { return Kit().running; }
SDL_Window* KitWindow() { return Kit().running ? Kit().window : nullptr; }
SDL_Renderer* KitRenderer() { return Presenting() != nullptr ? Presenting()->renderer() : nullptr; }
bool KitHasBackBuffer() { return Presenting() != nullptr; }
SDL_Texture* KitBackBuffer() { return Presenting() != nullptr ? Presenting()->backBufferTexture() : nullptr; }
bool KitUseBackBuffer() { return Presenting() != nullptr && Presenting()->UseBackBuffer(); }
bool KitDrawsItself() { return Presenting() != nullptr && Presenting()->DrawsItself(); }
KitSoftBackBuffer* KitSoftBack() { return Presenting() != nullptr ? Presenting()->softBack() : nullptr; }

// Call it straight after the failure: a later SDL call may replace the message.
void KitReportSdlError(const char* what) {
  fprintf(stderr, "%s: %s\n", what, SDL_GetError());
}
