// The kit's plain-file streams: buffered C-runtime streams on the resolved
// path, with 64-bit positions and fread's element counting. Reads are
// always synchronous, so a stream is always idle.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <unordered_set>

#include "platform/files/open_plain.h"
#include "platform/kit_files.h"

struct KitPlainFile {
  FILE* stream = nullptr;
};

namespace {
// The streams handed out and not yet closed. A closed pointer is looked up
// here rather than read through, so a second close or a read after close
// fails cleanly instead of touching freed memory.
struct LiveFiles {
  std::mutex lock;
  std::unordered_set<const KitPlainFile*> files;
};

LiveFiles& Live() {
  // Never destroyed: the music worker may read a plain stream while the
  // process exits without KitEnd.
  static LiveFiles* live = new LiveFiles;
  return *live;
}

bool IsLive(const KitPlainFile* file) {
  if (file == nullptr) return false;
  LiveFiles& live = Live();
  std::lock_guard<std::mutex> hold(live.lock);
  return live.files.count(file) != 0;
}
}  // namespace

KitPlainFile* KitOpenPlainFile(const char* path, int /*cache*/, int /*blockRead*/, int /*async*/) {
  std::string real;
  if (!KitResolvePath(path, false, &real)) return nullptr;
  KitPlainOpenFailure failure;
  const int fd = KitOpenPlainNoWait(real, O_RDONLY, &failure);
  if (fd < 0) {
    // A folder says so; anything else that is no plain file, or that the
    // check after the open refuses, is no valid stream.
    if (failure.opened) errno = EINVAL;
    else if (failure.notPlain != 0) errno = S_ISDIR(failure.notPlain) ? EISDIR : EINVAL;
    else errno = failure.error;
    return nullptr;
  }
  FILE* stream = fdopen(fd, "rb");
  if (stream == nullptr) {
    close(fd);
    return nullptr;
  }
  auto* file = new (std::nothrow) KitPlainFile;
  if (file == nullptr) {
    std::fclose(stream);
    return nullptr;
  }
  file->stream = stream;
  LiveFiles& live = Live();
  std::lock_guard<std::mutex> hold(live.lock);
  try {
    live.files.insert(file);
  } catch (const std::bad_alloc&) {
    std::fclose(stream);
    delete file;
    return nullptr;
  }
  return file;
}

int KitClosePlainFile(KitPlainFile* file) {
  if (file == nullptr) return -1;
  {
    LiveFiles& live = Live();
    std::lock_guard<std::mutex> hold(live.lock);
    // Taken out under the lock, so of two racing closes only one frees it.
    if (live.files.erase(file) == 0) return -1;
  }
  std::fclose(file->stream);
  delete file;
  return 0;
}

int64_t KitTellPlainFile(KitPlainFile* file) {
  if (!IsLive(file)) return -1;
  return static_cast<int64_t>(ftello(file->stream));
}

int KitSeekPlainFile(KitPlainFile* file, int64_t offset, int origin) {
  if (!IsLive(file)) return -1;
  int whence = SEEK_SET;
  switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return -1;
  }
  static_assert(sizeof(off_t) == sizeof(int64_t), "plain files need 64-bit offsets");
  if (fseeko(file->stream, static_cast<off_t>(offset), whence) != 0) return -1;
  // A successful seek clears the end flag (and a past read error with it).
  std::clearerr(file->stream);
  return 0;
}

size_t KitReadPlainFile(void* buffer, size_t elementSize, size_t count, KitPlainFile* file) {
  if (!IsLive(file) || buffer == nullptr || elementSize == 0 || count == 0) return 0;
  // A request larger than memory can hold reads as many elements as fit.
  const size_t most = std::numeric_limits<size_t>::max() / elementSize;
  if (count > most) count = most;
  return std::fread(buffer, elementSize, count, file->stream);
}

int KitIsPlainFileEnd(KitPlainFile* file) {
  if (!IsLive(file)) return 1;
  // A read error counts as the end too, so no read loop can spin on it.
  return (std::feof(file->stream) || std::ferror(file->stream)) ? 1 : 0;
}

int KitIsPlainFileIdle(KitPlainFile* /*file*/) { return 1; }
