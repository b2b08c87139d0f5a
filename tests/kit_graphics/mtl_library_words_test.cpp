// The kit's table of how the importer library reads an MTL keyword, held
// to the library itself: each word, on a line of its own after a material's
// diffuse colour, is read by the library alone, and the library acts on it
// (stops, or reads a material other than without the line) exactly where
// the table says it reads a statement.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/model/obj/mtl_library_words.h"
#include "platform/harness/harness.h"

namespace {

// Every property of every material the library reads, as text; or its
// error.
std::string LibraryReading(const kit_harness::TempDir& dir, const std::string& line) {
  std::ofstream(dir.File("m.mtl")) << "newmtl m\nKd 0.25 0.25 0.25\n" << line << "\n";
  std::ofstream(dir.File("a.obj")) << "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n";
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(dir.File("a.obj"), 0);
  if (scene == nullptr) return std::string("error: ") + importer.GetErrorString();
  std::string out;
  for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
    out += "material;";
    const aiMaterial& material = *scene->mMaterials[m];
    for (unsigned p = 0; p < material.mNumProperties; ++p) {
      const aiMaterialProperty& property = *material.mProperties[p];
      out += std::string(property.mKey.C_Str()) + "/" + std::to_string(property.mSemantic) + "=" +
             std::string(property.mData, property.mDataLength) + ";";
    }
  }
  return out;
}

TEST(MtlLibraryWords, TheTableSaysWhereTheImporterActsOnAWord) {
  // Each keyword the library knows, in the spellings it reads, and each
  // with a letter more; words it reads nothing of.
  const std::vector<std::string> keywords = {
      "Ka",     "Kd",     "Ks",       "Ke",     "ka",       "kd",    "Tf",    "Tr",           "d",      "Ns",
      "Ni",     "ns",     "ni",       "Pr",     "Pm",       "Ps",    "Pc",    "Pcr",          "illum",  "newmtl",
      "map_Kd", "map_kd", "map_Ka",   "map_Ks", "map_d",    "disp",  "map_disp", "map_emissive", "map_Ke",
      "map_bump", "bump", "bUMP",     "map_Kn", "norm",     "Norm",  "map_ns", "map_Ns",     "map_Pr", "map_Pm",
      "map_Ps", "aniso",  "anisor",   "ao"};
  std::vector<std::string> words;
  for (const std::string& keyword : keywords) {
    words.push_back(keyword);
    words.push_back(keyword + "x");
  }
  for (const char* word : {"Km", "tr", "D", "Td", "MAP_KD", "map_", "map_K", "map_Pc", "mfoo", "bfoo", "rfoo",
                           "sharpness", "Nfoo", "no", "P", "Pz"})
    words.push_back(word);

  kit_harness::TempDir dir;
  const std::string without = LibraryReading(dir, "");
  ASSERT_EQ(without.rfind("error", 0), std::string::npos) << without;
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    const MtlLibraryWord reading = MtlLibraryReading(word);
    // refl: the library matches it and reads nothing of it, whatever follows.
    if (reading.keyword == "refl") continue;
    const bool acts = LibraryReading(dir, word + " 0.5") != without;
    EXPECT_EQ(acts, reading.kind != MtlStatementKind::Skipped) << reading.keyword;
  }
}

}  // namespace
