/*
 * Keeps a temporary folder as the process's current directory for the lifetime of an object, so
 * code that opens relative paths finds the test's files there. The constructor remembers the old
 * directory and enters the new one; the destructor goes back. The file helpers build their paths
 * from the folder's own path rather than from the current directory. The directory belongs to the
 * whole process, so objects that overlap have to be destroyed in reverse order.
 */
#include "game_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

GameFolder::GameFolder() {
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) == nullptr) throw std::runtime_error("getcwd failed");
  previous_ = buffer;
  // On a throw the destructor does not run, but the directory has not changed and dir_ is still
  // destroyed.
  if (chdir(dir_.path().c_str()) != 0) throw std::runtime_error("chdir into the game folder failed");
}

GameFolder::~GameFolder() {
  // Runs before dir_ is destroyed, so the process has left the folder by then. A destructor should
  // not throw, so a failure is only printed.
  if (chdir(previous_.c_str()) != 0) std::perror("chdir back");
}

void GameFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path full = std::filesystem::path(path()) / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("could not write " + full.string());
}

// The size field 58 is the 54 header bytes plus one 4-byte row.
void GameFolder::WritePicture(const std::string& relative) const {
  // BITMAPFILEHEADER + BITMAPINFOHEADER, 1x1, 24 bits, one white pixel.
  std::vector<uint8_t> bmp = {
      'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                // file header
      40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header
      4, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0xFF, 0xFF, 0xFF, 0};  // one pixel, padded to 4 bytes
  Write(relative, bmp);
}

bool GameFolder::Exists(const std::string& relative) const {
  return std::filesystem::exists(std::filesystem::path(path()) / relative);
}

std::vector<uint8_t> GameFolder::Read(const std::string& relative) const {
  // A file that does not open gives an empty vector, the same as an empty file; Exists tells them
  // apart.
  std::ifstream in(std::filesystem::path(path()) / relative, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

long long GameFolder::ModifiedNs(const std::string& relative) const {
  struct stat info {};
  if (stat((path() + "/" + relative).c_str(), &info) != 0) return -1;
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

void GameFolder::WriteStartPictures() const {
  WritePicture("patch1/gsx/patch100.bmp");
  WritePicture("data/gsx/bullet_01.png");
  WritePicture("res/gsx/bg/common/bg_1.png");
  WritePicture("res/gsx/bg/common/bg_3.png");
  WritePicture("data/gsx/system/logo.png");
}

std::vector<uint8_t> DefaultSettingsBytes() {
  std::vector<uint8_t> bytes(100, 0);
  for (int k = 1; k <= 8; ++k) bytes[k] = static_cast<uint8_t>(k);
  bytes[9] = 100;
  bytes[10] = 100;
  bytes[12] = 1;  // auto-save off, stored inverted
  return bytes;
}
