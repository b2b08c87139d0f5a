// Kit: plain files, directory search, memory, lock, Shift-JIS text helpers,
// current directory, and the data files read through the stream table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/kit_types.h"

// ---- Plain-file streams (the archive layer's view of the file system) ----
struct KitPlainFile;  // opaque
// Opens an existing file for reading; the path is resolved case-insensitively.
// Only a plain file opens, and the open never waits (a FIFO, a device, a
// socket or a folder is refused at once, errno EINVAL or EISDIR).
// The cache and block-read flags have no effect; reads are always synchronous.
KitPlainFile* KitOpenPlainFile(const char* path, int cache, int blockRead, int async);
int KitClosePlainFile(KitPlainFile* file);
int64_t KitTellPlainFile(KitPlainFile* file);
// origin 0 start, 1 current, 2 end. 0 on success, -1 on failure.
int KitSeekPlainFile(KitPlainFile* file, int64_t offset, int origin);
// fread semantics: returns whole elements read; a short read sets the end flag.
size_t KitReadPlainFile(void* buffer, size_t elementSize, size_t count, KitPlainFile* file);
int KitIsPlainFileEnd(KitPlainFile* file);   // non-zero once a read hit the end (or failed)
int KitIsPlainFileIdle(KitPlainFile* file);  // always 1

// ---- Directory search ----
// pattern: directory and wildcard, e.g. "dir/*.*", matched as Windows does
// (no letter case, "*.*" matches every name). "." and ".." come first (no
// ".." at the root), then the entries in sorted order. Returns a search
// handle (> 0) and fills the first entry (out may be null), or -1 when
// nothing matches.
intptr_t KitFindFirstPlainFile(const char* pattern, KitFileInfo* out);
int KitFindNextPlainFile(intptr_t search, KitFileInfo* out);  // 0, -1 = no more
int KitFindClosePlainFile(intptr_t search);
// Windows file time (100 ns ticks since 1601-01-01 UTC) to local time.
int KitFileTimeToDate(uint64_t fileTime, KitDateTime* out);

// ---- Tracked memory ----
void* KitAlloc(size_t size);
void KitFree(void* block);
long KitOutstandingAllocations();

// ---- The module lock (recursive) ----
int KitInitLock();
int KitLock();
int KitUnlock();
int KitDeleteLock();

// ---- Shift-JIS text ----
int KitGetCharSet();  // 1: Shift-JIS (code page 932)
int KitIsLeadByte(uint8_t byte, int charSet);
// What the byte at index is, scanning from the start of the string:
// 0 single-byte character, 1 lead byte, 2 trail byte.
int KitCheckDoubleByte(const char* text, int index, int charSet);
// Upper-cases a to z in place, never touching the trail byte of a pair.
char* KitStrUpper(char* text);

// ---- Current directory ----
int KitGetCurrentDirectory(char* buffer, int bufferSize);  // 0, -1 too long
int KitSetCurrentDirectory(const char* path);

