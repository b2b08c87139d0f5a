// Finds and loads the video-decoder module once, on first need.
#pragma once
#include <string>

#include "platform/movie/movie_decoder.h"

// The module's open function; null (with the reason in *error) when the
// module cannot be found or loaded. The module stays loaded until exit.
// Waits for a load KitStartLoadingMovieModule began.
MovieOpenFunction KitMovieOpenFunction(std::string* error);

// Begins loading the module on a thread of its own, for a caller that knows
// a movie is about to be opened and has other work to do meanwhile: loading
// the module's libraries is a large part of opening the first movie. Does
// nothing once a load has begun.
void KitStartLoadingMovieModule();

// For tests: look for the module at `path` only (empty: the usual places),
// forgetting the module found so far, so the next movie loads it anew.
void KitUseMovieModuleAt(const std::string& path);
