// Shared set-up of the graphics tests: a headless kit, small pictures
// written as PNG files into a temporary folder, and back-buffer read-back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit.h"

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(int x, int y) {
  const uint32_t p = kit_harness::ReadBackBufferPixel(x, y);
  return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

inline ::testing::AssertionResult NearRgb(const Rgb& got, const Rgb& want, int tolerance = 1) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

constexpr uint32_t Argb(int a, int r, int g, int b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    ASSERT_TRUE(kit_->ok());
    KitClearScreen();
  }
  void TearDown() override { kit_.reset(); }

  // Writes the pixels (row by row) as a PNG and loads it.
  KitHandle Picture(const std::vector<uint32_t>& argb, int width, int height) {
    const std::string path = dir_.File("p" + std::to_string(count_++) + ".png");
    EXPECT_TRUE(kit_harness::WritePng(path, argb.data(), width, height));
    const KitHandle handle = KitLoadImage(path.c_str());
    EXPECT_GT(handle, 0) << path;
    return handle;
  }
  KitHandle Solid(uint32_t argb, int width = 4, int height = 4) {
    return Picture(std::vector<uint32_t>(size_t(width) * height, argb), width, height);
  }
  // Fills the whole screen with one colour, blending off.
  static void Fill(int r, int g, int b) {
    KitSetBlendMode(KitBlendMode::None, 0);
    KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(r, g, b), 1);
  }
  // The bounding box of pixels that are not black, or false when none.
  static bool LitBox(int x0, int y0, int x1, int y1, int* left, int* top, int* right, int* bottom) {
    std::vector<uint32_t> all;
    if (!kit_harness::ReadBackBuffer(&all)) return false;
    bool any = false;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if ((all[size_t(y) * 1024 + x] & 0xFFFFFF) == 0) continue;
        if (!any) {
          *left = *right = x;
          *top = *bottom = y;
          any = true;
        }
        *left = std::min(*left, x);
        *right = std::max(*right, x);
        *top = std::min(*top, y);
        *bottom = std::max(*bottom, y);
      }
    }
    return any;
  }

  kit_harness::TempDir dir_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
  int count_ = 0;
};
