// Stand-in for movie pictures until movie decoding is built: a movie
// picture loads when its file can be opened, draws nothing and always
// reports "stopped", which the title and the effects treat as a finished
// movie (the title simply rewinds and starts it again).
#include <cstring>
#include <memory>
#include <string>

#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_picture.h"

namespace {

struct MoviePicture : KitResource {
  std::string path;
};

bool EndsWithNoCase(const char* text, const char* suffix) {
  const size_t n = std::strlen(text), m = std::strlen(suffix);
  if (n < m) return false;
  for (size_t i = 0; i < m; ++i) {
    char c = text[n - m + i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

MoviePicture* FindMovie(KitHandle handle) { return KitFindHandleAs<MoviePicture>(handle); }

}  // namespace

int KitMovieStart() { return 0; }
void KitMovieStop() {}

bool KitIsMoviePath(const char* path) {
  return path != nullptr && (EndsWithNoCase(path, ".avi") || EndsWithNoCase(path, ".mov"));
}

KitHandle KitLoadMoviePicture(const char* path) {
  const StreamFunctionTable* table = KitStreamTable();
  if (table == nullptr || table->open == nullptr) return -1;
  const KitStream stream = table->open(path, 0, 0, 0);
  if (stream == 0) return -1;
  table->close(stream);
  auto movie = std::make_unique<MoviePicture>();
  movie->path = path;
  return KitAddHandle(std::move(movie));
}

bool KitIsMoviePicture(KitHandle handle) { return FindMovie(handle) != nullptr; }

int KitStartMovie(KitHandle movie, int playType) {
  if (!KitIsRunning()) return -1;
  MoviePicture* m = FindMovie(movie);
  KitTrace("KitStartMovie", {double(movie), double(playType)}, m != nullptr ? m->path : std::string());
  return m != nullptr ? 0 : -1;
}

int KitSeekMovie(KitHandle movie, int positionMs) {
  if (!KitIsRunning()) return -1;
  MoviePicture* m = FindMovie(movie);
  KitTrace("KitSeekMovie", {double(movie), double(positionMs)}, m != nullptr ? m->path : std::string());
  return m != nullptr ? 0 : -1;
}

int KitGetMovieState(KitHandle) { return 0; }
