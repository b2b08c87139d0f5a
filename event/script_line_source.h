// Where the script loader reads its lines from: the kit's data files, or a
// byte buffer that splits lines exactly as the kit's KitReadLine does (so a
// script can be checked, or fuzzed, without a file).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/kit_types.h"

class ScriptLineSource {
 public:
  ScriptLineSource() = default;
  ScriptLineSource(const ScriptLineSource&) = delete;
  ScriptLineSource& operator=(const ScriptLineSource&) = delete;
  virtual ~ScriptLineSource() = default;

  // KitIsFileEnd's answer: 0 while bytes are left, non-zero at the end or
  // for a source that never opened.
  virtual int IsEnd() = 0;
  // KitReadLine's contract: one line ending at CR LF (not stored; a lone CR
  // or LF is an ordinary byte), at most 255 bytes and at most bufferSize - 1,
  // NUL-terminated; a line that fills the limit exactly takes its CR LF with
  // it. Returns the line's length, -1 at the end.
  virtual int ReadLine(char* buffer, int bufferSize) = 0;
};

// Lines of a data file the kit has opened (the handle stays the caller's).
class KitFileLineSource final : public ScriptLineSource {
 public:
  explicit KitFileLineSource(KitHandle file) : file_(file) {}
  int IsEnd() override;
  int ReadLine(char* buffer, int bufferSize) override;

 private:
  KitHandle file_;
};

// Lines of bytes held in memory (not copied; they must outlive the source).
class ByteLineSource final : public ScriptLineSource {
 public:
  ByteLineSource(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  int IsEnd() override;
  int ReadLine(char* buffer, int bufferSize) override;

 private:
  bool CrLfAt(size_t at) const { return at + 1 < size_ && bytes_[at] == '\r' && bytes_[at + 1] == '\n'; }

  const uint8_t* bytes_;
  size_t size_;
  size_t position_ = 0;
};
