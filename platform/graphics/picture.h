// A loaded picture: one texture uploaded once, when the picture is first drawn
// (until then it holds its decoded pixels, so loading many sheets at start-up
// costs no texture memory, and none at all for sheets never drawn), plus
// variants made on first need from it: an opaque twin (alpha 255 everywhere)
// for opaque draws of a picture with transparent pixels, and left-right
// mirrored copies, so a mirrored cell is a plain copy rather than a flip the
// renderer would do through a scratch surface on every draw.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/pixels.h"
#include "platform/graphics/soft/soft_surface.h"
#include "platform/kit_handles.h"

class KitPicture final : public KitResource {
 public:
  // Takes the pixels over. nullptr (with the reason on stderr) when the
  // renderer cannot hold a texture that size. hasAlpha: whether any pixel is
  // not fully opaque (KitHasTransparentPixels, which may run off the game
  // thread).
  static KitPicture* Create(KitPixels&& pixels, const std::string& path, bool hasAlpha);
  ~KitPicture() override;
  KitPicture(const KitPicture&) = delete;
  KitPicture& operator=(const KitPicture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  // Whether some pixel is not fully opaque.
  bool hasAlpha() const { return hasAlpha_; }
  // The texture to draw from: with `useAlpha` off, one whose alpha is 255
  // everywhere, so an opaque copy stays opaque under any blend mode and
  // leaves the back buffer's alpha whole; with `mirrored`, the left-right
  // mirror image (cell x becomes width - x - cell width). nullptr when the
  // variant cannot be made. The first call uploads the picture.
  SDL_Texture* Texture(bool useAlpha, bool mirrored);
  // Whether every pixel of the texture Texture(useAlpha, ...) gives is
  // fully opaque: decided from the pixels when the picture was made, which
  // never change.
  bool TextureOpaque(bool useAlpha) const { return !useAlpha || !hasAlpha_; }
  // The pixels of that variant, for the kit's own drawing on the software
  // renderer, where a picture keeps its pixels rather than handing them to
  // a texture (SDL's software textures are pixels in memory just the
  // same). Empty pixels when the variant cannot be made.
  KitSoftImage SoftPixels(bool useAlpha, bool mirrored);
  // The decoded pixels, kept past the first upload until the end of that
  // frame, are let go.
  void ReleaseKeptPixels();
  // Whether the picture still holds pixels of its own beside its textures.
  bool HoldsPixels() const;

 private:
  KitPicture() = default;
  bool Alive() const;
  bool ReadBack(KitBuffer<uint32_t>* argb);
  SDL_Texture* Uploaded();

  // [opaque][mirrored]; [0][0] is the uploaded picture. An opaque picture's
  // opaque variants are its plain ones.
  SDL_Texture* variants_[2][2] = {};
  bool hasAlpha_ = false;
  int width_ = 0;
  int height_ = 0;
  uint32_t generation_ = 0;
  std::string path_;
  // Until the first upload (released then when it failed, else at the end
  // of that frame: a picture drawn plain and mirrored in one frame, as the
  // menus' scrolling backdrops are, makes its mirror image from them instead
  // of reading the texture back through the renderer).
  KitBuffer<uint32_t> pending_;
  bool uploadedThisFrame_ = false;
  // On the software renderer: the pixels are kept (pending_ is the plain
  // variant), and the other variants are made from them on first need.
  bool keepsPixels_ = false;
  KitBuffer<uint32_t> softVariants_[2][2];
};

// True when some pixel's alpha is below 255.
bool KitHasTransparentPixels(const KitPixels& pixels);

// The picture of a live handle, or nullptr.
KitPicture* KitFindPicture(KitHandle handle);
