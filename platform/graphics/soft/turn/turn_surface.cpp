/*
 * Fills a rectangle of a turned image by working out, for each output pixel, which pixel of the
 * source cell it takes. KitTurnWalkFor packs the turn into fixed-point steps, then KitTurnPart
 * picks a route: straight row copies, a vector kernel, an exact transposition or the scalar
 * stepping. The stepped routes get a row's start from doubles and then only add a constant to s
 * and t per pixel; their upper 16 bits are the cell's column and row. The vector kernels repeat
 * the scalar arithmetic lane by lane, so a change to the positions must be made in each of them.
 * Nothing is kept between calls.
 */
#include "platform/graphics/soft/turn/turn_surface.h"

#include <cstring>

#include "platform/graphics/soft/turn/turn_geometry.h"
#include "platform/graphics/soft/vector_kernels.h"

#if KIT_SOFT_X86_KERNELS
#include <immintrin.h>
#endif

namespace {

// Half a pixel in 16.16. The row start adds 0.5 to reach the pixel's centre before turning, and
// this takes the half off again afterwards.
constexpr int kKitTurnHalf = 1 << 15;

// Scales each channel by its factor out of 255, rounding down: 200 with a factor of 128 gives
// 25600 / 255 = 100. A factor of 255 leaves the channel unchanged, and the largest product, 65025,
// stays far inside 32 bits.
uint32_t KitTurnModulated(const KitTurnCell& cell, uint32_t pixel) {
  const uint32_t a = ((pixel >> 24) * cell.alpha) / 255;
  const uint32_t r = (((pixel >> 16) & 0xFF) * cell.red) / 255;
  const uint32_t g = (((pixel >> 8) & 0xFF) * cell.green) / 255;
  const uint32_t b = ((pixel & 0xFF) * cell.blue) / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The cell's pixel (u, v), 0 <= u < width and 0 <= v < height.
uint32_t KitTurnFetch(const KitTurnCell& cell, uint32_t u, uint32_t v) {
  // Mirroring comes before the stretch because it works in cell columns, not picture columns: in a
  // cell 10 wide, column 0 becomes 9 and is then stepped into the picture.
  if (cell.flipX) u = uint32_t(cell.width - 1) - u;
  if (cell.flipY) v = uint32_t(cell.height - 1) - v;
  // With stepX 32768 and halfStepX 16384, column 5 gives (16384 + 163840) >> 16 = 2. The vector
  // kernels do the same 32-bit sum, so they land on the same column.
  if (cell.stretched) {
    u = (cell.halfStepX + u * cell.stepX) >> 16;
    v = (cell.halfStepY + v * cell.stepY) >> 16;
  }
  // The row is widened before it is multiplied, so that on a 64-bit build the offset is not cut to
  // 32 bits.
  const uint32_t pixel = cell.pixels[ptrdiff_t(v) * cell.pitch + u];
  return cell.modulate ? KitTurnModulated(cell, pixel) : pixel;
}

// The fixed-point cell position the stepping has reached at the turned
// surface's pixel (x0, y): the row's start in double precision, truncated,
// then one step a pixel in wrapping int arithmetic.
void KitTurnRowStart(const KitTurnWalk& walk, int x0, int y, uint32_t* s, uint32_t* t) {
  // The centre is truncated to 16.16 on its own and added back as an integer value, not folded
  // into the products. Merging the two would move the rounding and could shift a pixel at a cell
  // edge.
  const int cx = KitSoftTruncate(walk.center.x * 65536.0);
  const int cy = KitSoftTruncate(walk.center.y * 65536.0);
  const double srcX = walk.bounds.x + 0.5 - walk.center.x;
  // The row is added in 64 bits first, so the sum itself cannot overflow int before it is wrapped.
  const double srcY = KitSoftWrap(int64_t(walk.bounds.y) + y) + 0.5 - walk.center.y;
  // For an unturned row with centre 8 and bounds.x 0, srcX is -7.5, so the sum is -491520 + 524288
  // - 32768 = 0, exactly column 0. KitTurnRowStarts4 must keep this order of operations, since
  // floating-point sums depend on it. Multiplying the step by x0 modulo 2^32 equals taking x0
  // steps, so a part begun at any x0 agrees with a full row.
  const int sdx = KitSoftTruncate((walk.cosine * srcX - walk.sine * srcY) + cx - kKitTurnHalf);
  const int sdy = KitSoftTruncate((walk.sine * srcX + walk.cosine * srcY) + cy - kKitTurnHalf);
  *s = uint32_t(sdx) + uint32_t(x0) * uint32_t(walk.cosine);
  *t = uint32_t(sdy) + uint32_t(x0) * uint32_t(walk.sine);
}

// Walks the part pixel by pixel, taking a fresh start from KitTurnRowStart for each row, so the
// error of the truncated steps builds up along a row but not from row to row.
void KitTurnSteppedScalar(const KitTurnCell& cell, const KitTurnWalk& walk, int x0, int y0, int width, int height,
                          uint32_t* out, ptrdiff_t outPitch, KitTurnFill fill) {
  const uint32_t w = uint32_t(cell.width), h = uint32_t(cell.height);
  for (int j = 0; j < height; ++j, out += outPitch) {
    uint32_t s, t;
    KitTurnRowStart(walk, x0, y0 + j, &s, &t);
    for (int i = 0; i < width; ++i) {
      // The shift is done on signed values so that it rounds down: s = -1 gives column -1, where a
      // division would give 0 and wrongly count as covered.
      const uint32_t u = uint32_t(int32_t(s) >> 16), v = uint32_t(int32_t(t) >> 16);
      // As unsigned numbers, negative positions become huge, so one comparison per axis rejects
      // both sides of the cell.
      if (u < w && v < h) {
        out[i] = KitTurnFetch(cell, u, v);
      } else if (fill == KitTurnFill::Whole) {
        out[i] = 0;
      }
      // Unsigned addition wraps by definition; a signed sum running over would be undefined.
      s += uint32_t(walk.cosine);
      t += uint32_t(walk.sine);
    }
  }
}

// Quarter turns cover every pixel: (x, y) of the turned surface reads the
// cell's (x, y), (y, h-1-x), (w-1-x, h-1-y) or (w-1-y, x).
void KitTurnQuarter(const KitTurnCell& cell, int quarter, int x0, int y0, int width, int height, uint32_t* out,
                    ptrdiff_t outPitch) {
  // There is no coverage test here, so the requested part must lie inside the turned surface,
  // which is h wide and w high for quarters 1 and 3.
  const int w = cell.width, h = cell.height;
  for (int j = 0; j < height; ++j, out += outPitch) {
    const int y = y0 + j;
    for (int i = 0; i < width; ++i) {
      const int x = x0 + i;
      int u = x, v = y;
      // In a cell 4 wide and 3 high, the turned surface's (0, 0) reads (0, 2), the bottom-left
      // pixel, and (2, 3) reads (3, 0), the top-right one.
      if (quarter == 1) u = y, v = h - 1 - x;
      if (quarter == 2) u = w - 1 - x, v = h - 1 - y;
      if (quarter == 3) u = w - 1 - y, v = x;
      out[i] = KitTurnFetch(cell, uint32_t(u), uint32_t(v));
    }
  }
}

// A half turn or none of an unstretched cell reads each row of the turned
// surface from one row of the picture, forwards or backwards (a mirrored
// cell, the game's upside-down ones among them).
void KitTurnStraight(const KitTurnCell& cell, int quarter, int x0, int y0, int width, int height, uint32_t* out,
                     ptrdiff_t outPitch) {
  const int w = cell.width, h = cell.height;
  // A half turn and a horizontal mirror each reverse the row, so the two together read it forwards
  // again.
  const bool forwards = (quarter == 0) != cell.flipX;
  for (int j = 0; j < height; ++j, out += outPitch) {
    int v = quarter == 0 ? y0 + j : h - 1 - (y0 + j);
    // Likewise a half turn with a vertical mirror restores the original row order: h - 1 - (h - 1
    // - y) is y.
    if (cell.flipY) v = h - 1 - v;
    const uint32_t* row = cell.pixels + ptrdiff_t(v) * cell.pitch;
    if (forwards) {
      // Pixels are copied raw, without stretch or colour, which is why KitTurnPart sends neither
      // kind of cell here.
      std::memcpy(out, row + x0, size_t(width) * 4);
    } else {
      // The source of the part's first pixel; later ones lie at falling addresses.
      const uint32_t* from = row + (w - 1 - x0);
      int i = 0;
#if KIT_SOFT_X86_KERNELS
      for (; i + 4 <= width; i += 4) {
        // The load starts three pixels lower because it reads upwards. With `from` at column 9 it
        // takes columns 6 to 9, and the shuffle writes them as 9, 8, 7, 6.
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from - i - 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3)));
      }
#endif
      // Finishes the last zero to three pixels, or does the whole row where the vector loop is not
      // built.
      for (; i < width; ++i) out[i] = from[-i];
    }
  }
}

