// Plays a movie stretched over the screen on the headless kit, the way the
// title does (draw every frame, rewind and restart when stopped), and
// reports game frames per second and movie frames decoded per second (as
// the movie player counts them), with the peak memory the load and play
// reached above what the process held before the movie was loaded (the
// kernel's high-water mark, reset before each movie, so a frame allocated
// and freed within a call still shows). The timer runs from the start of
// the movie (KitStartMovie decodes the frame ahead); the load is timed on
// its own.
// The kit runs on its virtual clock, so every movie frame is decoded,
// converted and uploaded; the wall clock measures the cost. Then the
// hostile movies play again on the real clock, as the title plays them,
// and the game frames a second it keeps are reported. The movies: 1024x768
// (the screen), one at the declared-picture budget, and hostile ones: a
// 1024x768 movie whose frames after the first are 16000x16000, an 8192x8192
// one (over the budget), a budget-sized MJPEG AVI of progressive JPEGs of
// 10,000 scans, a budget-sized MPEG-4 MOV with 100,000 edits of 1 ms each
// starting at a group's last frame, a 320x240 one with 300,000 edits each
// covering the whole movie, and one whose frames each come with 40 packets
// that decode to nothing in their time. Last, 320x240 movies of 1,000 to
// 100,000 scans a frame or edits, whose load and play cost stays the same.
//   bench_movie [seconds of play, default 10] [--write FOLDER]
// --write also leaves the hostile movies in FOLDER (to play them as the
// title's movie in a game folder).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/harness/harness.h"
#include "platform/harness/process_status.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "platform/movie/movie_decoder.h"
#include "platform/movie/movie_picture.h"
#include "tools/demo_data/movie_muxing.h"
#include "tools/demo_data/movies.h"
#include "tools/fuzz_movie/hostile_movies.h"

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

// A field of /proc/self/status in megabytes (VmRSS: resident now; VmHWM:
// the peak since the last reset), 0 where it is missing.
long StatusMegabytes(const char* field) {
  const long kb = kit_harness::ProcessStatusKb(field);
  return kb < 0 ? 0 : kb / 1024;
}

