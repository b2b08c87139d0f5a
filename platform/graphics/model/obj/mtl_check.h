// A Wavefront material library (MTL) as the importer library must be
// given it, judged by the rule the OBJ check keeps: the file passes only
// when the kit can read every statement the library acts on whole. The
// library (5.2.5) writes a statement that comes before the first `newmtl`
// into a material that does not exist yet (a colour and then a texture line
// there kills the process; a lone `d 1` loses the stream it was handed),
// and leaks the same way on a `newmtl` without a name; a colour without its
// numbers, or a texture option without its values, stops it with a parse
// error. So the kit hands the library its own copy of the file: statements
// before the first `newmtl` dropped (they belong to no material), and a
// `newmtl` without a name (as Blender writes an unnamed material) given the
// name kMtlUnnamedMaterial. The rest must read whole: a colour (Ka, Kd,
// Ks, Ke, Tf) holds one or three numbers, a scalar (d, Tr, Ns, Ni, illum)
// one, a texture statement (map_..., bump, disp, decal, refl, norm) its
// options with their values and then a file name; no line is joined to the
// next by a backslash. Lines the library skips (comments, statements it
// does not know) pass as they are. A file (or copy) of a few bytes, which
// the library refuses as too small, is padded with blank lines.
//
// Writers of the format disagree on `Tr`: the library reads it as
// transparency (its opacity is 1 - Tr), while MeshLab and several older
// exporters write `Tr 1` meaning opaque. A material that states Tr 1 (or
// more) and no `d` would be invisible as the library reads it; its Tr is
// dropped from the copy, so it is drawn opaque, with a note.
#pragma once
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
  // What the copy leaves out, one line each.
  std::vector<std::string> notes;
};

// The name the kit gives a material whose `newmtl` names none.
inline constexpr const char* kMtlUnnamedMaterial = "(unnamed)";

MtlForLibrary ReadMtlForLibrary(std::string_view bytes);

// The material names the file defines (its `newmtl` statements), in order.
std::vector<std::string> MtlMaterialNames(std::string_view bytes);
