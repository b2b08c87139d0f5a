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

// The statements the library names by their keyword's letters, reading
// the values right after them; the first letter in either case where it
// takes both. Pcr before Pc, which it begins with.
struct MtlLetterStatement {
  std::string_view keyword;
  MtlStatementKind kind;
  bool eitherCaseFirst;
};
constexpr MtlLetterStatement kMtlLetterStatements[] = {
    {"Ka", MtlStatementKind::Colour, true}, {"Kd", MtlStatementKind::Colour, true},
    {"Ks", MtlStatementKind::Colour, true}, {"Ke", MtlStatementKind::Colour, true},
    {"Tf", MtlStatementKind::Colour, false}, {"Tr", MtlStatementKind::Value, false},
    {"Ns", MtlStatementKind::Value, true},  {"Ni", MtlStatementKind::Value, true},
    {"Pr", MtlStatementKind::Value, false}, {"Pm", MtlStatementKind::Value, false},
    {"Ps", MtlStatementKind::Colour, false}, {"Pcr", MtlStatementKind::Value, false},
    {"Pc", MtlStatementKind::Value, false},
};

bool BeginsWithLetters(std::string_view word, const MtlLetterStatement& statement) {
  const std::string_view keyword = statement.keyword;
  if (word.size() < keyword.size() || word.substr(1, keyword.size() - 1) != keyword.substr(1)) return false;
  return word[0] == keyword[0] ||
         (statement.eitherCaseFirst && std::tolower(static_cast<unsigned char>(word[0])) ==
                                           std::tolower(static_cast<unsigned char>(keyword[0])));
}

}  // namespace

MtlLibraryWord MtlLibraryReading(std::string_view word) {
  if (word.empty()) return {};
  for (const MtlLetterStatement& statement : kMtlLetterStatements)
    if (BeginsWithLetters(word, statement))
      return {statement.kind, statement.keyword, word.size() == statement.keyword.size()};
  const char second = word.size() > 1 ? word[1] : '\0';
  switch (word[0]) {
    case 'd':
      if (word.substr(0, 4) == "disp") return TextureReading(word);
      return {MtlStatementKind::Value, "d", word == "d"};
    case 'N':
    case 'n':
      if (second == 'e') return {MtlStatementKind::NewMaterial, "newmtl", word.substr(1) == "ewmtl"};
      if (second == 'o') return TextureReading(word);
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