#if KIT_SOFT_X86_KERNELS
// The widest index into the picture the cell can read, for the gathers'
// 32-bit offsets.
int64_t KitTurnLastIndex(const KitTurnCell& cell) {
  // The last column and row give the bound; mirroring only reorders the columns and rows read, so
  // it needs no case of its own.
  int64_t col = cell.width - 1, row = cell.height - 1;
  if (cell.stretched) {
    col = (cell.halfStepX + uint32_t(col) * cell.stepX) >> 16;
    row = (cell.halfStepY + uint32_t(row) * cell.stepY) >> 16;
  }
  // An unstretched 32 x 16 cell with a pitch of 256 gives 15 * 256 + 31 = 3871. The row is 64-bit,
  // so an index too large for the kernels shows up here instead of wrapping.
  return row * cell.pitch + col;
}

// The stepping of the fast kernel, a quarter turn's transposition written
// as a stepping too (each pixel at the middle of its cell pixel) where the
// cell is small enough for 16.16.
struct KitTurnSteps {
  // Borrowed, not owned, and followed only when `quarter` is negative; the walk must outlive these
  // steps.
  const KitTurnWalk* walk = nullptr;
  int quarter = -1;
  int stepS = 0, stepT = 0;  // per pixel along a row
};

// Turns the walk into one constant step per axis, so that the same kernels serve free angles and
// quarter turns.
KitTurnSteps KitTurnStepsFor(const KitTurnWalk& walk) {
  KitTurnSteps steps;
  steps.walk = &walk;
  steps.quarter = walk.quarterTurns;
  constexpr int one = 1 << 16;
  switch (walk.quarterTurns) {
    case 0: steps.stepS = one; break;
    // A quarter turn reads row h - 1 - x, so moving one pixel right moves one cell row up while
    // the column stays put. Case 3 reads row x and therefore steps down.
    case 1: steps.stepT = -one; break;
    case 2: steps.stepS = -one; break;
    case 3: steps.stepT = one; break;
    default:
      steps.stepS = walk.cosine;
      steps.stepT = walk.sine;
      break;
  }
  return steps;
}

