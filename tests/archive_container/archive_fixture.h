// Shared pieces of the archive container tests: a sample "data" tree, temp
// folders, and reading a file's bytes back out of an open archive.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "tools/archive_writer/archive_packer.h"

using Bytes = std::vector<uint8_t>;

// A folder under /tmp removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string Write(const std::string& name, const Bytes& bytes) const;  // returns the full path

 private:
  std::string path_;
};

struct SampleFile {
  std::string path;  // as the routing hands it over (upper-cased, backslashes)
  Bytes bytes;
};

// The sample tree: gsx/ (Bullet_01.png, RPG/info.png, ABCD, Shift-JIS names,
// a name with 0xFD, an empty file), stg/stg_1-1, readme.txt.
PackNode SampleTree();
// Every file of SampleTree with the look-up path of it.
std::vector<SampleFile> SampleFiles();

Bytes Pack(const PackNode& root, const PackOptions& options);
PackOptions Options(int version, bool compress = false, const char* key = "testkey");

// The file's bytes read the way the archive streams read them: from the
// image in memory mode, through a plain stream with the key otherwise;
// decoded when compressed. False when the read or the decoding fails.
bool ReadEntry(const Archive& archive, const ArchiveFileEntry& entry, Bytes* out);

// The file-table offset of the entry named `name` (packed form) in the
// directory at `directory`; the archive must be open.
uint64_t EntryOffset(const Archive& archive, uint64_t directory, const char* name);

// Unscrambles (or scrambles again) the table block of an archive image, in
// place: at its file offset for versions 0 to 4, at position 0 from 5 on.
void ToggleTableKey(Bytes* image, const ArchiveHeader& header, const ArchiveKey& key);
