// The row kernels on AVX-512 (F and BW), 16 pixels a vector, chosen at run
// time on the processors that have it. The whole file is compiled for
// AVX-512; nothing in it runs unless the dispatch has checked.
#include "platform/graphics/soft/rows/blit_rows_x86.h"

#if KIT_SOFT_X86_KERNELS
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
#endif

namespace {

struct KitSoftAvx512 {
  using T = __m512i;
  static constexpr int kPixels = 16;
  static T Zero() { return _mm512_setzero_si512(); }
  static T Set16(uint16_t v) { return _mm512_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
  static T Set64(uint64_t v) { return _mm512_set1_epi64(static_cast<long long>(v)); }
  static T Load(const uint32_t* p) { return _mm512_loadu_si512(p); }
  // Pixels at 16 non-decreasing columns of a row. Where they lie within 16
  // pixels (a stretch that enlarges), one masked load and a permute.
  static T Gather(const uint32_t* row, const uint32_t* c) {
    const uint32_t first = c[0], span = c[15] - c[0];
    if (span < 16) {
      const __m512i index = _mm512_sub_epi32(_mm512_loadu_si512(c), _mm512_set1_epi32(int(first)));
      const __m512i near = _mm512_maskz_loadu_epi32(__mmask16((2u << span) - 1), row + first);
      return _mm512_maskz_permutexvar_epi32(__mmask16(0xFFFF), index, near);
    }
    return _mm512_set_epi32(int(row[c[15]]), int(row[c[14]]), int(row[c[13]]), int(row[c[12]]), int(row[c[11]]),
                            int(row[c[10]]), int(row[c[9]]), int(row[c[8]]), int(row[c[7]]), int(row[c[6]]),
                            int(row[c[5]]), int(row[c[4]]), int(row[c[3]]), int(row[c[2]]), int(row[c[1]]),
                            int(row[c[0]]));
  }
  static void Store(uint32_t* p, T v) { _mm512_storeu_si512(p, v); }
  static T UnpackLo8(T a, T b) { return _mm512_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm512_unpackhi_epi8(a, b); }
  static T Pack16(T a, T b) { return _mm512_packus_epi16(a, b); }
  static T MulLo16(T a, T b) { return _mm512_mullo_epi16(a, b); }
  static T MulHi16(T a, T b) { return _mm512_mulhi_epu16(a, b); }
  static T Srli16_7(T a) { return _mm512_srli_epi16(a, 7); }
  static T Srli16_8(T a) { return _mm512_srli_epi16(a, 8); }
  static T Add16(T a, T b) { return _mm512_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm512_sub_epi16(a, b); }
  static T And(T a, T b) { return _mm512_and_si512(a, b); }
  static T Or(T a, T b) { return _mm512_or_si512(a, b); }
  static T AndNot(T a, T b) { return _mm512_andnot_si512(a, b); }
  static T CmpEq32(T a, T b) { return _mm512_maskz_set1_epi32(_mm512_cmpeq_epi32_mask(a, b), -1); }
  static T AddSat8(T a, T b) { return _mm512_adds_epu8(a, b); }
  static T BroadcastAlpha16(T v) { return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(v, 0xFF), 0xFF); }
  static bool AllZero(T v) { return _mm512_test_epi64_mask(v, v) == 0; }
  static bool AllOnes(T v) { return _mm512_movepi8_mask(v) == ~__mmask64(0); }
  // v with each pixel's alpha lane 255.
  static T WithAlpha255(T v, T, T alpha255) { return _mm512_mask_blend_epi16(0x88888888u, v, alpha255); }
  // mask ? a : b, bit by bit.
  static T Select(T mask, T a, T b) { return _mm512_ternarylogic_epi32(mask, a, b, 0xCA); }
};

}  // namespace

#define KIT_SOFT_KERNEL_NS kit_soft_avx512
#include "platform/graphics/soft/rows/blit_rows_kernels.inc"
#undef KIT_SOFT_KERNEL_NS

KitSoftKernels KitSoftAvx512KernelsFor(const KitSoftRowOp& op) {
  return kit_soft_avx512::KernelsFor<KitSoftAvx512>(op);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
