/*
 * Draws a rectangle of a turned cell into a pixel buffer by mapping each output pixel back to the
 * cell. KitTurnWalkFor prepares the fixed-point steps; KitTurnPart then sends exact quarter turns
 * to an integer transposition and other angles to an AVX2 or a scalar stepping loop. Both loops
 * take each row's start from KitTurnRowStart and add the cosine and sine once per pixel, so they
 * must stay in step with each other. No state is kept between calls.
 */
#include "platform/graphics/soft/turn_surface.h"

#include <immintrin.h>

#include <cstring>

#include "platform/graphics/soft/turn_geometry.h"

namespace {

// Half a pixel in 16.16, undoing after the turn the 0.5 that moved the sample to the pixel's
// centre.
constexpr int kKitTurnHalf = 1 << 15;

// Each product is divided by 255 and rounded down, so a factor of 255 changes nothing and 100 with
// a factor of 127 gives 12700 / 255 = 49.
uint32_t KitTurnModulated(const KitTurnCell& cell, uint32_t pixel) {
  const uint32_t a = ((pixel >> 24) * cell.alpha) / 255;
  const uint32_t r = (((pixel >> 16) & 0xFF) * cell.red) / 255;
  const uint32_t g = (((pixel >> 8) & 0xFF) * cell.green) / 255;
  const uint32_t b = ((pixel & 0xFF) * cell.blue) / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The cell's pixel (u, v), 0 <= u < width and 0 <= v < height.
uint32_t KitTurnFetch(const KitTurnCell& cell, uint32_t u, uint32_t v) {
  // Mirrored in cell coordinates, before the stretch turns them into picture coordinates; the AVX2
  // loop keeps the same order.
  if (cell.flipX) u = uint32_t(cell.width - 1) - u;
  if (cell.flipY) v = uint32_t(cell.height - 1) - v;
  if (cell.stretched) {
    u = (cell.halfStepX + u * cell.stepX) >> 16;
    v = (cell.halfStepY + v * cell.stepY) >> 16;
  }
  const uint32_t pixel = cell.pixels[ptrdiff_t(v) * cell.pitch + u];
  return cell.modulate ? KitTurnModulated(cell, pixel) : pixel;
}

// The fixed-point cell position the stepping has reached at the turned
// surface's pixel (x0, y): the row's start in double precision, truncated,
// then one step a pixel in wrapping int arithmetic.
void KitTurnRowStart(const KitTurnWalk& walk, int x0, int y, uint32_t* s, uint32_t* t) {
  const int cx = KitTruncToInt(walk.center.x * 65536.0);
  const int cy = KitTruncToInt(walk.center.y * 65536.0);
  const double srcX = walk.bounds.x + 0.5 - walk.center.x;
  // The row sum wraps, where a plain int overflow would be undefined.
  const double srcY = KitWrapAdd(walk.bounds.y, y) + 0.5 - walk.center.y;
  // Unturned, with centre 16 and bounds.x -2, srcX is -17.5 and the sum is -1146880 + 1048576 -
  // 32768 = -131072, which is column -2 and so outside the cell. The x0 steps are added afterwards
  // in wrapping arithmetic, so a part starts where a full row would have got to.
  const int sdx = KitTruncToInt((walk.cosine * srcX - walk.sine * srcY) + cx - kKitTurnHalf);
  const int sdy = KitTruncToInt((walk.sine * srcX + walk.cosine * srcY) + cy - kKitTurnHalf);
  *s = uint32_t(sdx) + uint32_t(x0) * uint32_t(walk.cosine);
  *t = uint32_t(sdy) + uint32_t(x0) * uint32_t(walk.sine);
}

void KitTurnSteppedScalar(const KitTurnCell& cell, const KitTurnWalk& walk, int x0, int y0, int width, int height,
                          uint32_t* out, ptrdiff_t outPitch, KitTurnFill fill) {
  const uint32_t w = uint32_t(cell.width), h = uint32_t(cell.height);
  for (int j = 0; j < height; ++j, out += outPitch) {
    uint32_t s, t;
    KitTurnRowStart(walk, x0, y0 + j, &s, &t);
    for (int i = 0; i < width; ++i) {
      // An arithmetic shift rounds towards minus infinity, so positions just left of the cell
      // become -1, and as unsigned they fail the single upper-bound test.
      const uint32_t u = uint32_t(int32_t(s) >> 16), v = uint32_t(int32_t(t) >> 16);
      if (u < w && v < h) {
        out[i] = KitTurnFetch(cell, u, v);
      } else if (fill == KitTurnFill::Whole) {
        out[i] = 0;
      }
      s += uint32_t(walk.cosine);
      t += uint32_t(walk.sine);
    }
  }
}

// Quarter turns cover every pixel: (x, y) of the turned surface reads the
// cell's (x, y), (y, h-1-x), (w-1-x, h-1-y) or (w-1-y, x).
void KitTurnQuarter(const KitTurnCell& cell, int quarter, int x0, int y0, int width, int height, uint32_t* out,
                    ptrdiff_t outPitch) {
  // The caller must keep the part inside the turned surface, as nothing here checks coverage; for
  // quarters 1 and 3 that surface is h wide and w high.
  const int w = cell.width, h = cell.height;
  for (int j = 0; j < height; ++j, out += outPitch) {
    const int y = y0 + j;
    // An unturned row that is neither mirrored in x, stretched nor coloured lies in one piece in
    // the picture. A vertical mirror only changes which row is copied.
    if (quarter == 0 && !cell.flipX && !cell.stretched && !cell.modulate) {
      const int v = cell.flipY ? h - 1 - y : y;
      std::memcpy(out, cell.pixels + ptrdiff_t(v) * cell.pitch + x0, size_t(width) * 4);
      continue;
    }
    for (int i = 0; i < width; ++i) {
      const int x = x0 + i;
      int u = x, v = y;
      // For a cell 5 wide and 2 high, (0, 0) reads (0, 1) and (1, 4) reads (4, 0).
      if (quarter == 1) u = y, v = h - 1 - x;
      if (quarter == 2) u = w - 1 - x, v = h - 1 - y;
      if (quarter == 3) u = w - 1 - y, v = x;
      out[i] = KitTurnFetch(cell, uint32_t(u), uint32_t(v));
    }
  }
}

// The widest index into the picture the cell can read, for the gathers'
// 32-bit offsets.
int64_t KitTurnLastIndex(const KitTurnCell& cell) {
  // Mirroring does not change the range of columns and rows, so the last ones give the bound,
  // stretched with the same 32-bit sums as the pixel loops.
  int64_t col = cell.width - 1, row = cell.height - 1;
  if (cell.stretched) {
    col = (cell.halfStepX + uint32_t(col) * cell.stepX) >> 16;
    row = (cell.halfStepY + uint32_t(row) * cell.stepY) >> 16;
  }
  // Computed in 64 bits so that the caller can see an index too large for a gather: 100 x 50
  // pixels at a pitch of 1024 give 49 * 1024 + 99 = 50275.
  return row * cell.pitch + col;
}

// Eight pixels a step: the positions, the coverage test, the mirroring and
// the stretch's stepping in vector lanes, the cell's pixels gathered.
template <bool kFlipX, bool kFlipY, bool kStretched, bool kWhole>
__attribute__((target("avx2"))) void KitTurnSteppedAvx2(const KitTurnCell& cell, const KitTurnWalk& walk, int x0,
                                                        int y0, int width, int height, uint32_t* out,
                                                        ptrdiff_t outPitch) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // The lanes' offsets within a block of eight are the same for each row, so they are built once
  // and added to the row's start.
  const __m256i laneCos = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(walk.cosine));
  const __m256i laneSin = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(walk.sine));
  const __m256i stepCos = _mm256_set1_epi32(int(uint32_t(walk.cosine) * 8u));
  const __m256i stepSin = _mm256_set1_epi32(int(uint32_t(walk.sine) * 8u));
  // The signed compare acts as an unsigned one once the top bit is flipped on both sides, so
  // negative positions fail like ones past the end.
  const __m256i bias = _mm256_set1_epi32(int(0x80000000u));
  const __m256i limitU = _mm256_set1_epi32(int(uint32_t(cell.width) ^ 0x80000000u));
  const __m256i limitV = _mm256_set1_epi32(int(uint32_t(cell.height) ^ 0x80000000u));
  const __m256i lastU = _mm256_set1_epi32(cell.width - 1), lastV = _mm256_set1_epi32(cell.height - 1);
  const __m256i stepX = _mm256_set1_epi32(int(cell.stepX)), stepY = _mm256_set1_epi32(int(cell.stepY));
  const __m256i halfX = _mm256_set1_epi32(int(cell.halfStepX)), halfY = _mm256_set1_epi32(int(cell.halfStepY));
  const __m256i pitch = _mm256_set1_epi32(cell.pitch);
  const int* pixels = reinterpret_cast<const int*>(cell.pixels);
  for (int j = 0; j < height; ++j, out += outPitch) {
    uint32_t s0, t0;
    KitTurnRowStart(walk, x0, y0 + j, &s0, &t0);
    __m256i s = _mm256_add_epi32(_mm256_set1_epi32(int(s0)), laneCos);
    __m256i t = _mm256_add_epi32(_mm256_set1_epi32(int(t0)), laneSin);
    for (int i = 0; i < width; i += 8) {
      __m256i u = _mm256_srai_epi32(s, 16), v = _mm256_srai_epi32(t, 16);
      // Advanced before the `continue` below, so that a skipped block still moves the positions
      // on.
      s = _mm256_add_epi32(s, stepCos);
      t = _mm256_add_epi32(t, stepSin);
      __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(limitU, _mm256_xor_si256(u, bias)),
                                        _mm256_cmpgt_epi32(limitV, _mm256_xor_si256(v, bias)));
      const bool tail = width - i < 8;
      // With 13 pixels, the second block has 5 left and this marks lanes 0 to 4.
      const __m256i present = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - i), lanes);
      if (tail) inside = _mm256_and_si256(inside, present);
      __m256i pixel = _mm256_setzero_si256();
      if (_mm256_movemask_epi8(inside) != 0) {
        if (kFlipX) u = _mm256_sub_epi32(lastU, u);
        if (kFlipY) v = _mm256_sub_epi32(lastV, v);
        if (kStretched) {
          u = _mm256_srli_epi32(_mm256_add_epi32(halfX, _mm256_mullo_epi32(u, stepX)), 16);
          v = _mm256_srli_epi32(_mm256_add_epi32(halfY, _mm256_mullo_epi32(v, stepY)), 16);
        }
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(v, pitch), u);
        // Only lanes set in `inside` are loaded; the others may hold indices outside the picture
        // and keep the zero.
        pixel = _mm256_mask_i32gather_epi32(pixel, pixels, index, inside, 4);
      } else if (!kWhole) {
        continue;
      }
      int* at = reinterpret_cast<int*>(out + i);
      // A covered fill stores only covered lanes. A whole fill stores zeros as well, but in the
      // last short block the mask must stop it from writing past the row.
      if (!kWhole) {
        _mm256_maskstore_epi32(at, inside, pixel);
      } else if (tail) {
        _mm256_maskstore_epi32(at, present, pixel);
      } else {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixel);
      }
    }
  }
}

