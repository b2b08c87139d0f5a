// The check that keeps OBJ files whose faces name vertices the file does
// not define away from the importer library (which leaks on them), and
// never refuses a file the library reads. Each case's verdict is what the
// library itself does with the file.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/model/obj_index_check.h"

namespace {

using namespace std::string_literals;

constexpr const char* kThree = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

TEST(ObjIndexCheck, RefusesOnlyFacesPastTheVerticesTheImporterCounts) {
  const struct {
    const char* name;
    std::string file;
    bool refused;
  } cases[] = {
      {"faces within the vertices", std::string(kThree) + "f 1 2 3\ng b\nf -1 -2 -3\n", false},
      {"a later group's face past them", std::string(kThree) + "f 1 2 3\ng b\nf 1 2 9\n", true},
      {"a negative index before the first", std::string(kThree) + "f 1 2 3\no b\nf -4 1 2\n", true},
      {"a negative index counts the vertices above it", "v 0 0 0\nf -1 -1 -2\nv 1 0 0\n", true},
      {"a vertex defined further down", std::string(kThree) + "f 1 2 4\nv 1 1 1\n", false},
      {"texture and normal indices", std::string(kThree) + "f 1/1/1 2//1 3/-1\n", false},
      {"a line past them", std::string(kThree) + "f 1 2 3\ng b\nl 1 9\n", true},
      {"a point past them", std::string(kThree) + "f 1 2 3\ng b\np 9\n", true},
      {"blanks are tabs too", std::string(kThree) + "f\t1\t2\t9\n", true},
      {"a keyword with more letters", std::string(kThree) + "f 1 2 3\ng b\nfx 9\n", true},
      {"a keyword with more letters within the vertices", std::string(kThree) + "fx 1 2 3\n", false},
      {"an index glued to its keyword", std::string(kThree) + "f 1 2 3\ng b\nf9\n", false},
      {"lines ended by carriage returns alone", "v 0 0 0\rv 1 0 0\rv 0 1 0\rf 1 2 4\r", true},
      {"Windows line ends", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n", false},
      // What the importer takes for a vertex: 3, 4 or 6 numbers.
      {"four numbers are a vertex", "v 0 0 0\nv 1 0 0\nv 0 1 0 1\nf 1 2 3\n", false},
      {"six numbers are a vertex", "v 0 0 0\nv 1 0 0\nv 0 1 0 1 0 0\nf 1 2 3\n", false},
      {"signs, nan and inf are numbers", "v +0 -0 0\nv NaN 0 0\nv 0 inf 0\nf 1 2 3\n", false},
      {"a trailing comment leaves three numbers", "v 0 0 0\nv 1 0 0\nv 0 1 0 # top\nf 1 2 3\n", false},
      {"two numbers are no vertex", "v 0 0 0\nv 1 0 0\nv 0 1\nf 1 2 3\n", true},
      {"five numbers are no vertex", "v 0 0 0\nv 1 0 0\nv 0 1 0 1 1\nf 1 2 3\n", true},
      {"a leading point is no number", "v 0 0 0\nv 1 0 0\nv .5 .5 .5\nf 1 2 3\n", true},
      {"an indented v is no vertex", "v 0 0 0\nv 1 0 0\n  v 0 1 0\nf 1 2 3\n", true},
      // Lines in doubt count for the most vertices they may define and are
      // not judged as faces.
      {"a vertex carried on to the next line", "v 0 0 0\nv 1 0 0\nv 0 1 \\\n0\nf 1 2 3\n", false},
      {"a form feed may start a line", "v 0 0 0\nv 1 0 0\n\fv 0 1 0\nf 1 2 3\n", false},
      {"a vertex after a NUL", "v 0 0 0\nv 1 0 0\nx\0v 0 1 0\nf 1 2 3\n"s, false},
      // Control characters without a "v" beside them add no vertex.
      {"NULs in a line without a v", std::string(kThree) + "f 1 2 3\ng b\nMeshNormals {\0\0\0\0\0\0 1 0\nf 1 2 9\n"s, true},
      // A NUL and a form feed end a line; the other control characters do not.
      {"a face after a NUL", std::string(kThree) + "f 1 2 3\ng b\nx\0f 1 2 9\n"s, true},
      {"a face before a NUL", std::string(kThree) + "f 1 2 3\ng b\nf 1 2 9\0junk\n"s, true},
      {"a face after a form feed", std::string(kThree) + "f 1 2 3\ng b\nx\ff 1 2 9\n", true},
      {"a face after another control character", std::string(kThree) + "f 1 2 3\ng b\nx\x01" "f 1 2 9\n", false},
      {"an indented face", std::string(kThree) + "  f 1 2 9\n", false},
      {"a face with a comment", std::string(kThree) + "f 1 2 9 # far\n", false},
      {"a face carried on", std::string(kThree) + "f 1 2 \\\n9\n", false},
      {"a face with a word", std::string(kThree) + "f 1 2 x9\n", false},
      {"an index too long to read", std::string(kThree) + "f 1 2 99999999999\n", false},
      {"an index past every integer type", std::string(kThree) + "f 1 2 " + std::string(40, '1') + "\n", false},
      {"a byte-order mark", "\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", false},
  };
  for (const auto& c : cases) {
    const std::string reason = FindObjIndexPastVertices(c.file);
    EXPECT_EQ(!reason.empty(), c.refused) << c.name << ": " << reason;
  }
  EXPECT_EQ(FindObjIndexPastVertices(std::string(kThree) + "f 1 2 9\n"), "a face names vertex 9 of the 3 the file defines");
}

TEST(ObjIndexCheck, GoesToFilesTheImporterReadsAsObj) {
  const struct {
    const char* path;
    const char* bytes;
    bool obj;
  } cases[] = {
      {"a/model.obj", "v 0 0 0\n", true},
      {"a/MODEL.OBJ", "{\"asset\":{}}", true},
      {"a/model.gltf", "v 0 0 0\n", false},
      {"a/model.GLB", "v 0 0 0\n", false},
      {"a/model.dat", "glTF\x02", false},
      {"a/model.dat", " \n{\"asset\":{}}", false},
      {"a/model.dat", "v 0 0 0\n", true},
      {"a/model", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ModelFileReadAsObj(c.path, c.bytes), c.obj) << c.path << " " << c.bytes;
}

}  // namespace
