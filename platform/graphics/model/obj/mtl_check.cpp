#include "platform/graphics/model/obj/mtl_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/graphics/model/model_colour_byte.h"
#include "platform/graphics/model/obj/mtl_library_words.h"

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

// A number the check has passed (IsMtlNumber), as the library reads it.
double MtlNumberValue(std::string_view word) {
  if (!word.empty() && word[0] == '+') word.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  return result.ec == std::errc::result_out_of_range ? (word[0] == '-' ? -HUGE_VAL : HUGE_VAL) : value;
}

// The values each texture option takes: -o, -s and -t take one to three
// numbers (the rest default), the others a fixed count.
struct MtlTextureOption {
  const char* name;
  size_t least;
  size_t most;
  // The values that change nothing of a diffuse texture as drawn; null
  // for an option that never changes it (blending between textures,
  // mip-map sharpness, bump strength, a resolution to make).
  const char* unchanged;
};
constexpr MtlTextureOption kMtlTextureOptions[] = {
    {"-blendu", 1, 1, nullptr}, {"-blendv", 1, 1, nullptr}, {"-boost", 1, 1, nullptr},
    {"-mm", 2, 2, "0 1"},        {"-o", 1, 3, "0"},          {"-s", 1, 3, "1"},
    {"-t", 1, 3, "0"},           {"-texres", 1, 1, nullptr}, {"-clamp", 1, 1, nullptr},
    {"-bm", 1, 1, nullptr},      {"-imfchan", 1, 1, ""},     {"-type", 1, 1, nullptr},
    {"-cc", 1, 1, "off"},
};

const MtlTextureOption* FindTextureOption(std::string_view word) {
  for (const MtlTextureOption& option : kMtlTextureOptions)
    if (word == option.name) return &option;
  return nullptr;
}

bool IsTextureStatement(std::string_view word) {
  return word.substr(0, 4) == "map_" || IsOneOf(word, {"bump", "disp", "decal", "refl", "norm"});
}

// A texture statement read whole: its options, each with its values, and
// where its file name starts (the name runs to the line's end, blanks
// inside it kept).
struct MtlTextureLine {
  struct Option {
    const MtlTextureOption* option;
    std::vector<std::string_view> values;
  };
  std::vector<Option> options;
  size_t nameWord = 0;
};

// "" when the texture statement's options and file name read whole.
std::string ReadTextureLine(const MtlLine& line, MtlTextureLine* out) {
  size_t i = 1;
  while (i < line.words.size() && line.words[i][0] == '-') {
    const MtlTextureOption* option = FindTextureOption(line.words[i]);
    if (option == nullptr) return "a texture option " + std::string(line.words[i]) + " the kit does not know";
    if (i + option->least >= line.words.size())
      return "a texture option " + std::string(line.words[i]) + " without its values";
    MtlTextureLine::Option read{option, {}};
    size_t next = i + 1;
    while (read.values.size() < option->least) read.values.push_back(line.words[next++]);
    while (read.values.size() < option->most && next < line.words.size() && IsMtlNumber(line.words[next]))
      read.values.push_back(line.words[next++]);
    out->options.push_back(std::move(read));
    i = next;
  }
  out->nameWord = i;
  return i < line.words.size() ? "" : "a texture statement without a file name";
}

// Whether an option's values change the texture as drawn: each value
// against the one it leaves unchanged (one for all, or one each).
bool ChangesTheTexture(const MtlTextureLine::Option& read) {
  if (read.option->unchanged == nullptr) return false;
  const std::string_view unchanged = read.option->unchanged;
  if (unchanged.empty()) return true;
  std::vector<std::string_view> defaults;
  for (size_t w = 0; w < unchanged.size();) {
    size_t e = unchanged.find(' ', w);
    if (e == std::string_view::npos) e = unchanged.size();
    defaults.push_back(unchanged.substr(w, e - w));
    w = e + 1;
  }
  for (size_t v = 0; v < read.values.size(); ++v) {
    const std::string_view base = defaults[v < defaults.size() ? v : defaults.size() - 1];
    const bool numeric = IsMtlNumber(read.values[v]) && IsMtlNumber(base);
    if (numeric ? MtlNumberValue(read.values[v]) != MtlNumberValue(base) : read.values[v] != base) return true;
  }
  return false;
}

// A value statement's words up to a comment: the library reads the values
// it needs and skips the rest of the line.
MtlLine WithoutComment(const MtlLine& line) {
  MtlLine values = line;
  const auto comment = std::find_if(values.words.begin() + 1, values.words.end(),
                                    [](std::string_view word) { return word[0] == '#'; });
  values.words.erase(comment, values.words.end());
  return values;
}

bool IsValueStatement(MtlStatementKind kind) {
  return kind == MtlStatementKind::Colour || kind == MtlStatementKind::Value ||
         kind == MtlStatementKind::Illumination;
}

