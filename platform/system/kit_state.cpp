#include "platform/system/kit_state.h"

#include "platform/kit_internal.h"

bool KitIsRunning() { return Kit().running; }
SDL_Renderer* KitRenderer() { return Kit().running ? Kit().renderer : nullptr; }
SDL_Window* KitWindow() { return Kit().running ? Kit().window : nullptr; }
bool KitHasBackBuffer() { return Kit().running && (Kit().backBuffer != nullptr || Kit().softBack != nullptr); }
SDL_Texture* KitBackBuffer() { return Kit().running ? Kit().backBuffer : nullptr; }
SDL_Texture* KitBackBufferTarget() { return Kit().softBack != nullptr ? nullptr : Kit().backBuffer; }
KitSoftBackBuffer* KitSoftBack() { return Kit().running ? Kit().softBack.get() : nullptr; }

void KitReportSdlError(const char* what) {
  fprintf(stderr, "%s: %s\n", what, SDL_GetError());
}
