#include "tools/fuzz_event_script/served_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "tools/demo_data/picture_sizes.h"
#include "tools/fuzz_archive/memory_file_layer.h"

namespace {

// No side of a served picture is longer: the cells the game cuts beyond it
// come out empty, or cut at its edge. The pixels a draw covers cost their
// time under the sanitizers, and a frame of the game's real sizes (its
// full-screen layers, its large sheets, the decode of every picture an
// input loads) cost several times the frame's own work.
constexpr int kMaxSide = 128;

// A 32-bit BMP with a V4 header and an alpha mask (rows bottom to top).
std::string MakeBmp(int width, int height, bool opaque) {
  constexpr uint32_t kFileHeader = 14, kInfoHeader = 108, kBitFields = 3;
  const uint32_t pixelBytes = uint32_t(width) * uint32_t(height) * 4;
  std::string out;
  auto put16 = [&](uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8 & 0xFF));
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  out += "BM";
  put32(kFileHeader + kInfoHeader + pixelBytes);
  put32(0);
  put32(kFileHeader + kInfoHeader);
  put32(kInfoHeader);
  put32(uint32_t(width));
  put32(uint32_t(height));
  put16(1);   // planes
  put16(32);  // bits
  put32(kBitFields);
  put32(pixelBytes);
  for (uint32_t v : {2835u, 2835u}) put32(v);  // 72 dpi
  for (uint32_t v : {0u, 0u}) put32(v);        // no palette
  for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put32(mask);
  put32(0x73524742);  // sRGB
  out.append(36 + 12, '\0');  // end points and gamma
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      // Bands of colour, and in the translucent picture every alpha from
      // clear to solid across each row, with clear and solid blocks.
      uint32_t alpha = 255;
      if (!opaque) {
        const int block = (x / 8 + y / 8) % 4;
        alpha = block == 0 ? 0 : block == 1 ? 255 : uint32_t(x * 255 / std::max(1, width - 1));
      }
      const uint32_t pixel = alpha << 24 | uint32_t(x * 7 & 0xFF) << 16 | uint32_t(y * 5 & 0xFF) << 8 |
                             uint32_t((x + y) & 0xFF);
      put32(pixel);
    }
  }
  return out;
}

// The picture served for a path: the size the demo data set gives that file
// (so that the game's cells are cut from it as from the real one), up to
// kMaxSide; opaque for a full-screen picture, otherwise opaque or
// translucent as the name's hash says. Made once per size and kind.
const std::string& PictureFor(const char* path) {
  std::string name(path);
  std::replace(name.begin(), name.end(), '\\', '/');
  while (name.rfind("./", 0) == 0) name.erase(0, 2);
  const PictureSize& size = PictureSizeFor(name);
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ uint8_t(c)) * 16777619u;
  const bool opaque = size.style == PictureStyle::Screen || hash % 2 == 0;
  const int width = std::min(size.width, kMaxSide), height = std::min(size.height, kMaxSide);
  static std::map<std::tuple<int, int, bool>, std::string> made;
  std::string& bytes = made[{width, height, opaque}];
  if (bytes.empty()) bytes = MakeBmp(width, height, opaque);
  return bytes;
}

bool IsPicturePath(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string extension(path.substr(dot + 1));
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == "png" || extension == "bmp" || extension == "jpg" || extension == "jpeg";
}

// The made picture for a picture path; the plain file system for others.
std::string_view Serve(const char* path) {
  if (!IsPicturePath(path)) return {};
  return PictureFor(path);
}

}  // namespace

void ServeMadePictures() { ServeFromMemory(Serve); }
