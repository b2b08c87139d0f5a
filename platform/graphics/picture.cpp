/*
 * Keeps a picture's decoded pixels in memory and turns them into renderer textures on demand.
 * Create moves the pixels in without touching the renderer's texture memory; the first Texture
 * call uploads them, and further variants are built from the same pixels or, once those are gone,
 * from a read-back of the plain texture. Pictures that need not keep their pixels join a shared
 * list at upload, and KitReleaseKeptPixels empties that list and frees the buffers. On the kit's
 * own drawing path, SoftPixels serves variants straight from memory instead.
 */
#include "platform/graphics/picture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/graphics/graphics_state.h"
#include "platform/kit_files.h"
#include "platform/kit_internal.h"

namespace {

// Returns a texture the caller must destroy, or nullptr after reporting the SDL error. The pitch
// is width * 4 because rows are packed with four bytes per pixel.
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

// Turns a copy of the plain pixels into a variant: alpha made 255, rows
// mirrored.
void MakeVariant(KitBuffer<uint32_t>* argb, int width, int height, bool opaque, bool mirrored) {
  if (opaque) {
    for (uint32_t& p : *argb) p |= 0xFF000000u;
  }
  if (mirrored) {
    for (int y = 0; y < height; ++y) {
      // Widening y first keeps the row offset from being computed in int.
      uint32_t* row = argb->data() + size_t(y) * width;
      std::reverse(row, row + width);
    }
  }
}

}  // namespace

bool KitHasTransparentPixels(const KitPixels& pixels) {
  for (uint32_t p : pixels.argb) {
    if ((p >> 24) != 0xFF) return true;
  }
  return false;
}

KitPicture* KitPicture::Create(KitPixels&& pixels, const std::string& path, bool hasAlpha) {
  // Every refusal comes before the pixels are moved out below, so a refused caller still has them.
  if (!KitGraphicsReady() || pixels.width <= 0 || pixels.height <= 0) return nullptr;
  SDL_RendererInfo info{};
  // A maximum of 0 counts as no stated limit, and a failed query skips the size check altogether.
  if (SDL_GetRendererInfo(KitRenderer(), &info) == 0 &&
      ((info.max_texture_width > 0 && pixels.width > info.max_texture_width) ||
       (info.max_texture_height > 0 && pixels.height > info.max_texture_height))) {
    std::fprintf(stderr, "picture %s: %dx%d is larger than the renderer allows\n", KitDataFileLabel(path.c_str()).c_str(),
                 pixels.width, pixels.height);
    return nullptr;
  }
  auto* picture = new KitPicture();
  picture->width_ = pixels.width;
  picture->height_ = pixels.height;
  picture->generation_ = KitGfx().generation;
  picture->path_ = path;
  picture->hasAlpha_ = hasAlpha;
  picture->pending_ = std::move(pixels.argb);
  picture->keepsPixels_ = KitDrawsItself();
  return picture;
}

SDL_Texture* KitPicture::Uploaded() {
  // A reference, so the assignment below fills the slot that ReadBack and the destructor use.
  SDL_Texture*& texture = variants_[0][0];
  if (texture == nullptr && !pending_.empty()) {
    texture = UploadTexture(pending_.data(), width_, height_);
    if (texture != nullptr) {
      if (!keepsPixels_) {
        uploadedThisFrame_ = true;
        KitGfx().keptPixels.push_back(this);
      }
    } else if (!keepsPixels_) {
      // A failed upload is not retried every frame: the picture draws nothing.
      KitBuffer<uint32_t>().swap(pending_);
    }
  }
  return texture;
}

void KitPicture::ReleaseKeptPixels() {
  if (!uploadedThisFrame_) return;
  uploadedThisFrame_ = false;
  KitBuffer<uint32_t>().swap(pending_);
}

bool KitPicture::HoldsPixels() const {
  if (!pending_.empty()) return true;
  for (const auto& row : softVariants_)
    for (const KitBuffer<uint32_t>& variant : row)
      if (!variant.empty()) return true;
  return false;
}

