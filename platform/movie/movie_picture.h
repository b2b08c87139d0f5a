// What the picture loader and draws need of movie pictures.
#pragma once
#include "platform/kit_types.h"

// True for a path naming a movie (.avi or .mov, any case).
bool KitIsMoviePath(const char* path);
// Loads a movie picture; -1 on failure.
KitHandle KitLoadMoviePicture(const char* path);
// True for a live movie-picture handle.
bool KitIsMoviePicture(KitHandle handle);
