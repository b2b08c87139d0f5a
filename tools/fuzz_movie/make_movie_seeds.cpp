// Writes seed inputs for the movie fuzz target into FOLDER: small movies the
// demo generator's encoder makes (MJPEG in AVI and MOV, MPEG-4 in MOV and
// AVI) and hostile ones: frames larger or smaller than the movie declares,
// from its first frame or later, a declared picture over the target's pixel
// budget, and movies whose frames cost more work than a frame may: JPEG
// frames of many scans, packets that decode to no frame, and edit lists of
// many entries (short ones starting at a group's last frame, and ones
// covering the whole movie).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/demo_data/movies.h"
#include "tools/fuzz_archive/seed_writer.h"
#include "tools/fuzz_movie/hostile_movies.h"

namespace {

struct Seed {
  const char* name;
  const char* container;
  DemoMovieCodec codec;
  int width, height;
  int otherSizeFrom = -1, otherWidth = 0, otherHeight = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const auto folder = SeedFolder(argc, argv, "make_movie_seeds");
  if (!folder) return 2;
  const Seed seeds[] = {
      {"mjpeg.avi", "avi", DemoMovieCodec::Mjpeg, 48, 32},
      {"mjpeg.mov", "mov", DemoMovieCodec::Mjpeg, 48, 32},
      {"mpeg4.mov", "mov", DemoMovieCodec::Mpeg4, 48, 32},
      {"mpeg4.avi", "avi", DemoMovieCodec::Mpeg4, 48, 32},
      {"odd_size.avi", "avi", DemoMovieCodec::Mjpeg, 17, 9},
      {"odd_size.mov", "mov", DemoMovieCodec::Mpeg4, 17, 9},
      {"larger_from_first.avi", "avi", DemoMovieCodec::Mjpeg, 48, 32, 0, 320, 240},
      {"larger_from_third.avi", "avi", DemoMovieCodec::Mjpeg, 48, 32, 3, 320, 240},
      {"larger_from_third.mov", "mov", DemoMovieCodec::Mjpeg, 48, 32, 3, 320, 240},
      {"wider_from_third.avi", "avi", DemoMovieCodec::Mjpeg, 48, 32, 3, 1024, 32},
      {"smaller_from_third.avi", "avi", DemoMovieCodec::Mjpeg, 48, 32, 3, 32, 16},
      {"over_budget.avi", "avi", DemoMovieCodec::Mjpeg, 128, 96},
  };
  for (const Seed& seed : seeds) {
    DemoMovieSpec spec;
    spec.width = seed.width;
    spec.height = seed.height;
    spec.fps = 15;
    spec.frames = 8;
    spec.container = seed.container;
    spec.codec = seed.codec;
    spec.otherSizeFrom = seed.otherSizeFrom;
    spec.otherWidth = seed.otherWidth;
    spec.otherHeight = seed.otherHeight;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!EncodeDemoMovieFile(spec, &bytes, &error)) {
      std::fprintf(stderr, "make_movie_seeds: %s: %s\n", seed.name, error.c_str());
      return 1;
    }
    if (!WriteSeed(*folder / seed.name, bytes)) return 1;
  }
  // The costly ones, small: a few frames, a few hundred edits.
  DemoMovieSpec small;
  small.width = 48;
  small.height = 32;
  small.fps = 15;
  small.frames = 8;
  small.codec = DemoMovieCodec::Mpeg4;
  DemoMovieSpec twoGroups = small;
  twoGroups.frames = 24;
  ScanHeavySpec scans;
  scans.width = 48;
  scans.height = 32;
  scans.frames = 3;
  scans.scans = 100;
  const HostileMovieRecipe costly[] = {
      {"MJPEG AVI, 100-scan frames", "scan_heavy.avi",
       [&](auto* b, auto* e) { return EncodeScanHeavyMovie(scans, b, e); }},
      {"MPEG-4 AVI, 4 dropped frames a frame", "dropped_frames.avi",
       [&](auto* b, auto* e) { return EncodeEmptyPacketMovie(small, EmptyPacketTime::AFrameEach, 2, 4, b, e); }},
      {"MPEG-4 MOV, 30 empty packets a frame", "empty_packets.mov",
       [&](auto* b, auto* e) { return EncodeEmptyPacketMovie(small, EmptyPacketTime::None, 2, 30, b, e); }},
      {"MPEG-4 MOV, 300 edits at groups' ends", "edits_at_group_ends.mov",
       [&](auto* b, auto* e) { return EncodeEditListMovie(twoGroups, EditListKind::GroupEnds, 300, b, e); }},
      {"MPEG-4 MOV, 200 whole-movie edits", "edits_of_whole_movie.mov",
       [&](auto* b, auto* e) { return EncodeEditListMovie(twoGroups, EditListKind::WholeMovie, 200, b, e); }},
  };
  for (const HostileMovieRecipe& seed : costly) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!seed.make(&bytes, &error)) {
      std::fprintf(stderr, "make_movie_seeds: %s: %s\n", seed.file, error.c_str());
      return 1;
    }
    if (!WriteSeed(*folder / seed.file, bytes)) return 1;
  }
  return 0;
}
