#include "platform/graphics/picture.h"

#include <cstdio>
#include <vector>

#include "platform/graphics/graphics_state.h"
#include "platform/kit_internal.h"

namespace {

SDL_Texture* UploadTexture(const uint32_t* argb, int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(KitRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    KitReportSdlError("creating a picture texture");
    return nullptr;
  }
  if (SDL_UpdateTexture(texture, nullptr, argb, width * 4) != 0) {
    KitReportSdlError("uploading a picture");
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

KitPicture* KitPicture::Create(const KitPixels& pixels, const std::string& path) {
  if (!KitGraphicsReady() || pixels.width <= 0 || pixels.height <= 0) return nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(KitRenderer(), &info) == 0 &&
      ((info.max_texture_width > 0 && pixels.width > info.max_texture_width) ||
       (info.max_texture_height > 0 && pixels.height > info.max_texture_height))) {
    std::fprintf(stderr, "picture %s: %dx%d is larger than the renderer allows\n", path.c_str(), pixels.width,
                 pixels.height);
    return nullptr;
  }
  SDL_Texture* texture = UploadTexture(pixels.argb.data(), pixels.width, pixels.height);
  if (texture == nullptr) return nullptr;
  auto* picture = new KitPicture();
  picture->texture_ = texture;
  picture->width_ = pixels.width;
  picture->height_ = pixels.height;
  picture->generation_ = KitGfx().generation;
  picture->path_ = path;
  for (uint32_t p : pixels.argb) {
    if ((p >> 24) != 0xFF) {
      picture->hasAlpha_ = true;
      break;
    }
  }
  if (!picture->hasAlpha_) picture->opaque_ = texture;
  return picture;
}

bool KitPicture::Alive() const { return KitGraphicsReady() && generation_ == KitGfx().generation; }

KitPicture::~KitPicture() {
  // Textures die with their renderer: after the kit has ended there is
  // nothing left to free.
  if (!Alive()) return;
  if (opaque_ != nullptr && opaque_ != texture_) SDL_DestroyTexture(opaque_);
  SDL_DestroyTexture(texture_);
}

SDL_Texture* KitPicture::TextureFor(bool useAlpha) {
  if (!Alive()) return nullptr;
  if (useAlpha) return texture_;
  if (opaque_ == nullptr) opaque_ = MakeOpaqueTwin();
  return opaque_ != nullptr ? opaque_ : texture_;
}

// Copies the picture through a scratch target (textures cannot be read
// back directly) and uploads it again with every alpha set to 255.
SDL_Texture* KitPicture::MakeOpaqueTwin() {
  SDL_Renderer* renderer = KitRenderer();
  SDL_Texture* scratch =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (scratch == nullptr) {
    KitReportSdlError("creating an opaque copy of a picture");
    return nullptr;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  std::vector<uint32_t> argb(size_t(width_) * height_);
  bool ok = SDL_SetRenderTarget(renderer, scratch) == 0 && SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE) == 0 &&
            SDL_SetTextureAlphaMod(texture_, 255) == 0 && SDL_SetTextureColorMod(texture_, 255, 255, 255) == 0 &&
            SDL_RenderCopy(renderer, texture_, nullptr, nullptr) == 0 &&
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width_ * 4) == 0;
  if (!ok) KitReportSdlError("reading a picture back for its opaque copy");
  if (SDL_SetRenderTarget(renderer, previous) != 0) KitReportSdlError("restoring the draw target");
  SDL_DestroyTexture(scratch);
  if (!ok) return nullptr;
  for (uint32_t& p : argb) p |= 0xFF000000u;
  return UploadTexture(argb.data(), width_, height_);
}

KitPicture* KitFindPicture(KitHandle handle) { return KitFindHandleAs<KitPicture>(handle); }
