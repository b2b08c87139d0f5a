// Loading pictures: the bytes come through the kit's stream table, the
// format from the bytes themselves. A load is three steps: read the file
// (game thread: the file layer is not thread-safe), decode it (memory only,
// any thread) and make its texture and handle (game thread: the renderer and
// the handle table). KitLoadImages runs the middle step of many loads on
// worker threads and the outer ones in order, so its results are exactly
// those of KitLoadImage called for each path in turn.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/picture.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_module.h"
#include "platform/movie/movie_picture.h"
#include "platform/system/loading/ordered_jobs.h"

namespace {

struct PictureLoad {
  std::string bytes;
  bool read = false;
  bool decoded = false;
  bool hasAlpha = false;
  KitPixels pixels;
};

void ReadPicture(const char* path, PictureLoad* load) {
  load->read = KitReadWholeFile(path, &load->bytes) && !load->bytes.empty();
}

// Touches nothing but *load.
void DecodePicture(PictureLoad* load) {
  if (!load->read) return;
  load->decoded =
      KitDecodePicture(reinterpret_cast<const uint8_t*>(load->bytes.data()), load->bytes.size(), &load->pixels);
  if (load->decoded) load->hasAlpha = KitHasTransparentPixels(load->pixels);
  std::string().swap(load->bytes);
}

KitHandle FinishPicture(const char* path, PictureLoad* load) {
  if (!load->read) return -1;
  if (!load->decoded) {
    KitReportDataFileProblem("picture", path, load->pixels.error.c_str());
    return -1;
  }
  std::unique_ptr<KitPicture> picture(KitPicture::Create(std::move(load->pixels), path, load->hasAlpha));
  if (picture == nullptr) return -1;
  return KitAddHandle(std::move(picture));
}

// Loads that go through KitLoadImage as they are: movies, and the calls
// that fail before reading anything.
bool LoadsDirectly(const char* path) { return !KitGraphicsReady() || path == nullptr || KitIsMoviePath(path); }

}  // namespace

KitHandle KitLoadImage(const char* path) {
  if (!KitGraphicsReady() || path == nullptr) return -1;
  KitTrace("KitLoadImage", {}, path);
  if (KitIsMoviePath(path)) return KitLoadMoviePicture(path);
  PictureLoad load;
  ReadPicture(path, &load);
  DecodePicture(&load);
  return FinishPicture(path, &load);
}

void KitLoadImages(std::span<const KitImageLoad> loads) {
  // The movie module's libraries load while the pictures before the first
  // movie decode.
  for (const KitImageLoad& load : loads) {
    if (KitGraphicsReady() && load.path != nullptr && KitIsMoviePath(load.path)) {
      KitStartLoadingMovieModule();
      break;
    }
  }
  std::vector<PictureLoad> work(loads.size());
  KitOrderedJobs jobs(loads.size(), [&work](size_t i) { DecodePicture(&work[i]); });
  for (size_t i = 0; i < loads.size(); ++i) {
    if (!LoadsDirectly(loads[i].path)) ReadPicture(loads[i].path, &work[i]);
    jobs.Submit(i);
  }
  for (size_t i = 0; i < loads.size(); ++i) {
    jobs.Wait(i);
    const char* path = loads[i].path;
    if (LoadsDirectly(path)) {
      *loads[i].handle = KitLoadImage(path);
      continue;
    }
    KitTrace("KitLoadImage", {}, path);
    *loads[i].handle = FinishPicture(path, &work[i]);
  }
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
