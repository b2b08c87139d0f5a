// The table of twelve file operations every data file of the kit is read
// through, its two built-in sets (the routed set, which serves archives
// first, and the kit's plain-file set), the archive settings (routing on or
// off, extension, key string) and the archive module's start and end.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/kit_files.h"

// ---- The installed table ----
// With a table: copies its twelve entries. With none: installs the routed
// set when routing is on, else the kit's plain-file set. 0.
int InstallStreamFunctions(const StreamFunctionTable* table);
// 1 when the installed entries (all but the idle check) are the built-in set
// of the current routing state, else 0.
int IsDefaultStreamTable();
const StreamFunctionTable* GetStreamFunctionTable();
// The routed set (archives first, plain files otherwise).
const StreamFunctionTable* RoutedStreamFunctions();

// A reader over one open stream: tell, seek, read, eof, idle check, close,
// each calling the operation of the table installed at that moment.
struct StreamReaderTable {
  int64_t (*tell)(KitStream stream);
  int (*seek)(KitStream stream, int64_t offset, int origin);
  size_t (*read)(void* buffer, size_t elementSize, size_t count, KitStream stream);
  int (*eof)(KitStream stream);
  int (*idle)(KitStream stream);
  int (*close)(KitStream stream);
};
const StreamReaderTable* GetStreamReaderTable();

// Calls one entry of the table installed at the moment of the call, e.g.
// StreamCall(&StreamFunctionTable::read, buffer, 1, size, stream).
template <class Entry, class... Args>
auto StreamCall(Entry StreamFunctionTable::*entry, Args... args) {
  return (GetStreamFunctionTable()->*entry)(args...);
}

// ---- Settings ----
// on 1: archives first; 0: every path from the file system. A table
// installed by a caller stays installed. 0.
int SetArchiveRouting(int on);
int IsArchiveRoutingOn();
// A non-empty text shorter than 64 characters becomes the archive
// extension; anything else clears it (the routing then uses "ARC"). 0.
int SetArchiveExtension(const char* text);
// The extension in force: the one set, else "ARC".
const char* ArchiveExtension();
// The key string archives opened from now on use: its first 12 characters;
// none: archives are opened without a key string. 0.
int SetArchiveKeyString(const char* text);
// The key string in force, or null.
const char* ArchiveKeyString();

// ---- Module start and end ----
// Creates the module lock and releases idle archives. 0, -1 when already
// initialised. Also run by the first routed open when needed.
int InitArchiveModule();
// Releases idle archives and deletes the lock. 0, -1 when not initialised.
int EndArchiveModule();
bool IsArchiveModuleInitialised();

// ---- Routed directory operations (archives are never entered) ----
int SetRoutedDirectory(const char* path);  // 0, -1 on failure
int GetRoutedDirectory(char* buffer);      // at least 257 bytes; 0, -1 when too long

// ---- The plain-file operations the archive layer itself uses ----
// Plain files not covered by an archive, and the own stream each archive
// file stream keeps on its archive, go through this set: the kit's plain set
// unless a test installs a stand-in (null restores the kit's).
const StreamFunctionTable* ArchivePlainFunctions();
void SetArchivePlainFunctions(const StreamFunctionTable* table);

// The archive module as the kit's file layer: start installs the table of
// the current routing state, end ends the module, table is the installed
// table. Register it with KitSetFileLayer before KitInit.
const KitFileLayer* GetArchiveFileLayer();
