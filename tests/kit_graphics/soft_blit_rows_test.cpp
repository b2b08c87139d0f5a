// The vector row kernels against the scalar formulas they stand for, every
// formula, blend and tint, on rows of every length around the vector
// widths (so the whole vectors, the scalar tail, and the shortcuts for
// vectors of wholly clear or wholly opaque pixels are all reached); and the
// division by 255 the kernels use, over every 16-bit value.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/soft/blit_rows.h"

namespace {

TEST(SoftBlitRows, DivisionBy255IsExactForEvery16BitValue) {
  for (uint32_t x = 0; x <= 0xFFFF; ++x) ASSERT_EQ(KitSoftDiv255(x), x / 255) << x;
}

// Source rows in runs: all clear, all opaque, mixed, so a vector can be
// wholly one kind.
std::vector<uint32_t> RowsSource(std::mt19937& rng, int count) {
  static const uint32_t kAlphas[] = {0, 1, 128, 254, 255};
  std::vector<uint32_t> out(static_cast<size_t>(count));
  for (size_t i = 0; i < out.size(); ++i) {
    const uint32_t run = uint32_t(i / 8 + rng() % 2) % 3;
    const uint32_t alpha = run == 0 ? 0 : (run == 1 ? 255 : (rng() % 2 ? kAlphas[rng() % 5] : rng() & 0xFF));
    out[i] = alpha << 24 | (rng() & 0xFFFFFF);
  }
  return out;
}

TEST(SoftBlitRows, EveryKernelSetGivesTheScalarBytes) {
  std::mt19937 rng(77);
  const KitSoftRowFormula formulas[] = {KitSoftRowFormula::Copy, KitSoftRowFormula::CopyOpaque,
                                        KitSoftRowFormula::PixelAlpha, KitSoftRowFormula::SurfaceAlpha,
                                        KitSoftRowFormula::Mixed};
  const uint8_t mods[] = {0, 1, 128, 200, 254, 255};
  for (KitSoftKernelSet set : {KitSoftKernelSet::Sse2, KitSoftKernelSet::Avx2}) {
    for (KitSoftRowFormula formula : formulas) {
      for (KitSoftBlend blend : {KitSoftBlend::None, KitSoftBlend::Blend, KitSoftBlend::Add}) {
        for (bool sourceAlpha : {true, false}) {
          for (int tint = 0; tint < 8; ++tint) {
            KitSoftRowOp op;
            op.formula = formula;
            op.blend = blend;
            op.sourceAlpha = sourceAlpha;
            if (tint > 0) {
              op.red = mods[rng() % 6];
              op.green = mods[rng() % 6];
              op.blue = mods[rng() % 6];
              op.alpha = mods[rng() % 6];
            }
            const KitSoftRowKernel kernel = KitSoftKernelFor(op, set);
            for (int n = 0; n <= 41; ++n) {
              const std::vector<uint32_t> src = RowsSource(rng, n);
              std::vector<uint32_t> want = RowsSource(rng, n);
              std::vector<uint32_t> got = want;
              KitSoftBlendRowScalar(op, want.data(), src.data(), n);
              kernel(op, got.data(), src.data(), n);
              for (int i = 0; i < n; ++i) {
                ASSERT_EQ(got[size_t(i)], want[size_t(i)])
                    << "set " << int(set) << ", formula " << int(formula) << ", blend " << int(blend)
                    << ", source alpha " << sourceAlpha << ", tint " << int(op.red) << "," << int(op.green) << ","
                    << int(op.blue) << "," << int(op.alpha) << ", row of " << n << ", pixel " << i << ", source "
                    << std::hex << src[size_t(i)];
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
