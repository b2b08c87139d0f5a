// The kit's own drawing, into pixels of its own, shown in the window without
// OpenGL: through SDL's window surface (the X server's shared memory), one
// copy a frame, scaled into the letterbox when the window is not the back
// buffer's size. On a machine whose only OpenGL runs on the CPU, this is
// many times faster than going through it.
#pragma once
#include <SDL.h>

#include <memory>

#include "platform/graphics/soft/soft_back_buffer.h"
#include "platform/present/presenter.h"

class KitWindowSurfacePresenter final : public KitPresenter {
 public:
  // Turns SDL's framebuffer acceleration off (the window's surface is then
  // the video driver's own memory, never a GL texture behind it) and makes
  // the back buffer. nullptr, with what failed on stderr, when the window
  // has no surface SDL can give (a video driver without one) or the pixels
  // cannot be made or wrapped.
  static std::unique_ptr<KitWindowSurfacePresenter> Create(SDL_Window* window, int width, int height);
  ~KitWindowSurfacePresenter() override;
  KitWindowSurfacePresenter(const KitWindowSurfacePresenter&) = delete;
  KitWindowSurfacePresenter& operator=(const KitWindowSurfacePresenter&) = delete;

  SDL_Renderer* renderer() const override { return softBack_->renderer(); }
  SDL_Texture* backBufferTexture() const override { return nullptr; }
  KitSoftBackBuffer* softBack() const override { return softBack_.get(); }
  bool UseBackBuffer() const override;
  // SDL's queued draws land in the pixels first.
  bool Present() override;

 private:
  KitWindowSurfacePresenter() = default;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<KitSoftBackBuffer> softBack_;
  // The back-buffer pixels as an SDL surface that ignores their alpha: the
  // window shows colour only, whatever alpha the draws left.
  SDL_Surface* back_ = nullptr;
};
