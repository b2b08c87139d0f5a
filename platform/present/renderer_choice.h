// Which way the kit draws and shows its frames: through SDL's accelerated
// renderer (the GPU), or with its own software drawing presented through
// the window's pixels. Pure functions, so the choice can be tested with any
// renderer name.
#pragma once
#include <string>
#include <string_view>

enum class KitRendererChoice { Gpu, Software };

// What the player's setting (MISTCHASER_RENDERER) asks for.
enum class KitRendererForce { Automatic, Gpu, Software };

// The environment variable that forces the choice: "gpu" or "software".
inline constexpr const char* kKitRendererVariable = "MISTCHASER_RENDERER";

// The setting's value, read case-blind; unset or empty is Automatic. An
// unknown value is Automatic too, with *known set false so the caller can
// say so.
KitRendererForce KitParseRendererForce(const char* value, bool* known);

// What SDL's accelerated renderer turned out to be.
struct KitAcceleratedRenderer {
  bool made = false;       // SDL made one at all
  std::string glRenderer;  // its OpenGL GL_RENDERER string, empty when not OpenGL or unread
};

// True when an OpenGL renderer string names a software rasteriser (Mesa's
// llvmpipe, softpipe and swrast, and their kind): such an "accelerated"
// renderer runs on the CPU, far slower than the kit's own drawing.
bool KitNamesSoftwareRasteriser(std::string_view glRenderer);

// The GPU when SDL made an accelerated renderer that is not a software
// rasteriser, or when the setting forces it and one was made at all;
// otherwise the kit's own drawing.
KitRendererChoice KitChooseRenderer(KitRendererForce force, const KitAcceleratedRenderer& accelerated);