// Gives a row's start for either kind of step. The quarter branch must use the same mapping as
// KitTurnQuarter, taken at x0.
void KitTurnStepsRow(const KitTurnCell& cell, const KitTurnSteps& steps, int x0, int y, uint32_t* s, uint32_t* t) {
  if (steps.quarter < 0) {
    KitTurnRowStart(*steps.walk, x0, y, s, t);
    return;
  }
  // Positions are set to the pixel's middle: column 5 becomes 0x00058000, and a step of -65536
  // gives 0x00048000, column 4. The column and row must be below 32768, or the sign bit would be
  // set and the kernels would read a negative position.
  int u = x0, v = y;
  if (steps.quarter == 1) u = y, v = cell.height - 1 - x0;
  if (steps.quarter == 2) u = cell.width - 1 - x0, v = cell.height - 1 - y;
  if (steps.quarter == 3) u = cell.width - 1 - y, v = x0;
  *s = (uint32_t(u) << 16) | 0x8000u;
  *t = (uint32_t(v) << 16) | 0x8000u;
}

// Eight pixels a step: the positions, the coverage test, the mirroring and
// the stretch's stepping in vector lanes, the covered pixels gathered.
// (Narrowing each row to its covered run first costs more than the lanes
// it saves on the game's cells.)
template <bool kFlipX, bool kFlipY, bool kStretched>
__attribute__((target("avx2"))) inline void KitTurnRunAvx2(const KitTurnCell& cell, int stepS, int stepT, uint32_t s0,
                                                           uint32_t t0, int count, uint32_t* out, bool whole) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // AVX2 compares 32-bit lanes only as signed. Flipping the top bit of both sides gives the
  // unsigned order, so column -1 becomes the largest value and fails, as in the scalar test.
  const __m256i bias = _mm256_set1_epi32(int(0x80000000u));
  const __m256i limitU = _mm256_set1_epi32(int(uint32_t(cell.width) ^ 0x80000000u));
  const __m256i limitV = _mm256_set1_epi32(int(uint32_t(cell.height) ^ 0x80000000u));
  const __m256i lastU = _mm256_set1_epi32(cell.width - 1), lastV = _mm256_set1_epi32(cell.height - 1);
  const __m256i stepX = _mm256_set1_epi32(int(cell.stepX)), stepY = _mm256_set1_epi32(int(cell.stepY));
  const __m256i halfX = _mm256_set1_epi32(int(cell.halfStepX)), halfY = _mm256_set1_epi32(int(cell.halfStepY));
  const __m256i pitch = _mm256_set1_epi32(cell.pitch);
  const __m256i eightS = _mm256_set1_epi32(int(uint32_t(stepS) * 8u));
  const __m256i eightT = _mm256_set1_epi32(int(uint32_t(stepT) * 8u));
  const int* pixels = reinterpret_cast<const int*>(cell.pixels);
  // Lane k starts k steps along, and each round then advances all lanes by eight steps.
  __m256i s = _mm256_add_epi32(_mm256_set1_epi32(int(s0)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(stepS)));
  __m256i t = _mm256_add_epi32(_mm256_set1_epi32(int(t0)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(stepT)));
  for (int i = 0; i < count; i += 8) {
    __m256i u = _mm256_srai_epi32(s, 16), v = _mm256_srai_epi32(t, 16);
    // The positions advance before the coverage test, because the `continue` below would otherwise
    // leave them behind.
    s = _mm256_add_epi32(s, eightS);
    t = _mm256_add_epi32(t, eightT);
    const bool tail = count - i < 8;
    // Marks the lanes still inside the row: with 11 pixels, the second round has 3 left and keeps
    // lanes 0 to 2.
    const __m256i present = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes);
    __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(limitU, _mm256_xor_si256(u, bias)),
                                      _mm256_cmpgt_epi32(limitV, _mm256_xor_si256(v, bias)));
    if (tail) inside = _mm256_and_si256(inside, present);
    __m256i pixel = _mm256_setzero_si256();
    if (_mm256_movemask_epi8(inside) != 0) {
      // Lanes outside the cell yield meaningless indices from here on; the `inside` mask keeps the
      // gather from reading them.
      if (kFlipX) u = _mm256_sub_epi32(lastU, u);
      if (kFlipY) v = _mm256_sub_epi32(lastV, v);
      if (kStretched) {
        u = _mm256_srli_epi32(_mm256_add_epi32(halfX, _mm256_mullo_epi32(u, stepX)), 16);
        v = _mm256_srli_epi32(_mm256_add_epi32(halfY, _mm256_mullo_epi32(v, stepY)), 16);
      }
      const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(v, pitch), u);
      // Masked-off lanes are not loaded and keep the zero from `pixel`, which is what a whole fill
      // stores for them.
      pixel = _mm256_mask_i32gather_epi32(pixel, pixels, index, inside, 4);
    } else if (!whole) {
      continue;
    }
    int* at = reinterpret_cast<int*>(out + i);
    if (!tail && whole) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixel);
    } else {
      // The masked store leaves other memory untouched: nothing past the row's end, and in a
      // covered fill no pixel outside the cell.
      _mm256_maskstore_epi32(at, whole ? present : inside, pixel);
    }
  }
}

