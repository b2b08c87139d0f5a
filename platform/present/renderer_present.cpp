#include "platform/present/renderer_present.h"

#include "platform/kit_internal.h"

std::unique_ptr<KitRendererPresenter> KitRendererPresenter::Create(SDL_Renderer* renderer, int width,
                                                                   int height) {
  std::unique_ptr<KitRendererPresenter> presenter(new KitRendererPresenter(renderer));
  // SDL's logical size letterboxes the back buffer in a window of any size.
  if (SDL_RenderSetLogicalSize(renderer, width, height) != 0) {
    KitReportSdlError("SDL_RenderSetLogicalSize");
    return nullptr;
  }
  presenter->backBuffer_ =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (presenter->backBuffer_ == nullptr) {
    KitReportSdlError("SDL_CreateTexture (back buffer)");
    return nullptr;
  }
  if (SDL_SetTextureScaleMode(presenter->backBuffer_, SDL_ScaleModeNearest) != 0) {
    KitReportSdlError("SDL_SetTextureScaleMode (back buffer)");
  }
  // The flip copies the back buffer over the window; nothing shows through.
  if (SDL_SetTextureBlendMode(presenter->backBuffer_, SDL_BLENDMODE_NONE) != 0) {
    KitReportSdlError("SDL_SetTextureBlendMode (back buffer)");
  }
  return presenter;
}

KitRendererPresenter::~KitRendererPresenter() {
  if (backBuffer_ != nullptr) SDL_DestroyTexture(backBuffer_);
  SDL_DestroyRenderer(renderer_);
}

bool KitRendererPresenter::UseBackBuffer() const {
  if (SDL_SetRenderTarget(renderer_, backBuffer_) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (back buffer)");
    return false;
  }
  return true;
}

bool KitRendererPresenter::Present() {
  if (SDL_SetRenderTarget(renderer_, nullptr) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (window)");
    return false;
  }
  bool shown = true;
  // The letterbox bars are black; the back buffer is copied as it is.
  if (SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255) != 0 || SDL_RenderClear(renderer_) != 0 ||
      SDL_RenderCopy(renderer_, backBuffer_, nullptr, nullptr) != 0) {
    KitReportSdlError("KitFlipScreen");
    shown = false;
  }
  SDL_RenderPresent(renderer_);
  if (!UseBackBuffer()) shown = false;
  return shown;
}
