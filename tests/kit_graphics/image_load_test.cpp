// Loading pictures: formats by content, failures of every kind, the
// case-insensitive data path, and movie pictures.
#include <SDL.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "graphics_fixture.h"
#include "kit_graphics/jpeg_test_bytes.h"
#include "platform/graphics/pixels.h"

namespace {

// Exercises picture loading on two levels: KitLoadImage with files written to a temporary folder,
// and KitDecodePicture with bytes held in memory. Inputs start as good PNG, JPEG or BMP data from
// small helpers; the failure tests then cut them short or overwrite header fields at fixed
// offsets. A refused load gives -1, while a refused decode returns false, leaves no pixels and
// sets an error text. Inputs whose headers claim huge sizes can also go through a forked child
// with capped address space, so that trying the allocation counts as a failure too.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string JpegOf(int r, int g, int b) {
  return OneColourJpeg(JCS_RGB, {(unsigned char)r, (unsigned char)g, (unsigned char)b});
}

class ImageLoad : public GraphicsTest {
 protected:
  // Goes through src.png in the test's folder, which each call overwrites, so only the returned
  // bytes last. `argb` must hold w * h pixels. The check is an EXPECT because gtest's ASSERT
  // macros need a function returning void.
  std::string PngBytes(const std::vector<uint32_t>& argb, int w, int h) {
    const std::string path = dir_.File("src.png");
    EXPECT_TRUE(kit_harness::WritePng(path, argb.data(), w, h));
    return ReadBytes(path);
  }
};

TEST_F(ImageLoad, PngKeepsItsAlpha) {
  const std::string path = dir_.File("a.png");
  WriteBytes(path, PngBytes({Argb(255, 255, 0, 0), Argb(0, 0, 255, 0)}, 2, 1));
  const KitHandle h = KitLoadImage(path.c_str());
  ASSERT_GT(h, 0);
  // The background goes down first: the second pixel is green with alpha 0, so a loader that
  // dropped alpha would show green at (1, 0) instead of this blue.
  KitDrawRectangle(0, 0, 8, 8, KitMakeColor(0, 0, 100), 1);
  KitDrawImage(0, 0, h, 1);
  EXPECT_TRUE(NearRgb(PixelAt(0, 0), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(1, 0), {0, 0, 100}));
}

TEST_F(ImageLoad, JpegAndBmpLoadAndTheFormatComesFromTheBytes) {
  // A JPEG under a .png name and a PNG under a .bmp name.
  const std::string jpeg = dir_.File("looks_like.png");
  WriteBytes(jpeg, JpegOf(0, 0, 255));
  const KitHandle j = KitLoadImage(jpeg.c_str());
  ASSERT_GT(j, 0);
  KitDrawImage(0, 0, j, 0);
  // JPEG is lossy, so the colour is compared with a tolerance.
  EXPECT_TRUE(NearRgb(PixelAt(3, 3), {0, 0, 255}, 3));

  const std::string png = dir_.File("looks_like.bmp");
  WriteBytes(png, PngBytes({Argb(255, 0, 255, 0)}, 1, 1));
  const KitHandle p = KitLoadImage(png.c_str());
  ASSERT_GT(p, 0);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 0));
  const std::string bmp = dir_.File("picture.bin");
  ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0);
  SDL_FreeSurface(surface);
  const KitHandle b = KitLoadImage(bmp.c_str());
  ASSERT_GT(b, 0);
  int w = 0, h = 0;
  KitGetImageSize(b, &w, &h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Drawn at (20, 20), so screen pixel (22, 21) is the picture's (2, 1), its last column and row.
  KitDrawImage(20, 20, b, 1);
  EXPECT_TRUE(NearRgb(PixelAt(22, 21), {255, 255, 0}));
}

TEST_F(ImageLoad, MissingEmptyTruncatedAndCorruptFilesFail) {
  const std::string png = PngBytes(std::vector<uint32_t>(64, Argb(255, 1, 2, 3)), 8, 8);
  const std::string jpeg = JpegOf(10, 20, 30);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.png", ""},
      {"truncated.png", png.substr(0, png.size() / 2)},
      {"header_only.png", png.substr(0, 8)},
      {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2)},
      {"truncated.bmp", std::string("BM\x46\x00\x00\x00", 6)},
      {"garbage.png", std::string(200, '\x5a')},
      {"bad_crc.png", [&] {
         std::string b = png;
         // Byte 20 is the top byte of the height, and the chunk's stored checksum is left as it
         // was, so the two no longer agree.
         b[20] ^= 0x55;  // inside the header chunk
         return b;
       }()},
  };
  for (const auto& c : cases) {
    const std::string path = dir_.File(c.name);
    WriteBytes(path, c.bytes);
    EXPECT_EQ(KitLoadImage(path.c_str()), -1) << c.name;
  }
  EXPECT_EQ(KitLoadImage(dir_.File("missing.png").c_str()), -1);
  EXPECT_EQ(KitLoadImage(""), -1);
  EXPECT_EQ(KitLoadImage(nullptr), -1);
}

