// Finds and loads the video-decoder module once, on first need.
#pragma once
#include <string>

#include "platform/movie/movie_decoder.h"

// The module's open function; null (with the reason in *error) when the
// module cannot be found or loaded. The module stays loaded until exit.
MovieOpenFunction KitMovieOpenFunction(std::string* error);
