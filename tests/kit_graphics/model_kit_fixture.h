// A headless kit with a temporary folder for the model files a test writes
// and one for the frames it captures (the first 48 a test draws).
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "common/captured_pixels.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

class ModelKitTest : public ::testing::Test {
 protected:
  // The kit captures the first `capturedFrames` frames.
  explicit ModelKitTest(int capturedFrames = 48) : capturedFrames_(capturedFrames) {}

  void SetUp() override {
    kit_harness::HarnessOptions options;
    for (int frame = 0; frame < capturedFrames_; ++frame) options.captureFrames.push_back(frame);
    options.captureDir = captures_.path();
    kit_ = std::make_unique<kit_harness::HeadlessKit>(options);
    ASSERT_TRUE(kit_->ok());
  }
  void TearDown() override { kit_.reset(); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream out(dir_.File(name), std::ios::binary);
    out << bytes;
  }
  std::string Path(const std::string& name) const { return dir_.File(name); }

  // The written file as the importer reads it for the kit (failing the
  // test when it refuses it).
  ModelMesh Import(const std::string& name) {
    KitStreamModelReader reader;
    ModelMesh mesh;
    std::string error;
    EXPECT_TRUE(ImportModel(Path(name), &reader, &mesh, &error)) << error;
    return mesh;
  }

  // What loading the written file printed on stderr, with the handle in
  // *model.
  std::string Load(const std::string& name, KitHandle* model) {
    ::testing::internal::CaptureStderr();
    *model = KitLoadModel(Path(name).c_str());
    return ::testing::internal::GetCapturedStderr();
  }

  // Loading the file already written refuses it with `reason`, said once
  // naming it, and gives no handle.
  void ExpectRefused(const std::string& name, const std::string& reason) {
    KitHandle model = 0;
    EXPECT_EQ(Load(name, &model), "model " + Path(name) + ": " + reason + "\n");
    EXPECT_EQ(model, -1);
  }

  // Each case's file (its name, bytes and reason) written and refused as
  // ExpectRefused says, no handle left behind.
  template <typename Cases>
  void ExpectEachRefused(const Cases& cases) {
    const int handles = kit_harness::LiveHandleCount();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Write(c.name, c.bytes);
      ExpectRefused(c.name, c.reason);
    }
    EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
  }

  // The colour inside a model's unit triangle (0,0,0) (1,0,0) (0,1,0),
  // scaled to 20 and placed at (-10, -10, 0).
  uint32_t TriangleColour(KitHandle model) {
    const KitPixels screen = CaptureNextFrame(captures_.path(), [&] {
      KitSetModelScale(model, 20, 20, 20);
      KitSetModelPosition(model, -10, -10, 0);
      KitDrawModel(model);
    });
    EXPECT_EQ(screen.width, 1024) << screen.error;
    return screen.width == 1024 ? screen.argb[size_t(470) * 1024 + 430] & 0xFFFFFF : 0;
  }

  int capturedFrames_;
  kit_harness::TempDir dir_;
  kit_harness::TempDir captures_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};