TEST(ImageDecode, EveryTruncationOfAPictureIsRefusedWithoutReadingPastIt) {
  kit_harness::TempDir dir;
  const std::string path = dir.File("t.png");
  std::vector<uint32_t> argb(16 * 16);
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = Argb(int(i), int(i * 3), int(i * 7), int(i * 11));
  ASSERT_TRUE(kit_harness::WritePng(path, argb.data(), 16, 16));
  const std::string png = ReadBytes(path);
  const std::string jpeg = JpegOf(90, 80, 70);
  for (const std::string* whole : {&png, &jpeg}) {
    KitPixels pixels;
    // The whole picture must decode first. It also fills `pixels`, so the emptiness check below
    // shows that a refusal clears what an earlier decode left.
    ASSERT_TRUE(KitDecodePicture(reinterpret_cast<const uint8_t*>(whole->data()), whole->size(), &pixels));
    // The longest cut tried still loses three bytes. A JPEG ends in a two-byte end marker, so
    // dropping only one or two bytes would leave its picture data whole.
    for (size_t n = 0; n + 2 < whole->size(); ++n) {
      // A copy of exactly n bytes, so a read past it is caught.
      std::vector<uint8_t> part(whole->begin(), whole->begin() + std::ptrdiff_t(n));
      EXPECT_FALSE(KitDecodePicture(part.data(), part.size(), &pixels)) << n;
      EXPECT_TRUE(pixels.argb.empty());
    }
  }
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. Empty input gives 0.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0u - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

TEST(ImageDecode, AHeaderPromisingMorePixelsThanTheFileHoldsIsRefused) {
  kit_harness::TempDir dir;
  const uint32_t pixel = Argb(255, 1, 1, 1);
  ASSERT_TRUE(kit_harness::WritePng(dir.File("t.png"), &pixel, 1, 1));
  std::string png = ReadBytes(dir.File("t.png"));
  // IHDR data starts at byte 16: width, height (big-endian), then 5 bytes.
  auto put32 = [&](size_t at, uint32_t v) {
    // Highest byte first: 16000 is 0x3E80 and is written as 00 00 3E 80.
    for (int i = 0; i < 4; ++i) png[at + size_t(i)] = char(v >> (24 - 8 * i));
  };
  put32(16, 16000);
  put32(20, 16000);
  // A chunk's checksum covers its type and data, here 4 + 13 = 17 bytes from byte 12. It must be
  // redone after both sizes are changed, or the file would be refused for its checksum instead of
  // its size.
  put32(29, Crc32(reinterpret_cast<const uint8_t*>(png.data()) + 12, 17));
  KitPixels pixels;
  EXPECT_FALSE(KitDecodePicture(reinterpret_cast<const uint8_t*>(png.data()), png.size(), &pixels));
  EXPECT_NE(pixels.error.find("more pixels"), std::string::npos) << pixels.error;
}

// Decodes in a child process whose address space may grow by at most
// `limit` bytes, so a decoder that allocates what a damaged header claims
// fails the test instead of passing on a machine with memory to spare. An
// AddressSanitizer build runs it in place: the test's environment sets its
// allocation limit (tests/kit_graphics/CMakeLists.txt), past which it stops
// the test, and its shadow memory would trip an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
#define MC_ASAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MC_ASAN_BUILD 1
#endif
#endif

::testing::AssertionResult RefusedWithin(size_t limit, const std::string& bytes) {
  // True means refused as it should be: no pixels left and a reason given.
  const auto decode = [&] {
    KitPixels pixels;
    return !KitDecodePicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &pixels) &&
           pixels.argb.empty() && !pixels.error.empty();
  };
#ifdef MC_ASAN_BUILD
  (void)limit;
  // << binds tighter than ?:, so the text is attached to the failure only.
  return decode() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "decoded";
#else
  // fork copies unwritten stdio buffers, so they are emptied first to keep pending output out of
  // the child.
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    // The first number in statm is the process's total size in pages. The child leaves through
    // _exit, here with 3 for a failed setup, so that it never runs the parent's exit handlers or
    // goes on into other tests.
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) _exit(3);
    std::fclose(statm);
    const rlim_t now = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
    const rlimit cap{now + limit, now + limit};
    // Set in the child alone, so the test process keeps its own limit.
    if (setrlimit(RLIMIT_AS, &cap) != 0) _exit(3);
    try {
      // A failed malloc sets ENOMEM and later successes do not clear it, so a stale value must go
      // before decoding.
      errno = 0;
      const bool refused = decode();
      // A refused allocation fails cleanly but still shows that one was tried.
      _exit(errno == ENOMEM ? 2 : refused ? 0 : 1);
    } catch (...) {
      _exit(2);  // an allocation beyond the limit
    }
  }
  int status = 0;
  // A failed fork is tested first, since waitpid(-1) would wait for any child.
  if (child < 0 || waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "fork failed";
  // A child killed by a signal has not exited normally, so a crash counts as failure. The status
  // printed below is the raw one: exit code 2 shows as 512 on Linux.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "child status " << status << " (1 decoded, 2 out of memory)";
#endif
}

