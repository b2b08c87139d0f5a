#include "platform/present/window_surface_present.h"

#include "platform/kit_internal.h"
#include "platform/present/letterbox.h"

std::unique_ptr<KitWindowSurfacePresenter> KitWindowSurfacePresenter::Create(SDL_Window* window, int width,
                                                                             int height) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<KitWindowSurfacePresenter> presenter(new KitWindowSurfacePresenter());
  presenter->window_ = window;
  presenter->softBack_ = KitSoftBackBuffer::Create(width, height);
  if (presenter->softBack_ == nullptr) return nullptr;
  const KitSoftCanvas& back = presenter->softBack_->canvas();
  presenter->back_ = SDL_CreateRGBSurfaceWithFormatFrom(back.pixels, back.width, back.height, 32, back.pitch * 4,
                                                        SDL_PIXELFORMAT_RGB888);
  if (presenter->back_ == nullptr) {
    KitReportSdlError("SDL_CreateRGBSurfaceWithFormatFrom (window copy of the back buffer)");
    return nullptr;
  }
  if (SDL_SetSurfaceBlendMode(presenter->back_, SDL_BLENDMODE_NONE) != 0) {
    KitReportSdlError("SDL_SetSurfaceBlendMode (window copy of the back buffer)");
    return nullptr;
  }
  if (SDL_GetWindowSurface(window) == nullptr) {
    KitReportSdlError("SDL_GetWindowSurface");
    return nullptr;
  }
  return presenter;
}

bool KitWindowSurfacePresenter::UseBackBuffer() const {
  // The software renderer's own surface is the back buffer's pixels.
  if (SDL_SetRenderTarget(softBack_->renderer(), nullptr) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (back buffer)");
    return false;
  }
  return true;
}

KitWindowSurfacePresenter::~KitWindowSurfacePresenter() {
  if (back_ != nullptr) SDL_FreeSurface(back_);
}

bool KitWindowSurfacePresenter::Present() {
  softBack_->Settle();
  // A new surface after every resize: SDL makes it again on this call.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    KitReportSdlError("SDL_GetWindowSurface");
    return false;
  }
  SDL_Rect box = KitLetterbox(surface->w, surface->h, back_->w, back_->h);
  const KitLetterboxBars bars = KitLetterboxBarsOf(surface->w, surface->h, box);
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  for (int i = 0; i < bars.count; ++i) {
    if (SDL_FillRect(surface, &bars.bars[i], black) != 0) {
      KitReportSdlError("SDL_FillRect (letterbox bar)");
      return false;
    }
  }
  // At the back buffer's size into a surface of its format (the X server's
  // usual 24-bit one), this is one copy of each row; otherwise one nearest
  // scaling or conversion pass.
  if (box.w > 0 && box.h > 0 && SDL_BlitScaled(back_, nullptr, surface, &box) != 0) {
    KitReportSdlError("SDL_BlitScaled (back buffer to the window)");
    return false;
  }
  if (SDL_UpdateWindowSurface(window_) != 0) {
    KitReportSdlError("SDL_UpdateWindowSurface");
    return false;
  }
  return true;
}
