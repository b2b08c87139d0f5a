#include "platform/graphics/model/obj_index_check.h"

#include <cstdint>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != prefix[i]) return false;
  return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// The importer ends a line at a NUL and a form feed too.
bool EndsALine(char c) { return IsLineEnd(c) || c == '\0' || c == '\f'; }

// The lines of the file, ended where the importer ends them.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && !EndsALine(bytes[i])) continue;
    lines.push_back(bytes.substr(start, i - start));
    start = i + 1;
  }
  return lines;
}

bool EndsInContinuation(std::string_view line) {
  size_t end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  return end > 0 && line[end - 1] == '\\';
}

bool IsControl(char c) { return c != '\t' && uint8_t(c) < 0x20; }

// How many of the line's parts, split at its other control characters,
// hold a "v": only such a part can be read as a vertex line, whether or not
// the importer ends a line there.
size_t PartsWithV(std::string_view line) {
  size_t count = 0;
  bool v = false;
  for (char c : line) {
    if (IsControl(c)) {
      count += v;
      v = false;
    } else {
      v = v || c == 'v' || c == 'V';
    }
  }
  return count + v;
}

// How many vertices the line may define, at most. The importer takes a
// line "v" and a blank for a vertex when it holds 3, 4 or 6 numbers (a
// word starting with a digit, a sign, "nan" or "inf"). A line it may read
// otherwise counts for the most it may define: one holding a control
// character, a vertex for each of its parts that holds a "v"; a "v" line
// carried on to the next, one.
size_t VerticesAtMost(std::string_view line) {
  bool control = false;
  for (char c : line) control = control || IsControl(c);
  if (control) return PartsWithV(line);
  if (line.size() < 2 || line[0] != 'v' || !IsBlank(line[1])) return 0;
  if (EndsInContinuation(line)) return 1;
  size_t numbers = 0;
  for (size_t i = 1; i < line.size();) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t word = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (word == i) break;
    const std::string_view w = line.substr(word, i - word);
    if (IsDigit(w[0]) || w[0] == '-' || w[0] == '+' || StartsWithNoCase(w, "nan") || StartsWithNoCase(w, "inf"))
      ++numbers;
  }
  return numbers == 3 || numbers == 4 || numbers == 6 ? 1 : 0;
}

// The position indices of a plain face, line or point line ("f 1/2 -3//4
// ..."): false for any other line, and for one with a word out of that
// plain form.
bool PlainFaceIndices(std::string_view line, std::vector<long>* indices) {
  indices->clear();
  if (line.empty() || (line[0] != 'f' && line[0] != 'l' && line[0] != 'p')) return false;
  // The importer takes the whole first word for the keyword ("fx 9" is a
  // face naming vertex 9).
  size_t keywordEnd = 1;
  while (keywordEnd < line.size() && !IsBlank(line[keywordEnd])) ++keywordEnd;
  for (size_t i = keywordEnd; i < line.size();) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    const bool negative = line[i] == '-';
    if (negative) ++i;
    long value = 0;
    int digits = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i, ++digits)
      if (digits < 9) value = value * 10 + (line[i] - '0');
    if (digits == 0 || digits > 9) return false;
    // What follows the position: its texture and normal indices.
    for (; i < line.size() && !IsBlank(line[i]); ++i)
      if (!IsDigit(line[i]) && line[i] != '/' && !(line[i] == '-' && line[i - 1] == '/')) return false;
    indices->push_back(negative ? -value : value);
  }
  return !indices->empty();
}

}  // namespace

std::string FindObjIndexPastVertices(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::vector<std::string_view> lines = Lines(bytes);
  size_t total = 0;
  for (std::string_view line : lines) total += VerticesAtMost(line);
  size_t sofar = 0;
  std::vector<long> indices;
  bool carried = false;
  for (std::string_view line : lines) {
    sofar += VerticesAtMost(line);
    // A line carried on from the one before is part of that one.
    const bool judged = !carried && !EndsInContinuation(line) && PlainFaceIndices(line, &indices);
    carried = EndsInContinuation(line);
    if (!judged) continue;
    for (long index : indices) {
      if (index > 0 && size_t(index) > total)
        return "a face names vertex " + std::to_string(index) + " of the " + std::to_string(total) +
               " the file defines";
      if (index < 0 && size_t(-index) > sofar)
        return "a face names vertex " + std::to_string(index) + ", before the first of the " +
               std::to_string(sofar) + " defined above it";
    }
  }
  return "";
}

bool ModelFileReadAsObj(std::string_view path, std::string_view bytes) {
  if (EndsWithNoCase(path, ".gltf") || EndsWithNoCase(path, ".glb")) return false;
  if (EndsWithNoCase(path, ".obj")) return true;
  size_t i = 0;
  while (i < bytes.size() && (IsBlank(bytes[i]) || IsLineEnd(bytes[i]))) ++i;
  return bytes.substr(0, 4) != "glTF" && (i == bytes.size() || bytes[i] != '{');
}