// Keeps the low 16 bits, high byte first: 60000 becomes EA 60. Both bytes must already exist in
// the string.
void Put16Be(std::string* bytes, size_t at, uint32_t v) {
  (*bytes)[at] = char(v >> 8);
  (*bytes)[at + 1] = char(v);
}

void Put32Le(std::string* bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + size_t(i)] = char(v >> (8 * i));
}

// A 24-bit BMP of width x height whose pixel rows are `pixelBytes` long.
std::string BmpHeader(int32_t width, int32_t height, size_t pixelBytes) {
  // 54 is the 14-byte file header plus the 40-byte info header. The zero fill also leaves the
  // compression field at 0, meaning plain rows.
  std::string b(54 + pixelBytes, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32Le(&b, 2, uint32_t(b.size()));
  Put32Le(&b, 10, 54);
  Put32Le(&b, 14, 40);
  Put32Le(&b, 18, uint32_t(width));
  // A negative height marks top-down rows and is stored in two's complement: -16000 becomes
  // 0xFFFFC180.
  Put32Le(&b, 22, uint32_t(height));
  b[26] = 1;
  b[28] = 24;
  return b;
}

// 50,331,648 bytes. The smallest JPEG claim below, 4000 x 4000, would need 64,000,000 bytes at
// four a pixel, so allocating its pixels breaks the cap.
constexpr size_t kDecodeMemoryLimit = 48u << 20;

TEST(ImageDecode, AJpegHeaderClaimingMorePixelsThanTheFileHoldsFailsWithoutALargeAllocation) {
  std::string jpeg = JpegOf(1, 2, 3);
  ASSERT_LT(jpeg.size(), 1024u);
  const size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // Baseline frame header: length, precision, then height and width.
  for (const uint32_t side : {60000u, 16000u, 4000u}) {
    // From the marker's start, the marker takes bytes 0-1, the length 2-3 and the precision 4,
    // which puts the height at 5 and the width at 7.
    Put16Be(&jpeg, sof + 5, side);
    Put16Be(&jpeg, sof + 7, side);
    EXPECT_TRUE(RefusedWithin(kDecodeMemoryLimit, jpeg)) << side;
    // Its first 100 bytes (the header and tables) alone too.
    EXPECT_TRUE(RefusedWithin(kDecodeMemoryLimit, jpeg.substr(0, 100))) << side;
  }
}

TEST(ImageDecode, ABmpClaimingMorePixelsThanTheFileHoldsFailsWithoutALargeAllocation) {
  // 3 x 2 at 24 bits: rows of 12 bytes (9 padded to 4).
  KitPixels pixels;
  // Two full rows, 2 x 12 = 24 bytes, must decode; this shows that the header is acceptable, so
  // the 23-byte case below fails for its one missing byte.
  const std::string whole = BmpHeader(3, 2, 24);
  ASSERT_TRUE(KitDecodePicture(reinterpret_cast<const uint8_t*>(whole.data()), whole.size(), &pixels)) << pixels.error;
  EXPECT_TRUE(RefusedWithin(kDecodeMemoryLimit, BmpHeader(3, 2, 23)));
  EXPECT_TRUE(RefusedWithin(kDecodeMemoryLimit, BmpHeader(16000, 16000, 4096)));
  EXPECT_TRUE(RefusedWithin(kDecodeMemoryLimit, BmpHeader(16000, -16000, 4096)));  // top-down rows
  // One row of 180,000 bytes is claimed against 4096. Its pixels would fit under the cap, so this
  // case checks the refusal itself.
  EXPECT_TRUE(RefusedWithin(kDecodeMemoryLimit, BmpHeader(60000, 1, 4096)));
}

TEST_F(ImageLoad, PicturesClaimingMorePixelsThanTheirFilesHoldFailToLoad) {
  std::string jpeg = JpegOf(1, 2, 3);
  const size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  Put16Be(&jpeg, sof + 5, 16000);
  Put16Be(&jpeg, sof + 7, 16000);
  WriteBytes(dir_.File("big.jpg"), jpeg);
  WriteBytes(dir_.File("big.bmp"), BmpHeader(16000, 16000, 4096));
  EXPECT_EQ(KitLoadImage(dir_.File("big.jpg").c_str()), -1);
  EXPECT_EQ(KitLoadImage(dir_.File("big.bmp").c_str()), -1);
}

TEST(ImageDecode, PngPixelsComeOutAsArgb) {
  kit_harness::TempDir dir;
  const std::string path = dir.File("t.png");
  const std::vector<uint32_t> argb = {Argb(255, 1, 2, 3), Argb(128, 200, 100, 50), Argb(0, 0, 0, 0)};
  ASSERT_TRUE(kit_harness::WritePng(path, argb.data(), 3, 1));
  const std::string png = ReadBytes(path);
  KitPixels pixels;
  ASSERT_TRUE(KitDecodePicture(reinterpret_cast<const uint8_t*>(png.data()), png.size(), &pixels));
  EXPECT_EQ(pixels.width, 3);
  EXPECT_EQ(pixels.height, 1);
  EXPECT_EQ(pixels.argb[0], argb[0]);
  // The colour must come back unscaled by its alpha of 128.
  EXPECT_EQ(pixels.argb[1], argb[1]);
  // Only alpha is compared, which leaves the colour of a fully transparent pixel open.
  EXPECT_EQ(pixels.argb[2] >> 24, 0u);
}

TEST(ImageLoadPath, DataPathsIgnoreCase) {
  kit_harness::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("data").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.File("data/gsx").c_str(), 0755), 0);
  const uint32_t pixel = Argb(255, 9, 8, 7);
  ASSERT_TRUE(kit_harness::WritePng(dir.File("data/gsx/x.png"), &pixel, 1, 1));
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // The paths below are relative, so the working folder is moved. It belongs to the whole process,
  // hence it is put back once the kit's block has ended.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    EXPECT_GT(KitLoadImage("DATA/GSX/X.PNG"), 0);
    EXPECT_GT(KitLoadImage("./data/gsx/x.png"), 0);
    EXPECT_GT(KitLoadImage("data\\GSX\\x.png"), 0);
    // No file differs from this name by case alone, so it must still fail.
    EXPECT_EQ(KitLoadImage("DATA/GSX/Y.PNG"), -1);
  }
  ASSERT_EQ(chdir(previous), 0);
}

TEST_F(ImageLoad, AMissingMovieGivesNoPicture) {
  EXPECT_EQ(KitLoadImage(dir_.File("none.mov").c_str()), -1);
  EXPECT_EQ(KitLoadImage(dir_.File("none.AVI").c_str()), -1);
}

TEST_F(ImageLoad, AMissingModelGivesNoHandleAndTheModelCallsRefuseIt) {
  EXPECT_EQ(KitLoadModel("data/3d/back.x"), -1);
  EXPECT_EQ(KitSetModelScale(-1, 400, 400, 400), -1);
  EXPECT_EQ(KitSetModelPosition(-1, 0, 0, 0), -1);
  EXPECT_EQ(KitDrawModel(-1), -1);
  // The camera and lighting calls take no model handle and succeed with no model loaded.
  EXPECT_EQ(KitSetCamera(0, 0, -100, 0, 0, 0), 0);
  EXPECT_EQ(KitSetCameraClipRange(0.2f, 2000), 0);
  EXPECT_EQ(KitSetLighting(0), 0);
}

}  // namespace
