// Hostile movies whose cost lies in the work their frames take rather than
// in their pixels, made from the demo generator's movies (for the movie
// tests, the fuzz seeds and the movie benchmark):
// - an MJPEG AVI whose frames are progressive JPEGs with their shortest scan
//   repeated many times, so each frame costs as many passes over its
//   picture in few bytes;
// - an MPEG-4 movie with packets that decode to no frame (not-coded
//   pictures) between its frames, taking a frame's time each or none;
// - an MPEG-4 MOV whose track carries an edit list of many entries: short
//   ones each starting at the last frame of a group of pictures, or ones
//   each covering the whole movie.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/demo_data/movies.h"

// A hostile movie to make: what a report calls it, the file it is written
// to, and how its bytes are made (false with the reason in *error).
struct HostileMovieRecipe {
  std::string name;
  const char* file;
  std::function<bool(std::vector<uint8_t>* bytes, std::string* error)> make;
};

// `frames` frames of width x height at `fps`, each a progressive JPEG of
// `scans` scans (0: the scans the JPEG library's progression gives, about
// ten).
struct ScanHeavySpec {
  int width = 64;
  int height = 64;
  int fps = 30;
  int frames = 4;
  int scans = 0;
};
bool EncodeScanHeavyMovie(const ScanHeavySpec& spec, std::vector<uint8_t>* bytes, std::string* error);

enum class EmptyPacketTime {
  AFrameEach,  // in AVI: each stands for a frame dropped, shown as the last
  None,        // in MOV: all in the time of the frame before them
};
// The demo MPEG-4 movie of `base` with `empty` not-coded pictures after
// each of its frames from `from` on.
bool EncodeEmptyPacketMovie(const DemoMovieSpec& base, EmptyPacketTime time, int from, int empty,
                            std::vector<uint8_t>* bytes, std::string* error);

enum class EditListKind {
  // Edits of one millisecond, each starting at a group's last frame.
  GroupEnds,
  // Edits each covering the whole movie.
  WholeMovie,
};
// The demo MOV of `base` (its groups kDemoMovieGroupFrames frames long)
// with an edit list of `entries` entries of the kind.
bool EncodeEditListMovie(const DemoMovieSpec& base, EditListKind kind, int entries, std::vector<uint8_t>* bytes,
                         std::string* error);
