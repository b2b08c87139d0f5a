// A movie's frames cost what a frame may, counted in the work its decoder
// is handed rather than in time: a JPEG frame of far more scans than a
// frame needs is refused before it is decoded, a run of packets that
// decode to no frame gives the movie up, one call on the real clock sends
// only a few packets, and an edit list is ignored (the movie plays its
// frames as they are stored). A frame larger than the declared picture is
// refused before its pixels are allocated, so the process never grows by
// its size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/harness/process_status.h"
#include "platform/kit.h"
#include "platform/movie/movie_picture.h"
#include "tests/kit_movie/movie_fixture.h"
#include "tools/fuzz_movie/hostile_movies.h"

namespace {

using movie_test::MovieTest;
using movie_test::LinesNaming;
using movie_test::RunTitleLoop;

std::vector<uint8_t> Made(bool ok, const std::string& error, std::vector<uint8_t> bytes) {
  EXPECT_TRUE(ok) << error;
  return bytes;
}

std::vector<uint8_t> ScanHeavy(int scans) {
  ScanHeavySpec spec;
  spec.scans = scans;
  std::vector<uint8_t> bytes;
  std::string error;
  const bool ok = EncodeScanHeavyMovie(spec, &bytes, &error);
  return Made(ok, error, bytes);
}

DemoMovieSpec SmallMpeg4(int frames) {
  DemoMovieSpec spec = movie_test::TwoSecondsAt30("avi", DemoMovieCodec::Mpeg4);
  spec.width = 64;
  spec.height = 64;
  spec.frames = frames;
  return spec;
}

std::vector<uint8_t> EmptyPackets(EmptyPacketTime time, int from, int empty) {
  std::vector<uint8_t> bytes;
  std::string error;
  const bool ok = EncodeEmptyPacketMovie(SmallMpeg4(60), time, from, empty, &bytes, &error);
  return Made(ok, error, bytes);
}

TEST_F(MovieTest, AJpegFrameOfFarMoreScansThanAFrameNeedsIsRefusedAtLoad) {
  const struct {
    const char* name;
    int scans;  // 0: the JPEG library's own progression
    bool loads;
  } cases[] = {
      {"progressive.avi", 0, true},
      {"forty_scans.avi", 40, true},
      {"scan_heavy.avi", 200, false},
      {"many_scans.avi", 5000, false},
  };
  for (const auto& c : cases) {
    const std::string path = WriteMovie(c.name, ScanHeavy(c.scans));
    ::testing::internal::CaptureStderr();
    const KitHandle movie = KitLoadImage(path.c_str());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(movie > 0, c.loads) << c.name << ": " << said;
    if (c.loads) {
      RunTitleLoop(movie, 60);
      EXPECT_GE(KitMovieFramesDecoded(movie), 4) << c.name;
      KitDeleteHandle(movie);
    } else {
      EXPECT_EQ(LinesNaming(said, path), 1) << c.name << ": " << said;
      EXPECT_NE(said.find("scans"), std::string::npos) << c.name << ": " << said;
    }
  }
}

TEST_F(MovieTest, PacketsThatDecodeToNoFrameInAFramesTimeGiveTheMovieUp) {
  // 60 frames at 30 a second; from frame 5 on each is followed by 40
  // packets that decode to nothing.
  {
    // Each empty packet a dropped frame's time: the movie plays on, its
    // sixth frame showing 40 frames' time after its fifth.
    const std::string path = WriteMovie("dropped.avi", EmptyPackets(EmptyPacketTime::AFrameEach, 5, 40));
    const KitHandle movie = KitLoadImage(path.c_str());
    ASSERT_GT(movie, 0);
    ::testing::internal::CaptureStderr();
    RunTitleLoop(movie, 150);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(KitSeekMovie(movie, 46 * 1000 / 30 + 5), 0);
    EXPECT_EQ(movie_test::FrameShown(movie, 64, 64), 6);
    KitDeleteHandle(movie);
  }
  // All in the time of the frame before them: given up.
  const std::string path = WriteMovie("squeezed.mov", EmptyPackets(EmptyPacketTime::None, 5, 40));
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  ::testing::internal::CaptureStderr();
  RunTitleLoop(movie, 150);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(LinesNaming(said, path), 1) << said;
  EXPECT_NE(said.find("take longer to decode than they are shown"), std::string::npos) << said;
  // Frames 0 to 5, and the packets one frame's time may take, no more.
  EXPECT_EQ(KitMovieFramesDecoded(movie), 6);
  EXPECT_LE(KitMoviePacketsSent(movie), 5 + 16);
  EXPECT_EQ(KitGetMovieState(movie), 0);
  EXPECT_EQ(KitStartMovie(movie, 1), -1);
  KitDeleteHandle(movie);
}

TEST(MovieRealClock, OneCallSendsTheDecoderOnlyAFewPackets) {
  // Each frame takes eleven packets: a call that finds the movie far behind
  // decodes a part of a frame rather than three whole ones, and the next
  // call goes on from there.
  kit_harness::TempDir dir;
  const std::string path = dir.File("slow.mov");
  movie_test::WriteBytes(path, EmptyPackets(EmptyPacketTime::None, 0, 10));
  kit_harness::HarnessOptions options;
  options.virtualClock = false;
  kit_harness::HeadlessKit kit(options);
  ASSERT_TRUE(kit.ok());
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  ASSERT_EQ(KitStartMovie(movie, 1), 0);
  int64_t sent = KitMoviePacketsSent(movie);
  for (int call = 0; call < 4; ++call) {
    // Far more than three frames' time.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_NE(KitMovieFrameTexture(movie, false), nullptr);
    const int64_t now = KitMoviePacketsSent(movie);
    EXPECT_GT(now, sent) << "call " << call;
    EXPECT_LE(now - sent, 6) << "call " << call;
    sent = now;
  }
  KitDeleteHandle(movie);
}

TEST_F(MovieTest, AnEditListIsIgnored) {
  const struct {
    const char* name;
    EditListKind kind;
    int entries;
  } cases[] = {
      {"group_ends.mov", EditListKind::GroupEnds, 300},
      {"whole_movie.mov", EditListKind::WholeMovie, 300},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeEditListMovie(movie_test::TwoSecondsAt30("mov", DemoMovieCodec::Mpeg4), c.kind, c.entries,
                                    &bytes, &error))
        << error;
    const std::string path = WriteMovie(c.name, bytes);
    const KitHandle movie = KitLoadImage(path.c_str());
    ASSERT_GT(movie, 0) << c.name;
    ASSERT_EQ(KitStartMovie(movie, 1), 0) << c.name;
    Advance(1000);
    EXPECT_EQ(movie_test::FrameShown(movie, 320, 240), 30) << c.name;
    // One packet a frame shown, the one decoded ahead included.
    EXPECT_LE(KitMoviePacketsSent(movie), KitMovieFramesDecoded(movie)) << c.name;
    Advance(1100);
    EXPECT_EQ(KitGetMovieState(movie), 0) << c.name;  // its 60 frames are two seconds
    EXPECT_EQ(KitMovieFramesDecoded(movie), 60) << c.name;
    KitDeleteHandle(movie);
  }
}

