// Plays a movie stretched over the screen on the headless kit, the way the
// title does (draw every frame, rewind and restart when stopped), and
// reports game frames per second and movie frames decoded per second (as
// the movie player counts them), with the most memory the play held above
// what the process held before the movie was loaded.
// The kit runs on its virtual clock, so every movie frame is decoded,
// converted and uploaded; the wall clock measures the cost. The movies:
// 1024x768 (the screen), one at the declared-picture budget, and hostile
// ones: a 64x64 movie whose frames after the first are 16000x16000, and an
// 8192x8192 one (over the budget).
//   bench_movie [seconds of play, default 10]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_decoder.h"
#include "platform/movie/movie_picture.h"
#include "tools/demo_data/movies.h"

namespace {

struct Run {
  const char* name;
  const char* container;
  DemoMovieCodec codec;
  int fps;
  int width = 1024, height = 768;
  int frames = 0;  // 0: two seconds
  // Frames from otherSizeFrom on coded at otherWidth x otherHeight.
  int otherSizeFrom = -1, otherWidth = 0, otherHeight = 0;
};

// The process's resident memory now, in megabytes.
long ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

bool Measure(const Run& run, const kit_harness::TempDir& dir, int seconds) {
  DemoMovieSpec spec;
  spec.width = run.width;
  spec.height = run.height;
  spec.fps = run.fps;
  spec.frames = run.frames > 0 ? run.frames : run.fps * 2;
  spec.container = run.container;
  spec.codec = run.codec;
  spec.detailed = run.otherSizeFrom < 0;
  spec.otherSizeFrom = run.otherSizeFrom;
  spec.otherWidth = run.otherWidth;
  spec.otherHeight = run.otherHeight;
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
  const long before = ResidentMegabytes();
  const KitHandle movie = KitLoadImage(path.c_str());
  long most = ResidentMegabytes();
  if (movie <= 0) {
    std::printf("%-44s refused at load  (+%ld MB)\n", run.name, most - before);
    return true;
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
    most = std::max(most, ResidentMegabytes());
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // What the decoder really did, not what the movie's rate implies.
  const double movieFrames = double(KitMovieFramesDecoded(movie) - decodedBefore);
  std::printf("%-44s %7.1f game frames/s  %7.1f movie frames decoded/s  (%.2f ms a game frame, +%ld MB)\n",
              run.name, flips / wall, movieFrames / wall, wall * 1000.0 / flips, most - before);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  kit_harness::TempDir dir;
  // A movie at the declared-picture budget, 1280 wide.
  const int64_t budgetWidth = 1280, budgetHeight = kMoviePixelBudget / budgetWidth;
  const Run runs[] = {
      // The hostile ones first, so that the peak they reach is their own.
      {"64x64 AVI with 16000x16000 frames after one", "avi", DemoMovieCodec::Mjpeg, 30, 64, 64, 4, 1, 16000, 16000},
      {"8192x8192 MJPEG AVI, three frames", "avi", DemoMovieCodec::Mjpeg, 30, 8192, 8192, 3},
      {"1024x768 MJPEG AVI, 30 fps", "avi", DemoMovieCodec::Mjpeg, 30},
      {"1024x768 MJPEG AVI, 60 fps", "avi", DemoMovieCodec::Mjpeg, 60},
      {"1024x768 MPEG-4 MOV, 30 fps", "mov", DemoMovieCodec::Mpeg4, 30},
      {"budget MJPEG AVI, 30 fps", "avi", DemoMovieCodec::Mjpeg, 30, int(budgetWidth), int(budgetHeight)},
      {"budget MPEG-4 MOV, 30 fps", "mov", DemoMovieCodec::Mpeg4, 30, int(budgetWidth), int(budgetHeight)},
  };
  std::printf("Movies stretched over the screen, %d s of play each (60 game frames a second)\n", seconds);
  for (const Run& run : runs) {
    if (!Measure(run, dir, seconds)) return 1;
  }
  return 0;
}
