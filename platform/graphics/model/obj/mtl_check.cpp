#include "platform/graphics/model/obj/mtl_check.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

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

std::string LineRefusal(const MtlLine& line) {
  const std::string_view keyword = line.words[0];
  if (IsOneOf(keyword, {"Ka", "Kd", "Ks", "Ke", "Tf"})) {
    const size_t numbers = line.words.size() - 1;
    return (numbers == 1 || numbers == 3) && NumbersFrom(line, 1) ? "" : "a colour that is not one or three numbers";
  }
  if (IsOneOf(keyword, {"d", "Tr", "Ns", "Ni", "illum"}))
    return line.words.size() == 2 && NumbersFrom(line, 1) ? "" : "a value that is not one number";
  if (IsTextureStatement(keyword)) return TextureRefusal(line);
  return "";
}

// A number the check has passed (IsMtlNumber), as the library reads it.
double MtlNumberValue(std::string_view word) {
  if (!word.empty() && word[0] == '+') word.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  return result.ec == std::errc::result_out_of_range ? (word[0] == '-' ? -HUGE_VAL : HUGE_VAL) : value;
}

std::string MtlNameOf(const MtlLine& line) {
  if (line.words.size() < 2) return kMtlUnnamedMaterial;
  // The name is the rest of the line, blanks inside it kept.
  const size_t start = size_t(line.words[1].data() - line.text.data());
  const size_t end = size_t(line.words.back().data() + line.words.back().size() - line.text.data());
  return std::string(line.text.substr(start, end - start));
}

// The library refuses a material library of 1 to 7 bytes as "too small"
// (an empty one it reads): a shorter copy is padded with blank lines.
constexpr size_t kMtlLeastBytes = 16;

// What each material states of its opacity, by name (a name defined twice
// is one material to the library).
struct MtlOpacity {
  bool statesD = false;
  double lastTr = 0;
  std::vector<size_t> trLines;  // indices into the file's lines
};

}  // namespace

MtlForLibrary ReadMtlForLibrary(std::string_view bytes) {
  MtlForLibrary out;
  const std::vector<MtlLine> lines = MtlLines(bytes);
  // Each line's replacement text, for the lines the copy changes.
  std::map<size_t, std::string> replaced;
  std::map<std::string, MtlOpacity> opacity;
  std::vector<std::string> order;  // material names as first defined
  std::string material;
  bool named = false;
  size_t dropped = 0, firstDropped = 0, lastDropped = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const MtlLine& line = lines[i];
    const auto refuse = [&](const std::string& reason) {
      out.refusal = "line " + std::to_string(line.number) + ": " + reason;
      return out;
    };
    if (line.joined) return refuse("a line joined to the next by a backslash");
    if (line.words.empty() || line.words[0][0] == '#') continue;
    const std::string_view keyword = line.words[0];
    if (keyword == "newmtl") {
      named = true;
      material = MtlNameOf(line);
      if (line.words.size() < 2) replaced[i] = std::string("newmtl ") + kMtlUnnamedMaterial;
      if (opacity.count(material) == 0) order.push_back(material);
      opacity[material];
      continue;
    }
    if (!named) {
      replaced[i] = "";
      if (dropped++ == 0) firstDropped = line.number;
      lastDropped = line.number;
      continue;
    }
    const std::string reason = LineRefusal(line);
    if (!reason.empty()) return refuse(reason);
    MtlOpacity& o = opacity[material];
    if (keyword == "d") o.statesD = true;
    if (keyword == "Tr") {
      o.lastTr = MtlNumberValue(line.words[1]);
      o.trLines.push_back(i);
    }
  }
  if (dropped > 0)
    out.notes.push_back(std::to_string(dropped) + (dropped == 1 ? " statement" : " statements") +
                        " before the first newmtl (" +
                        (firstDropped == lastDropped ? "line " + std::to_string(firstDropped)
                                                     : "lines " + std::to_string(firstDropped) + " to " +
                                                           std::to_string(lastDropped)) +
                        ") dropped: they belong to no material");
  for (const std::string& name : order) {
    const MtlOpacity& o = opacity[name];
    if (o.statesD || o.trLines.empty() || !(o.lastTr >= 1)) continue;
    for (size_t i : o.trLines) replaced[i] = "";
    out.notes.push_back("material " + name +
                        " states Tr 1 and no d, drawn opaque: writers of the format disagree on Tr (MeshLab writes "
                        "Tr 1 for opaque, the importer reads it as fully transparent)");
  }
  const bool tooSmall = !bytes.empty() && bytes.size() < kMtlLeastBytes;
  if (replaced.empty() && !tooSmall) return out;
  out.changed = true;
  size_t copied = 0;
  for (const auto& [i, text] : replaced) {
    const size_t at = size_t(lines[i].text.data() - bytes.data());
    out.bytes.append(bytes.substr(copied, at - copied));
    out.bytes += text;
    copied = at + lines[i].text.size();
  }
  out.bytes.append(bytes.substr(copied));
  if (!out.bytes.empty() && out.bytes.size() < kMtlLeastBytes)
    out.bytes.append(kMtlLeastBytes - out.bytes.size(), '\n');
  return out;
}

std::vector<std::string> MtlMaterialNames(std::string_view bytes) {
  std::vector<std::string> names;
  for (const MtlLine& line : MtlLines(bytes))
    if (line.words.size() >= 2 && line.words[0] == "newmtl") names.push_back(MtlNameOf(line));
  return names;
}
