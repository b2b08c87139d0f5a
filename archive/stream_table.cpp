/*
 * Keeps the table through which file operations are dispatched, together with the routing,
 * extension and key settings, in one process-wide ArchiveSettings. Callers reach the installed
 * table through StreamCall or the reader table, which look it up anew on each call. The routed
 * operations in turn use ArchivePlainFunctions, a separate choice that installing a table does not
 * touch. Starting the layer first creates the module lock and then installs the built-in set for
 * the current routing state.
 */
#include "archive/stream_table.h"

#include <cstring>

#include "archive/open_file_table.h"
#include "archive/routing_cache.h"
#include "archive/routing_search.h"

namespace {

constexpr size_t kExtensionSize = 64;
constexpr size_t kKeyStringSize = 13;  // 12 characters and the terminator
constexpr char kDefaultExtension[] = "ARC";

// Filled by position, so the order here has to follow the members of StreamFunctionTable.
const StreamFunctionTable kRoutedSet = {
    OpenRoutedFile,     CloseRoutedFile,    TellRoutedFile,      SeekRoutedFile,
    ReadRoutedFile,     EofRoutedFile,      PollRoutedFile,      SetRoutedDirectory,
    GetRoutedDirectory, FindFirstRoutedFile, FindNextRoutedFile, FindCloseRoutedFile,
};

struct ArchiveSettings {
  // A copy, so a caller's table may go away once it is installed.
  StreamFunctionTable installed = kRoutedSet;
  int routingOff = 0;
  char extension[kExtensionSize] = {};
  size_t extensionLength = 0;
  char keyString[kKeyStringSize] = {};
  int keySet = 0;
  bool initialised = false;
  const StreamFunctionTable* plain = nullptr;  // null: the kit's plain set
};

ArchiveSettings& Settings() {
  // Never destroyed: read by every archived read, the music worker's too.
  static ArchiveSettings* settings = new ArchiveSettings;
  return *settings;
}

const StreamFunctionTable& BuiltInSet(int routingOff) {
  return routingOff ? *KitPlainStreamFunctions() : kRoutedSet;
}

// A table that differs from the built-in set only in its idle check still counts as built-in, so
// SetArchiveRouting replaces it.
bool SameEntriesButIdle(const StreamFunctionTable& a, const StreamFunctionTable& b) {
  return a.open == b.open && a.close == b.close && a.tell == b.tell && a.seek == b.seek && a.read == b.read &&
         a.eof == b.eof && a.changeDirectory == b.changeDirectory && a.getDirectory == b.getDirectory &&
         a.findFirst == b.findFirst && a.findNext == b.findNext && a.findClose == b.findClose;
}

// Each entry goes through StreamCall, so a reader already in use switches to a newly installed
// table at its next call.
const StreamReaderTable kReaderTable = {
    [](KitStream s) { return StreamCall(&StreamFunctionTable::tell, s); },
    [](KitStream s, int64_t offset, int origin) { return StreamCall(&StreamFunctionTable::seek, s, offset, origin); },
    [](void* buffer, size_t size, size_t count, KitStream s) {
      return StreamCall(&StreamFunctionTable::read, buffer, size, count, s);
    },
    [](KitStream s) { return StreamCall(&StreamFunctionTable::eof, s); },
    [](KitStream s) { return StreamCall(&StreamFunctionTable::idle, s); },
    [](KitStream s) { return StreamCall(&StreamFunctionTable::close, s); },
};

int StartLayer() {
  InitArchiveModule();  // -1 only means a routed open has started it already
  InstallStreamFunctions(nullptr);
  return 0;
}

const StreamFunctionTable* InstalledTable() { return &Settings().installed; }

const KitFileLayer kArchiveFileLayer = {StartLayer, EndArchiveModule, InstalledTable, ArchiveServingPath,
                                       UnreadableArchiveOf};

}  // namespace

int InstallStreamFunctions(const StreamFunctionTable* table) {
  ArchiveSettings& settings = Settings();
  settings.installed = table ? *table : BuiltInSet(settings.routingOff);
  return 0;
}

