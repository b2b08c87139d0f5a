// The check that keeps OBJ files the importer library leaks on or misreads
// away from it; obj_check_vs_library holds the same cases to the library.
#include <gtest/gtest.h>

#include <string>

#include "kit_graphics/obj_check_cases.h"
#include "platform/graphics/model/import/model_format.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/graphics/model/obj/obj_index_check.h"

namespace {

const std::string kThreeVertices = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

TEST(ObjIndexCheck, RefusesWhatTheImporterLeaksOnOrCannotReadWhole) {
  for (const ObjCheckCase& c : ObjCheckCases()) {
    const std::string reason = ObjFileRefusal(c.file, kKitModelMaxTriangles);
    EXPECT_EQ(!reason.empty(), c.refused) << c.name << ": " << reason;
  }
}

TEST(ObjIndexCheck, NamesTheLineAndTheReason) {
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {kThreeVertices + "f 1 2 9\n", "line 4: a face names vertex 9 of the 3 the file defines"},
      {kThreeVertices + "# a\r\n\r\nf -4 1 2\n", "line 6: a face names vertex -4, before the first of the 3 defined above it"},
      {kThreeVertices + "f 1 2 3\rl 2\r", "line 5: a line statement of one point"},
      {kThreeVertices + "g a \\\nb\nf 1 2 0\n", "line 6: a face, line or point statement with an index the importer reads as 0"},
      {kThreeVertices + "f 1/1/1/1 2 3\n", "line 4: a face, line or point statement the importer would read past its end"},
      {kThreeVertices + "f 1 2 3\v\n", "line 4: a face, line or point statement the importer would read past its end"},
      {"v 0 0 \\\n\\\n", "line 1: a vertex line the importer would read past its end"},
  };
  for (const auto& c : cases) EXPECT_EQ(ObjFileRefusal(c.file, kKitModelMaxTriangles), c.reason) << c.file;
}

// A polygon of n corners makes n - 2 triangles; points and lines make none.
TEST(ObjIndexCheck, CountsTheTrianglesTheFacesMake) {
  const struct {
    std::string faces;
    size_t limit;
    bool refused;
  } cases[] = {
      {"f 1 2 3\nf 3 2 1\n", 2, false},
      {"f 1 2 3\nf 3 2 1\n", 1, true},
      {"f 1 2 3 1 2\n", 3, false},
      {"f 1 2 3 1 2\n", 2, true},
      {"l 1 2 3\np 1 2 3\n", 0, false},
      // A face of fewer than three corners makes none either, but the
      // importer cannot read it: it is refused whatever the limit.
      {"f 1 2\n", 1, true},
      {"f 1\n", 1, true},
      {"f 1 2 3\n", 0, true},
  };
  for (const auto& c : cases) {
    const std::string reason = ObjFileRefusal(kThreeVertices + c.faces, c.limit);
    EXPECT_EQ(!reason.empty(), c.refused) << c.faces << " within " << c.limit << ": " << reason;
  }
  std::string faces(kThreeVertices);
  for (size_t i = 0; i <= kKitModelMaxTriangles; ++i) faces += "f 1 2 3\n";
  EXPECT_EQ(ObjFileRefusal(faces, kKitModelMaxTriangles), "the faces make 1000001 triangles, over the 1000000 allowed");
  faces.resize(faces.size() - 8);
  EXPECT_EQ(ObjFileRefusal(faces, kKitModelMaxTriangles), "");
}

TEST(ObjIndexCheck, GoesToFilesTheImporterReadsAsObj) {
  for (const ObjFormatCase& c : ObjFormatCases())
    EXPECT_EQ(ModelFormatOf(c.path, c.bytes) == ModelFormat::Obj, c.obj) << c.path << " " << c.bytes;
}

}  // namespace