// ---- Case-insensitive paths ----
// The real file-system path for a game path: "\" or "/" separators, "./"
// prefixes and any letter case; "." and ".." fold by name. Each component
// takes the exact name when it exists, else the first name in sorted order
// that differs only in ASCII letter case. The result is absolute. With
// forWrite, a missing last component is kept as written (an existing name
// differing only in case is reused). Returns false when a folder on the way
// does not exist, without forWrite also when the file itself is missing,
// and for a path over 4095 bytes.
bool KitResolvePath(const char* gamePath, bool forWrite, std::string* realPath);
// C-runtime file of the game folder (settings, saves, best times, trials),
// opened only when it is a plain file and never waiting (a FIFO, a device,
// a socket or a folder is refused at once). nullptr on failure, with errno
// ENOENT when the file (or a folder on its way) does not exist, EINVAL when
// it is no plain file, else the system's reason.
FILE* KitOpenGameFile(const char* gamePath, const char* mode);
// How reading one of the game's own files went.
enum class KitGameFileRead {
  Read,        // opened and read to its end or to size bytes
  Missing,     // it does not exist, or a folder on its way does not
  Unreadable,  // it exists but does not open, is no plain file, or a read failed
};
// Reads at most size bytes from the start of a game file into buffer;
// *count gets how many were read (0 unless Read). The open is the one
// above. Unreadable comes after one stderr line naming the file and the
// system's reason (or what it is, when it is no plain file).
KitGameFileRead KitReadGameFile(const char* gamePath, void* buffer, size_t size, size_t* count);
// Writes a whole file through a temporary file renamed over the old one,
// syncing the file and then its folder. 0 on success, -1 on failure (the old
// file is then left as it was, unless only the folder's sync failed), with
// one stderr line naming the file, the step and the system's reason, and
// "; the old file is kept" when one may be there (a plain file, or one that
// could not be looked at). The new file takes the old plain file's
// permissions, less set-id and sticky bits and never more open than 0666
// less the umask; in place of anything else it gets 0666 less the umask. The
// temporary is the file's name with ".tmp" and six letters or digits; such
// plain files an interrupted write left beside it are removed first, once
// unchanged for a minute (a younger one may be another copy's live write).
int KitWriteGameFileAtomic(const char* gamePath, const void* data, size_t size);
int KitMakeGameDirectory(const char* gamePath);  // 0 also when it exists

// ---- The stream table every data file is read through ----
using KitStream = uintptr_t;  // 0 = failed open
struct StreamFunctionTable {
  KitStream (*open)(const char* path, int cache, int blockRead, int async);
  int (*close)(KitStream stream);
  int64_t (*tell)(KitStream stream);
  int (*seek)(KitStream stream, int64_t offset, int origin);
  size_t (*read)(void* buffer, size_t elementSize, size_t count, KitStream stream);
  int (*eof)(KitStream stream);   // -1 at the end, 0 otherwise
  int (*idle)(KitStream stream);  // 1 when no asynchronous read is pending
  int (*changeDirectory)(const char* path);
  int (*getDirectory)(char* buffer);  // at least 257 bytes
  intptr_t (*findFirst)(const char* pattern, KitFileInfo* out);  // -1 none
  int (*findNext)(intptr_t search, KitFileInfo* out);             // 0, -1 no more
  int (*findClose)(intptr_t search);
};
// The kit's own plain-file set.
const StreamFunctionTable* KitPlainStreamFunctions();

// A file layer that KitInit starts and KitEnd stops (the archive module).
struct KitFileLayer {
  int (*start)();  // called by KitInit
  int (*end)();    // called by KitEnd
  // The table in force; read on every call, so the layer may swap entries.
  const StreamFunctionTable* (*table)();
  // The real path of the archive that serves the game path, for messages;
  // false when none does (or the layer has no archives: null).
  bool (*archiveOf)(const char* path, std::string* archive) = nullptr;
  // The system's reason why an archive that would serve the game path is
  // there and cannot be read ("Permission denied"), or empty when none is
  // known (null: the layer has no archives).
  std::string (*unreadableArchive)(const char* path) = nullptr;
};
// Registers the layer (it must outlive its use) before KitInit, which
// starts it; a layer registered while the kit runs serves from the next
// KitInit. Without one the plain set serves.
void KitSetFileLayer(const KitFileLayer* layer);
// The table every kit loader and data-file function reads through: the
// started layer's table() on every call between KitInit and KitEnd, the
// plain set otherwise. platform/files/stream_file.h wraps it for loaders.
const StreamFunctionTable* KitStreamTable();

