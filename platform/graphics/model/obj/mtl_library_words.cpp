#include "platform/graphics/model/obj/mtl_library_words.h"

#include <cctype>

namespace {

// The texture keywords in the order the library tries them; a word is the
// first one it begins with, letter case aside.
constexpr std::string_view kMtlTextureKeywords[] = {
    "map_Kd", "map_Ka", "map_Ks", "map_disp", "disp",  "map_d", "map_emissive", "map_Ke", "map_bump",
    "bump",   "map_Kn", "norm",   "refl",     "map_ns", "map_Pr", "map_Pm",      "map_Ps",
};

bool BeginsWithAnyCase(std::string_view word, std::string_view keyword) {
  if (word.size() < keyword.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(keyword[i])))
      return false;
  return true;
}

MtlLibraryWord TextureReading(std::string_view word) {
  for (std::string_view keyword : kMtlTextureKeywords)
    if (BeginsWithAnyCase(word, keyword)) return {MtlStatementKind::Texture, keyword, word.size() == keyword.size()};
  // An unknown texture statement: the library says so in its log and
  // reads nothing of it.
  return {};
}

// A statement the library names by the keyword's letters alone, reading
// its values right after them.
MtlLibraryWord ByLetters(std::string_view word, MtlStatementKind kind, std::string_view keyword) {
  return {kind, keyword, word.size() == keyword.size()};
}

}  // namespace

MtlLibraryWord MtlLibraryReading(std::string_view word) {
  if (word.empty()) return {};
  const char second = word.size() > 1 ? word[1] : '\0';
  switch (word[0]) {
    case 'K':
    case 'k':
      switch (second) {
        case 'a':
          return ByLetters(word, MtlStatementKind::Colour, "Ka");
        case 'd':
          return ByLetters(word, MtlStatementKind::Colour, "Kd");
        case 's':
          return ByLetters(word, MtlStatementKind::Colour, "Ks");
        case 'e':
          return ByLetters(word, MtlStatementKind::Colour, "Ke");
      }
      return {};
    case 'T':
      if (second == 'f') return ByLetters(word, MtlStatementKind::Colour, "Tf");
      if (second == 'r') return ByLetters(word, MtlStatementKind::Value, "Tr");
      return {};
    case 'd':
      if (word.substr(0, 4) == "disp") return TextureReading(word);
      return ByLetters(word, MtlStatementKind::Value, "d");
    case 'N':
    case 'n':
      switch (second) {
        case 's':
          return ByLetters(word, MtlStatementKind::Value, "Ns");
        case 'i':
          return ByLetters(word, MtlStatementKind::Value, "Ni");
        case 'e':
          return {MtlStatementKind::NewMaterial, "newmtl", word.substr(1) == "ewmtl"};
        case 'o':
          return TextureReading(word);
      }
      return {};
    case 'P':
      switch (second) {
        case 'r':
          return ByLetters(word, MtlStatementKind::Value, "Pr");
        case 'm':
          return ByLetters(word, MtlStatementKind::Value, "Pm");
        case 's':
          return ByLetters(word, MtlStatementKind::Colour, "Ps");
        case 'c':
          return word.size() > 2 && word[2] == 'r' ? ByLetters(word, MtlStatementKind::Value, "Pcr")
                                                   : ByLetters(word, MtlStatementKind::Value, "Pc");
      }
      return {};
    case 'm':
    case 'b':
    case 'r':
      return TextureReading(word);
    case 'i':
      // The library skips the word whatever it is and reads the number after it.
      return {MtlStatementKind::Illumination, "illum", word == "illum"};
    case 'a':
      // It reads the rest of the word as the anisotropy's number.
      return {MtlStatementKind::Unreadable, "aniso", false};
  }
  return {};
}
