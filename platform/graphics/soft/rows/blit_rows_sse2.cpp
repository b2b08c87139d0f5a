// The row kernels on SSE2, which every x86-64 processor has: 4 pixels a
// vector.
#include "platform/graphics/soft/rows/blit_rows_x86.h"

#if KIT_SOFT_X86_KERNELS
#include <emmintrin.h>

namespace {

// Passed to KernelsFor below as its template argument, so these static wrappers are the SSE2 side
// of the shared kernels.
struct KitSoftSse2 {
  using T = __m128i;
  static constexpr int kPixels = 4;
  static T Zero() { return _mm_setzero_si128(); }
  static T Set16(uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static T Set32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
  static T Set64(uint64_t v) { return _mm_set1_epi64x(static_cast<long long>(v)); }
  static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  // Four plain loads, as SSE2 has no gather instruction. _mm_set_epi32 takes the highest lane
  // first, so c[0] ends in the lowest lane, the pixel order Load gives.
  static T Gather(const uint32_t* row, const uint32_t* c) {
    return _mm_set_epi32(int(row[c[3]]), int(row[c[2]]), int(row[c[1]]), int(row[c[0]]));
  }
  static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static T UnpackLo8(T a, T b) { return _mm_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm_unpackhi_epi8(a, b); }
  // Reads lanes as signed and clamps them to a byte: 300 gives 255, but 0x8000 and above count as
  // negative and give 0.
  static T Pack16(T a, T b) { return _mm_packus_epi16(a, b); }
  static T MulLo16(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T MulHi16(T a, T b) { return _mm_mulhi_epu16(a, b); }
  static T Srli16_7(T a) { return _mm_srli_epi16(a, 7); }
  static T Srli16_8(T a) { return _mm_srli_epi16(a, 8); }
  static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  // The first operand is the inverted one: ~a & b.
  static T AndNot(T a, T b) { return _mm_andnot_si128(a, b); }
  static T CmpEq32(T a, T b) { return _mm_cmpeq_epi32(a, b); }
  static T AddSat8(T a, T b) { return _mm_adds_epu8(a, b); }
  // Expects pixels widened to 16-bit lanes: 0xFF picks lane 3, the alpha, for all four lanes of
  // each half.
  static T BroadcastAlpha16(T v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
  static bool AllZero(T v) { return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) == 0xFFFF; }
  // Tests only the top bit of each byte, so v should be a comparison's mask; bytes of 0x80 would
  // pass too.
  static bool AllOnes(T v) { return _mm_movemask_epi8(v) == 0xFFFF; }
  // v with each pixel's alpha lane 255.
  static T WithAlpha255(T v, T alphaLane, T alpha255) { return _mm_or_si128(_mm_andnot_si128(alphaLane, v), alpha255); }
  // Chooses bit by bit, so a lane comes whole from a or b only where its mask is all ones or all
  // zeros.
  static T Select(T mask, T a, T b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
};

}  // namespace

#define KIT_SOFT_KERNEL_NS kit_soft_sse2
#include "platform/graphics/soft/rows/blit_rows_kernels.inc"
#undef KIT_SOFT_KERNEL_NS

KitSoftKernels KitSoftSse2KernelsFor(const KitSoftRowOp& op) { return kit_soft_sse2::KernelsFor<KitSoftSse2>(op); }

#endif
