// A damaged Wavefront OBJ file the importer library must not be given: one
// whose face (or line or point) names a vertex position the file does not
// define. The library refuses such a file, but when the face comes after
// another group's faces it loses the meshes it has built by then (a leak
// the model fuzz target found), so the kit refuses the file first.
//
// The check never refuses a file the library reads: it counts every line
// that the library may take for a vertex (an upper bound where a line is in
// doubt) and judges only plain face lines, made of numbers, slashes and
// blanks alone.
#pragma once
#include <string>
#include <string_view>

// "" when the file may go to the importer, else the reason it may not.
std::string FindObjIndexPastVertices(std::string_view bytes);

// Whether the importer reads a file of this name and these bytes as OBJ:
// every name but a glTF one, unless the name says nothing of OBJ either and
// the bytes look like glTF.
bool ModelFileReadAsObj(std::string_view path, std::string_view bytes);
