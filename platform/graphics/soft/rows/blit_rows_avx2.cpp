// The row kernels on AVX2, 8 pixels a vector, chosen at run time on the
// processors that have it. The whole file is compiled for AVX2; nothing in
// it runs unless the dispatch has checked.
#include "platform/graphics/soft/rows/blit_rows_x86.h"

#if KIT_SOFT_X86_KERNELS
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace {

// The vector operations handed to the shared kernel templates as their type argument.
// KitSoftAvx512 offers the same names, so a change to what one of them means has to be made in
// both.
struct KitSoftAvx2 {
  using T = __m256i;
  static constexpr int kPixels = 8;
  static T Zero() { return _mm256_setzero_si256(); }
  static T Set16(uint16_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
  static T Set64(uint64_t v) { return _mm256_set1_epi64x(static_cast<long long>(v)); }
  static T Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  // Pixels at 8 non-decreasing columns of a row. Where they lie within 8
  // pixels (a stretch that enlarges), one masked load and a permute.
  static T Gather(const uint32_t* row, const uint32_t* c) {
    // The order of the columns makes the first and last bound the rest: 5 5 6 6 7 7 8 8 gives
    // first 5 and span 3.
    const uint32_t first = c[0], span = c[7] - c[0];
    if (span < 8) {
      const __m256i index = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(c)),
                                             _mm256_set1_epi32(int(first)));
      // Enables lanes 0 to span only, four for a span of 3, so no pixel past the last column is
      // read, even at the end of the image's memory.
      const __m256i lanes =
          _mm256_cmpgt_epi32(_mm256_set1_epi32(int(span) + 1), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
      const __m256i near = _mm256_maskload_epi32(reinterpret_cast<const int*>(row + first), lanes);
      return _mm256_permutevar8x32_epi32(near, index);
    }
    // The arguments run from the highest lane down, so c[0] lands in the lowest.
    return _mm256_set_epi32(int(row[c[7]]), int(row[c[6]]), int(row[c[5]]), int(row[c[4]]), int(row[c[3]]),
                            int(row[c[2]]), int(row[c[1]]), int(row[c[0]]));
  }
  static void Store(uint32_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  // Unpacking works within each 128-bit half: the low form takes pixels 0, 1, 4, 5 and the high
  // form 2, 3, 6, 7. Pack16 works by halves too, so packing low then high restores the order.
  static T UnpackLo8(T a, T b) { return _mm256_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm256_unpackhi_epi8(a, b); }
  static T Pack16(T a, T b) { return _mm256_packus_epi16(a, b); }
  static T MulLo16(T a, T b) { return _mm256_mullo_epi16(a, b); }
  // With kKitSoftDiv255Multiplier and then Srli16_7 this divides by 255: 65025 gives 32640, then
  // 255.
  static T MulHi16(T a, T b) { return _mm256_mulhi_epu16(a, b); }
  static T Srli16_7(T a) { return _mm256_srli_epi16(a, 7); }
  static T Srli16_8(T a) { return _mm256_srli_epi16(a, 8); }
  static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
  static T And(T a, T b) { return _mm256_and_si256(a, b); }
  static T Or(T a, T b) { return _mm256_or_si256(a, b); }
  // The complement falls on the first argument: ~a & b.
  static T AndNot(T a, T b) { return _mm256_andnot_si256(a, b); }
  static T CmpEq32(T a, T b) { return _mm256_cmpeq_epi32(a, b); }
  static T AddSat8(T a, T b) { return _mm256_adds_epu8(a, b); }
  // Copies word 3 of each group of four, the alpha of an unpacked pixel, over the whole group.
  static T BroadcastAlpha16(T v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF); }
  static bool AllZero(T v) { return _mm256_testz_si256(v, v) != 0; }
  // Looks at the top bit of each byte only, so v should be a comparison mask with bytes of 0 or
  // 255.
  static bool AllOnes(T v) { return _mm256_movemask_epi8(v) == -1; }
  // v with each pixel's alpha lane 255.
  static T WithAlpha255(T v, T, T alpha255) { return _mm256_blend_epi16(v, alpha255, 0x88); }
  // Chooses whole bytes by the top bit of each mask byte, where the AVX-512 form chooses bit by
  // bit; the two agree on full masks.
  static T Select(T mask, T a, T b) { return _mm256_blendv_epi8(b, a, mask); }
};

}  // namespace

// A namespace of its own keeps these templates, compiled for AVX2, from sharing symbols with the
// other inclusion of the same code.
#define KIT_SOFT_KERNEL_NS kit_soft_avx2
#include "platform/graphics/soft/rows/blit_rows_kernels.inc"
#undef KIT_SOFT_KERNEL_NS

KitSoftKernels KitSoftAvx2KernelsFor(const KitSoftRowOp& op) { return kit_soft_avx2::KernelsFor<KitSoftAvx2>(op); }

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
