// A throw-away game folder for the tests that run the game: a temporary
// directory made the current directory while the object lives, with helpers
// to put small data files into it and read them back.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/entered_folder.h"

class GameFolder {
 public:
  const std::string& path() const { return dir_.path(); }

  // Writes bytes to the relative path, creating its folders.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path full = std::filesystem::path(path()) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("could not write " + full.string());
  }

  // A 1x1 picture (a BMP; the kit loads pictures by content, so the name's
  // extension does not matter).
  void WritePicture(const std::string& relative) const {
    // BITMAPFILEHEADER + BITMAPINFOHEADER, 1x1, 24 bits, one white pixel.
    Write(relative, {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,               // file header
                     40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header
                     4, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     0xFF, 0xFF, 0xFF, 0});  // one pixel, padded to 4 bytes
  }

  // A width x height 24-bit BMP whose pixel (x, y) is colour(x, y) as
  // 0xRRGGBB.
  template <typename Colour>
  void WriteBmp(const std::string& relative, int width, int height, Colour colour) const {
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) / 4 * 4;
    const uint32_t dataBytes = rowBytes * uint32_t(height);
    std::vector<uint8_t> bytes;
    auto put32 = [&bytes](uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&bytes](uint16_t v) {
      bytes.push_back(uint8_t(v));
      bytes.push_back(uint8_t(v >> 8));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put32(54 + dataBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);
    put16(24);
    for (uint32_t v : {0u, dataBytes, 2835u, 2835u, 0u, 0u}) put32(v);
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
      for (int x = 0; x < width; ++x) {
        const uint32_t rgb = colour(x, y);
        bytes.push_back(uint8_t(rgb));
        bytes.push_back(uint8_t(rgb >> 8));
        bytes.push_back(uint8_t(rgb >> 16));
      }
      for (uint32_t pad = uint32_t(width) * 3; pad < rowBytes; ++pad) bytes.push_back(0);
    }
    Write(relative, bytes);
  }

  bool Exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::path(path()) / relative);
  }

  // The file's bytes; empty when it is missing.
  std::vector<uint8_t> Read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(path()) / relative, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  // Modification time in nanoseconds, -1 when missing.
  long long ModifiedNs(const std::string& relative) const {
    struct stat info {};
    if (stat((path() + "/" + relative).c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  }

  // The pictures a normal start needs: the version picture, the first shot
  // sheet and the logo scene's three pictures.
  void WriteStartPictures() const {
    for (const char* picture : {"patch1/gsx/patch100.bmp", "data/gsx/bullet_01.png", "res/gsx/bg/common/bg_1.png",
                                "res/gsx/bg/common/bg_3.png", "data/gsx/system/logo.png"}) {
      WritePicture(picture);
    }
  }

 private:
  EnteredFolder dir_;
};
