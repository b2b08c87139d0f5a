// Directory searches of the routed stream set: inside the archive that
// covers the pattern's folder, or on the file system.
#pragma once
#include <cstdint>

#include "archive/archive.h"
#include "archive/archive_path.h"
#include "platform/kit_types.h"

enum RoutedSearchKind : int { kPlainSearch = 0, kArchiveSearch = 1 };

// One search inside an archive.
struct ArchiveSearch {
  Archive* archive = nullptr;
  char pattern[kArchiveKeySize] = {};  // upper-cased file-name pattern
  uint64_t directory = 0;              // the directory listed (offset in the directory table)
  uint64_t nextIndex = 0;              // 0 ".", 1 "..", then the directory's entries from 2
};

// The search handle of the routed set.
struct RoutedSearch {
  int kind = kPlainSearch;
  int archiveIndex = -1;
  intptr_t inner = -1;  // an ArchiveSearch or the plain search handle
};

intptr_t FindFirstRoutedFile(const char* pattern, KitFileInfo* out);  // -1: none
int FindNextRoutedFile(intptr_t search, KitFileInfo* out);             // 0, -1 no more
int FindCloseRoutedFile(intptr_t search);                              // 0

// Lists ".", ".." (not at the root) and then the directory's entries in
// table order, those whose name matches the pattern's file-name part.
ArchiveSearch* FindFirstArchiveEntry(Archive* archive, const char* pattern, KitFileInfo* out);  // null: none
int FindNextArchiveEntry(ArchiveSearch* search, KitFileInfo* out);  // 0, -1 none left

// fileName receives the text after the last backslash, slash or colon
// (double-byte characters skipped as units); directory the text before that
// separator, empty when there is none. Both kArchiveKeySize bytes; longer
// parts are cut.
void SplitArchivePath(const char* path, const Archive* archive, char* fileName, char* directory);

// 0 when name matches pattern ("*" takes the shortest run up to the next
// pattern byte, "?" any one byte, no backtracking), -1 otherwise.
int MatchArchiveWildcard(const char* name, const char* pattern, const Archive* archive);