// SSE2 lacks a 32-bit low multiply: two 32 x 32 -> 64 products, the low
// halves interleaved.
inline __m128i KitTurnMulLo(__m128i a, __m128i b) {
  // _mm_mul_epu32 multiplies lanes 0 and 2 only, so the odd lanes are shifted down for a second
  // product. The low 32 bits are the same for signed and unsigned factors, so negative steps work
  // too.
  const __m128i even = _mm_mul_epu32(a, b);
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
  return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                            _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// The baseline's four lanes: positions, coverage, mirroring and the
// stretch's stepping in vector lanes, the covered pixels loaded one by one
// (SSE2 has no gather).
template <bool kFlipX, bool kFlipY, bool kStretched>
void KitTurnRunSse2(const KitTurnCell& cell, int stepS, int stepT, uint32_t s0, uint32_t t0, int count,
                    uint32_t* out, bool whole) {
  const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
  const __m128i bias = _mm_set1_epi32(int(0x80000000u));
  const __m128i limitU = _mm_set1_epi32(int(uint32_t(cell.width) ^ 0x80000000u));
  const __m128i limitV = _mm_set1_epi32(int(uint32_t(cell.height) ^ 0x80000000u));
  const __m128i lastU = _mm_set1_epi32(cell.width - 1), lastV = _mm_set1_epi32(cell.height - 1);
  const __m128i stepX = _mm_set1_epi32(int(cell.stepX)), stepY = _mm_set1_epi32(int(cell.stepY));
  const __m128i halfX = _mm_set1_epi32(int(cell.halfStepX)), halfY = _mm_set1_epi32(int(cell.halfStepY));
  const __m128i pitch = _mm_set1_epi32(cell.pitch);
  const __m128i fourS = _mm_set1_epi32(int(uint32_t(stepS) * 4u));
  const __m128i fourT = _mm_set1_epi32(int(uint32_t(stepT) * 4u));
  __m128i s = _mm_add_epi32(_mm_set1_epi32(int(s0)), KitTurnMulLo(lanes, _mm_set1_epi32(stepS)));
  __m128i t = _mm_add_epi32(_mm_set1_epi32(int(t0)), KitTurnMulLo(lanes, _mm_set1_epi32(stepT)));
  // _mm_store_si128 below needs this 16-byte alignment.
  alignas(16) uint32_t index[4];
  for (int i = 0; i < count; i += 4) {
    __m128i u = _mm_srai_epi32(s, 16), v = _mm_srai_epi32(t, 16);
    s = _mm_add_epi32(s, fourS);
    t = _mm_add_epi32(t, fourT);
    const __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(limitU, _mm_xor_si128(u, bias)),
                                         _mm_cmpgt_epi32(limitV, _mm_xor_si128(v, bias)));
    const int n = count - i < 4 ? count - i : 4;
    // Drops lanes past the row's end: with 3 pixels left, (1 << 3) - 1 = 7 keeps lanes 0 to 2.
    const int covered = _mm_movemask_ps(_mm_castsi128_ps(inside)) & ((1 << n) - 1);
    if (covered == 0) {
      if (whole) {
        for (int k = 0; k < n; ++k) out[i + k] = 0;
      }
      continue;
    }
    if (kFlipX) u = _mm_sub_epi32(lastU, u);
    if (kFlipY) v = _mm_sub_epi32(lastV, v);
    if (kStretched) {
      u = _mm_srli_epi32(_mm_add_epi32(halfX, KitTurnMulLo(u, stepX)), 16);
      v = _mm_srli_epi32(_mm_add_epi32(halfY, KitTurnMulLo(v, stepY)), 16);
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_add_epi32(KitTurnMulLo(v, pitch), u));
    // Indices exist for all four lanes, but only the covered ones may be used to read the picture.
    for (int k = 0; k < n; ++k) {
      if (covered & (1 << k)) {
        out[i + k] = cell.pixels[index[k]];
      } else if (whole) {
        out[i + k] = 0;
      }
    }
  }
}

