// A Wavefront material library (MTL) the importer library must not be
// given, judged by the rule the OBJ check keeps: the file passes only when
// the kit can read every statement the library acts on whole. The library
// (5.2.5) writes a statement that comes before the first `newmtl` into a
// material that does not exist yet (a colour and then a texture line there
// kills the process; a lone `d 1` loses the stream it was handed), and
// leaks the same way on a `newmtl` without a name; a colour without its
// numbers, or a texture option without its values, stops it with a parse
// error. So every statement must follow a named `newmtl`; a colour (Ka,
// Kd, Ks, Ke, Tf) holds one or three numbers, a scalar (d, Tr, Ns, Ni,
// illum) one, a texture statement (map_..., bump, disp, decal, refl, norm)
// its options with their values and then a file name; no line is joined to
// the next by a backslash. Lines the library skips (comments, statements
// it does not know) pass as they are.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// "" when the library may read the file, else the reason it may not,
// naming the line.
std::string MtlFileRefusal(std::string_view bytes);

// The material names the file defines (its `newmtl` statements), in order.
std::vector<std::string> MtlMaterialNames(std::string_view bytes);
