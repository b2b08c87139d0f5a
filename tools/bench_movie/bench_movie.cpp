// Plays a 1024x768 movie stretched over the screen on the headless kit, the
// way the title does (draw every frame, rewind and restart when stopped),
// and reports game frames per second and movie frames decoded per second
// (as the movie player counts them). The kit runs on its virtual clock, so
// every movie frame is decoded, converted and uploaded; the wall clock
// measures the cost.
//   bench_movie [seconds of play, default 10]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_picture.h"
#include "tools/demo_data/movies.h"

namespace {

struct Run {
  const char* name;
  const char* container;
  DemoMovieCodec codec;
  int fps;
};

bool Measure(const Run& run, const kit_harness::TempDir& dir, int seconds) {
  DemoMovieSpec spec;
  spec.width = 1024;
  spec.height = 768;
  spec.fps = run.fps;
  spec.frames = run.fps * 2;
  spec.container = run.container;
  spec.codec = run.codec;
  spec.detailed = true;
  std::vector<uint8_t> bytes;
  std::string error;
  if (!EncodeDemoMovieFile(spec, &bytes, &error)) {
    std::fprintf(stderr, "bench_movie: %s\n", error.c_str());
    return false;
  }
  const std::string path = dir.File(std::string("bench.") + run.container);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               std::streamsize(bytes.size()));

  kit_harness::HeadlessKit kit;
  if (!kit.ok()) return false;
  KitTraceSetEnabled(false);
  const KitHandle movie = KitLoadImage(path.c_str());
  if (movie <= 0) {
    std::fprintf(stderr, "bench_movie: %s does not load\n", path.c_str());
    return false;
  }
  KitStartMovie(movie, 1);
  const int64_t decodedBefore = KitMovieFramesDecoded(movie);
  const int flips = seconds * 60;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < flips; ++i) {
    if (KitGetMovieState(movie) == 0) {
      KitSeekMovie(movie, 0);
      KitStartMovie(movie, 1);
    }
    KitDrawImageStretched(0, 0, 1024, 768, movie, 0);
    KitFlipScreen();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // What the decoder really did, not what the movie's rate implies.
  const double movieFrames = double(KitMovieFramesDecoded(movie) - decodedBefore);
  std::printf("%-28s %7.1f game frames/s  %7.1f movie frames decoded/s  (%.2f ms a game frame)\n", run.name,
              flips / wall, movieFrames / wall, wall * 1000.0 / flips);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  kit_harness::TempDir dir;
  const Run runs[] = {
      {"MJPEG AVI, 30 fps movie", "avi", DemoMovieCodec::Mjpeg, 30},
      {"MJPEG AVI, 60 fps movie", "avi", DemoMovieCodec::Mjpeg, 60},
      {"MPEG-4 MOV, 30 fps movie", "mov", DemoMovieCodec::Mpeg4, 30},
  };
  std::printf("1024x768 movie stretched over the screen, %d s of play each (60 game frames a second)\n", seconds);
  for (const Run& run : runs) {
    if (!Measure(run, dir, seconds)) return 1;
  }
  return 0;
}
