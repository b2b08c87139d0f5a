#include "platform/graphics/model/obj/obj_index_check.h"

#include <cstdint>
#include <vector>

#include "platform/graphics/model/obj/obj_importer_lines.h"

namespace {

bool IsObjBlank(char c) { return c == ' ' || c == '\t'; }
bool IsObjDigit(char c) { return c >= '0' && c <= '9'; }
char ObjLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool ObjStartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (ObjLower(text[i]) != prefix[i]) return false;
  return true;
}

std::string AtLine(std::string_view bytes, const ObjImporterLine& line, const std::string& reason) {
  return "line " + std::to_string(ObjFileLineAt(bytes, line.start)) + ": " + reason;
}

enum class VertexLine { None, One, ReadsPast };

// Whether the parser takes the line for a vertex position: "v" and a blank,
// then 3, 4 or 6 words starting with a digit, a sign, "nan" or "inf". A
// lone backslash as the last word makes the library's count step over the
// line's end into its buffer's leftovers.
VertexLine ReadVertexLine(std::string_view text) {
  if (text.size() < 2 || text[0] != 'v' || !IsObjBlank(text[1])) return VertexLine::None;
  size_t numbers = 0;
  size_t i = 1;
  for (;;) {
    if (text[i] == '\\' && i + 1 == text.size()) return VertexLine::ReadsPast;
    while (i < text.size() && IsObjBlank(text[i])) ++i;
    if (i == text.size()) break;
    const std::string_view word = text.substr(i);
    if (IsObjDigit(word[0]) || word[0] == '-' || word[0] == '+' || ObjStartsWithNoCase(word, "nan") ||
        ObjStartsWithNoCase(word, "inf"))
      ++numbers;
    while (i < text.size() && !IsObjBlank(text[i])) ++i;
    while (i < text.size() && IsObjBlank(text[i])) ++i;
    if (i == text.size()) break;
  }
  return numbers == 3 || numbers == 4 || numbers == 6 ? VertexLine::One : VertexLine::None;
}

// What the library's atoi makes of the index word at text[i], which is
// neither a blank nor a line end: a sign and digits, the value held to the
// long range and then cut to an int. False when the word starts with a
// vertical tab, which atoi skips, on past the line's end when nothing but
// blanks follows.
bool ReadAtoi(std::string_view text, size_t i, int* value) {
  if (text[i] == '\v') return false;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  constexpr unsigned long long kLongMax = 0x7FFFFFFFFFFFFFFFull;
  unsigned long long v = 0;
  bool saturated = false;
  for (; i < text.size() && IsObjDigit(text[i]); ++i) {
    const unsigned digit = unsigned(text[i] - '0');
    if (v > (kLongMax - digit) / 10) saturated = true;
    else v = v * 10 + digit;
  }
  long long asLong = 0;
  if (saturated) asLong = negative ? -0x7FFFFFFFFFFFFFFFll - 1 : 0x7FFFFFFFFFFFFFFFll;
  else asLong = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
  *value = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(asLong)));
  return true;
}

enum class FaceRead { Read, ReadsPast, ZeroIndex };

// What a face, line or point statement names besides its positions.
struct FaceParts {
  // A corner names both a texture coordinate and a normal.
  bool textureAndNormal = false;
};

// The vertex positions of a face, line or point statement as the library's
// reader takes them: the first word is the keyword, whatever follows its
// first letter; then at each character a slash moves on to the texture
// and then the normal index, a blank back to the position, and anything
// else is read by atoi, the reader stepping on by the digits (and minus)
// of the value read, not of the text. Relative indices count back from
// `sofar`; the result is as the library stores it, an unsigned index.
FaceRead ReadFacePositions(std::string_view text, long long sofar, std::vector<long long>* positions,
                           FaceParts* parts) {
  positions->clear();
  *parts = FaceParts{};
  size_t i = 0;
  while (i < text.size() && !IsObjBlank(text[i])) ++i;
  while (i < text.size() && IsObjBlank(text[i])) ++i;
  int part = 0;
  bool cornerTexture = false;
  while (i < text.size()) {
    size_t step = 1;
    if (text[i] == '/') {
      ++part;
    } else if (IsObjBlank(text[i])) {
      part = 0;
      cornerTexture = false;
    } else {
      int value = 0;
      if (!ReadAtoi(text, i, &value)) return FaceRead::ReadsPast;
      if (value == 0) return FaceRead::ZeroIndex;
      if (value < 0) ++step;
      for (int rest = value / 10; rest != 0; rest /= 10) ++step;
      // A value past the normal index makes the reader skip to the line's
      // end and then step on past it.
      if (part > 2) return FaceRead::ReadsPast;
      if (part == 0) positions->push_back(value > 0 ? value - 1 : sofar + value);
      if (part == 1) cornerTexture = true;
      if (part == 2 && cornerTexture) parts->textureAndNormal = true;
    }
    if (i + step > text.size()) return FaceRead::ReadsPast;
    i += step;
  }
  return FaceRead::Read;
}

bool IsFaceStatement(std::string_view text) {
  return !text.empty() && (text[0] == 'f' || text[0] == 'l' || text[0] == 'p');
}

// The parser skips every line of a free-form "cstype" section up to a line
// whose first word is "end".
class CurveSections {
 public:
  // Whether the parser reads the line as a statement of its own.
  bool Parsed(std::string_view text) {
    const std::string_view word = text.substr(0, FirstWordEnd(text));
    if (inside_) {
      inside_ = !(text[0] == 'e' && word == "end");
      return false;
    }
    if (!text.empty() && text[0] == 'c') inside_ = word == "cstype";
    return true;
  }