using KitTurnAvx2Fn = void (*)(const KitTurnCell&, const KitTurnWalk&, int, int, int, int, uint32_t*, ptrdiff_t);

template <bool kFlipX, bool kFlipY, bool kStretched>
KitTurnAvx2Fn KitTurnAvx2For(bool whole) {
  return whole ? &KitTurnSteppedAvx2<kFlipX, kFlipY, kStretched, true>
               : &KitTurnSteppedAvx2<kFlipX, kFlipY, kStretched, false>;
}

// The mirror and stretch flags become template arguments, so the inner loop does not test them. A
// cell mirrored both ways gives 4 | 2 = 6.
KitTurnAvx2Fn KitTurnAvx2Kernel(const KitTurnCell& cell, bool whole) {
  const int pick = (cell.flipX ? 4 : 0) | (cell.flipY ? 2 : 0) | (cell.stretched ? 1 : 0);
  switch (pick) {
    case 0: return KitTurnAvx2For<false, false, false>(whole);
    case 1: return KitTurnAvx2For<false, false, true>(whole);
    case 2: return KitTurnAvx2For<false, true, false>(whole);
    case 3: return KitTurnAvx2For<false, true, true>(whole);
    case 4: return KitTurnAvx2For<true, false, false>(whole);
    case 5: return KitTurnAvx2For<true, false, true>(whole);
    case 6: return KitTurnAvx2For<true, true, false>(whole);
    default: return KitTurnAvx2For<true, true, true>(whole);
  }
}

