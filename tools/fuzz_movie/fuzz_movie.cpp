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
#include <algorithm>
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

namespace {

constexpr int64_t kPixelBudget = 96 * 96;
constexpr int kFlips = 120;
constexpr int kSeekMs = 500;
// The served movie's game path, by the container the bytes start like; the
// probe reads the bytes either way.
constexpr const char* kAviPath = "fuzz/movie.avi";
constexpr const char* kMovPath = "fuzz/movie.mov";

// The input being played.
struct Served {
  const uint8_t* data = nullptr;
  size_t size = 0;
} served;

// A reading of the served movie. Its stream value is its address with the
// low bit set; the plain set's are addresses of aligned objects.
struct MemoryStream {
  size_t at = 0;
  bool end = false;
};
constexpr KitStream kMemoryBit = 1;

bool IsMemory(KitStream stream) { return (stream & kMemoryBit) != 0; }
MemoryStream* AsMemory(KitStream stream) { return reinterpret_cast<MemoryStream*>(stream & ~kMemoryBit); }
const StreamFunctionTable& Plain() { return *KitPlainStreamFunctions(); }

KitStream Open(const char* path, int cache, int blockRead, int async) {
  if (path != nullptr && (std::strcmp(path, kAviPath) == 0 || std::strcmp(path, kMovPath) == 0))
    return reinterpret_cast<KitStream>(new MemoryStream) | kMemoryBit;
  return Plain().open(path, cache, blockRead, async);
}

int Close(KitStream stream) {
  if (!IsMemory(stream)) return Plain().close(stream);
  delete AsMemory(stream);
  return 0;
}

int64_t Tell(KitStream stream) { return IsMemory(stream) ? int64_t(AsMemory(stream)->at) : Plain().tell(stream); }

int Seek(KitStream stream, int64_t offset, int origin) {
  if (!IsMemory(stream)) return Plain().seek(stream, offset, origin);
  MemoryStream* m = AsMemory(stream);
  const int64_t size = int64_t(served.size);
  const int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(m->at) : origin == 2 ? size : -1;
  if (base < 0 || offset < -base || offset > size - base) return -1;
  m->at = size_t(base + offset);
  m->end = false;
  return 0;
}

size_t Read(void* buffer, size_t elementSize, size_t count, KitStream stream) {
  if (!IsMemory(stream)) return Plain().read(buffer, elementSize, count, stream);
  MemoryStream* m = AsMemory(stream);
  if (elementSize == 0 || count == 0) return 0;
  const size_t left = served.size - m->at;
  const size_t whole = std::min(count, left / elementSize);
  size_t bytes = whole * elementSize;
  // A short read takes what is left, as fread does.
  if (whole < count) {
    bytes = left;
    m->end = true;
  }
  if (bytes > 0) std::memcpy(buffer, served.data + m->at, bytes);
  m->at += bytes;
  return whole;
}

int Eof(KitStream stream) {
  if (!IsMemory(stream)) return Plain().eof(stream);
  return AsMemory(stream)->end ? -1 : 0;
}

int Idle(KitStream stream) { return IsMemory(stream) ? 1 : Plain().idle(stream); }
int ChangeDirectory(const char* path) { return Plain().changeDirectory(path); }
int GetDirectory(char* buffer) { return Plain().getDirectory(buffer); }
intptr_t FindFirst(const char* pattern, KitFileInfo* out) { return Plain().findFirst(pattern, out); }
int FindNext(intptr_t search, KitFileInfo* out) { return Plain().findNext(search, out); }
int FindClose(intptr_t search) { return Plain().findClose(search); }

const StreamFunctionTable kTable = {Open, Close,           Tell,         Seek,      Read,     Eof,
                                    Idle, ChangeDirectory, GetDirectory, FindFirst, FindNext, FindClose};
const StreamFunctionTable* Table() { return &kTable; }
const KitFileLayer kLayer = {nullptr, nullptr, Table};

bool StartKitOnce() {
  static const bool started = [] {
    KitSetFileLayer(&kLayer);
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
  served = {data, size};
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
