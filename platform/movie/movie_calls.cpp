// The kit's movie calls and the movie module's start and stop.
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>

#include "platform/kit_graphics.h"
#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_decoder.h"
#include "platform/movie/movie_picture.h"
#include "platform/movie/movie_player.h"
#include "platform/movie/movie_registry.h"

namespace {

// True when the path ends in "." and the extension, in any letter case.
bool HasExtension(const char* path, const char* extension) {
  const size_t n = std::strlen(path), m = std::strlen(extension);
  if (n < m + 1 || path[n - m - 1] != '.') return false;
  for (size_t i = 0; i < m; ++i) {
    char c = path[n - m + i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != extension[i]) return false;
  }
  return true;
}

MoviePlayer* FindMovie(KitHandle handle) { return KitFindHandleAs<MoviePlayer>(handle); }

void TraceMovieCall(const char* op, KitHandle handle, int argument, const MoviePlayer* movie) {
  if (!KitTraceEnabled()) return;
  KitTrace(op, {double(handle), double(argument)}, movie != nullptr ? std::string_view(movie->path()) : "");
}

}  // namespace

std::set<MoviePlayer*>& KitMovieRegistry() {
  // Never destroyed: movies are kit handles the game state may release in
  // its destructor, and each player leaves this set as it is destroyed.
  static auto* players = new std::set<MoviePlayer*>();
  return *players;
}

int KitMovieStart() {
  // The decoder module is loaded with the first movie, not here: most
  // starts of the game show none before the title.
  return 0;
}

void KitMovieStop() {
  for (MoviePlayer* player : KitMovieRegistry()) player->Release();
}

bool KitIsMoviePath(const char* path) {
  if (path == nullptr) return false;
  for (const char* extension : kMovieContainers) {
    if (HasExtension(path, extension)) return true;
  }
  return false;
}

KitHandle KitLoadMoviePicture(const char* path) {
  if (!KitIsRunning()) return -1;
  std::unique_ptr<MoviePlayer> player = MoviePlayer::Load(path);
  if (player == nullptr) return -1;
  return KitAddHandle(std::move(player));
}

bool KitIsMoviePicture(KitHandle handle) { return FindMovie(handle) != nullptr; }

bool KitMoviePictureSize(KitHandle handle, int* width, int* height) {
  const MoviePlayer* movie = FindMovie(handle);
  if (movie == nullptr) return false;
  *width = movie->width();
  *height = movie->height();
  return true;
}

int64_t KitMovieFramesDecoded(KitHandle handle) {
  const MoviePlayer* movie = FindMovie(handle);
  return movie != nullptr ? movie->framesDecoded() : -1;
}

int64_t KitMoviePacketsSent(KitHandle handle) {
  const MoviePlayer* movie = FindMovie(handle);
  return movie != nullptr ? movie->packetsSent() : -1;
}

SDL_Texture* KitMovieFrameTexture(KitHandle handle, bool mirrored) {
  MoviePlayer* movie = FindMovie(handle);
  return movie != nullptr ? movie->Texture(KitClockMs(), mirrored) : nullptr;
}

int KitStartMovie(KitHandle movie, int playType) {
  if (!KitIsRunning()) return -1;
  MoviePlayer* m = FindMovie(movie);
  TraceMovieCall("KitStartMovie", movie, playType, m);
  if (m == nullptr) return -1;
  return m->Start(KitClockMs()) ? 0 : -1;
}

int KitSeekMovie(KitHandle movie, int positionMs) {
  if (!KitIsRunning()) return -1;
  MoviePlayer* m = FindMovie(movie);
  TraceMovieCall("KitSeekMovie", movie, positionMs, m);
  if (m == nullptr) return -1;
  return m->Seek(KitClockMs(), positionMs) ? 0 : -1;
}

int KitGetMovieState(KitHandle movie) {
  if (!KitIsRunning()) return 0;
  MoviePlayer* m = FindMovie(movie);
  return m != nullptr && m->Playing(KitClockMs()) ? 1 : 0;
}