// The AVX2 code is compiled whatever the processor, so this run-time test must come before calling
// it.
bool KitTurnHasAvx2() { return __builtin_cpu_supports("avx2"); }

}  // namespace

// Sine and cosine are cut towards zero: 0.7 becomes 45875, from 45875.2, and -0.7 becomes -45875.
KitTurnWalk KitTurnWalkFor(int quarterTurns, double cosine, double sine, const SDL_Rect& bounds,
                           const SDL_FPoint& center) {
  KitTurnWalk walk;
  walk.quarterTurns = quarterTurns;
  walk.sine = KitTruncToInt(sine * 65536.0);
  walk.cosine = KitTruncToInt(cosine * 65536.0);
  walk.bounds = bounds;
  walk.center = center;
  return walk;
}

void KitTurnPart(const KitTurnCell& cell, const KitTurnWalk& walk, int x0, int y0, int width, int height,
                 uint32_t* out, ptrdiff_t outPitch, KitTurnFill fill, KitTurnKernel kernel) {
  if (width <= 0 || height <= 0) return;
  // Transpositions go first and ignore fill and kernel, as they write each requested pixel.
  if (walk.quarterTurns >= 0) {
    KitTurnQuarter(cell, walk.quarterTurns, x0, y0, width, height, out, outPitch);
    return;
  }
  // A cell without pixels covers nothing, so a whole fill is plain zeros, cleared row by row to
  // leave the gap between rows alone.
  if (cell.width <= 0 || cell.height <= 0) {
    if (fill == KitTurnFill::Whole) {
      for (int j = 0; j < height; ++j) std::memset(out + j * outPitch, 0, size_t(width) * 4);
    }
    return;
  }
  // The AVX2 loop has no colour step, and its gather takes signed 32-bit indices. Cells failing a
  // condition, and any kernel other than Fastest, take the scalar loop.
  if (kernel == KitTurnKernel::Fastest && !cell.modulate && KitTurnHasAvx2() && KitTurnLastIndex(cell) < INT32_MAX) {
    KitTurnAvx2Kernel(cell, fill == KitTurnFill::Whole)(cell, walk, x0, y0, width, height, out, outPitch);
    return;
  }
  KitTurnSteppedScalar(cell, walk, x0, y0, width, height, out, outPitch, fill);
}
