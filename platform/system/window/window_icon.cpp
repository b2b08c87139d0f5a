/*
 * Computes the icon pixel by pixel into a fresh ARGB surface, which passes to the caller; a failed
 * creation is reported and gives null. Rows advance by the surface's pitch, which may exceed the
 * pixels' own bytes.
 */
#include "platform/system/window/window_icon.h"

#include <cstdint>

#include "platform/kit_internal.h"

namespace {

constexpr int kIconSize = 32;

// A pale crescent moon on a night-blue disc.
uint32_t IconPixel(int x, int y) {
  // Doubled coordinates put the centre between pixels 15 and 16: x = 0 gives -31 and x = 31 gives
  // 31, so the disc is symmetric without fractions.
  const int cx = 2 * x - (kIconSize - 1);
  const int cy = 2 * y - (kIconSize - 1);
  const int r2 = cx * cx + cy * cy;
  const int outer = (kIconSize - 1) * (kIconSize - 1);
  if (r2 > outer) return 0x00000000;  // outside: transparent
  const int moonX = cx + 8, moonY = cy + 4;
  const int biteX = cx - 2, biteY = cy - 2;
  const bool inMoon = moonX * moonX + moonY * moonY <= 18 * 18;
  const bool inBite = biteX * biteX + biteY * biteY <= 16 * 16;
  if (inMoon && !inBite) return 0xFFF2EEC8;
  return r2 > outer - 4 * kIconSize ? 0xFF6070A8 : 0xFF1C2448;
}

}  // namespace

SDL_Surface* KitCreateWindowIcon() {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) {
    KitReportSdlError("SDL_CreateRGBSurfaceWithFormat (window icon)");
    return nullptr;
  }
  for (int y = 0; y < kIconSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < kIconSize; ++x) row[x] = IconPixel(x, y);
  }
  return icon;
}
