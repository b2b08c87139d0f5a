#include "platform/graphics/model/obj/mtl_check.h"

#include <cstring>

namespace {

bool IsMtlBlank(char c) { return c == ' ' || c == '\t'; }
bool IsMtlLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0' || c == '\f'; }
bool IsMtlDigit(char c) { return c >= '0' && c <= '9'; }

struct MtlLine {
  std::string_view text;
  std::vector<std::string_view> words;
  size_t number = 0;  // from 1
  bool joined = false;
};

// The file's lines, each split into its words. A CR LF pair ends one line.
std::vector<MtlLine> MtlLines(std::string_view bytes) {
  std::vector<MtlLine> lines;
  size_t number = 1;
  size_t i = 0;
  while (i < bytes.size()) {
    size_t end = i;
    while (end < bytes.size() && !IsMtlLineEnd(bytes[end])) ++end;
    MtlLine line;
    line.number = number;
    const std::string_view text = bytes.substr(i, end - i);
    line.text = text;
    line.joined = !text.empty() && text.back() == '\\';
    for (size_t w = 0; w < text.size();) {
      while (w < text.size() && IsMtlBlank(text[w])) ++w;
      size_t e = w;
      while (e < text.size() && !IsMtlBlank(text[e])) ++e;
      if (e > w) line.words.push_back(text.substr(w, e - w));
      w = e;
    }
    lines.push_back(std::move(line));
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
    if (end < bytes.size() && (bytes[end] == '\n' || bytes[end] == '\r')) ++number;
    i = end + 1;
  }
  return lines;
}

// A number in the form the library's reader takes whole: a sign, digits
// with at most one point, an exponent.
bool IsMtlNumber(std::string_view word) {
  size_t i = 0;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  size_t digits = 0;
  while (i < word.size() && IsMtlDigit(word[i])) ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && IsMtlDigit(word[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
    if (i == word.size() || !IsMtlDigit(word[i])) return false;
    while (i < word.size() && IsMtlDigit(word[i])) ++i;
  }
  return i == word.size();
}

bool NumbersFrom(const MtlLine& line, size_t first) {
  for (size_t i = first; i < line.words.size(); ++i)
    if (!IsMtlNumber(line.words[i])) return false;
  return true;
}

bool IsOneOf(std::string_view word, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (word == name) return true;
  return false;
}

// The values each texture option takes.
constexpr struct {
  const char* name;
  size_t values;
} kMtlTextureOptions[] = {
    {"-blendu", 1}, {"-blendv", 1}, {"-boost", 1}, {"-mm", 2},      {"-o", 3},    {"-s", 3},  {"-t", 3},
    {"-texres", 1}, {"-clamp", 1},  {"-bm", 1},    {"-imfchan", 1}, {"-type", 1}, {"-cc", 1},
};

bool IsTextureStatement(std::string_view word) {
  return word.substr(0, 4) == "map_" || IsOneOf(word, {"bump", "disp", "decal", "refl", "norm"});
}

// "" when the texture statement's options and file name read whole.
std::string TextureRefusal(const MtlLine& line) {
  size_t i = 1;
  while (i < line.words.size() && line.words[i][0] == '-') {
    size_t values = 0;
    bool known = false;
    for (const auto& option : kMtlTextureOptions)
      if (line.words[i] == option.name) {
        values = option.values;
        known = true;
      }
    if (!known) return "a texture option " + std::string(line.words[i]) + " the kit does not know";
    if (i + values >= line.words.size())
      return "a texture option " + std::string(line.words[i]) + " without its values";
    i += values + 1;
  }
  return i < line.words.size() ? "" : "a texture statement without a file name";
}

std::string LineRefusal(const MtlLine& line, bool named) {
  const std::string_view keyword = line.words[0];
  if (keyword == "newmtl") return line.words.size() < 2 ? "a newmtl without a name" : "";
  if (!named) return "a statement before the first newmtl";
  if (IsOneOf(keyword, {"Ka", "Kd", "Ks", "Ke", "Tf"})) {
    const size_t numbers = line.words.size() - 1;
    return (numbers == 1 || numbers == 3) && NumbersFrom(line, 1) ? "" : "a colour that is not one or three numbers";
  }
  if (IsOneOf(keyword, {"d", "Tr", "Ns", "Ni", "illum"}))
    return line.words.size() == 2 && NumbersFrom(line, 1) ? "" : "a value that is not one number";
  if (IsTextureStatement(keyword)) return TextureRefusal(line);
  return "";
}

}  // namespace

std::string MtlFileRefusal(std::string_view bytes) {
  bool named = false;
  for (const MtlLine& line : MtlLines(bytes)) {
    if (line.joined) return "line " + std::to_string(line.number) + ": a line joined to the next by a backslash";
    if (line.words.empty() || line.words[0][0] == '#') continue;
    const std::string reason = LineRefusal(line, named);
    if (!reason.empty()) return "line " + std::to_string(line.number) + ": " + reason;
    named = named || line.words[0] == "newmtl";
  }
  return "";
}

std::vector<std::string> MtlMaterialNames(std::string_view bytes) {
  std::vector<std::string> names;
  // The name is the rest of the line, blanks inside it kept.
  for (const MtlLine& line : MtlLines(bytes)) {
    if (line.words.size() < 2 || line.words[0] != "newmtl") continue;
    const size_t start = size_t(line.words[1].data() - line.text.data());
    const size_t end = size_t(line.words.back().data() + line.words.back().size() - line.text.data());
    names.emplace_back(line.text.substr(start, end - start));
  }
  return names;
}
