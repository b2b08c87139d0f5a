// A loaded picture: one texture uploaded once, plus an opaque twin made on
// the first opaque draw of a picture that has transparent pixels.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/graphics/pixels.h"
#include "platform/kit_handles.h"

class KitPicture : public KitResource {
 public:
  // nullptr (with the reason on stderr) when the texture cannot be made.
  static KitPicture* Create(const KitPixels& pixels, const std::string& path);
  ~KitPicture() override;
  KitPicture(const KitPicture&) = delete;
  KitPicture& operator=(const KitPicture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  // The texture to draw from: with `useAlpha` off, the twin whose alpha is
  // 255 everywhere, so an opaque copy stays opaque under any blend mode and
  // leaves the back buffer's alpha whole.
  SDL_Texture* TextureFor(bool useAlpha);

 private:
  KitPicture() = default;
  bool Alive() const;
  SDL_Texture* MakeOpaqueTwin();

  SDL_Texture* texture_ = nullptr;
  SDL_Texture* opaque_ = nullptr;  // lazily; == texture_ when already opaque
  bool hasAlpha_ = false;
  int width_ = 0;
  int height_ = 0;
  uint32_t generation_ = 0;
  std::string path_;
};

// The picture of a live handle, or nullptr.
KitPicture* KitFindPicture(KitHandle handle);