// Runs the four-lane kernel row by row, each row from its own computed start.
template <bool kFlipX, bool kFlipY, bool kStretched>
void KitTurnSse2(const KitTurnCell& cell, const KitTurnSteps& steps, int x0, int y0, int width, int height,
                 uint32_t* out, ptrdiff_t outPitch, bool whole) {
  for (int j = 0; j < height; ++j, out += outPitch) {
    uint32_t s, t;
    if (steps.quarter >= 0) {
      KitTurnStepsRow(cell, steps, x0, y0 + j, &s, &t);
    } else {
      KitTurnRowStart(*steps.walk, x0, y0 + j, &s, &t);
    }
    KitTurnRunSse2<kFlipX, kFlipY, kStretched>(cell, steps.stepS, steps.stepT, s, t, width, out, whole);
  }
}

// KitTurnRowStart for four rows at once: the same double operations in
// the same order in each lane, and the same truncation (out of range
// giving INT_MIN).
__attribute__((target("avx2"))) void KitTurnRowStarts4(const KitTurnWalk& walk, int x0, int y, uint32_t* s,
                                                       uint32_t* t) {
  const int cx = KitSoftTruncate(walk.center.x * 65536.0);
  const int cy = KitSoftTruncate(walk.center.y * 65536.0);
  const double srcX = walk.bounds.x + 0.5 - walk.center.x;
  // Integer lanes wrap on overflow, so these row numbers match the wrapped sum in KitTurnRowStart.
  const __m128i rows = _mm_add_epi32(_mm_set1_epi32(walk.bounds.y), _mm_add_epi32(_mm_set1_epi32(y), _mm_setr_epi32(0, 1, 2, 3)));
  const __m256d srcY = _mm256_sub_pd(_mm256_add_pd(_mm256_cvtepi32_pd(rows), _mm256_set1_pd(0.5)),
                                     _mm256_set1_pd(double(walk.center.y)));
  const __m256d cosine = _mm256_set1_pd(double(walk.cosine)), sine = _mm256_set1_pd(double(walk.sine));
  const __m256d half = _mm256_set1_pd(double(kKitTurnHalf));
  // Products, sums and differences stay separate and in the scalar order; regrouping them could
  // change the last bit and so the truncated start.
  const __m256d dx = _mm256_sub_pd(
      _mm256_add_pd(_mm256_sub_pd(_mm256_set1_pd(walk.cosine * srcX), _mm256_mul_pd(sine, srcY)), _mm256_set1_pd(cx)),
      half);
  const __m256d dy = _mm256_sub_pd(
      _mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(walk.sine * srcX), _mm256_mul_pd(cosine, srcY)), _mm256_set1_pd(cy)),
      half);
  const __m128i along = _mm_set1_epi32(int(uint32_t(x0) * uint32_t(walk.cosine)));
  const __m128i downAlong = _mm_set1_epi32(int(uint32_t(x0) * uint32_t(walk.sine)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(s), _mm_add_epi32(_mm256_cvttpd_epi32(dx), along));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_add_epi32(_mm256_cvttpd_epi32(dy), downAlong));
}

