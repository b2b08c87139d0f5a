// Every line a model's load prints names the model alike: the refusal, the
// notes on what it draws without, and a texture's trouble, each "model
// <path> in archive <archive>: " when an archive serves it. Here a file
// layer over the plain files says every path comes from one archive.
#include <gtest/gtest.h>

#include <string>

#include "kit_graphics/model_kit_fixture.h"
#include "platform/kit.h"
#include "platform/kit_files.h"

namespace {

int NoStart() { return 0; }
int NoEnd() { return 0; }
const StreamFunctionTable* PlainFiles() { return KitPlainStreamFunctions(); }
bool EveryPathPacked(const char*, std::string* archive) {
  *archive = "pack.qrv";
  return true;
}
const KitFileLayer kPackedLayer = {NoStart, NoEnd, PlainFiles, EveryPathPacked};

class ModelNotesLabelTest : public ModelKitTest {
 protected:
  void SetUp() override {
    KitSetFileLayer(&kPackedLayer);
    ModelKitTest::SetUp();
  }
  void TearDown() override {
    ModelKitTest::TearDown();
    KitSetFileLayer(nullptr);
  }
};

TEST_F(ModelNotesLabelTest, NotesAndRefusalsNameTheModelAlike) {
  const struct {
    const char* name;
    const char* bytes;
    const char* said;  // after the label
    bool loads;
  } cases[] = {
      {"refused.obj", "v 0 0 0\n", "the model holds no triangles", false},
      {"noted.obj", "mtllib gone.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", nullptr, true},
      {"textured.obj", "mtllib tex.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl t\nf 1 2 3\n", nullptr, true},
  };
  Write("tex.mtl", "newmtl t\nmap_Kd missing.png\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.bytes);
    KitHandle model = 0;
    const std::string said = Load(c.name, &model);
    const std::string label = "model " + Path(c.name) + " in archive pack.qrv: ";
    EXPECT_EQ(said.rfind(label, 0), 0u) << said;
    if (c.said != nullptr) {
      EXPECT_EQ(said, label + c.said + "\n");
    }
    EXPECT_EQ(model > 0, c.loads);
  }
}

}  // namespace
