// The lines of a Wavefront OBJ file as the importer library reads them, so
// that the kit judges the very lines the importer parses. The library reads
// the file in blocks of kObjImporterBlockBytes; a line ends at a line feed,
// a carriage return, a NUL or a form feed; a backslash right before such an
// end joins the line to the rest of the next line feed's line (skipping
// whatever lies between), and the byte after that join is taken as it is,
// even a line end. Of each line the parser reads only the part before its
// first line end.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t kObjImporterBlockBytes = size_t(4096) * 4096;

bool IsObjImporterLineEnd(char c);

struct ObjImporterLine {
  std::string text;  // up to the first line end
  size_t start = 0;  // its first byte's offset in the file
};

// The file's line (counted at line feeds and lone carriage returns) that
// the byte at `offset` stands on, from 1.
size_t ObjFileLineAt(std::string_view bytes, size_t offset);

class ObjImporterLines {
 public:
  explicit ObjImporterLines(std::string_view bytes);
  // The next line the parser reads; false at the end.
  bool Next(ObjImporterLine* line);

 private:
  char At(size_t i) const { return i < bytes_.size() ? bytes_[i] : '\n'; }

  std::string_view bytes_;
  size_t position_ = 0;
};

// Whether the importer reads a joined line of this file wrongly: a file of
// a block or more, where the join's look-ahead and skip do not stop at the
// block's end (reading past the library's buffer).
bool ObjImporterMisreadsJoins(std::string_view bytes);
