// The row formulas in plain C++, pixel by pixel, written as SDL's blitters
// compute them.
#include <cstdint>
#include <cstring>

#include "platform/graphics/soft/rows/blit_rows.h"

namespace {

uint32_t KitSoftPixelAlphaOne(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t c = (((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * na >> 8);
    out |= c << shift;
  }
  const uint32_t alpha = ((s >> 24) * 255 >> 8) + ((d >> 24) * na >> 8);
  return out | alpha << 24;
}

uint32_t KitSoftSurfaceAlphaOne(uint32_t s, uint32_t d, uint32_t a) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    // A 16-bit lane: the difference wraps, the product keeps its low half.
    const uint32_t t = (((sc - dc) * a) & 0xFFFF) >> 8;
    out |= ((dc + t) & 0xFF) << shift;
  }
  return out;
}

uint32_t KitSoftMixedOne(const KitSoftRowOp& op, uint32_t s, uint32_t d) {
  uint32_t sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
  uint32_t sa = op.sourceAlpha ? s >> 24 : 255;
  sr = sr * op.red / 255;
  sg = sg * op.green / 255;
  sb = sb * op.blue / 255;
  sa = sa * op.alpha / 255;
  if (op.blend == KitSoftBlend::None) return sa << 24 | sr << 16 | sg << 8 | sb;
  sr = sr * sa / 255;
  sg = sg * sa / 255;
  sb = sb * sa / 255;
  uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF, da = d >> 24;
  if (op.blend == KitSoftBlend::Blend) {
    const uint32_t na = 255 - sa;
    dr = sr + na * dr / 255;
    dg = sg + na * dg / 255;
    db = sb + na * db / 255;
    da = sa + na * da / 255;
  } else {
    dr = sr + dr > 255 ? 255 : sr + dr;
    dg = sg + dg > 255 ? 255 : sg + dg;
    db = sb + db > 255 ? 255 : sb + db;
  }
  return da << 24 | dr << 16 | dg << 8 | db;
}

// A row onto another picture's pixels is a plain copy; only rows that
// share pixels need memmove's care. The two give the same pixels, but a
// sanitizer build checks memcpy's ranges and then copies at full speed,
// while its memmove copies byte by byte: a full-screen clear cost more there
// than the rest of the frame's blits.
void KitSoftCopyRow(uint32_t* dst, const uint32_t* src, int n) {
  const size_t bytes = size_t(n) * 4;
  const uintptr_t to = reinterpret_cast<uintptr_t>(dst), from = reinterpret_cast<uintptr_t>(src);
  if (to + bytes <= from || from + bytes <= to) {
    std::memcpy(dst, src, bytes);
  } else {
    std::memmove(dst, src, bytes);
  }
}

}  // namespace

void KitSoftBlendRowScalar(const KitSoftRowOp& op, uint32_t* dst, const uint32_t* src, int n) {
  switch (op.formula) {
    case KitSoftRowFormula::Copy:
      if (n > 0) KitSoftCopyRow(dst, src, n);
      return;
    case KitSoftRowFormula::CopyOpaque:
      for (int i = 0; i < n; ++i) dst[i] = src[i] | 0xFF000000u;
      return;
    case KitSoftRowFormula::PixelAlpha:
      for (int i = 0; i < n; ++i) dst[i] = KitSoftPixelAlphaOne(src[i], dst[i]);
      return;
    case KitSoftRowFormula::SurfaceAlpha:
      for (int i = 0; i < n; ++i) dst[i] = KitSoftSurfaceAlphaOne(src[i], dst[i], op.alpha);
      return;
    case KitSoftRowFormula::Mixed:
      for (int i = 0; i < n; ++i) dst[i] = KitSoftMixedOne(op, src[i], dst[i]);
      return;
  }
}

void KitSoftBlendRowsScalar(const KitSoftRowOp& op, uint32_t* dst, ptrdiff_t dstPitch, const uint32_t* src,
                            ptrdiff_t srcPitch, int n, int rows) {
  for (int row = 0; row < rows; ++row, dst += dstPitch, src += srcPitch) KitSoftBlendRowScalar(op, dst, src, n);
}

void KitSoftBlendColumnsScalar(const KitSoftRowOp& op, uint32_t* dst, ptrdiff_t dstPitch,
                               const KitSoftSampledRows& sampled, int n, int rows) {
  constexpr int kChunk = 64;
  uint32_t gathered[kChunk];
  uint32_t posy = sampled.firstRow;
  for (int row = 0; row < rows; ++row, dst += dstPitch, posy += sampled.step) {
    const uint32_t* srcRow = sampled.source + ptrdiff_t(posy >> 16) * sampled.pitch;
    if (op.formula == KitSoftRowFormula::Copy || op.formula == KitSoftRowFormula::CopyOpaque) {
      const uint32_t set = op.formula == KitSoftRowFormula::Copy ? 0 : 0xFF000000u;
      for (int i = 0; i < n; ++i) dst[i] = srcRow[sampled.columns[i]] | set;
      continue;
    }
    for (int x = 0; x < n; x += kChunk) {
      const int count = n - x < kChunk ? n - x : kChunk;
      for (int i = 0; i < count; ++i) gathered[i] = srcRow[sampled.columns[x + i]];
      KitSoftBlendRowScalar(op, dst + x, gathered, count);
    }
  }
}
