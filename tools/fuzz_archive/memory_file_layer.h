// A file layer for fuzz targets that run the game on the headless kit: the
// paths a lookup answers are read from memory, every other file from the
// plain file system as without the layer. The kit's loaders read a served
// file through its stream table, as they read a file inside an archive.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/kit_files.h"

namespace memory_file_layer {

// The bytes served for a path, or an empty view with a null data pointer
// for a path the plain file system serves. The bytes must stay as they are
// while a stream reads them.
using Lookup = std::string_view (*)(const char* path);

inline Lookup lookup = nullptr;

// A served file's reading state. Its stream value is its address with the
// low bit set; the plain set's are addresses of aligned objects.
struct MemoryStream {
  std::string_view bytes;
  size_t at = 0;
  bool end = false;
};
inline constexpr KitStream kMemoryBit = 1;

inline bool IsMemory(KitStream stream) { return (stream & kMemoryBit) != 0; }
inline MemoryStream* AsMemory(KitStream stream) { return reinterpret_cast<MemoryStream*>(stream & ~kMemoryBit); }
inline const StreamFunctionTable& Plain() { return *KitPlainStreamFunctions(); }

inline KitStream Open(const char* path, int cache, int blockRead, int async) {
  const std::string_view bytes = path != nullptr && lookup != nullptr ? lookup(path) : std::string_view();
  if (bytes.data() != nullptr) return reinterpret_cast<KitStream>(new MemoryStream{bytes}) | kMemoryBit;
  return Plain().open(path, cache, blockRead, async);
}

inline int Close(KitStream stream) {
  if (!IsMemory(stream)) return Plain().close(stream);
  delete AsMemory(stream);
  return 0;
}

inline int64_t Tell(KitStream stream) {
  return IsMemory(stream) ? int64_t(AsMemory(stream)->at) : Plain().tell(stream);
}

inline int Seek(KitStream stream, int64_t offset, int origin) {
  if (!IsMemory(stream)) return Plain().seek(stream, offset, origin);
  MemoryStream* m = AsMemory(stream);
  const int64_t size = int64_t(m->bytes.size());
  const int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(m->at) : origin == 2 ? size : -1;
  if (base < 0 || offset < -base || offset > size - base) return -1;
  m->at = size_t(base + offset);
  m->end = false;
  return 0;
}

inline size_t Read(void* buffer, size_t elementSize, size_t count, KitStream stream) {
  if (!IsMemory(stream)) return Plain().read(buffer, elementSize, count, stream);
  MemoryStream* m = AsMemory(stream);
  if (elementSize == 0 || count == 0) return 0;
  const size_t left = m->bytes.size() - m->at;
  const size_t whole = std::min(count, left / elementSize);
  size_t bytes = whole * elementSize;
  // A short read takes what is left, as fread does.
  if (whole < count) {
    bytes = left;
    m->end = true;
  }
  if (bytes > 0) std::memcpy(buffer, m->bytes.data() + m->at, bytes);
  m->at += bytes;
  return whole;
}

inline int Eof(KitStream stream) {
  if (!IsMemory(stream)) return Plain().eof(stream);
  return AsMemory(stream)->end ? -1 : 0;
}

inline int Idle(KitStream stream) { return IsMemory(stream) ? 1 : Plain().idle(stream); }
inline int ChangeDirectory(const char* path) { return Plain().changeDirectory(path); }
inline int GetDirectory(char* buffer) { return Plain().getDirectory(buffer); }
inline intptr_t FindFirst(const char* pattern, KitFileInfo* out) { return Plain().findFirst(pattern, out); }
inline int FindNext(intptr_t search, KitFileInfo* out) { return Plain().findNext(search, out); }
inline int FindClose(intptr_t search) { return Plain().findClose(search); }

inline constexpr StreamFunctionTable kTable = {Open, Close,           Tell,         Seek,      Read,     Eof,
                                               Idle, ChangeDirectory, GetDirectory, FindFirst, FindNext, FindClose};
inline const StreamFunctionTable* Table() { return &kTable; }
inline constexpr KitFileLayer kLayer = {nullptr, nullptr, Table};

}  // namespace memory_file_layer

// Registers the layer, serving what `lookup` answers, for the next KitInit.
inline void ServeFromMemory(memory_file_layer::Lookup lookup) {
  memory_file_layer::lookup = lookup;
  KitSetFileLayer(&memory_file_layer::kLayer);
}
