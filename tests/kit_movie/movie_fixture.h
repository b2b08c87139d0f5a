// Shared pieces of the movie tests: movies encoded into a temporary folder,
// a headless kit on the virtual clock, and reading back which frame a movie
// picture drew (the frame number the demo movies carry in their top row).
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_test_control.h"
#include "tools/demo_data/movies.h"

namespace movie_test {

inline DemoMovieSpec TwoSecondsAt30(const std::string& container = "avi",
                                    DemoMovieCodec codec = DemoMovieCodec::Mjpeg) {
  DemoMovieSpec spec;
  spec.width = 320;
  spec.height = 240;
  spec.fps = 30;
  spec.frames = 60;
  spec.container = container;
  spec.codec = codec;
  return spec;
}

// A hostile 64x64 MJPEG movie of 12 frames at 30 fps whose frames from
// `from` on are coded at width x height.
inline DemoMovieSpec Hostile(const char* container, int from, int width, int height) {
  DemoMovieSpec spec;
  spec.width = 64;
  spec.height = 64;
  spec.fps = 30;
  spec.frames = 12;
  spec.container = container;
  spec.otherSizeFrom = from;
  spec.otherWidth = width;
  spec.otherHeight = height;
  return spec;
}

// The title's loop for `flips` frames: drawn stretched over the screen, and
// rewound and started whenever it reports stopped.
inline void RunTitleLoop(KitHandle movie, int flips) {
  KitStartMovie(movie, 1);
  kit_harness::RunFrames(flips, [&](int) {
    KitDrawImageStretched(0, 0, 1024, 768, movie, 0);
    if (KitGetMovieState(movie) == 0) {
      KitSeekMovie(movie, 0);
      KitStartMovie(movie, 1);
    }
  });
}

// How many lines of `text` (a capture of what the kit said) name `what`.
inline int LinesNaming(const std::string& text, const std::string& what) {
  int lines = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.substr(start, end - start).find(what) != std::string::npos) ++lines;
    start = end + 1;
  }
  return lines;
}

inline std::vector<uint8_t> Encode(const DemoMovieSpec& spec) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(EncodeDemoMovieFile(spec, &bytes, &error)) << error;
  return bytes;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// The frame number a movie of `width` x `height` shows, drawn opaque at the
// top left of a cleared screen; -1 when the top row reads as no number
// (a cell neither clearly black nor clearly white, or nothing drawn).
inline int FrameShown(KitHandle movie, int width, int height) {
  KitSetBlendMode(KitBlendMode::None, 0);
  KitSetDrawBrightness(255, 255, 255);
  KitClearScreen();
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(255, 0, 0), 1);
  if (KitDrawImage(0, 0, movie, 0) != 0) return -1;
  int number = 0;
  for (int bit = 0; bit < kDemoMovieFrameBits; ++bit) {
    const DemoMovieCell cell = DemoMovieBitCell(width, height, bit);
    const uint32_t p = kit_harness::ReadBackBufferPixel(cell.x + cell.width / 2, cell.y + cell.height / 2);
    const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
    if (std::abs(r - g) > 24 || std::abs(g - b) > 24) return -1;  // the red underneath
    if (g > 200) {
      number |= 1 << bit;
    } else if (g > 50) {
      return -1;
    }
  }
  return number;
}

// A headless kit on the virtual clock, with a folder for movie files.
class MovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    ASSERT_TRUE(kit_->ok());
  }
  void TearDown() override { kit_.reset(); }

  std::string WriteMovie(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir_.File(name);
    WriteBytes(path, bytes);
    return path;
  }
  static void Advance(uint64_t ms) { KitTestAdvanceClock(ms); }

  kit_harness::TempDir dir_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};

// A kit run from a game folder (the current directory, "game" in the
// temporary folder, which leaves room beside it for files outside the game
// folder), with the data archives' file layer serving it once StartKit has
// run.
class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previous_ = cwd;
    ASSERT_EQ(mkdir(dir_.File("game").c_str(), 0755), 0);
    ASSERT_EQ(chdir(dir_.File("game").c_str()), 0);
    ResetLayer();
  }
  void TearDown() override {
    kit_.reset();
    KitSetFileLayer(nullptr);
    ResetLayer();
    EXPECT_EQ(chdir(previous_.c_str()), 0);
  }
  static void ResetLayer() {
    ReleaseIdleArchives();
    ClearArchiveProbeCache();
    SetArchiveRouting(1);
    SetArchiveExtension(nullptr);
    SetArchiveKeyString(nullptr);
  }
  void StartKit() {
    KitSetFileLayer(GetArchiveFileLayer());
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    ASSERT_TRUE(kit_->ok());
    SetArchiveRouting(1);
    SetArchiveExtension("qrv");
    SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
  }

  kit_harness::TempDir dir_;
  std::string previous_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};

}  // namespace movie_test
