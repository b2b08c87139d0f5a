// A Wavefront material library (MTL) as the importer library must be
// given it, judged by the rule the OBJ check keeps: the file passes only
// when the kit can read every statement the library acts on whole. The
// library (5.2.5) writes a statement that comes before the first `newmtl`
// into a material that does not exist yet (a colour and then a texture line
// there kills the process; a lone `d 1` loses the stream it was handed); a
// colour without its numbers, or a texture option without its values,
// stops it with a parse error. A `newmtl` without a name (as Blender
// writes an unnamed material) it reads as its own default material, which
// draws as a named one would. It matches a keyword by its first letters
// (obj/mtl_library_words.h), so it stops on a word that only begins with
// one (`Kdx 0.5`, `Nsx`, `Pcrx`) and reads others as a statement their
// writer did not mean (`map_Kdx` as the diffuse texture, `Nexus` as a new
// material); it stops on every word that starts with `a` (Blender 4's PBR
// `aniso` and `anisor`), on `decal`, on a colour given as `spectral` or
// `xyz`, on `d -halo` and on a comment after a colour's one number; it
// reads a colour of one number as red alone, takes the value of -cc for a
// file name and loses the texture of an -o, -s or -t of fewer than three
// values.
//
// So the kit hands the library its own copy of the file: statements before
// the first `newmtl` dropped (they belong to no material), the statements
// the library cannot read dropped with one note, a colour of one number
// written as three, and each texture statement given only its -clamp
// (which the kit applies) and its file name. The rest must read whole: a
// colour (Ka, Kd, Ks, Ke, Tf, Ps) holds one or three numbers, a scalar (d,
// Tr, Ns, Ni, Pr, Pm, Pc, Pcr, illum) one, either before a comment; a
// texture statement (map_..., bump, disp, refl, norm) its options with
// their values and then a file name; no line is joined to the next by a
// backslash. Lines the library skips (comments, statements it does not
// know) pass as they are. A file (or copy) of a few bytes, which the
// library refuses as too small, is padded with blank lines.
//
// Writers of the format disagree on `Tr`: the library reads it as
// transparency (its opacity is 1 - Tr), while MeshLab and several older
// exporters write `Tr 1` meaning opaque. A material that states Tr 1 (or
// more) and no `d` would be invisible as the library reads it; its Tr is
// dropped from the copy, so it is drawn opaque, with a note.
//
// What the file asks and the kit draws otherwise than a reader may expect
// is said, one note each, of the materials the faces draw: those drawn
// fully transparent (an alpha that rounds to 0 of 255), those whose black
// Kd multiplies their texture, and the options of a material's diffuse
// texture (map_Kd) the kit does not apply (-o, -s, -t, -mm, -cc, -imfchan,
// at values that change the texture).
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the library reads in place of the file's own bytes.
struct MtlForLibrary {
  // "" when the library may read the file, else the reason it may not,
  // naming the line.
  std::string refusal;
  bool changed = false;  // the library reads `bytes`, not the file's own
  std::string bytes;
  // What the copy leaves out and what the kit draws otherwise than the
  // file asks, one line each.
  std::vector<std::string> notes;
  // The material names the file defines, each once, in the order first
  // defined, as the library names them (a nameless one as
  // kMtlLibraryNamelessMaterial).
  std::vector<std::string> materials;
};

// The name the notes give a material whose `newmtl` names none.
inline constexpr const char* kMtlUnnamedMaterial = "(unnamed)";
// The name the library gives it: it reads such a material as its default
// one.
inline constexpr const char* kMtlLibraryNamelessMaterial = "DefaultMaterial";

// The materials a model's faces draw, by name; all of them when a face
// draws whatever material is current (it comes before any `usemtl`, or
// after one without a name).
struct MtlDrawnMaterials {
  bool all = true;
  std::set<std::string> names;
  bool Draws(const std::string& name) const { return all || names.count(name) > 0; }
};

// The notes of what the kit draws otherwise than a reader may expect tell
// only of the materials `drawn` holds.
MtlForLibrary ReadMtlForLibrary(std::string_view bytes, const MtlDrawnMaterials& drawn = {});
