// A headless kit with a temporary folder for the model files a test writes
// and one for the frames it captures.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/harness/harness.h"

class ModelKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit_harness::HarnessOptions options;
    for (int frame = 0; frame < 8; ++frame) options.captureFrames.push_back(frame);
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

  kit_harness::TempDir dir_;
  kit_harness::TempDir captures_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};