template <bool kFlipX, bool kFlipY, bool kStretched>
__attribute__((target("avx2"))) void KitTurnAvx2(const KitTurnCell& cell, const KitTurnSteps& steps, int x0, int y0,
                                                 int width, int height, uint32_t* out, ptrdiff_t outPitch,
                                                 bool whole) {
  // Starts for a group of four rows, refilled when j is a multiple of 4. A height of 6 computes
  // rows 4 to 7 and leaves the last two unused. Quarter turns do not use these arrays.
  uint32_t starts[4], downs[4];
  for (int j = 0; j < height; ++j, out += outPitch) {
    uint32_t s, t;
    if (steps.quarter >= 0) {
      KitTurnStepsRow(cell, steps, x0, y0 + j, &s, &t);
    } else {
      if ((j & 3) == 0) KitTurnRowStarts4(*steps.walk, x0, y0 + j, starts, downs);
      s = starts[j & 3];
      t = downs[j & 3];
    }
    KitTurnRunAvx2<kFlipX, kFlipY, kStretched>(cell, steps.stepS, steps.stepT, s, t, width, out, whole);
  }
}

using KitTurnVectorFn = void (*)(const KitTurnCell&, const KitTurnSteps&, int, int, int, int, uint32_t*, ptrdiff_t,
                                 bool);

template <bool kFlipX, bool kFlipY, bool kStretched>
KitTurnVectorFn KitTurnVectorFor(bool avx2) {
  // Only an address is taken here; the AVX2 one may be called only on a processor that has AVX2.
  return avx2 ? &KitTurnAvx2<kFlipX, kFlipY, kStretched> : &KitTurnSse2<kFlipX, kFlipY, kStretched>;
}

