// Shared pieces of the tests that hold the kit's own software drawing to
// SDL itself: SDL surfaces over the same pixels, random contents with
// every alpha, and a byte-for-byte comparison.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/soft/soft_surface.h"

namespace soft_oracle {

// The kit gives the bytes of SDL 2.26's blitters as SDL picks them on
// x86-64; another version, or another processor (where SDL picks other
// blitters), may differ.
inline bool LinkedSdlIs226() {
#if defined(__x86_64__)
  SDL_version v;
  SDL_GetVersion(&v);
  return v.major == 2 && v.minor == 26;
#else
  return false;
#endif
}

inline std::string LinkedSdlVersion() {
  SDL_version v;
  SDL_GetVersion(&v);
  std::string text = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
#if !defined(__x86_64__)
  text += " (not on x86-64)";
#endif
  return text;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A surface of `format` holding `pixels` (width x height, packed).
inline SurfacePtr MakeSurface(const std::vector<uint32_t>& pixels, int width, int height, Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
  if (!s) {
    ADD_FAILURE() << "SDL_CreateRGBSurfaceWithFormat failed: " << SDL_GetError();
    return s;
  }
  for (int y = 0; y < height; ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), pixels.data() + size_t(y) * width,
                size_t(width) * 4);
  }
  return s;
}

inline std::vector<uint32_t> SurfacePixels(const SDL_Surface* s) {
  std::vector<uint32_t> out(size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    std::memcpy(out.data() + size_t(y) * s->w, static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                size_t(s->w) * 4);
  }
  return out;
}

// Pixels with every kind of alpha: 0, 1, 128, 254, 255 and random ones.
inline std::vector<uint32_t> RandomPixels(std::mt19937& rng, int count) {
  static const uint32_t kAlphas[] = {0, 1, 128, 254, 255};
  std::vector<uint32_t> out(static_cast<size_t>(count));
  for (uint32_t& p : out) {
    const uint32_t colour = rng() & 0xFFFFFFu;
    const uint32_t pick = rng() % 8;
    const uint32_t alpha = pick < 5 ? kAlphas[pick] : rng() & 0xFF;
    p = alpha << 24 | colour;
  }
  return out;
}

// Channel values a tint or alpha takes in the tests: the ends, one off the
// ends, the half (a blitter of its own) and random ones.
inline uint8_t RandomMod(std::mt19937& rng) {
  static const uint8_t kMods[] = {0, 1, 128, 254, 255, 255, 255};
  const uint32_t pick = rng() % 9;
  return pick < 7 ? kMods[pick] : uint8_t(rng() & 0xFF);
}

// A random texture state: any mode, tints and alpha half the time each.
inline KitSoftTextureState RandomState(std::mt19937& rng) {
  KitSoftTextureState s;
  s.blend = KitSoftBlend(rng() % 3);
  if (rng() % 2) {
    s.red = RandomMod(rng);
    s.green = RandomMod(rng);
    s.blue = RandomMod(rng);
  }
  if (rng() % 2) s.alpha = RandomMod(rng);
  return s;
}

// The states every table case is drawn in: each mode plain, the alphas at
// and one off the ends and the half, tints with and without alpha.
inline constexpr KitSoftTextureState kOracleStates[] = {
    {KitSoftBlend::None, 255, 255, 255, 255},  {KitSoftBlend::Blend, 255, 255, 255, 255},
    {KitSoftBlend::Add, 255, 255, 255, 255},   {KitSoftBlend::Blend, 255, 255, 255, 128},
    {KitSoftBlend::Blend, 255, 255, 255, 1},   {KitSoftBlend::Blend, 255, 255, 255, 0},
    {KitSoftBlend::Blend, 200, 100, 254, 255}, {KitSoftBlend::Blend, 0, 1, 255, 77},
    {KitSoftBlend::Add, 128, 255, 3, 254},     {KitSoftBlend::Add, 255, 255, 255, 128},
    {KitSoftBlend::Add, 255, 255, 255, 160},   {KitSoftBlend::None, 255, 255, 255, 128},
    {KitSoftBlend::None, 10, 254, 255, 255},
};

inline SDL_BlendMode SdlBlend(KitSoftBlend b) {
  switch (b) {
    case KitSoftBlend::None:
      return SDL_BLENDMODE_NONE;
    case KitSoftBlend::Blend:
      return SDL_BLENDMODE_BLEND;
    case KitSoftBlend::Add:
      return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_NONE;
}

inline const char* BlendName(KitSoftBlend b) {
  return b == KitSoftBlend::None ? "none" : (b == KitSoftBlend::Blend ? "blend" : "add");
}

inline std::string StateText(const KitSoftTextureState& s) {
  return std::string(BlendName(s.blend)) + " rgba(" + std::to_string(s.red) + "," + std::to_string(s.green) + "," +
         std::to_string(s.blue) + "," + std::to_string(s.alpha) + ")";
}

// The first differing pixel, or success.
inline ::testing::AssertionResult SamePixels(const std::vector<uint32_t>& want, const std::vector<uint32_t>& got,
                                             int width) {
  if (want.size() != got.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != got[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel (%d, %d): SDL %08X, kit %08X", int(i % size_t(width)),
                    int(i / size_t(width)), unsigned(want[i]), unsigned(got[i]));
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

inline std::string RectText(const SDL_Rect* r) {
  if (!r) return "null";
  return "{" + std::to_string(r->x) + "," + std::to_string(r->y) + "," + std::to_string(r->w) + "," +
         std::to_string(r->h) + "}";
}

}  // namespace soft_oracle
