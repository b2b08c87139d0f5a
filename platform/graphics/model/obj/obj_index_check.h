// A Wavefront OBJ file the importer library must not be given, judged by
// the reader of the library version the kit is built with (assimp 5.2.5,
// Debian 12's; CMake warns on another). That reader refuses a face naming
// a vertex position the file does not define, but when the face comes
// after another group's faces it loses the meshes it has built by then (a
// leak); and it reads each index with atoi, stepping on by the digits (and
// minus) of the value read rather than of the text, so a sign, leading
// zeros, more digits than an int holds or a stray character move it onto
// bytes an earlier line left in its line buffer.
//
// The rule the check keeps: it reads every line as the library does (see
// obj_importer_lines.h) and every face, line and point statement with the
// library's own number reading (atoi's sign and digits, the value held to
// a long and cut to an int, the step by the value's digits), signed,
// relative and zero-led indices included, not only the plain form an
// exporter writes. A file passes only when every such statement is read
// whole that way, inside its line, and every index names a vertex the
// library will have; what the check cannot read whole is refused with its
// line number. It also counts the triangles the faces make, so a file past
// the triangle limit is refused before the library builds them.
//
// Two more the library refuses only in words of its own, of its scene's
// flags, or takes for a file of no triangles: a face whose corners name
// a texture coordinate and a normal in a file of normals and no texture
// coordinates, refused with its line; and text that is not UTF-8 (a byte
// order mark of UTF-16 or UTF-32, or NUL bytes in a file of no triangles),
// refused as such.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// "" when the file may go to the importer, else the reason it may not,
// naming the line. The triangles the faces make go into *triangles, when
// given, for a file read to its end.
std::string ObjFileRefusal(std::string_view bytes, size_t maxTriangles, size_t* triangles = nullptr);
