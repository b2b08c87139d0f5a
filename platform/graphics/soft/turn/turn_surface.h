// Turning a cell, as SDL 2.26's software renderer turns one without
// smoothing: each pixel of the turned surface takes the cell's pixel under
// its centre, stepped in 16.16 fixed point from the row's start, or none
// where that falls outside the cell. The cell is read straight from the
// picture through the nearest stretch's stepping, so the stretched cell is
// never made.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

// The cell a turn reads: a rectangle of a picture stretched to
// `width` x `height` by nearest stepping and mirrored as asked, its pixels
// optionally multiplied by a colour first.
struct KitTurnCell {
  const uint32_t* pixels = nullptr;  // the rectangle's top-left pixel
  int pitch = 0;                     // in pixels
  int width = 0, height = 0;
  // Stretched: the cell's column u reads the rectangle's column
  // (halfStepX + u * stepX) >> 16, its row likewise.
  bool stretched = false;
  uint32_t stepX = 0, stepY = 0, halfStepX = 0, halfStepY = 0;
  bool flipX = false, flipY = false;
  bool modulate = false;
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

// How the turned surface samples the cell.
struct KitTurnWalk {
  int quarterTurns = -1;  // 0 to 3: an exact transposition; -1: stepped
  int sine = 0, cosine = 0;  // 16.16, as the stepping uses them
  SDL_Rect bounds{};         // the turned surface relative to the cell's corner
  SDL_FPoint center{};
};
KitTurnWalk KitTurnWalkFor(int quarterTurns, double cosine, double sine, const SDL_Rect& bounds,
                           const SDL_FPoint& center);

// Scalar is the reference; Sse2 the baseline's vector kernel; Fastest
// AVX2 where the processor has it, else SSE2. In a build without the vector
// kernels (vector_kernels.h) both take the scalar stepping, and only the
// plain row copies of unturned cells stay apart from Scalar.
enum class KitTurnKernel : uint8_t { Scalar, Sse2, Fastest };

// Turns the part of the turned surface with its corner at (x0, y0) and the
// size `width` x `height` into `out` (`outPitch` pixels a row). `Covered`
// writes only the pixels the cell covers and leaves the rest; `Whole`
// writes the rest as 0, as the library's fresh surface holds it.
enum class KitTurnFill : uint8_t { Covered, Whole };
void KitTurnPart(const KitTurnCell& cell, const KitTurnWalk& walk, int x0, int y0, int width, int height,
                 uint32_t* out, ptrdiff_t outPitch, KitTurnFill fill, KitTurnKernel kernel = KitTurnKernel::Fastest);