// ---- Data files (through the stream table) ----
// The running game's data files stay inside the game folder (the current
// directory): while confined, a data file's game path that starts at a root
// ("/", "\\", a drive such as "C:") or whose ".." climbs above the folder is
// refused as if it were missing, and so is one whose file, its links followed,
// lies outside the folder (the current directory when the rule is turned on) or
// is there but cannot be followed to a path (a link to a descriptor of a
// deleted file or a pipe). Paths that fold back inside ("data/x/../y") and
// links that stay inside stay allowed. Off by default, so the kit's own callers
// may pass real absolute paths; the game turns it on for its run.
void KitConfineDataPaths(bool on);
bool KitDataPathsConfined();
// Why the path may not be opened as a data file, or nullptr when it may.
const char* KitDataPathRefusal(const char* path);
// True when the path may be opened; false after one line on stderr naming
// it and why it is refused.
bool KitCheckDataPath(const char* path);
// A data file's name for a message: the path, followed by " in archive "
// and the archive's real path when the running file layer reads it from one.
std::string KitDataFileLabel(const char* path);
// One line on stderr: "<what> <name>: <reason>". The file layer's own
// messages (a damaged archive) come through it.
void KitReportFileProblem(const char* what, const char* name, const char* reason);
// The same for a data file named by its game path, labelled as above:
// "start-up picture data/gsx/x.png in archive /game/data.qrv: does not load".
void KitReportDataFileProblem(const char* what, const char* path, const char* reason);
// KitOpenFile needs the running kit (its handle table refuses otherwise, and
// the open gives 0); KitGetFileSize and KitReadWholeFile also work outside
// a run, on the plain set. A file reads through the operations of the table
// that opened it until it is closed; KitEnd closes every one still open
// before the file layer ends.
KitHandle KitOpenFile(const char* path);          // 0 on failure
int64_t KitGetFileSize(const char* path);         // -1 on failure
int KitReadFile(void* buffer, int size, KitHandle file);  // bytes read, -1 for a bad handle
// Non-zero when no byte is left to read (told before a read runs into the
// end) or for a bad handle.
int KitIsFileEnd(KitHandle file);
// One line ending at CR LF (not part of the line; a lone LF is an ordinary
// byte), at most 255 bytes and NUL-terminated; the rest of a longer line is
// the next line (a line of exactly 255 bytes takes its CR LF with it). A
// smaller buffer limits lines to bufferSize - 1 bytes. Returns the line's
// length, -1 at the end, for a bad handle or a buffer under 2 bytes.
int KitReadLine(KitHandle file, char* buffer, int bufferSize);
// Reads a whole data file into memory through the stream table; false (and
// no bytes) when it cannot be opened or a read fails before its end.
bool KitReadWholeFile(const char* path, std::string* bytes);
// True when the stream table's directory search finds anything for pattern:
// a data file's game path (a plain file, or one inside the archive that
// serves its folder), or "name/*" for a folder of plain files or the
// archive that stands for it. Tells a file that is not there from one that
// is there and does not load; the data-path rule is not asked.
bool KitDataFileFound(const char* pattern);

// ---- Why a file is not there to read ----
// Only a file that does not exist is missing; one that is there and cannot
// be read has the system's reason.
enum class KitFileAccess {
  Opens,       // it opens for reading
  Missing,     // it, or a folder on its way, does not exist
  Unreadable,  // it, a folder on its way or the archive serving it cannot be read
};
struct KitFileCheck {
  KitFileAccess access = KitFileAccess::Opens;
  // When Unreadable: the system's reason ("Permission denied"), or what
  // stands in the file's place ("a folder", "a FIFO", "a device", "a socket").
  std::string reason;
};
// A plain file at a game path (any letter case; one in a folder that may
// not be listed is looked for by the name given). A plain file is opened
// and closed again at once; anything else is Unreadable, never opened.
KitFileCheck KitCheckPlainFile(const char* path);
// A folder: Opens when it can be listed.
KitFileCheck KitCheckFolder(const char* path);
// A data file as the stream table finds it: Opens when it is found (inside
// the archive that serves its folder, or a plain file that opens), Missing
// when the archive serving its folder does not hold it or nothing of its
// name is there, Unreadable when it, a folder on its way or the archive
// that would serve it is there and cannot be read.
KitFileCheck KitCheckDataFile(const char* path);
