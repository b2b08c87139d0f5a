// The normalised form of a data-file path: the key the archive layer uses for
// its caches, for archive identity and for the path handed to an archive.
//
// It is absolute, upper-cased (a to z; double-byte characters kept as they
// are), uses only backslashes, has no trailing separator and no "." or ".."
// component. On this platform the file-system root stands where a drive
// would: the working directory /x/game gives \X\GAME, and the root itself
// gives the empty string.
#pragma once
#include <cstddef>

// Buffer sizes of the layer's paths: normalised and archive paths, and the
// working directory as read from the system.
constexpr size_t kArchiveKeySize = 256;
constexpr size_t kArchiveDirectorySize = 260;

// Writes the normalised form of path (relative to the working directory;
// null: the working directory itself) to out (kArchiveKeySize bytes).
// 0, or -1 for a network path (two leading separators: nothing on this
// platform to map it to) and for a result that does not fit the buffer.
int NormalizeArchivePath(char* out, const char* path);

