// Demo movies encoded with libavcodec: MJPEG in AVI, MPEG-4 in MOV. Every
// frame shows its number twice: in digits under the picture's middle, and
// as a row of black and white cells across the top (bit 0 leftmost, white
// for a set bit) that survives lossy coding and is easy to read back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class DemoMovieCodec { Mjpeg, Mpeg4 };

struct DemoMovieSpec {
  int width = 320;
  int height = 240;
  int fps = 15;
  int frames = 30;
  std::string container = "avi";  // a libavformat muxer name: "avi" or "mov"
  DemoMovieCodec codec = DemoMovieCodec::Mjpeg;
  // A moving fine-grained pattern and colour behind the counter, as hard to
  // code as filmed pictures (the benchmark's movies).
  bool detailed = false;
  // A hostile movie: from frame `otherSizeFrom` on (MJPEG only) the frames
  // are coded at otherWidth x otherHeight while the file goes on declaring
  // width x height. -1: every frame is of the declared size.
  int otherSizeFrom = -1;
  int otherWidth = 0;
  int otherHeight = 0;
};

constexpr int kDemoMovieFrameBits = 10;
// The frames of each group of pictures the encoder codes (a key frame, then
// frames predicted from it).
constexpr int kDemoMovieGroupFrames = 12;

// The top-row cell that carries bit `bit` of the frame number.
struct DemoMovieCell {
  int x, y, width, height;
};
DemoMovieCell DemoMovieBitCell(int movieWidth, int movieHeight, int bit);

// The encoded file; false with a message when libavcodec or libavformat
// refuses.
bool EncodeDemoMovieFile(const DemoMovieSpec& spec, std::vector<uint8_t>* bytes, std::string* error);
// The stand-in for a movie path the game names: ".mov" in MOV, else AVI;
// effect movies are small, the title and backdrop movies larger.
bool WriteDemoMovie(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);
// The backdrop and effect movie paths of the numbers the demo stages use.
std::vector<std::string> DemoNumberedMoviePaths();
