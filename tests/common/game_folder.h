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
