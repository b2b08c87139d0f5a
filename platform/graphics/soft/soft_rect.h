// Rectangle and number rules of SDL's surface blits, as SDL 2.26 computes
// them on x86-64, so the kit's own blits clip to the same pixels.
#pragma once
#include <SDL.h>

#include <climits>
#include <cmath>
#include <cstdint>

// A float or double truncated to int as the x86-64 conversion does it: a
// value outside the int range (or NaN) gives INT_MIN. SDL's casts compile to
// that instruction; plain C++ casts would be undefined there.
inline int KitSoftTruncate(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT_MIN;
  return static_cast<int>(v);
}

// SDL_round then the cast to int.
inline int KitSoftRound(double v) { return KitSoftTruncate(std::round(v)); }

// int sums and differences that wrap as the machine's do (SDL adds
// coordinates without overflow checks).
inline int KitSoftWrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// SDL_IntersectRect: `result` gets the overlap; an empty input leaves the
// position as it was and the size 0.
inline bool KitSoftIntersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect* result) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) {
    result->w = 0;
    result->h = 0;
    return false;
  }
  int amin = a.x, amax = KitSoftWrap(int64_t(amin) + a.w);
  int bmin = b.x, bmax = KitSoftWrap(int64_t(bmin) + b.w);
  if (bmin > amin) amin = bmin;
  result->x = amin;
  if (bmax < amax) amax = bmax;
  result->w = KitSoftWrap(int64_t(amax) - amin);
  amin = a.y;
  amax = KitSoftWrap(int64_t(amin) + a.h);
  bmin = b.y;
  bmax = KitSoftWrap(int64_t(bmin) + b.h);
  if (bmin > amin) amin = bmin;
  result->y = amin;
  if (bmax < amax) amax = bmax;
  result->h = KitSoftWrap(int64_t(amax) - amin);
  return result->w > 0 && result->h > 0;
}

// SDL_HasIntersectionF.
inline bool KitSoftHasIntersectionF(const SDL_FRect& a, const SDL_FRect& b) {
  if (a.w <= 0.0f || a.h <= 0.0f || b.w <= 0.0f || b.h <= 0.0f) return false;
  float amin = a.x, amax = amin + a.w, bmin = b.x, bmax = bmin + b.w;
  if (bmin > amin) amin = bmin;
  if (bmax < amax) amax = bmax;
  if (amax <= amin) return false;
  amin = a.y;
  amax = amin + a.h;
  bmin = b.y;
  bmax = bmin + b.h;
  if (bmin > amin) amin = bmin;
  if (bmax < amax) amax = bmax;
  return !(amax <= amin);
}