 private:
  static size_t FirstWordEnd(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && !IsObjBlank(text[i])) ++i;
    return i;
  }
  bool inside_ = false;
};

// What the parser counts of the file's vertices: positions, texture
// coordinates ("vt" and whatever follows) and normals ("vn").
struct ObjVertexCounts {
  size_t positions = 0;
  size_t textureCoordinates = 0;
  size_t normals = 0;
};

// The vertex positions the parser reads, or the reason the check cannot
// tell.
std::string CountVertices(std::string_view bytes, ObjVertexCounts* counts) {
  *counts = ObjVertexCounts{};
  size_t* count = &counts->positions;
  ObjImporterLines lines(bytes);
  ObjImporterLine line;
  CurveSections sections;
  while (lines.Next(&line)) {
    if (line.text.empty() || !sections.Parsed(line.text)) continue;
    if (line.text.size() >= 2 && line.text[0] == 'v' && line.text[1] == 't') ++counts->textureCoordinates;
    if (line.text.size() >= 2 && line.text[0] == 'v' && line.text[1] == 'n') ++counts->normals;
    switch (ReadVertexLine(line.text)) {
      case VertexLine::One:
        ++*count;
        break;
      case VertexLine::ReadsPast:
        return AtLine(bytes, line, "a vertex line the importer would read past its end");
      case VertexLine::None:
        break;
    }
  }
  return "";
}

// The encodings a byte order mark names that are not UTF-8, longest mark
// first (UTF-32's little-endian mark begins as UTF-16's).
constexpr struct {
  std::string_view mark;
  const char* encoding;
} kObjOtherTextMarks[] = {
    {std::string_view("\xFF\xFE\0\0", 4), "UTF-32 (little-endian)"},
    {std::string_view("\0\0\xFE\xFF", 4), "UTF-32 (big-endian)"},
    {"\xFF\xFE", "UTF-16 (little-endian)"},
    {"\xFE\xFF", "UTF-16 (big-endian)"},
};

// The importer reads the file as bytes of ASCII, cut into lines at every
// NUL: text in UTF-16 or UTF-32 gives it no statement it knows.
std::string ObjTextRefusal(std::string_view bytes) {
  for (const auto& other : kObjOtherTextMarks)
    if (bytes.substr(0, other.mark.size()) == other.mark)
      return std::string("the text is ") + other.encoding + ", not UTF-8; save it as UTF-8";
  return "";
}

}  // namespace

std::string ObjFileRefusal(std::string_view bytes, size_t maxTriangles, size_t* trianglesOut) {
  if (ObjImporterMisreadsJoins(bytes))
    return "a line joined to the next by a backslash in a file of " + std::to_string(kObjImporterBlockBytes >> 20) +
           " MiB or more";
  std::string reason = ObjTextRefusal(bytes);
  if (!reason.empty()) return reason;
  ObjVertexCounts counts;
  reason = CountVertices(bytes, &counts);
  if (!reason.empty()) return reason;
  const size_t total = counts.positions;
  ObjImporterLines lines(bytes);
  ObjImporterLine line;
  CurveSections sections;
  std::vector<long long> positions;
  FaceParts parts;
  size_t sofar = 0;
  size_t triangles = 0;
  while (lines.Next(&line)) {
    if (line.text.empty() || !sections.Parsed(line.text)) continue;
    if (ReadVertexLine(line.text) == VertexLine::One) ++sofar;
    if (!IsFaceStatement(line.text)) continue;
    switch (ReadFacePositions(line.text, static_cast<long long>(sofar), &positions, &parts)) {
      case FaceRead::Read:
        break;
      case FaceRead::ReadsPast:
        return AtLine(bytes, line, "a face, line or point statement the importer would read past its end");
      case FaceRead::ZeroIndex:
        return AtLine(bytes, line, "a face, line or point statement with an index the importer reads as 0");
    }
    if (line.text[0] == 'l' && positions.size() == 1) return AtLine(bytes, line, "a line statement of one point");
    // The importer types such a face as a polygon, and its own check of
    // the scene then refuses the file in words of its own.
    if (line.text[0] == 'f' && (positions.size() == 1 || positions.size() == 2))
      return AtLine(bytes, line,
                    "a face of " + std::to_string(positions.size()) + (positions.size() == 1 ? " corner" : " corners") +
                        "; a face needs three");
    for (long long index : positions) {
      if (index < 0)
        return AtLine(bytes, line, "a face names vertex " + std::to_string(index - static_cast<long long>(sofar)) +
                                ", before the first of the " + std::to_string(sofar) + " defined above it");
      if (static_cast<unsigned long long>(index) >= total)
        return AtLine(bytes, line, "a face names vertex " + std::to_string(index + 1) + " of the " + std::to_string(total) +
                                " the file defines");
    }
    // The importer builds such a face's corners from texture coordinates
    // that are not there, and its own check of the scene then refuses the
    // file in words of its own.
    if (line.text[0] == 'f' && parts.textureAndNormal && counts.textureCoordinates == 0 && counts.normals > 0)
      return AtLine(bytes, line, "a face names texture coordinates, and the file defines none");
    if (line.text[0] == 'f' && positions.size() >= 3) triangles += positions.size() - 2;
  }
  if (trianglesOut != nullptr) *trianglesOut = triangles;
  if (triangles == 0 && bytes.find('\0') != std::string_view::npos)
    return "the text holds NUL bytes, so it is not UTF-8 (UTF-16 or UTF-32 without a byte order mark?); save it "
           "as UTF-8";
  if (triangles > maxTriangles)
    return "the faces make " + std::to_string(triangles) + " triangles, over the " + std::to_string(maxTriangles) +
           " allowed";
  return "";
}
