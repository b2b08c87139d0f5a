// What the picture loader and draws need of movie pictures.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/kit_types.h"

// True for a path naming a movie (.avi or .mov, any case).
bool KitIsMoviePath(const char* path);
// Loads a movie picture showing the movie's first frame; -1 for a missing
// file or one that is no movie this build can play.
KitHandle KitLoadMoviePicture(const char* path);
// True for a live movie-picture handle.
bool KitIsMoviePicture(KitHandle handle);
// The frame size of a movie picture; false for any other handle.
bool KitMoviePictureSize(KitHandle handle, int* width, int* height);
// The frames the movie picture has decoded since it was loaded (rewinds
// included), for tests and benchmarks; -1 for any other handle.
int64_t KitMovieFramesDecoded(KitHandle handle);
// The packets the movie picture has handed its decoder since it was loaded
// (rewinds included), for tests and benchmarks; -1 for any other handle.
int64_t KitMoviePacketsSent(KitHandle handle);
// The texture holding the frame the movie shows at the kit clock's time
// (left-right mirrored on request), opaque everywhere; nullptr for a handle
// that names no movie picture or when the texture cannot be made.
SDL_Texture* KitMovieFrameTexture(KitHandle handle, bool mirrored);
