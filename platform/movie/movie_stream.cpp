/*
 * Turns a path into an open decoder: the source is either a real file by name or the kit's own
 * reads through the callbacks here, and the decoder module's open function receives it.
 */
#include "platform/movie/movie_stream.h"

#include "platform/kit_files.h"
#include "platform/kit_test_control.h"
#include "platform/movie/movie_module.h"

namespace {

int ReadFile(void* opaque, uint8_t* buffer, int size) {
  // A negative size would become a huge count once cast to size_t.
  if (size <= 0) return 0;
  return int(static_cast<KitStreamFile*>(opaque)->Read(buffer, 1, size_t(size)));
}

int64_t SeekFile(void* opaque, int64_t offset, int origin) {
  auto* file = static_cast<KitStreamFile*>(opaque);
  // Seek's result serves only as a status, so Tell supplies the new position.
  if (file->Seek(offset, origin) != 0) return -1;
  return file->Tell();
}

int64_t FileSize(void* opaque) { return static_cast<KitStreamFile*>(opaque)->Size(); }

}  // namespace

std::unique_ptr<MovieStream> MovieStream::Open(const char* path, std::string* error) {
  std::unique_ptr<MovieStream> movie(new MovieStream());
  movie->name_ = path;
  if (const char* refusal = KitDataPathRefusal(path)) {
    *error = std::string("refused: ") + refusal;
    return nullptr;
  }
  if (KitResolvePath(path, false, &movie->real_)) {
    // The source points into the movie's own members, which stay put on the heap when the
    // unique_ptr is returned.
    movie->source_.path = movie->real_.c_str();
  } else {
    movie->file_ = KitStreamFile(path);
    if (!movie->file_.IsOpen()) {
      *error = "cannot open the file";
      return nullptr;
    }
    movie->source_.name = movie->name_.c_str();
    movie->source_.opaque = &movie->file_;
    movie->source_.read = ReadFile;
    movie->source_.seek = SeekFile;
    movie->source_.size = FileSize;
  }
  const int64_t budget = KitTestCurrentConfig().moviePixelBudget;
  // Zero or less keeps the default, 1280 * 1024 = 1310720 pixels.
  if (budget > 0) movie->source_.maxPixels = budget;
  const MovieOpenFunction open = KitMovieOpenFunction(error);
  if (open == nullptr) return nullptr;
  char reason[256] = {};
  movie->decoder_.reset(open(&movie->source_, reason, sizeof reason));
  if (movie->decoder_ == nullptr) {
    *error = reason;
    return nullptr;
  }
  return movie;
}

// The decoder goes first, while the file and strings its source points at still exist.
MovieStream::~MovieStream() { decoder_.reset(); }
