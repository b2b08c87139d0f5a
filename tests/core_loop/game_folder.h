// A throw-away game folder for the tests: a temporary directory made the
// current directory while the object lives, with helpers to put small data
// files into it.
#pragma once
#include <string>
#include <vector>

#include "platform/harness/harness.h"

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& path() const { return dir_.path(); }
  // Writes bytes to the relative path, creating its folders.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
  // A 1x1 picture (a BMP; the kit loads pictures by content, so the name's
  // extension does not matter).
  void WritePicture(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  std::vector<uint8_t> Read(const std::string& relative) const;
  // Modification time in nanoseconds, -1 when missing.
  long long ModifiedNs(const std::string& relative) const;

  // The pictures a normal start needs: the version picture, the first shot
  // sheet and the logo scene's three pictures.
  void WriteStartPictures() const;

 private:
  kit_harness::TempDir dir_;
  std::string previous_;
};

// The 100 bytes a missing settings file is created with.
std::vector<uint8_t> DefaultSettingsBytes();
