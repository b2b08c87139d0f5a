/*
 * Builds a small uncompressed AVI in memory, with no codec library. A byte builder appends
 * little-endian fields and nests chunks: opening one reserves its size field, closing it fills
 * that in, so chunks must be closed innermost first. The headers come first, then the frames,
 * whose offsets are gathered on the way for the index at the end. The path only picks the square's
 * colour.
 */
#include "tools/demo_data/movie_writer.h"

#include <cstring>

namespace {

class Riff {
 public:
  void Four(const char* code) { bytes.insert(bytes.end(), code, code + 4); }
  void U16(uint32_t v) {
    bytes.push_back(uint8_t(v));
    bytes.push_back(uint8_t(v >> 8));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Starts a chunk (or a list with its type) and returns where its size goes.
  size_t Open(const char* code, const char* listType = nullptr) {
    Four(code);
    const size_t at = bytes.size();
    U32(0);
    if (listType != nullptr) Four(listType);
    return at;
  }
  void Close(size_t at) {
    // The size leaves out the code and the size field itself: the 14 values of "avih" give 56. The
    // pad byte after an odd size is added later, so it isn't counted, but it keeps the next chunk
    // on an even offset.
    const uint32_t size = uint32_t(bytes.size() - at - 4);
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(size >> (8 * i));
    if (size % 2 != 0) bytes.push_back(0);
  }
  std::vector<uint8_t> bytes;
};

// 32-bit FNV-1a; the unsigned product wraps by design, so a path gives the same colour on every
// run.
uint32_t Hash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

std::vector<uint8_t> EncodeDemoMovie(const std::string& path) {
  // AVI rows are padded to a multiple of 4 bytes: 64 pixels take 192 as they are, while 65 would
  // take 195 and be padded to 196. A frame is 192 * 48 = 9216 bytes.
  constexpr uint32_t kStride = (kDemoMovieWidth * 3 + 3) & ~3u;
  constexpr uint32_t kFrameBytes = kStride * kDemoMovieHeight;
  const uint32_t h = Hash(path);
  // Each channel falls in 64 to 255, so the square stays brighter than the background of 16.
  const uint8_t r = uint8_t(64 + h % 192), g = uint8_t(64 + (h >> 8) % 192), b = uint8_t(64 + (h >> 16) % 192);

  Riff riff;
  const size_t file = riff.Open("RIFF", "AVI ");
  const size_t hdrl = riff.Open("LIST", "hdrl");
  const size_t avih = riff.Open("avih");
  riff.U32(100000);                  // microseconds a frame
  riff.U32(kFrameBytes * 10);        // bytes a second
  riff.U32(0);                       // padding granularity
  riff.U32(0x10);                    // has an index
  riff.U32(kDemoMovieFrames);
  riff.U32(0);                       // initial frames
  riff.U32(1);                       // streams
  riff.U32(kFrameBytes);
  riff.U32(kDemoMovieWidth);
  riff.U32(kDemoMovieHeight);
  for (int i = 0; i < 4; ++i) riff.U32(0);
  riff.Close(avih);
  const size_t strl = riff.Open("LIST", "strl");
  const size_t strh = riff.Open("strh");
  riff.Four("vids");
  riff.Four("DIB ");
  riff.U32(0);                       // flags
  riff.U16(0);                       // priority
  riff.U16(0);                       // language
  riff.U32(0);                       // initial frames
  riff.U32(1);                       // scale
  riff.U32(10);                      // rate: 10 frames a second
  riff.U32(0);                       // start
  riff.U32(kDemoMovieFrames);
  riff.U32(kFrameBytes);
  riff.U32(0xFFFFFFFFu);             // quality
  riff.U32(0);                       // sample size
  riff.U16(0);
  riff.U16(0);
  riff.U16(kDemoMovieWidth);
  riff.U16(kDemoMovieHeight);
  riff.Close(strh);
  const size_t strf = riff.Open("strf");
  riff.U32(40);
  riff.U32(kDemoMovieWidth);
  riff.U32(kDemoMovieHeight);       // bottom-up rows
  riff.U16(1);
  riff.U16(24);
  riff.U32(0);                       // uncompressed
  riff.U32(kFrameBytes);
  for (int i = 0; i < 4; ++i) riff.U32(0);
  riff.Close(strf);
  riff.Close(strl);
  riff.Close(hdrl);

  const size_t movi = riff.Open("LIST", "movi");
  const size_t moviStart = movi + 4;  // index offsets count from the "movi" code
  std::vector<uint32_t> offsets;
  for (int f = 0; f < kDemoMovieFrames; ++f) {
    // Taken before the chunk is opened, so it points at the frame's "00db" code: 4 for the first
    // frame, then 4 + 8 + 9216 = 9228 for the second.
    offsets.push_back(uint32_t(riff.bytes.size() - moviStart));
    const size_t chunk = riff.Open("00db");
    std::vector<uint8_t> pixels(kFrameBytes, 16);
    // Runs from 0 to 48 over the ten frames (0, 5, 10, 16 and so on), so the 16-pixel square ends
    // flush with the right edge and never spills into the next row.
    const int x0 = f * (kDemoMovieWidth - 16) / (kDemoMovieFrames - 1);
    for (int y = 16; y < 32; ++y)
      for (int x = x0; x < x0 + 16; ++x) {
        uint8_t* p = &pixels[size_t(y) * kStride + size_t(x) * 3];
        // 24-bit DIB pixels are stored blue first.
        p[0] = b;
        p[1] = g;
        p[2] = r;
      }
    riff.bytes.insert(riff.bytes.end(), pixels.begin(), pixels.end());
    riff.Close(chunk);
  }
  riff.Close(movi);
  const size_t idx1 = riff.Open("idx1");
  for (uint32_t offset : offsets) {
    riff.Four("00db");
    riff.U32(0x10);  // key frame
    riff.U32(offset);
    riff.U32(kFrameBytes);
  }
  riff.Close(idx1);
  riff.Close(file);
  return riff.bytes;
}
