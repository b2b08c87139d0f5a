// Writes ".qrv" data archives: from a tree held in memory (tests) or from a
// folder on disk (the qrvpack command and the demo data).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class PackStorage { Default, Stored, Compressed };

// One file or directory of the tree to pack. Names are the bytes as written
// (Shift-JIS for non-ASCII); the archive stores them upper-cased for the
// look-up and as written for listings.
struct PackNode {
  std::string name;
  bool directory = false;
  std::vector<uint8_t> data;                 // files only
  PackStorage storage = PackStorage::Default;
  uint64_t creationTime = 0;                 // Windows file times
  uint64_t lastAccessTime = 0;
  uint64_t lastWriteTime = 0;
  std::vector<PackNode> children;            // directories only, in table order
};

struct PackOptions {
  int version = 5;                           // 0 to 6
  // The key string (at most 12 characters are used); no value: no key string.
  std::optional<std::string> keyString = std::string(MISTCHASER_ARCHIVE_KEY);
  bool fallbackKey = false;                  // scramble with the fallback key instead
  uint64_t codePage = 932;                   // written from version 4 on
  // Default storage: compress each file when that makes it smaller
  // (versions 2 and later; earlier versions store everything).
  bool compress = false;
  bool tableFirst = false;                   // table block before the file data
};

// Builds the archive image of root's children. False (with a message) for
// names that clash once upper-cased, names too long, or sizes the version's
// fields cannot hold.
bool PackArchive(const PackNode& root, const PackOptions& options, std::vector<uint8_t>* image, std::string* error);

// Reads a folder into a tree (entries sorted by name, times from the files).
bool LoadPackTree(const std::string& folder, PackNode* root, std::string* error);

// PackArchive of LoadPackTree, written to outputPath.
bool PackFolder(const std::string& folder, const std::string& outputPath, const PackOptions& options,
                std::string* error);