void KitReleaseKeptPixels() {
  std::vector<KitPicture*>& kept = KitGfx().keptPixels;
  for (KitPicture* picture : kept) picture->ReleaseKeptPixels();
  kept.clear();
}

bool KitPicture::Alive() const { return KitGraphicsReady() && generation_ == KitGfx().generation; }

KitPicture::~KitPicture() {
  if (uploadedThisFrame_) {
    std::vector<KitPicture*>& kept = KitGfx().keptPixels;
    // The flag is set together with the push into the list, so the entry is there to find. Left in
    // place, it would have the next release call into a deleted picture.
    kept.erase(std::find(kept.begin(), kept.end(), this));
  }
  // Textures die with their renderer: after the kit has ended there is
  // nothing left to free.
  if (!Alive()) return;
  // Texture folds an opaque picture's opaque variants into its plain row, so no texture sits in
  // two slots and gets destroyed twice.
  for (auto& row : variants_) {
    for (SDL_Texture* texture : row) {
      if (texture != nullptr) SDL_DestroyTexture(texture);
    }
  }
}

SDL_Texture* KitPicture::Texture(bool useAlpha, bool mirrored) {
  if (!Alive()) return nullptr;
  // With hasAlpha_ false this is false even for useAlpha off, so such a call shares slot
  // [0][mirrored].
  const bool opaque = !useAlpha && hasAlpha_;
  SDL_Texture*& variant = variants_[opaque][mirrored];
  if (variant != nullptr) return variant;
  if (!opaque && !mirrored) return Uploaded();
  // Pixels not uploaded yet, or first uploaded in this frame, are still at
  // hand: no read-back needed.
  KitBuffer<uint32_t> argb(pending_.begin(), pending_.end());
  // Uploaded must run before ReadBack, which copies from slot [0][0]. The pixels were copied out
  // ahead of it because a failed upload may empty pending_.
  if (Uploaded() == nullptr || (argb.empty() && !ReadBack(&argb))) return nullptr;
  MakeVariant(&argb, width_, height_, opaque, mirrored);
  variant = UploadTexture(argb.data(), width_, height_);
  return variant;
}

// Copies the uploaded picture through a scratch target (textures cannot be
// read back directly).
bool KitPicture::ReadBack(KitBuffer<uint32_t>* argb) {
  SDL_Renderer* renderer = KitRenderer();
  SDL_Texture* texture = variants_[0][0];
  SDL_Texture* scratch =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (scratch == nullptr) {
    KitReportSdlError("creating a scratch copy of a picture");
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  argb->resize(size_t(width_) * height_);
  // Blending off and neutral modulation make the copy carry the stored values, alpha included,
  // whatever an earlier draw set on the texture. The chain stops at the first failing step.
  const bool ok =
      SDL_SetRenderTarget(renderer, scratch) == 0 && SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE) == 0 &&
      SDL_SetTextureAlphaMod(texture, 255) == 0 && SDL_SetTextureColorMod(texture, 255, 255, 255) == 0 &&
      SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb->data(), width_ * 4) == 0;
  if (!ok) KitReportSdlError("reading a picture back");
  // Runs even when the copy failed, so later drawing does not land in the scratch texture, and
  // comes before that texture is destroyed.
  if (SDL_SetRenderTarget(renderer, previous) != 0) KitReportSdlError("restoring the draw target");
  SDL_DestroyTexture(scratch);
  return ok;
}

KitSoftImage KitPicture::SoftPixels(bool useAlpha, bool mirrored) {
  const bool opaque = !useAlpha && hasAlpha_;
  // The plain variant is pending_ itself, so it costs no second buffer.
  KitBuffer<uint32_t>* variant = opaque || mirrored ? &softVariants_[opaque][mirrored] : &pending_;
  if (variant->empty() && variant != &pending_ && !pending_.empty()) {
    variant->assign(pending_.begin(), pending_.end());
    MakeVariant(variant, width_, height_, opaque, mirrored);
  }
  if (variant->empty()) return KitSoftImage{};
  return KitSoftImage{variant->data(), width_, height_, width_};
}

KitPicture* KitFindPicture(KitHandle handle) { return KitFindHandleAs<KitPicture>(handle); }
