// Which archive, if any, serves a path: the folder nearest the root that has
// an archive beside it (the folder's path, a dot and the archive extension)
// serves every file below it, from the archive only.
#pragma once
#include <string>

#include "archive/archive_path.h"

// The archive the last full walk found, so that the next path in the same
// folder is routed without probing again.
struct ArchivePrefixCache {
  char archivePath[kArchiveKeySize] = {};
  int prefixLength = 0;  // 0: nothing cached
  int index = -1;
};

// Results of RouteArchivePath.
constexpr int kRouteArchive = 0;    // an archive covers the path (a reference is taken)
constexpr int kRouteNone = -1;      // no archive covers it: a plain file
constexpr int kRouteInvalid = -2;   // not a path this platform can open (network, too long)

// outIndex receives the cache index; outArchivePath and outInnerPath
// (kArchiveKeySize bytes each, or null) the archive's normalised path and
// the path inside the archive.
//
// Only folders below the working directory are probed: the game's archives
// sit in its own folder, and a stray archive file further up (say
// /home.qrv) must not capture every path.
int RouteArchivePath(const char* path, int* outIndex, char* outArchivePath, char* outInnerPath);

const ArchivePrefixCache& CurrentArchivePrefixCache();

// The system's reason why an archive that would serve path was found there
// and could not be read (as probed so far), or empty.
std::string UnreadableArchiveServing(const char* path);