long PeakMegabytes() {
  const long peak = StatusMegabytes("VmHWM");
  if (peak > 0) return peak;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Loads and plays the movie file as the title does for `seconds`: on the
// virtual clock (every frame decoded) or the real one (the game's pace).
bool Play(const char* name, const std::string& path, int seconds, bool virtualClock) {
  kit_harness::HarnessOptions options;
  options.virtualClock = virtualClock;
  kit_harness::HeadlessKit kit(options);
  if (!kit.ok()) return false;
  KitTraceSetEnabled(false);
  const bool peakReset = kit_harness::ResetPeakResident();
  const long before = StatusMegabytes("VmRSS");
  const auto loadStart = std::chrono::steady_clock::now();
  const KitHandle movie = KitLoadImage(path.c_str());
  const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
  const char* peakNote = peakReset ? "" : " (peak since start)";
  if (movie <= 0) {
    std::printf("%-44s refused at load in %.1f ms  (peak +%ld MB%s)\n", name, loadMs, PeakMegabytes() - before,
                peakNote);
    return true;
  }
  const int flips = seconds * 60;
  // The first frame, decoded at load, is the load's.
  const int64_t decodedBefore = KitMovieFramesDecoded(movie);
  const int64_t sentBefore = KitMoviePacketsSent(movie);
  const auto start = std::chrono::steady_clock::now();
  KitStartMovie(movie, 1);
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
  const double packets = double(KitMoviePacketsSent(movie) - sentBefore);
  std::printf(
      "%-44s %7.1f game frames/s  %7.1f movie frames/s  %8.1f packets/s  (load %.1f ms, %.2f ms a game frame, "
      "peak +%ld MB%s)\n",
      name, flips / wall, movieFrames / wall, packets / wall, loadMs, wall * 1000.0 / flips, PeakMegabytes() - before,
      peakNote);
  return true;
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
  if (!WriteMovieFile(path, bytes)) return false;

  return Play(run.name, path, seconds, true);
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 10;
  std::string writeFolder;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--write" && i + 1 < argc) {
      writeFolder = argv[++i];
    } else {
      seconds = std::max(1, std::atoi(argv[i]));
    }
  }
  kit_harness::TempDir dir;
  // A movie at the declared-picture budget, 1280 wide.
  const int64_t budgetWidth = 1280, budgetHeight = kMoviePixelBudget / budgetWidth;
  const Run runs[] = {
      // The hostile ones first, so that the peak they reach is their own.
      // Declared at the screen, so its frames pass the packet byte bound and
      // the decoder's pixel limit is what refuses them.
      {"1024x768 AVI with 16000x16000 frames after one", "avi", DemoMovieCodec::Mjpeg, 30, 1024, 768, 4, 1, 16000,
       16000},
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

  ScanHeavySpec scans;
  scans.width = int(budgetWidth);
  scans.height = int(budgetHeight);
  scans.frames = 4;
  scans.scans = 10000;
  DemoMovieSpec budgetMov = {};
  budgetMov.width = int(budgetWidth);
  budgetMov.height = int(budgetHeight);
  budgetMov.fps = 30;
  budgetMov.frames = 60;
  budgetMov.codec = DemoMovieCodec::Mpeg4;
  DemoMovieSpec smallMov = budgetMov;
  smallMov.width = 320;
  smallMov.height = 240;
  // Hostile movies whose cost is in their frames' work.
  const HostileMovieRecipe costly[] = {
      {"budget MJPEG AVI, 10,000-scan frames", "scan_heavy.avi",
       [&](auto* b, auto* e) { return EncodeScanHeavyMovie(scans, b, e); }},
      {"budget MPEG-4 MOV, 100,000 edits at groups' ends", "edits_at_group_ends.mov",
       [&](auto* b, auto* e) { return EncodeEditListMovie(budgetMov, EditListKind::GroupEnds, 100000, b, e); }},
      {"320x240 MPEG-4 MOV, 300,000 whole-movie edits", "edits_of_whole_movie.mov",
       [&](auto* b, auto* e) { return EncodeEditListMovie(smallMov, EditListKind::WholeMovie, 300000, b, e); }},
      {"budget MPEG-4 MOV, 40 empty packets a frame", "empty_packets.mov",
       [&](auto* b, auto* e) { return EncodeEmptyPacketMovie(budgetMov, EmptyPacketTime::None, 0, 40, b, e); }},
  };
  std::vector<std::string> paths;
  for (const HostileMovieRecipe& run : costly) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!run.make(&bytes, &error)) {
      std::fprintf(stderr, "bench_movie: %s: %s\n", run.name.c_str(), error.c_str());
      return 1;
    }
    const std::string folder = writeFolder.empty() ? dir.File("") : writeFolder + "/";
    paths.push_back(folder + run.file);
    if (!WriteMovieFile(paths.back(), bytes)) {
      std::fprintf(stderr, "bench_movie: cannot write %s\n", paths.back().c_str());
      return 1;
    }
  }
  std::printf("Movies whose frames cost more work than a frame may, on the virtual clock\n");
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!Play(costly[i].name.c_str(), paths[i], seconds, true)) return 1;
  }
  std::printf("The same as the title plays them on the real clock (the game's 60 frames a second at most)\n");
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!Play(costly[i].name.c_str(), paths[i], std::min(seconds, 5), false)) return 1;
  }

  // The load and a second's play as the counts grow: the cost stays the
  // same (the edits are ignored, the scans counted only up to the bound).
  std::printf("320x240 movies at growing counts, one second each on the virtual clock\n");
  ScanHeavySpec smallScans = scans;
  smallScans.width = smallMov.width;
  smallScans.height = smallMov.height;
  for (const int count : {1000, 10000, 100000}) {
    smallScans.scans = count;
    const HostileMovieRecipe grown[] = {
        {std::to_string(count) + " scans a frame", "grown.avi",
         [&](auto* b, auto* e) { return EncodeScanHeavyMovie(smallScans, b, e); }},
        {std::to_string(count) + " edits at groups' ends", "grown.mov",
         [&](auto* b, auto* e) { return EncodeEditListMovie(smallMov, EditListKind::GroupEnds, count, b, e); }},
        {std::to_string(count) + " whole-movie edits", "grown.mov",
         [&](auto* b, auto* e) { return EncodeEditListMovie(smallMov, EditListKind::WholeMovie, count, b, e); }},
    };
    for (const auto& run : grown) {
      std::vector<uint8_t> bytes;
      std::string error;
      const std::string path = dir.File(run.file);
      if (!run.make(&bytes, &error) || !WriteMovieFile(path, bytes)) {
        std::fprintf(stderr, "bench_movie: %s: %s\n", run.name.c_str(), error.c_str());
        return 1;
      }
      if (!Play(run.name.c_str(), path, 1, true)) return 1;
    }
  }
  return 0;
}
