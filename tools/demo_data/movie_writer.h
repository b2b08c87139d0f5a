// Stand-in movies: a short uncompressed AVI (a coloured square moving
// across a small frame, one second at 10 frames a second). The same bytes
// serve the ".mov" names: the movie loader tells formats by content.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kDemoMovieWidth = 64;
constexpr int kDemoMovieHeight = 48;
constexpr int kDemoMovieFrames = 10;

std::vector<uint8_t> EncodeDemoMovie(const std::string& path);
