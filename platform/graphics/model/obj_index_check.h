// A Wavefront OBJ file the importer library must not be given. The library
// refuses a face that names a vertex position the file does not define, but
// when the face comes after another group's faces it loses the meshes it
// has built by then (a leak), and its face reader misreads any index out of
// the plain form (a sign, leading zeros, more digits than an int holds, a
// stray character), stepping on through what an earlier line left in its
// line buffer. So the kit reads every line as the library does (see
// obj_importer_lines.h) and lets the file through only when it can read
// every face, line and point statement whole, in the plain form a
// modelling program writes ("f 1 2 3", "f 1/1/1 -2//3"), and every index
// names a vertex the library will have; it also counts the triangles the
// faces make, so a file past the triangle limit is refused before the
// library builds them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// "" when the file may go to the importer, else the reason it may not,
// naming the line.
std::string ObjFileRefusal(std::string_view bytes, size_t maxTriangles);

// Whether the importer reads a file of this name and these bytes as OBJ,
// as it picks its reader: by the name's ending (.obj; .gltf and .glb are
// glTF), and for any other name by whether an OBJ keyword ("v ", "f ",
// "mtllib", ...) stands in its first 200 bytes, not right after a letter.
bool ModelFileReadAsObj(std::string_view path, std::string_view bytes);
