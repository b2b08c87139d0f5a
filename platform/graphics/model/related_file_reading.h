// A file a model names (an OBJ's material library) as the importer library
// is to read it, judged by the kit before the library sees it. Shared by
// the importer's file system, which applies it, and the format's own check,
// which makes it, so that neither depends on the other.
#pragma once
#include <string>
#include <vector>

struct RelatedFileReading {
  // "" when the library may read the file, else the reason it may not.
  std::string refusal;
  // The library reads `bytes` in place of the file's own.
  bool changed = false;
  std::string bytes;
  // What the kit has to say of the file, one line each.
  std::vector<std::string> notes;
  // The names the file defines, as read once here (a material library's
  // materials, in order), for the caller to keep.
  std::vector<std::string> names;
};
