#include "platform/graphics/model/import/model_format.h"

#include <string>

namespace {

char LowerModelChar(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (LowerModelChar(text[text.size() - suffix.size() + i]) != suffix[i]) return false;
  return true;
}

// The names the library picks a reader by, before it looks at the bytes.
constexpr struct {
  const char* ending;
  ModelFormat format;
} kModelNameEndings[] = {
    {".obj", ModelFormat::Obj},
    {".gltf", ModelFormat::Gltf},
    {".glb", ModelFormat::BinaryGltf},
};

// The library lowers the letters of the first 200 bytes and drops their
// NULs, then looks for each keyword's first appearance.
bool StartsLikeObj(std::string_view bytes) {
  std::string head;
  for (char c : bytes.substr(0, 200))
    if (c != '\0') head.push_back(LowerModelChar(c));
  for (std::string_view keyword : {"mtllib", "usemtl", "v ", "vt ", "vn ", "o ", "g ", "s ", "f "}) {
    const size_t at = head.find(keyword);
    if (at == std::string::npos) continue;
    const char before = at > 0 ? head[at - 1] : ' ';
    if (before >= 'a' && before <= 'z') continue;
    return true;
  }
  return false;
}

bool StartsLikeJson(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r')) ++i;
  return i < bytes.size() && (bytes[i] == '{' || bytes[i] == '[');
}

}  // namespace

ModelFormat ModelFormatOf(std::string_view path, std::string_view bytes) {
  for (const auto& e : kModelNameEndings)
    if (EndsWithNoCase(path, e.ending)) return e.format;
  if (StartsLikeObj(bytes)) return ModelFormat::Obj;
  if (StartsLikeJson(bytes)) return ModelFormat::Gltf;
  return ModelFormat::Unknown;
}
