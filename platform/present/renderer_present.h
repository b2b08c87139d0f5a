// The GPU's way: the window's accelerated renderer draws everything into
// the back-buffer texture and scales it into the window at the flip.
#pragma once
#include <SDL.h>

#include <memory>

#include "platform/present/presenter.h"

class KitRendererPresenter final : public KitPresenter {
 public:
  // Takes the renderer, whatever happens. nullptr, with what failed on
  // stderr, when its back buffer cannot be made.
  static std::unique_ptr<KitRendererPresenter> Create(SDL_Renderer* renderer, int width, int height);
  ~KitRendererPresenter() override;
  KitRendererPresenter(const KitRendererPresenter&) = delete;
  KitRendererPresenter& operator=(const KitRendererPresenter&) = delete;

  SDL_Renderer* renderer() const override { return renderer_; }
  SDL_Texture* backBufferTexture() const override { return backBuffer_; }
  KitSoftBackBuffer* softBack() const override { return nullptr; }
  bool UseBackBuffer() const override;
  bool Present() override;

 private:
  explicit KitRendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* backBuffer_ = nullptr;
};
