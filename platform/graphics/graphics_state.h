// The graphics module's own state: the draw state every picture, primitive
// and text draw reads, and the module's start flag. Lives in a
// never-destroyed object so calls made during static destruction are safe.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/model/model_projection.h"
#include "platform/graphics/soft/soft_fill.h"
#include "platform/graphics/soft/turn/soft_scratch.h"
#include "platform/graphics/soft/soft_surface.h"
#include "platform/kit_types.h"

struct KitDrawState {
  KitBlendMode mode = KitBlendMode::None;
  int param = 0;  // already clamped to 0..255
  int red = 255, green = 255, blue = 255;
  int fontSize = 20;
  int fontThickness = 9;
};

class KitPicture;

struct KitGraphicsModule {
  bool started = false;
  // Bumped by every start, so resources made under an earlier renderer know
  // their textures are gone with it.
  uint32_t generation = 0;
  KitDrawState draw;
  // The 3D backdrop's camera, clip range and lighting.
  ModelCameraState camera;
  bool drawingOff = false;  // a test control: every draw invisible
  // A test control: opaque pictures blend as their blend mode says rather
  // than being copied, to hold the two routes against each other.
  bool opaqueCopiesOff = false;
  // A test control: on the software renderer, pictures and filled shapes
  // are drawn through SDL's renderer rather than by the kit itself, to hold
  // the two routes against each other.
  bool ownDrawingOff = false;
  // The buffers the kit's own turned copies work in, kept between draws.
  KitSoftScratch softScratch;
  // Back-buffer pixels the picture draws have covered (KitTestCoveredPixels),
  // counted only while a test or benchmark asks for it: the turned
  // destination's clip costs more than a small copy.
  bool countCovered = false;
  uint64_t coveredPixels = 0;
  // Pictures first uploaded in this frame, which keep their decoded pixels
  // until the flip (KitPicture::ReleaseKeptPixels).
  std::vector<KitPicture*> keptPixels;
};

// Never destroyed: the game's state object releases pictures after KitEnd,
// during static destruction. Inline, as every draw reads it.
inline KitGraphicsModule& KitGfx() {
  static KitGraphicsModule* module = new KitGraphicsModule();
  return *module;
}

// True while the kit runs and this module has started: draws do nothing
// otherwise.
bool KitGraphicsReady();

// Whether a picture or filled shape is drawn by the kit into its own back
// buffer (on SDL's software renderer, unless a test sends it through SDL's
// renderer to hold the two against each other).
bool KitOwnDrawingRuns();

// Clamps a colour or blend value to 0..255.
inline int KitClampByte(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

// The texture state for one draw from the current blend mode and brightness:
// `usesAlpha` says whether the picture's own alpha takes part.
// `copyWhenOpaque`: the texture's pixels are all fully opaque and the draw
// is an unturned copy, so an alpha blend at full alpha in white, which
// leaves exactly the source, is drawn as a plain copy (the renderer's
// fastest path, the same bytes).
KitSoftTextureState KitTextureStateFor(bool usesAlpha, bool copyWhenOpaque);
// Gives an SDL texture that state.
void KitApplyTextureState(SDL_Texture* texture, const KitSoftTextureState& state);
// The draw colour and blend mode for a primitive in `colour`, from the
// current blend mode and brightness.
KitSoftFillColour KitPrimitiveStateFor(KitColor colour);
// Gives the renderer that colour and blend mode.
void KitApplyPrimitiveState(KitColor colour);
// True when the blend state makes every draw invisible (alpha or add at 0),
// or a test has turned drawing off.
inline bool KitDrawStateInvisible() {
  const KitGraphicsModule& g = KitGfx();
  return g.drawingOff || (g.draw.mode != KitBlendMode::None && g.draw.param == 0);
}

// At the flip: the pictures first uploaded in the frame let go of their
// decoded pixels.
void KitReleaseKeptPixels();

// Font and glyph-cache start and stop (text module).
void KitTextStart();
void KitTextStop();
