// The kit's data-file functions: handles on files read through the stream
// table, with a read-ahead buffer so that the end can be told before a read
// runs into it and lines can be split at CR LF.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/files/data_file_registry.h"
#include "platform/files/stream_file.h"
#include "platform/kit_files.h"
#include "platform/kit_handles.h"

namespace {
constexpr size_t kReadAheadSize = 4096;
constexpr int kMaxLineLength = 255;
constexpr size_t kWholeFileChunk = 64 * 1024;

class KitDataFile;

struct DataFileRegistry {
  std::mutex guard;
  std::set<KitDataFile*> open;
};

DataFileRegistry& TheRegistry() {
  // Destroyed at exit like any static: data files are kit handles, and the
  // kit deletes its handles in KitEnd, never during exit.
  static DataFileRegistry registry;
  return registry;
}

class KitDataFile final : public KitResource {
 public:
  explicit KitDataFile(KitStreamFile stream) : stream_(std::move(stream)), buffer_(kReadAheadSize) {
    DataFileRegistry& registry = TheRegistry();
    std::lock_guard<std::mutex> hold(registry.guard);
    registry.open.insert(this);
  }
  ~KitDataFile() override {
    DataFileRegistry& registry = TheRegistry();
    std::lock_guard<std::mutex> hold(registry.guard);
    registry.open.erase(this);
    stream_.Close();
  }
  KitDataFile(const KitDataFile&) = delete;
  KitDataFile& operator=(const KitDataFile&) = delete;

  // With the registry's lock held.
  void CloseStream() { stream_.Close(); }

  size_t Read(void* out, size_t size) {
    auto* bytes = static_cast<uint8_t*>(out);
    const size_t buffered = std::min(size, end_ - start_);
    std::memcpy(bytes, buffer_.data() + start_, buffered);
    start_ += buffered;
    size_t done = buffered;
    // Past the read-ahead, large reads go straight into the caller's buffer.
    while (done < size) {
      const size_t got = stream_.Read(bytes + done, 1, size - done);
      if (got == 0) break;
      done += got;
    }
    return done;
  }

  bool AtEnd() { return !Fill(1); }

  // The byte `ahead` bytes past the read position, or -1 past the end.
  int Peek(size_t ahead) { return Fill(ahead + 1) ? buffer_[start_ + ahead] : -1; }
  void Skip(size_t count) { start_ += std::min(count, end_ - start_); }

 private:
  // Makes at least `wanted` bytes available in the read-ahead, if the file
  // has them.
  bool Fill(size_t wanted) {
    if (end_ - start_ >= wanted) return true;
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    while (end_ < wanted) {
      const size_t got = stream_.Read(buffer_.data() + end_, 1, buffer_.size() - end_);
      if (got == 0) return false;
      end_ += got;
    }
    return true;
  }

  KitStreamFile stream_;
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  size_t end_ = 0;
};

KitDataFile* FindDataFile(KitHandle handle) { return KitFindHandleAs<KitDataFile>(handle); }
}  // namespace

void KitCloseAllDataFiles() {
  DataFileRegistry& registry = TheRegistry();
  std::lock_guard<std::mutex> hold(registry.guard);
  for (KitDataFile* file : registry.open) file->CloseStream();
}

KitHandle KitOpenFile(const char* path) {
  KitStreamFile stream(path);
  if (!stream.IsOpen()) return 0;
  const KitHandle handle = KitAddHandle(std::make_unique<KitDataFile>(std::move(stream)));
  // The data-file open reports failure as 0, never -1.
  return handle == kKitNoHandle ? 0 : handle;
}

int64_t KitGetFileSize(const char* path) {
  KitStreamFile stream(path);
  if (!stream.IsOpen() || stream.Seek(0, 2) != 0) return -1;
  const int64_t size = stream.Tell();
  return size < 0 ? -1 : size;
}

int KitReadFile(void* buffer, int size, KitHandle file) {
  KitDataFile* data = FindDataFile(file);
  if (data == nullptr || buffer == nullptr || size < 0) return -1;
  return static_cast<int>(data->Read(buffer, static_cast<size_t>(size)));
}

int KitIsFileEnd(KitHandle file) {
  KitDataFile* data = FindDataFile(file);
  return (data == nullptr || data->AtEnd()) ? 1 : 0;
}

int KitReadLine(KitHandle file, char* buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return -1;
  buffer[0] = '\0';
  KitDataFile* data = FindDataFile(file);
  // A buffer of one byte holds no character: no line would ever advance.
  if (data == nullptr || bufferSize < 2 || data->AtEnd()) return -1;
  const int limit = std::min(kMaxLineLength, bufferSize - 1);
  int length = 0;
  bool ended = false;
  while (length < limit) {
    const int byte = data->Peek(0);
    if (byte < 0) break;
    if (byte == '\r' && data->Peek(1) == '\n') {
      data->Skip(2);
      ended = true;
      break;
    }
    buffer[length++] = static_cast<char>(byte);
    data->Skip(1);
  }
  // A line that fills the limit exactly keeps its own CR LF, so no empty
  // line follows it.
  if (!ended && data->Peek(0) == '\r' && data->Peek(1) == '\n') data->Skip(2);
  buffer[length] = '\0';
  return length;
}

bool KitReadWholeFile(const char* path, std::string* bytes) {
  if (bytes == nullptr) return false;
  bytes->clear();
  KitStreamFile stream(path);
  if (!stream.IsOpen()) return false;
  // A read stops short both at the end and on a read error; only the size
  // tells the two apart, and a file read in part is no file.
  const int64_t size = stream.Size();
  if (size < 0) return false;
  std::vector<char> chunk(kWholeFileChunk);
  while (true) {
    const size_t got = stream.Read(chunk.data(), 1, chunk.size());
    if (got == 0) break;
    bytes->append(chunk.data(), got);
  }
  if (bytes->size() < uint64_t(size)) {
    bytes->clear();
    return false;
  }
  return true;
}

bool KitDataFileFound(const char* pattern) {
  if (pattern == nullptr || pattern[0] == '\0') return false;
  const StreamFunctionTable* table = KitStreamTable();
  KitFileInfo first{};
  const intptr_t search = table->findFirst(pattern, &first);
  if (search == -1) return false;
  table->findClose(search);
  return true;
}
