/*
 * Builds one pixel buffer with two views, the kit's canvas and an SDL surface with a software
 * renderer on it, and flushes that renderer on request.
 */
#include "platform/graphics/soft/soft_back_buffer.h"

#include "platform/kit_internal.h"

std::unique_ptr<KitSoftBackBuffer> KitSoftBackBuffer::Create(int width, int height) {
  std::unique_ptr<KitSoftBackBuffer> back(new KitSoftBackBuffer());
  // Opaque black. The canvas and surface keep this storage's address, so the vector must not be
  // resized afterwards.
  back->pixels_.assign(size_t(width) * size_t(height), 0xFF000000u);
  back->canvas_ = KitSoftCanvas{back->pixels_.data(), width, height, width};
  back->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(back->pixels_.data(), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (back->surface_ == nullptr) {
    KitReportSdlError("SDL_CreateRGBSurfaceWithFormatFrom (back buffer)");
    return nullptr;
  }
  back->renderer_ = SDL_CreateSoftwareRenderer(back->surface_);
  if (back->renderer_ == nullptr) {
    KitReportSdlError("SDL_CreateSoftwareRenderer (back buffer)");
    return nullptr;
  }
  return back;
}

// The renderer goes before the surface it draws on, and pixels_ outlives both. The null checks
// cover a Create that failed partway.
KitSoftBackBuffer::~KitSoftBackBuffer() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void KitSoftBackBuffer::Settle() {
  if (SDL_RenderFlush(renderer_) != 0) KitReportSdlError("SDL_RenderFlush (back buffer)");
}
