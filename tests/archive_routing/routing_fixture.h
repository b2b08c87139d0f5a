// Shared pieces of the routing tests: a temporary game folder that becomes
// the working directory, and plain-file stand-ins for the archive layer.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/kit_files.h"
#include "tools/archive_writer/archive_packer.h"

namespace routing_test {

// Makes a fresh folder under /tmp, enters it, and on destruction goes back
// and removes it. The archive layer's caches are emptied both times, so
// every test starts from a cold layer.
class TempGameFolder {
 public:
  TempGameFolder();
  ~TempGameFolder();
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file below the folder, making the folders on the way.
  void Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
  std::string previous_;
};

// Empties the archive layer: no archive cached, no probe remembered, the
// default settings and the kit's plain set beneath.
void ResetArchiveLayer();

std::string PatternBytes(size_t size, uint32_t seed);

// Adds a file (and the folders on its way) to a tree to pack; path uses "/".
void AddPackFile(PackNode* root, const std::string& path, const std::string& bytes,
                 PackStorage storage = PackStorage::Default);
void AddPackFolder(PackNode* root, const std::string& path);
// Packs root into an archive file below the folder (the key string of the
// build unless options say otherwise).
void WriteArchive(const TempGameFolder& folder, const std::string& relative, const PackNode& root,
                  const PackOptions& options = PackOptions{});
// The settings the game makes at start-up: extension "qrv", the build's key.
void UseGameSettings();

// Every open succeeds without touching the disk and every read returns
// nothing: enough to fill the open-file table past the process's limit on
// file descriptors.
const StreamFunctionTable* CountingPlainSet();
int CountingPlainOpenFiles();

// The kit's plain set, except that after every read and every open the idle
// check reports busy for a few calls.
const StreamFunctionTable* BusyPlainSet(int busyPolls);
int BusyPlainPollsSeen();

}  // namespace routing_test