TEST_F(MovieTest, AFrameLargerThanDeclaredIsRefusedBeforeItsPixelsAreAllocated) {
  // A 320x240 movie whose frames are 6000x6000 (54 MB a frame as the
  // decoder holds it, in fewer bytes than a 320x240 frame may have) from its
  // first or its fourth frame.
  const struct {
    const char* name;
    int from;
  } cases[] = {
      {"first.avi", 0},
      {"fourth.avi", 3},
  };
  for (const auto& c : cases) {
    DemoMovieSpec spec = movie_test::Hostile("avi", c.from, 6000, 6000);
    spec.width = 320;
    spec.height = 240;
    const std::string path = WriteMovie(c.name, movie_test::Encode(spec));
    ASSERT_TRUE(kit_harness::ResetPeakResident());
    const long before = kit_harness::ProcessStatusKb("VmRSS");
    ::testing::internal::CaptureStderr();
    const KitHandle movie = KitLoadImage(path.c_str());
    if (movie > 0) RunTitleLoop(movie, 30);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const long grown = kit_harness::ProcessStatusKb("VmHWM") - before;
    EXPECT_EQ(LinesNaming(said, path), 1) << c.name << ": " << said;
    // The frame's pixels would be over 50,000 KB.
    EXPECT_LT(grown, 16 * 1024) << c.name << ": " << said;
    if (movie > 0) KitDeleteHandle(movie);
  }
}

}  // namespace
