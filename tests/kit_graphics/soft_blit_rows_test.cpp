// The vector row kernels against the scalar formulas they stand for, every
// formula, blend and tint, on rows of every length around the vector
// widths, read straight and through a table of columns (so the whole vectors, the scalar tail, and the shortcuts for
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
            const KitSoftKernels kernels = KitSoftKernelsFor(op, set);
            for (int n = 0; n <= 41; ++n) {
              // Three rows, the source's and the canvas's pitches apart;
              // the pixels between rows stay as they are.
              const int rows = 3, srcPitch = n + 3, dstPitch = n + 5;
              const std::vector<uint32_t> src = RowsSource(rng, rows * srcPitch);
              std::vector<uint32_t> want = RowsSource(rng, rows * dstPitch);
              std::vector<uint32_t> got = want;
              for (int r = 0; r < rows; ++r) {
                KitSoftBlendRowScalar(op, want.data() + r * dstPitch, src.data() + r * srcPitch, n);
              }
              kernels.rows(op, got.data(), dstPitch, src.data(), srcPitch, n, rows);
              // And one row read through a table of columns, as a stretch
              // samples it (columns repeat and skip).
              std::vector<uint32_t> columns(static_cast<size_t>(n));
              std::vector<uint32_t> sampled(static_cast<size_t>(n));
              for (int i = 0; i < n; ++i) {
                columns[size_t(i)] = uint32_t(i * 3 / 2 + int(rng() % 2));
                sampled[size_t(i)] = src[columns[size_t(i)]];
              }
              uint32_t* lastRow = want.data() + 2 * dstPitch;
              KitSoftBlendRowScalar(op, lastRow, sampled.data(), n);
              kernels.columns(op, got.data() + 2 * dstPitch, src.data(), columns.data(), n);
              for (int i = 0; i < rows * dstPitch; ++i) {
                ASSERT_EQ(got[size_t(i)], want[size_t(i)])
                    << "set " << int(set) << ", formula " << int(formula) << ", blend " << int(blend)
                    << ", source alpha " << sourceAlpha << ", tint " << int(op.red) << "," << int(op.green) << ","
                    << int(op.blue) << "," << int(op.alpha) << ", rows of " << n << ", pixel " << i % dstPitch
                    << " of row " << i / dstPitch;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
