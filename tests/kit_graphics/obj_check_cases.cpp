#include "kit_graphics/obj_check_cases.h"

#include <initializer_list>
#include <string_view>

namespace {

using namespace std::string_literals;

const std::string kCaseVertices = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
// A first group with a face, so that a later failure loses its mesh.
const std::string kCaseFirstGroup = kCaseVertices + "f 1 2 3\ng b\n";

// The parts joined (the table's longer files).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined.append(part);
  return joined;
}

}  // namespace

const std::vector<ObjCheckCase>& ObjCheckCases() {
  static const std::vector<ObjCheckCase> cases = {
      // As modelling programs write them.
      {"a Blender-style file",
       "# Blender 3.6.0\r\nmtllib cube.mtl\r\no Cube\r\nv 1.000000 1.000000 -1.000000\r\n"
       "v 1.000000 -1.000000 -1.000000\r\nv 1.000000 1.000000 1.000000\r\nv 1.000000 -1.000000 1.000000\r\n"
       "vn -0.0000 1.0000 -0.0000\r\nvt 0.625000 0.500000\r\nvt 0.875000 0.500000\r\nvt 0.875000 0.750000\r\n"
       "s 0\r\nusemtl Material\r\nf 1/1/1 3/2/1 4/3/1\r\ng side\r\nf -4/-3/-1 -2/-2/-1 -1/-1/-1 2/1/1\r\n",
       false},
      {"a Maya-style file",
       "# This file uses centimeters as units for non-parametric coordinates.\n\nmtllib scene.mtl\ng default\n"
       "v -0.5 -0.5 0.5\nv 0.5 -0.5 0.5\nv -0.5 0.5 0.5\nv 0.5 0.5 0.5\nvt 0 0\nvt 1 0\nvt 0 1\nvt 1 1\n"
       "vn 0 0 1\nvn 0 0 1\nvn 0 0 1\nvn 0 0 1\ns off\ng pCube1\nusemtl initialShadingGroup\n"
       "f 1/1/1 2/2/2 4/4/4 3/3/3\ng pCube2\nf 1//1 2//2 3//3\nl 1 2 3\np 4\n",
       false},
      {"faces within the vertices", kCaseFirstGroup + "f -1 -2 -3\n", false},
      // Texture coordinates a file lacks: the library refuses a corner that
      // also names a normal, in a file of normals, by its scene's flags.
      {"a face naming texture coordinates and normals, the file none of the first",
       kCaseVertices + "vn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n", true},
      {"faces naming texture coordinates and no normals, the file none", kCaseVertices + "f 1/1 2/2 3/3\n", false},
      {"a face naming texture coordinates and normals, the file neither", kCaseVertices + "f 1/1/1 2/2/1 3/3/1\n",
       false},
      // Text that is not UTF-8: the library finds no statement in it.
      {"UTF-16 with its byte order mark", "\xFF\xFEv\0 \0000\0 \0000\0 \0000\0\n\0"s, true},
      {"UTF-16 without one", "v\0 \0000\0 \0000\0 \0000\0\n\0f\0 \0001\0 \0001\0 \0001\0\n\0"s, true},
      {"a later group's face past them", kCaseFirstGroup + "f 1 2 9\n", true},
      {"a negative index before the first", kCaseVertices + "f 1 2 3\no b\nf -4 1 2\n", true},
      {"a negative index counts the vertices above it", "v 0 0 0\nf -1 -1 -2\nv 1 0 0\n", true},
      {"a vertex defined further down", kCaseVertices + "f 1 2 4\nv 1 1 1\n", false},
      {"texture and normal indices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2//1 3/-1\n", false},
      {"a line past them", kCaseFirstGroup + "l 1 9\n", true},
      {"a line of one point after a group", kCaseFirstGroup + "l 1\n", true},
      {"lines within the vertices", kCaseFirstGroup + "l 1 2 3\n", false},
      {"a point past them", kCaseFirstGroup + "p 9\n", true},
      {"points within the vertices", kCaseFirstGroup + "p 1 2\n", false},
      {"blanks are tabs too", kCaseFirstGroup + "f\t1\t2\t9\n", true},
      {"a keyword with more letters", kCaseFirstGroup + "fx 9\n", true},
      {"a keyword with more letters within the vertices", kCaseVertices + "fx 1 2 3\n", false},
      {"an index glued to its keyword", kCaseFirstGroup + "f9\n", false},
      {"lines ended by carriage returns alone", "v 0 0 0\rv 1 0 0\rv 0 1 0\rf 1 2 3\rg b\rf 1 2 4\r", true},
      {"Windows line ends", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\ng b\r\nf 3 2 1\r\n", false},
      // What the importer takes for a vertex: 3, 4 or 6 numbers.
      {"four numbers are a vertex", "v 0 0 0\nv 1 0 0\nv 0 1 0 1\nf 1 2 3\n", false},
      {"six numbers are a vertex", "v 0 0 0\nv 1 0 0\nv 0 1 0 1 0 0\nf 1 2 3\n", false},
      {"signs, nan and inf are numbers", "v +0 -0 0\nv NaN 0 0\nv 0 inf 0\nf 1 2 3\n", false},
      {"a trailing comment leaves three numbers", "v 0 0 0\nv 1 0 0\nv 0 1 0 # top\nf 1 2 3\n", false},
      {"two numbers are no vertex", "v 0 0 0\nv 1 0 0\nv 0 1\nf 1 2 3\n", true},
      {"five numbers are no vertex", "v 0 0 0\nv 1 0 0\nv 0 1 0 1 1\nf 1 2 3\n", true},
      {"a leading point is no number", "v 0 0 0\nv 1 0 0\nv .5 .5 .5\nf 1 2 3\n", true},
      {"an indented v is no vertex", "v 0 0 0\nv 1 0 0\n  v 0 1 0\nf 1 2 3\n", true},
      {"a byte-order mark hides the first vertex", "\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", true},
      // A backslash before a line end joins the line to the next.
      {"a vertex carried on to the next line", "v 0 0 0\nv 1 0 0\nv 0 1 \\\n0\nf 1 2 3\n", false},
      {"a face carried on past the vertices", kCaseFirstGroup + "f 1 2 \\\n9\n", true},
      {"a face carried on within them", kCaseFirstGroup + "f 1 2 \\\r\n3\n", false},
      {"a vertex joined to the line before", kCaseVertices + "f 1 2 3\ng b \\\nv 1 1 1\nf 1 2 4\n", true},
      // A join skips to the next line feed, and takes the byte after it as
      // it is: a line feed there ends only what the parser reads.
      {"a join skips to the next line feed", kCaseVertices + "f 1 2 3\ng b \\\rv 1 1 1\n\n\nf 1 2 4\n", true},
      {"a join takes on the line after the next", kCaseVertices + "f 1 2 3\ng b \\\rv 1 1 1\n\nf 1 2 9\n", false},
      // A NUL and a form feed end a line; the other control characters do not.
      {"a form feed may start a line", "v 0 0 0\nv 1 0 0\n\fv 0 1 0\nf 1 2 3\n", false},
      {"a vertex after a NUL", "v 0 0 0\nv 1 0 0\nx\0v 0 1 0\nf 1 2 3\n"s, false},
      {"NULs in a line without a v", kCaseFirstGroup + "MeshNormals {\0\0\0\0\0\0 1 0\nf 1 2 9\n"s, true},
      {"a face after a NUL", kCaseFirstGroup + "x\0f 1 2 9\n"s, true},
      {"a face before a NUL", kCaseFirstGroup + "f 1 2 9\0junk\n"s, true},
      {"a face after a form feed", kCaseFirstGroup + "x\ff 1 2 9\n", true},
      {"a face after another control character", kCaseFirstGroup + "x\x01" "f 1 2 9\n", false},
      {"an indented face", kCaseVertices + "  f 1 2 9\n", false},
      // The last line needs no line end.
      {"a last face with no line end past the vertices", kCaseFirstGroup + "f 1 2 9", true},
      {"a last face with no line end within them", kCaseFirstGroup + "f 3 2 1", false},
      // Index words out of the plain form, as the importer's reader takes
      // them: it steps on by the digits of the value read.
      {"a signed index past the vertices", kCaseFirstGroup + "f 1 2 +9\n", true},
      {"a signed index within them", kCaseFirstGroup + "f 1 2 +3\n", false},
      {"leading zeros read again", kCaseFirstGroup + "f 1 2 03\n", false},
      {"a ten-digit index", kCaseFirstGroup + "f 1 2 1000000003\n", true},
      {"an index past every integer type", Joined({kCaseFirstGroup, "f 1 2 ", std::string(40, '1'), "\n"}), true},
      {"an index of zero", kCaseFirstGroup + "f 1 2 0\n", true},
      {"a face with a word", kCaseFirstGroup + "f 1 2 x9\n", true},
      {"a face with a comment", kCaseFirstGroup + "f 1 2 3 # far\n", true},
      {"a value past the normal index", kCaseFirstGroup + "f 1/1/1/1 2 3\n", true},
      // The importer skips a free-form section up to its "end".
      {"a vertex inside a curve section", "v 0 0 0\nv 1 0 0\ncstype bspline\nv 0 1 0\nend\nf 1 2 3\n", true},
      {"a face inside a curve section", kCaseFirstGroup + "cstype bspline\nf 1 2 9\nend\nf 3 2 1\n", false},
  };
  return cases;
}

const std::vector<ObjFormatCase>& ObjFormatCases() {
  static const std::vector<ObjFormatCase> cases = {
      {"a/model.obj", "v 0 0 0\n", true},
      {"a/MODEL.OBJ", "{\"asset\":{}}", true},
      {"a/model.gltf", "v 0 0 0\n", false},
      {"a/model.GLB", "v 0 0 0\n", false},
      {"a/model.dat", "glTF\x02", false},
      {"a/model.dat", " \n{\"asset\":{}}", false},
      {"a/model.dat", "v 0 0 0\n", true},
      {"a/model.dat", "{\nv 0 0 0\n", true},
      {"a/model.dat", "# Made by hand\nV 0 0 0\n", true},
      {"a/model.dat", "{\"gltf \":1}", false},
      {"a/model.dat", Joined({std::string(200, ' '), "v 0 0 0\n"}), false},
      {"a/model.dat", "x\0v 0 0 0\n"s, false},
      {"a/model.dat", "#\0v 0 0 0\n"s, true},
      {"a/model", "", false},
  };
  return cases;
}
