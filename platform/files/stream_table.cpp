// The table of stream operations every data file is read through: the
// kit's plain-file set, or the registered file layer's table while the kit
// runs; and the messages about data files, which ask that layer where a
// file comes from.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files/data_file_registry.h"
#include "platform/kit_files.h"
#include "platform/kit_internal.h"

namespace {
// The get-directory operation's buffer holds 256 characters and the NUL.
constexpr int kDirectoryBufferSize = 257;

KitPlainFile* AsPlain(KitStream stream) { return reinterpret_cast<KitPlainFile*>(stream); }

KitStream PlainOpen(const char* path, int cache, int blockRead, int async) {
  return reinterpret_cast<KitStream>(KitOpenPlainFile(path, cache, blockRead, async));
}
int PlainClose(KitStream stream) { return KitClosePlainFile(AsPlain(stream)); }
int64_t PlainTell(KitStream stream) { return KitTellPlainFile(AsPlain(stream)); }
int PlainSeek(KitStream stream, int64_t offset, int origin) {
  return KitSeekPlainFile(AsPlain(stream), offset, origin);
}
size_t PlainRead(void* buffer, size_t elementSize, size_t count, KitStream stream) {
  return KitReadPlainFile(buffer, elementSize, count, AsPlain(stream));
}
int PlainEof(KitStream stream) { return KitIsPlainFileEnd(AsPlain(stream)) ? -1 : 0; }
int PlainIdle(KitStream stream) { return KitIsPlainFileIdle(AsPlain(stream)); }
int PlainGetDirectory(char* buffer) { return KitGetCurrentDirectory(buffer, kDirectoryBufferSize); }

const StreamFunctionTable kPlainSet = {
    PlainOpen,        PlainClose,       PlainTell,         PlainSeek,
    PlainRead,        PlainEof,         PlainIdle,         KitSetCurrentDirectory,
    PlainGetDirectory, KitFindFirstPlainFile, KitFindNextPlainFile, KitFindClosePlainFile,
};

struct FilesState {
  std::atomic<const KitFileLayer*> registered{nullptr};
  std::atomic<const KitFileLayer*> active{nullptr};  // while started
  bool started = false;
  std::string startDirectory;
};

FilesState& TheState() {
  // Never destroyed: the music worker reads through the active stream set
  // until the audio kit stops, which may be after static destruction began.
  static auto* state = new FilesState;
  return *state;
}

// Goes back to the folder the run started in when the run left it. A run
// that never left it has nothing to restore: a start folder that may not
// be entered (mode 000) would refuse the change, and no such failure is
// the player's to hear about.
void RestoreStartDirectory(const std::string& start) {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) != nullptr && start == buffer) return;
  if (chdir(start.c_str()) != 0) {
    std::fprintf(stderr, "files: restoring the start directory %s: %s\n", start.c_str(), std::strerror(errno));
  }
}
}  // namespace

const StreamFunctionTable* KitPlainStreamFunctions() { return &kPlainSet; }

void KitSetFileLayer(const KitFileLayer* layer) { TheState().registered.store(layer); }

const StreamFunctionTable* KitStreamTable() {
  const KitFileLayer* layer = TheState().active.load();
  if (layer != nullptr && layer->table != nullptr) {
    if (const StreamFunctionTable* table = layer->table()) return table;
  }
  return &kPlainSet;
}

std::string KitDataFileLabel(const char* path) {
  if (path == nullptr) return "(no name)";
  std::string label = path;
  const KitFileLayer* layer = TheState().active.load();
  std::string archive;
  if (layer != nullptr && layer->archiveOf != nullptr && layer->archiveOf(path, &archive)) {
    label += " in archive ";
    label += archive;
  }
  return label;
}

KitFileCheck KitCheckDataFile(const char* path) {
  if (path == nullptr || path[0] == '\0') return KitCheckPlainFile(nullptr);
  const KitFileLayer* layer = TheState().active.load();
  std::string archive;
  const bool archived = layer != nullptr && layer->archiveOf != nullptr && layer->archiveOf(path, &archive);
  if (KitDataFileFound(path)) {
    if (archived) return KitFileCheck{};
    KitFileCheck plain = KitCheckPlainFile(path);
    // Found by the search and gone before the check: it was there.
    if (plain.access == KitFileAccess::Missing) plain.access = KitFileAccess::Opens;
    return plain;
  }
  KitFileCheck check;
  check.access = KitFileAccess::Missing;
  // The archive serving its folder opened and does not hold it: the file
  // system is not looked at.
  if (archived) return check;
  if (layer != nullptr && layer->unreadableArchive != nullptr) {
    check.reason = layer->unreadableArchive(path);
    if (!check.reason.empty()) {
      check.access = KitFileAccess::Unreadable;
      return check;
    }
  }
  return KitCheckPlainFile(path);
}

void KitReportFileProblem(const char* what, const char* name, const char* reason) {
  std::fprintf(stderr, "%s %s: %s\n", what, name != nullptr ? name : "(no name)", reason);
}

void KitReportDataFileProblem(const char* what, const char* path, const char* reason) {
  KitReportFileProblem(what, KitDataFileLabel(path).c_str(), reason);
}

int KitFilesStart() {
  FilesState& state = TheState();
  if (state.started) return 0;
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) {
    std::perror("files: reading the current directory");
    return -1;
  }
  state.startDirectory = buffer;
  const KitFileLayer* layer = state.registered.load();
  if (layer != nullptr && layer->start != nullptr && layer->start() != 0) {
    std::fprintf(stderr, "files: the file layer failed to start\n");
    return -1;
  }
  state.active.store(layer);
  state.started = true;
  return 0;
}

void KitFilesStop() {
  FilesState& state = TheState();
  if (!state.started) return;
  // Files opened through the layer close through it before it ends.
  KitCloseAllDataFiles();
  const KitFileLayer* layer = state.active.exchange(nullptr);
  if (layer != nullptr && layer->end != nullptr) layer->end();
  RestoreStartDirectory(state.startDirectory);
  state.started = false;
}
