// libFuzzer target: arbitrary bytes played as a movie. The bytes are served
// from memory by a file layer, so the movie is read through the kit's
// stream table as a movie inside a data archive is (the decoder's reads
// over the kit's, not its own file access), and played on the harness's
// headless kit the way the title plays its movie: drawn every frame,
// rewound and started again whenever it reports stopped, for two seconds
// of the virtual clock, then sought into its middle. The declared picture
// may have at most kPixelBudget pixels, so no input's frames cost more than
// a small picture's: a frame that does shows as a slow unit. A movie that
// loads must not be larger than the budget, and one given up must stay
// stopped.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/harness/harness.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_picture.h"
#include "tools/fuzz_archive/memory_file_layer.h"

namespace {

constexpr int64_t kPixelBudget = 96 * 96;
constexpr int kFlips = 120;
constexpr int kSeekMs = 500;
// The served movie's game path, by the container the bytes start like; the
// probe reads the bytes either way.
constexpr const char* kAviPath = "fuzz/movie.avi";
constexpr const char* kMovPath = "fuzz/movie.mov";

// The input being played.
std::string_view served;

std::string_view Serve(const char* path) {
  if (std::strcmp(path, kAviPath) != 0 && std::strcmp(path, kMovPath) != 0) return {};
  // An empty input is served as an empty file, not as a missing one.
  return served.data() != nullptr ? served : std::string_view("", 0);
}

bool StartKitOnce() {
  static const bool started = [] {
    ServeFromMemory(Serve);
    kit_harness::HarnessOptions options;
    options.moviePixelBudget = kPixelBudget;
    if (!kit_harness::StartHeadless(options)) return false;
    KitTraceSetEnabled(false);
    KitConfineDataPaths(true);
    return true;
  }();
  return started;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_movie: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!StartKitOnce()) Fail("the headless kit does not start");
  served = std::string_view(reinterpret_cast<const char*>(data), size);
  const bool riff = size >= 4 && std::string_view(reinterpret_cast<const char*>(data), 4) == "RIFF";
  const KitHandle movie = KitLoadImage(riff ? kAviPath : kMovPath);
  if (movie <= 0) return 0;
  int width = 0, height = 0;
  if (!KitMoviePictureSize(movie, &width, &height)) Fail("a loaded movie has no size");
  if (width <= 0 || height <= 0 || int64_t(width) * height > kPixelBudget) Fail("a movie over the budget loaded");
  KitStartMovie(movie, 1);
  for (int flip = 0; flip < kFlips; ++flip) {
    KitDrawImage(0, 0, movie, 0);
    if (KitGetMovieState(movie) == 0 && KitSeekMovie(movie, 0) == 0) KitStartMovie(movie, 1);
    KitFlipScreen();
  }
  if (KitSeekMovie(movie, kSeekMs) != 0 && (KitStartMovie(movie, 1) == 0 || KitGetMovieState(movie) != 0))
    Fail("a movie that cannot seek still plays");
  KitDrawImage(0, 0, movie, 0);
  KitDeleteHandle(movie);
  return 0;
}
