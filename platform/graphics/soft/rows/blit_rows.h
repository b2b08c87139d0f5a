// The per-pixel formulas of SDL 2.26's blitters onto an ARGB8888 surface, and
// the kernels that apply them to rows of pixels. Which formula a blit uses is
// SDL's choice of blitter for the source's state (KitSoftPickRowOp); each gives
// SDL's bytes, all four channels.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/graphics/soft/soft_surface.h"

enum class KitSoftRowFormula : uint8_t {
  // The source pixel as it is (SDL_BlitCopy, the nearest stretch).
  Copy,
  // The source's colour with full alpha: a source without an alpha channel
  // copied, or blended at full alpha.
  CopyOpaque,
  // Blending by each pixel's alpha with >>8 weights: (s*a >> 8) +
  // (d*(255-a) >> 8), the alpha channel's source weight 255; alpha 0 leaves
  // the pixel, 255 copies it (SDL's x86-64 pixel-alpha blitter).
  PixelAlpha,
  // A source without alpha blended at one alpha: d + ((s-d)*a >> 8) in
  // 16-bit lanes, alpha set full. (SDL's own kernel for alpha 128, the two
  // pixels' average, gives the same bytes.)
  SurfaceAlpha,
  // The generated blitters: colour and alpha tints (x*m/255), colours
  // premultiplied by alpha (/255) when blending, then replace, blend or add.
  Mixed,
};

struct KitSoftRowOp {
  KitSoftRowFormula formula = KitSoftRowFormula::Copy;
  KitSoftBlend blend = KitSoftBlend::None;
  // Mixed reads the source's alpha; without it every pixel is opaque.
  bool sourceAlpha = true;
  // The tints (255 leaves a channel as it is) and, for SurfaceAlpha, the
  // surface's alpha.
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

// The formula SDL picks for a source in `state` blitted onto ARGB8888:
// `alphaChannel` off is a source without an alpha mask (RGB888),
// `stretched` a blit that samples the source with nearest stepping.
KitSoftRowOp KitSoftPickRowOp(const KitSoftTextureState& state, bool alphaChannel, bool stretched);

// A row kernel: dst[i] = op(src[i], dst[i]) for i < n, on `rows` rows, the
// next row's pixels a pitch (in pixels) further.
using KitSoftRowKernel = void (*)(const KitSoftRowOp& op, uint32_t* dst, ptrdiff_t dstPitch, const uint32_t* src,
                                  ptrdiff_t srcPitch, int n, int rows);

// The rows a stretch samples: row r reads the source row
// (firstRow + r * step) >> 16 (16.16 fixed point) from `source`, `pitch`
// pixels apart, at the given columns.
struct KitSoftSampledRows {
  const uint32_t* source = nullptr;
  ptrdiff_t pitch = 0;
  uint32_t firstRow = 0;
  uint32_t step = 0;
  const uint32_t* columns = nullptr;
};

// A stretch's kernel: dst[i] = op(sampled pixel i, dst[i]) on `rows` rows
// of n pixels, the canvas's a pitch apart.
using KitSoftColumnKernel = void (*)(const KitSoftRowOp& op, uint32_t* dst, ptrdiff_t dstPitch,
                                     const KitSoftSampledRows& sampled, int n, int rows);

struct KitSoftKernels {
  KitSoftRowKernel rows = nullptr;
  KitSoftColumnKernel columns = nullptr;
};

// The fastest kernels the machine has for `op`; picked once a draw.
KitSoftKernels KitSoftKernelsFor(const KitSoftRowOp& op);

// Which kernels KitSoftKernelsFor may pick: the tests hold each set to the
// scalar formulas. Sets the machine lacks fall back to the next below.
enum class KitSoftKernelSet : uint8_t { Scalar, Sse2, Avx2, Avx512 };
KitSoftKernels KitSoftKernelsFor(const KitSoftRowOp& op, KitSoftKernelSet most);

// The plain C++ formulas, one pixel at a time: the reference the vector
// kernels are held to, and the kernel where no vector one serves.
void KitSoftBlendRowScalar(const KitSoftRowOp& op, uint32_t* dst, const uint32_t* src, int n);
void KitSoftBlendRowsScalar(const KitSoftRowOp& op, uint32_t* dst, ptrdiff_t dstPitch, const uint32_t* src,
                            ptrdiff_t srcPitch, int n, int rows);
void KitSoftBlendColumnsScalar(const KitSoftRowOp& op, uint32_t* dst, ptrdiff_t dstPitch,
                               const KitSoftSampledRows& sampled, int n, int rows);

// x / 255 rounded down, exact for every 16-bit x: (x * 0x8081) >> 23, in
// the vector kernels the high half of a 16-bit multiply shifted by 7.
constexpr uint16_t kKitSoftDiv255Multiplier = 0x8081;
constexpr uint32_t KitSoftDiv255(uint32_t x) { return (x * kKitSoftDiv255Multiplier) >> 23; }
