// The vector row kernels against the scalar formulas they stand for, every
// formula, blend and tint, on rows of every length around the vector widths,
// read straight and through a table of columns (so the whole vectors, the
// scalar tail, and the shortcuts for vectors of wholly clear or wholly opaque
// pixels are all reached); and the division by 255 the kernels use, over every
// 16-bit value.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/soft/rows/blit_rows.h"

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
  for (KitSoftKernelSet set : {KitSoftKernelSet::Sse2, KitSoftKernelSet::Avx2, KitSoftKernelSet::Avx512}) {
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
              // And the same rows sampled as a stretch samples them: source
              // rows repeated (16.16 steps of 0.5625 rows), each read at
              // rising, skipping (shrunk) or repeating (enlarged) columns.
              static const int kSteps[3][2] = {{3, 2}, {2, 5}, {1, 1}};
              const int* step = kSteps[n % 3];
              std::vector<uint32_t> columns(static_cast<size_t>(n));
              for (int i = 0; i < n; ++i) columns[size_t(i)] = uint32_t(1 + i * step[0] / step[1]);
              const KitSoftSampledRows sampled{src.data(), srcPitch, 0x8000, 0x9000, columns.data()};
              std::vector<uint32_t> wantSampled = RowsSource(rng, rows * dstPitch);
              std::vector<uint32_t> gotSampled = wantSampled;
              for (int r = 0; r < rows; ++r) {
                const uint32_t* srcRow = src.data() + ((0x8000u + uint32_t(r) * 0x9000u) >> 16) * size_t(srcPitch);
                std::vector<uint32_t> picked(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) picked[size_t(i)] = srcRow[columns[size_t(i)]];
                KitSoftBlendRowScalar(op, wantSampled.data() + r * dstPitch, picked.data(), n);
              }
              kernels.columns(op, gotSampled.data(), dstPitch, sampled, n, rows);
              ASSERT_EQ(gotSampled, wantSampled) << "sampled rows, set " << int(set) << ", formula " << int(formula)
                                                 << ", blend " << int(blend) << ", rows of " << n;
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
