#include "platform/graphics/model/obj/obj_importer_lines.h"

bool IsObjImporterLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0' || c == '\f'; }

ObjImporterLines::ObjImporterLines(std::string_view bytes) : bytes_(bytes) {}

size_t ObjFileLineAt(std::string_view bytes, size_t offset) {
  size_t number = 1;
  for (size_t i = 0; i < offset && i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++number;
  return number;
}

bool ObjImporterLines::Next(ObjImporterLine* line) {
  if (position_ >= bytes_.size()) return false;
  line->text.clear();
  line->start = position_;
  // Within one block the library sees line feeds past the file's end; a
  // longer file's last line without an end is never parsed.
  const bool oneBlock = bytes_.size() <= kObjImporterBlockBytes;
  bool ended = false;
  for (;;) {
    if (At(position_) == '\\' && IsObjImporterLineEnd(At(position_ + 1))) {
      ++position_;
      while (At(position_) != '\n') ++position_;
      ++position_;
    } else if (IsObjImporterLineEnd(At(position_))) {
      break;
    }
    const char c = At(position_);
    ended = ended || IsObjImporterLineEnd(c);
    if (!ended) line->text.push_back(c);
    ++position_;
    // The bytes up to the next line end or backslash, at once.
    size_t plain = position_;
    while (plain < bytes_.size() && bytes_[plain] != '\\' && !IsObjImporterLineEnd(bytes_[plain])) ++plain;
    if (!ended) line->text.append(bytes_.data() + position_, plain - position_);
    position_ = plain;
    if (position_ >= bytes_.size()) {
      if (!oneBlock) return false;
      break;
    }
  }
  ++position_;
  return true;
}

bool ObjImporterMisreadsJoins(std::string_view bytes) {
  if (bytes.size() < kObjImporterBlockBytes) return false;
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\\' && IsObjImporterLineEnd(bytes[i + 1])) return true;
  return bytes.back() == '\\';
}