int IsDefaultStreamTable() {
  const ArchiveSettings& settings = Settings();
  return SameEntriesButIdle(settings.installed, BuiltInSet(settings.routingOff)) ? 1 : 0;
}

const StreamFunctionTable* GetStreamFunctionTable() { return &Settings().installed; }

const StreamFunctionTable* RoutedStreamFunctions() { return &kRoutedSet; }

const StreamReaderTable* GetStreamReaderTable() { return &kReaderTable; }

int SetArchiveRouting(int on) {
  ArchiveSettings& settings = Settings();
  const int off = on ? 0 : 1;
  if (off == settings.routingOff) return 0;
  // Has to be asked before routingOff changes, because the comparison is with the set of the
  // current state. When routing goes off with the routed set installed, asking afterwards would
  // compare it with the plain set, take it for a caller's table and leave it in place.
  const bool builtIn = IsDefaultStreamTable() == 1;
  settings.routingOff = off;
  if (builtIn) InstallStreamFunctions(nullptr);
  return 0;
}

int IsArchiveRoutingOn() { return Settings().routingOff ? 0 : 1; }

int SetArchiveExtension(const char* text) {
  ArchiveSettings& settings = Settings();
  const size_t length = text ? strnlen(text, kExtensionSize) : 0;
  // 63 characters are the most that fit with the terminator. At 64 strnlen has found no end, and
  // the extension is cleared rather than cut.
  if (length == 0 || length >= kExtensionSize) {
    settings.extension[0] = '\0';
    settings.extensionLength = 0;
    return 0;
  }
  memcpy(settings.extension, text, length + 1);
  settings.extensionLength = length;
  return 0;
}

const char* ArchiveExtension() {
  const ArchiveSettings& settings = Settings();
  return settings.extensionLength ? settings.extension : kDefaultExtension;
}

int SetArchiveKeyString(const char* text) {
  ArchiveSettings& settings = Settings();
  if (!text) {
    settings.keySet = 0;
    settings.keyString[0] = '\0';
    return 0;
  }
  // A 15-character text keeps its first 12, with the terminator at index 12. The scan stops after
  // 12 bytes, so a longer text is not read further.
  const size_t length = strnlen(text, kKeyStringSize - 1);
  memcpy(settings.keyString, text, length);
  settings.keyString[length] = '\0';
  settings.keySet = 1;
  return 0;
}

const char* ArchiveKeyString() {
  const ArchiveSettings& settings = Settings();
  // keySet, not the text, tells whether there is a key string, so an empty one that was set is
  // still returned instead of null.
  return settings.keySet ? settings.keyString : nullptr;
}

// The lock is created before the idle archives are released, and EndArchiveModule goes in the
// reverse order, so the lock exists during both releases.
int InitArchiveModule() {
  ArchiveSettings& settings = Settings();
  if (settings.initialised) return -1;
  KitInitLock();
  ReleaseIdleArchives();
  settings.initialised = true;
  return 0;
}

int EndArchiveModule() {
  ArchiveSettings& settings = Settings();
  if (!settings.initialised) return -1;
  // Only archives without references are closed; one still held by an open file or search stays in
  // the cache.
  ReleaseIdleArchives();
  KitDeleteLock();
  settings.initialised = false;
  return 0;
}

bool IsArchiveModuleInitialised() { return Settings().initialised; }

int SetRoutedDirectory(const char* path) { return path && KitSetCurrentDirectory(path) == 0 ? 0 : -1; }

int GetRoutedDirectory(char* buffer) {
  if (!buffer) return -1;
  return KitGetCurrentDirectory(buffer, 257) == 0 ? 0 : -1;
}

// Routed operations must use this set and not the installed table. With the routed set installed,
// FindFirstRoutedFile would otherwise call itself without end.
const StreamFunctionTable* ArchivePlainFunctions() {
  const ArchiveSettings& settings = Settings();
  return settings.plain ? settings.plain : KitPlainStreamFunctions();
}

// Only the pointer is kept, so the table has to outlive its use here.
void SetArchivePlainFunctions(const StreamFunctionTable* table) { Settings().plain = table; }

const KitFileLayer* GetArchiveFileLayer() { return &kArchiveFileLayer; }
