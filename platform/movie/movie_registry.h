// The live movie players, so the kit's end can free their decoders and
// textures while the file layer and the renderer are still up.
#pragma once
#include <set>

class MoviePlayer;

std::set<MoviePlayer*>& KitMovieRegistry();
