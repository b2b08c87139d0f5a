// Loading pictures: the bytes come through the kit's stream table, the
// format from the bytes themselves.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/picture.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_picture.h"

KitHandle KitLoadImage(const char* path) {
  if (!KitGraphicsReady() || path == nullptr) return -1;
  KitTrace("KitLoadImage", {}, path);
  if (KitIsMoviePath(path)) return KitLoadMoviePicture(path);
  std::string bytes;
  if (!KitReadWholeFile(path, &bytes) || bytes.empty()) return -1;
  KitPixels pixels;
  if (!KitDecodePicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &pixels)) {
    std::fprintf(stderr, "picture %s: %s\n", path, pixels.error.c_str());
    return -1;
  }
  std::unique_ptr<KitPicture> picture(KitPicture::Create(pixels, path));
  if (picture == nullptr) return -1;
  return KitAddHandle(std::move(picture));
}

int KitGetImageSize(KitHandle image, int* width, int* height) {
  KitPicture* picture = KitGraphicsReady() ? KitFindPicture(image) : nullptr;
  if (picture == nullptr) {
    int w = 0, h = 0;
    if (!KitGraphicsReady() || !KitMoviePictureSize(image, &w, &h)) return -1;
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
    return 0;
  }
  if (width != nullptr) *width = picture->width();
  if (height != nullptr) *height = picture->height();
  return 0;
}
