// How the importer library (Assimp 5.2.5) reads a material library
// statement by its keyword. It does not compare whole words: it dispatches
// on a keyword's first letters (`Kd`, `Ns`, `Pcr`), reads the statement's
// values right after them, and matches a texture statement by the first
// texture keyword the word begins with, in any letter case after its
// first. So `Kdx 0.5` is a colour whose first value is "x" (which stops
// the library), `map_Kdx a.png` the diffuse texture, `Nexus foo` a new
// material named foo and any word starting with `i` the illumination
// model.
#pragma once
#include <string_view>

enum class MtlStatementKind {
  Skipped,       // the library reads nothing of it
  Colour,        // one or three numbers
  Value,         // one number
  Texture,       // options and a file name
  NewMaterial,   // the rest of the line names the material
  Illumination,  // one integer
  Unreadable,    // the library has no reading that does not stop it
};

struct MtlLibraryWord {
  MtlStatementKind kind = MtlStatementKind::Skipped;
  // The keyword the library takes the word for, as the format spells it
  // ("Kd" for `kd`, "map_Kd" for `MAP_kd`); empty when it reads nothing.
  std::string_view keyword;
  // Whether the word is that keyword itself, so the library reads the
  // statement as its writer meant; a word the library only matches by its
  // first letters it reads otherwise.
  bool whole = false;
};

MtlLibraryWord MtlLibraryReading(std::string_view word);
