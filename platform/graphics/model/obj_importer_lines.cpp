/*
 * Cuts OBJ text into the lines the importer parses, numbering each by where it starts in the file.
 * Next moves position_ forward, and NumberAt follows with its own cursor, so numbering costs one
 * pass over the bytes.
 */
#include "platform/graphics/model/obj_importer_lines.h"

bool IsObjImporterLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0' || c == '\f'; }

ObjImporterLines::ObjImporterLines(std::string_view bytes) : bytes_(bytes) {}

size_t ObjImporterLines::NumberAt(size_t position) {
  // Counting resumes where the last call stopped, so positions must not decrease between calls.
  for (; numberedTo_ < position && numberedTo_ < bytes_.size(); ++numberedTo_) {
    const char c = bytes_[numberedTo_];
    if (c == '\n' || (c == '\r' && At(numberedTo_ + 1) != '\n')) ++number_;
  }
  return number_;
}

bool ObjImporterLines::Next(ObjImporterLine* line) {
  if (position_ >= bytes_.size()) return false;
  line->text.clear();
  line->number = NumberAt(position_);
  // Within one block the library sees line feeds past the file's end; a
  // longer file's last line without an end is never parsed.
  const bool oneBlock = bytes_.size() <= kObjImporterBlockBytes;
  bool ended = false;
  for (;;) {
    if (At(position_) == '\\' && IsObjImporterLineEnd(At(position_ + 1))) {
      ++position_;
      while (At(position_) != '\n') ++position_;
      // The byte after the join skips the line end test: a second line feed there ends the text,
      // yet the scan runs on to the next end.
      ++position_;
    } else if (IsObjImporterLineEnd(At(position_))) {
      break;
    }
    const char c = At(position_);
    ended = ended || IsObjImporterLineEnd(c);
    if (!ended) line->text.push_back(c);
    ++position_;
    if (position_ >= bytes_.size()) {
      if (!oneBlock) return false;
      break;
    }
  }
  // Steps over one end byte only, so "\r\n" yields an empty line after the text.
  ++position_;
  return true;
}

bool ObjImporterMisreadsJoins(std::string_view bytes) {
  if (bytes.size() < kObjImporterBlockBytes) return false;
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\\' && IsObjImporterLineEnd(bytes[i + 1])) return true;
  return bytes.back() == '\\';
}
