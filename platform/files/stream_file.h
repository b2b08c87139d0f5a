// A data file read through the kit's stream table, closed when it goes out
// of scope. The kit's loaders (images, sounds, fonts, data files) read
// through it so that the archive layer serves them all.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/kit_files.h"

class KitStreamFile {
 public:
  KitStreamFile() = default;
  // Opens through the table in force now. Every later call goes through the
  // same operations, even if the table is swapped while the file is open,
  // since a stream of one set means nothing to another.
  explicit KitStreamFile(const char* path);
  ~KitStreamFile() { Close(); }
  KitStreamFile(KitStreamFile&& other) noexcept;
  KitStreamFile& operator=(KitStreamFile&& other) noexcept;
  KitStreamFile(const KitStreamFile&) = delete;
  KitStreamFile& operator=(const KitStreamFile&) = delete;

  bool IsOpen() const { return stream_ != 0; }
  // Whole elements read (0 when closed or for element size 0).
  size_t Read(void* buffer, size_t elementSize, size_t count);
  int Seek(int64_t offset, int origin);  // 0, -1 on failure
  int64_t Tell();                        // -1 when closed
  bool IsEnd();                          // true when closed
  // The size by seeking to the end and back; -1 on failure.
  int64_t Size();
  void Close();

 private:
  StreamFunctionTable ops_{};
  KitStream stream_ = 0;
};
