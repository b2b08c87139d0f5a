#include "platform/present/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

struct ForceName {
  const char* name;
  KitRendererForce force;
};

const ForceName kForceNames[] = {
    {"gpu", KitRendererForce::Gpu},
    {"software", KitRendererForce::Software},
};

// Lower-case pieces of the GL_RENDERER strings of rasterisers that run on
// the CPU: Mesa's (zink over lavapipe names llvmpipe too) and the basic
// drivers of Windows and macOS that a remote or virtual session falls back
// on.
const char* const kSoftwareRasterisers[] = {
    "llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe",
    "basic render driver", "gdi generic", "apple software renderer",
};

}  // namespace

KitRendererForce KitParseRendererForce(const char* value, bool* known) {
  *known = true;
  if (value == nullptr || *value == '\0') return KitRendererForce::Automatic;
  const std::string lower = Lower(value);
  for (const ForceName& entry : kForceNames) {
    if (lower == entry.name) return entry.force;
  }
  *known = false;
  return KitRendererForce::Automatic;
}

bool KitNamesSoftwareRasteriser(std::string_view glRenderer) {
  const std::string lower = Lower(glRenderer);
  return std::any_of(std::begin(kSoftwareRasterisers), std::end(kSoftwareRasterisers),
                     [&](const char* piece) { return lower.find(piece) != std::string::npos; });
}

KitRendererChoice KitChooseRenderer(KitRendererForce force, const KitAcceleratedRenderer& accelerated) {
  if (!accelerated.made || force == KitRendererForce::Software) return KitRendererChoice::Software;
  if (force == KitRendererForce::Gpu) return KitRendererChoice::Gpu;
  return KitNamesSoftwareRasteriser(accelerated.glRenderer) ? KitRendererChoice::Software : KitRendererChoice::Gpu;
}