// Settles the cell's three flags once per call, so the pixel loops carry no tests for them. A
// mirrored-in-x, stretched cell gives 4 | 1 = 5, the <true, false, true> kernel.
KitTurnVectorFn KitTurnVectorKernel(const KitTurnCell& cell, bool avx2) {
  const int pick = (cell.flipX ? 4 : 0) | (cell.flipY ? 2 : 0) | (cell.stretched ? 1 : 0);
  switch (pick) {
    case 0: return KitTurnVectorFor<false, false, false>(avx2);
    case 1: return KitTurnVectorFor<false, false, true>(avx2);
    case 2: return KitTurnVectorFor<false, true, false>(avx2);
    case 3: return KitTurnVectorFor<false, true, true>(avx2);
    case 4: return KitTurnVectorFor<true, false, false>(avx2);
    case 5: return KitTurnVectorFor<true, false, true>(avx2);
    case 6: return KitTurnVectorFor<true, true, false>(avx2);
    default: return KitTurnVectorFor<true, true, true>(avx2);
  }
}

// Asked at run time because the AVX2 functions are compiled by attribute whatever the processor;
// running them without AVX2 would be an illegal instruction.
bool KitTurnHasAvx2() { return __builtin_cpu_supports("avx2"); }
#endif

}  // namespace

// Converts to 16.16 by truncation, not rounding: a sine of 0.70710678 becomes 46340, though the
// product is about 46340.95. Exact quarter turns go by `quarterTurns` alone and ignore the other
// fields.
KitTurnWalk KitTurnWalkFor(int quarterTurns, double cosine, double sine, const SDL_Rect& bounds,
                           const SDL_FPoint& center) {
  KitTurnWalk walk;
  walk.quarterTurns = quarterTurns;
  walk.sine = KitSoftTruncate(sine * 65536.0);
  walk.cosine = KitSoftTruncate(cosine * 65536.0);
  walk.bounds = bounds;
  walk.center = center;
  return walk;
}

// Tries the routes from cheapest to most general. The order matters: the empty-cell test comes
// first, since the later routes count on a last column and row.
void KitTurnPart(const KitTurnCell& cell, const KitTurnWalk& walk, int x0, int y0, int width, int height,
                 uint32_t* out, ptrdiff_t outPitch, KitTurnFill fill, KitTurnKernel kernel) {
  if (width <= 0 || height <= 0) return;
  const bool whole = fill == KitTurnFill::Whole;
  if (cell.width <= 0 || cell.height <= 0) {
    if (whole) {
      // Cleared row by row, because outPitch may be larger than the width and the pixels between
      // rows are not part of the request.
      for (int j = 0; j < height; ++j) std::memset(out + j * outPitch, 0, size_t(width) * 4);
    }
    return;
  }
  // The vector kernels: no multiplied colours, 32-bit offsets into the
  // picture, and quarter turns only of cells small enough for 16.16.
  const bool straight = walk.quarterTurns == 0 || walk.quarterTurns == 2;
  // Needs no vector support and no size limit, so it also takes large cells that the 16.16
  // positions could not hold.
  if (kernel != KitTurnKernel::Scalar && straight && !cell.stretched && !cell.modulate) {
    KitTurnStraight(cell, walk.quarterTurns, x0, y0, width, height, out, outPitch);
    return;
  }
#if KIT_SOFT_X86_KERNELS
  // The signed whole part of a 16.16 position ends at 32767. Free angles pass regardless, as they
  // use the same wrapping positions as the scalar route.
  const bool quarterFits = walk.quarterTurns < 0 || (cell.width < 32768 && cell.height < 32768);
  // The gather takes signed 32-bit indices; a picture reaching further goes to the scalar routes,
  // which compute wider offsets.
  if (kernel != KitTurnKernel::Scalar && !cell.modulate && quarterFits && KitTurnLastIndex(cell) < INT32_MAX) {
    const bool avx2 = kernel == KitTurnKernel::Fastest && KitTurnHasAvx2();
    KitTurnVectorKernel(cell, avx2)(cell, KitTurnStepsFor(walk), x0, y0, width, height, out, outPitch, whole);
    return;
  }
#endif
  // Reached by the scalar kernel, coloured cells and those too large for the vectors. Fill is not
  // passed on, since a quarter turn leaves no pixel uncovered.
  if (walk.quarterTurns >= 0) {
    KitTurnQuarter(cell, walk.quarterTurns, x0, y0, width, height, out, outPitch);
    return;
  }
  KitTurnSteppedScalar(cell, walk, x0, y0, width, height, out, outPitch, fill);
}
