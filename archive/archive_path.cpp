#include "archive/archive_path.h"

#include <cstring>

#include "platform/kit_files.h"

namespace {

bool IsSeparatorByte(char c) { return c == '\\' || c == '/'; }

// Length of the character at text (1, or 2 for a double-byte character whose
// second byte is present).
size_t CharLength(const char* text, int charSet) {
  if (KitIsLeadByte(static_cast<uint8_t>(text[0]), charSet) && text[1] != '\0') return 2;
  return 1;
}

// Builds the normalised path in a fixed buffer; every append is bounded.
class KeyBuilder {
 public:
  explicit KeyBuilder(int charSet) : charSet_(charSet) {}

  // Appends the components of text, folding "." and "..". False when the
  // result would not fit.
  bool AppendComponents(const char* text) {
    size_t i = 0;
    while (text[i] != '\0') {
      if (IsSeparatorByte(text[i])) {
        ++i;
        continue;
      }
      const size_t start = i;
      while (text[i] != '\0' && !IsSeparatorByte(text[i])) i += CharLength(text + i, charSet_);
      const size_t length = i - start;
      if (length == 1 && text[start] == '.') continue;
      if (length == 2 && text[start] == '.' && text[start + 1] == '.') {
        DropLastComponent();
        continue;
      }
      if (!AppendComponent(text + start, length)) return false;
    }
    return true;
  }

  void CopyTo(char* out) const {
    memcpy(out, buffer_, length_);
    out[length_] = '\0';
  }

 private:
  bool AppendComponent(const char* text, size_t length) {
    if (length_ + 1 + length >= kArchiveKeySize) return false;
    buffer_[length_++] = '\\';
    for (size_t i = 0; i < length;) {
      const size_t n = CharLength(text + i, charSet_);
      if (n == 2) {
        buffer_[length_++] = text[i];
        buffer_[length_++] = text[i + 1];
      } else {
        const char c = text[i];
        buffer_[length_++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      }
      i += n;
    }
    return true;
  }

  // ".." stops at the root (the empty drive).
  void DropLastComponent() {
    size_t last = 0;
    for (size_t i = 0; i < length_;) {
      if (buffer_[i] == '\\') last = i;
      i += CharLength(buffer_ + i, charSet_);
    }
    length_ = last;
  }

  int charSet_;
  char buffer_[kArchiveKeySize] = {};
  size_t length_ = 0;
};

}  // namespace

int NormalizeArchivePath(char* out, const char* path) {
  if (!out) return -1;
  out[0] = '\0';
  const int charSet = KitGetCharSet();
  if (!path) path = "";
  KeyBuilder key(charSet);
  if (IsSeparatorByte(path[0]) && IsSeparatorByte(path[1])) {
    return -1;  // a network path
  } else if (IsSeparatorByte(path[0])) {
    path += 1;  // the root
  } else if (((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')) && path[1] == ':') {
    path += 2;  // a drive: its root is the file-system root here
  } else {
    char directory[kArchiveDirectorySize];
    if (KitGetCurrentDirectory(directory, static_cast<int>(sizeof directory)) != 0) return -1;
    if (!key.AppendComponents(directory)) return -1;
  }
  if (!key.AppendComponents(path)) return -1;
  key.CopyTo(out);
  return 0;
}