std::string LineRefusal(const MtlLine& line, std::string_view keyword, MtlStatementKind kind) {
  if (kind == MtlStatementKind::Colour) {
    const size_t numbers = line.words.size() - 1;
    return (numbers == 1 || numbers == 3) && NumbersFrom(line, 1) ? "" : "a colour that is not one or three numbers";
  }
  if (kind == MtlStatementKind::Value || kind == MtlStatementKind::Illumination)
    return line.words.size() == 2 && NumbersFrom(line, 1) ? "" : "a value that is not one number";
  if (IsTextureStatement(keyword)) {
    MtlTextureLine texture;
    return ReadTextureLine(line, &texture);
  }
  return "";
}

// The statements the library reads otherwise than their writer meant, or
// stops on, which the kit's copy leaves out: a word it takes for a keyword
// it only begins with (mtl_library_words.h), every word that starts with
// `a` (Blender's PBR `aniso` and `anisor`, `ao`), `decal` as `d`, a colour
// given as `spectral` or `xyz`, and `d -halo`.
bool LibraryMisreads(const MtlLine& line, const MtlLibraryWord& reading) {
  if (reading.kind != MtlStatementKind::Skipped && !reading.whole) return true;
  if (line.words.size() < 2) return false;
  const std::string_view first = line.words[1];
  if (reading.keyword == "d") return first == "-halo";
  return reading.kind == MtlStatementKind::Colour && (first == "spectral" || first == "xyz");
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

// What each material states that the notes tell of, by name (a name
// defined twice is one material to the library).
struct MtlMaterialState {
  bool statesD = false;
  double lastTr = 0;
  std::vector<size_t> trLines;  // indices into the file's lines
  // The opacity as the library reads it: the last `d`, or 1 - the last `Tr`.
  double opacity = 1;
  // The last Kd, each channel as drawn (held to 0..1): black when all 0.
  bool blackDiffuse = false;
  bool diffuseTexture = false;
  // The last map_Kd's options that change its texture as drawn.
  std::string ignoredOptions;
};

double DrawnChannel(std::string_view word) {
  const double value = MtlNumberValue(word);
  return value > 0 ? value : 0;
}

// The line's words from `first` on, as written (blanks inside kept).
std::string_view WordsFrom(const MtlLine& line, size_t first) {
  const size_t start = size_t(line.words[first].data() - line.text.data());
  const size_t end = size_t(line.words.back().data() + line.words.back().size() - line.text.data());
  return line.text.substr(start, end - start);
}

// The texture statement as the library reads it whole: the keyword, a
// -clamp (which the kit applies) and the file name; the other options,
// which the library misreads in several forms (-cc it takes for a file
// name, -o, -s or -t of fewer than three values lose the texture) and the
// kit does not apply, left out.
std::string TextureLineForLibrary(const MtlLine& line, const MtlTextureLine& texture) {
  std::string out(line.words[0]);
  for (const MtlTextureLine::Option& read : texture.options)
    if (std::string_view(read.option->name) == "-clamp") out += " -clamp " + std::string(read.values[0]);
  return out + " " + std::string(WordsFrom(line, texture.nameWord));
}

std::string ListOf(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

std::string LinesOf(size_t first, size_t last) {
  return first == last ? "line " + std::to_string(first)
                       : "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// The statements of one kind the copy leaves out, for one note.
struct MtlDropped {
  size_t count = 0, first = 0, last = 0;
  std::vector<std::string> keywords;  // each once, as first met
  void Add(const MtlLine& line) {
    if (count++ == 0) first = line.number;
    last = line.number;
    const std::string keyword(line.words[0]);
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) keywords.push_back(keyword);
  }
};

std::string Statements(size_t count) { return std::to_string(count) + (count == 1 ? " statement" : " statements"); }

}  // namespace

MtlForLibrary ReadMtlForLibrary(std::string_view bytes, const MtlDrawnMaterials& drawn) {
  MtlForLibrary out;
  const std::vector<MtlLine> lines = MtlLines(bytes);
  // Each line's replacement text, for the lines the copy changes.
  std::map<size_t, std::string> replaced;
  std::map<std::string, MtlMaterialState> states;
  std::vector<std::string> order;  // material names as first defined
  std::string material;
  bool named = false;
  MtlDropped outside, misread;
  for (size_t i = 0; i < lines.size(); ++i) {
    const MtlLine& line = lines[i];
    const auto refuse = [&](const std::string& reason) {
      out.refusal = "line " + std::to_string(line.number) + ": " + reason;
      out.materials.clear();
      return out;
    };
    if (line.joined) return refuse("a line joined to the next by a backslash");
    if (line.words.empty() || line.words[0][0] == '#') continue;
    const MtlLibraryWord reading = MtlLibraryReading(line.words[0]);
    // The keyword as the library reads it (`kd` is `Kd` to it).
    const std::string_view keyword = reading.whole ? reading.keyword : line.words[0];
    if (keyword == "newmtl") {
      named = true;
      material = MtlNameOf(line);
      if (states.count(material) == 0) {
        order.push_back(material);
        out.materials.push_back(line.words.size() < 2 ? kMtlLibraryNamelessMaterial : material);
      }
      states[material];
      continue;
    }
    if (!named) {
      replaced[i] = "";
      outside.Add(line);
      continue;
    }
    if (LibraryMisreads(line, reading)) {
      replaced[i] = "";
      misread.Add(line);
      continue;
    }
    const MtlLine& values = IsValueStatement(reading.kind) ? WithoutComment(line) : line;
    const std::string reason = LineRefusal(values, keyword, reading.kind);
    if (!reason.empty()) return refuse(reason);
    MtlMaterialState& state = states[material];
    if (reading.kind == MtlStatementKind::Colour && values.words.size() == 2) {
      // The format's one number stands for all three; the library reads it
      // as red alone (and stops on a comment after it).
      const std::string value(values.words[1]);
      replaced[i] = std::string(keyword) + " " + value + " " + value + " " + value;
    }
    if (keyword == "Kd") {
      const size_t last = values.words.size() - 1;
      state.blackDiffuse = DrawnChannel(values.words[1]) == 0 &&
                           DrawnChannel(values.words[last > 1 ? 2 : 1]) == 0 && DrawnChannel(values.words[last]) == 0;
    }
    if (keyword == "d") {
      state.statesD = true;
      state.opacity = MtlNumberValue(values.words[1]);
    }
    if (keyword == "Tr") {
      state.lastTr = MtlNumberValue(values.words[1]);
      state.opacity = 1 - state.lastTr;
      state.trLines.push_back(i);
    }
    if (IsTextureStatement(keyword)) {
      MtlTextureLine texture;
      ReadTextureLine(line, &texture);
      const bool onlyClamp = std::all_of(texture.options.begin(), texture.options.end(), [](const auto& read) {
        return std::string_view(read.option->name) == "-clamp";
      });
      if (!onlyClamp) replaced[i] = TextureLineForLibrary(line, texture);
      if (keyword == "map_Kd") {
        state.diffuseTexture = true;
        state.ignoredOptions.clear();
        for (const MtlTextureLine::Option& read : texture.options) {
          if (!ChangesTheTexture(read)) continue;
          state.ignoredOptions += (state.ignoredOptions.empty() ? "" : " ") + std::string(read.option->name);
          for (std::string_view value : read.values) state.ignoredOptions += " " + std::string(value);
        }
      }
    }
  }
  if (outside.count > 0)
    out.notes.push_back(Statements(outside.count) + " before the first newmtl (" + LinesOf(outside.first, outside.last) +
                        ") dropped: they belong to no material");
  if (misread.count > 0)
    out.notes.push_back(Statements(misread.count) + " the importer cannot read dropped (" +
                        ListOf(misread.keywords, ", ") + "; " + LinesOf(misread.first, misread.last) + ")");
  std::vector<std::string> transparent, black, options;
  for (const std::string& name : order) {
    MtlMaterialState& state = states[name];
    if (!state.statesD && !state.trLines.empty() && state.lastTr >= 1) {
      for (size_t i : state.trLines) replaced[i] = "";
      state.opacity = 1;
      out.notes.push_back("material " + name +
                          " states Tr 1 and no d, drawn opaque: writers of the format disagree on Tr (MeshLab writes "
                          "Tr 1 for opaque, the importer reads it as fully transparent)");
    }
    if (!drawn.Draws(name)) continue;
    if (ModelByteOf(float(state.opacity)) == 0) transparent.push_back(name);
    if (state.blackDiffuse && state.diffuseTexture) black.push_back(name);
    if (!state.ignoredOptions.empty()) options.push_back(name + " (" + state.ignoredOptions + ")");
  }
  if (!transparent.empty())
    out.notes.push_back((transparent.size() == 1 ? "material " : "materials ") + ListOf(transparent, ", ") +
                        (transparent.size() == 1 ? " is" : " are") +
                        " fully transparent (d, or 1 - Tr after a d, is under 1/510 and draws as 0 of 255): nothing of " +
                        (transparent.size() == 1 ? "it" : "them") + " is drawn");
  if (!black.empty())
    out.notes.push_back((black.size() == 1 ? "material " : "materials ") + ListOf(black, ", ") +
                        ": Kd 0 0 0 multiplies the texture (map_Kd), which is drawn black");
  if (!options.empty())
    out.notes.push_back("texture options the kit does not apply, the texture drawn as without them: " +
                        ListOf(options, "; "));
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
