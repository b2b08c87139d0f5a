/*
 * Points SDL at the back buffer before clearing it to opaque black, and leaves the blend mode and
 * draw colour changed afterwards.
 */
#include "platform/present/presenter.h"

#include "platform/kit_internal.h"

bool KitPresenter::ClearBackBuffer() const {
  if (!UseBackBuffer()) return false;
  SDL_Renderer* target = renderer();
  if (SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE) != 0 ||
      SDL_SetRenderDrawColor(target, 0, 0, 0, 255) != 0 || SDL_RenderClear(target) != 0) {
    KitReportSdlError("clearing the back buffer");
    return false;
  }
  return true;
}
