/*
 * Starts and stops the drawing module and turns the current blend mode and brightness into the
 * state one draw needs. The setters store clamped values in the single KitGfx() object;
 * KitTextureStateFor and KitPrimitiveStateFor compute plain structs from them, and the two
 * KitApply functions hand those to SDL. The state is computed afresh on each call, so a setter
 * affects the next draw that asks. The setters refuse with -1 until KitGraphicsStart has
 * succeeded, while the test switches work at any time.
 */
#include "platform/graphics/graphics_state.h"

#include <cstdio>

#include "platform/kit_internal.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"

bool KitGraphicsReady() {
  return KitGfx().started && KitRenderer() != nullptr;
}

// The test switch can only take the kit's own drawing away; it cannot force it where
// KitDrawsItself() is false.
bool KitOwnDrawingRuns() { return KitDrawsItself() && !KitGfx().ownDrawingOff; }

int KitGraphicsStart() {
  KitGraphicsModule& gfx = KitGfx();
  // Checked before anything is changed, so a failed start leaves the draw state and generation as
  // they were.
  if (KitRenderer() == nullptr || !KitHasBackBuffer()) {
    std::fprintf(stderr, "graphics start: no renderer or back buffer\n");
    return -1;
  }
  // Only the draw state and camera return to their defaults; the test switches and the
  // covered-pixel count survive a restart.
  gfx.draw = KitDrawState{};
  gfx.camera = ModelCameraState{};
  ++gfx.generation;
  gfx.started = true;
  KitTextStart();
  return 0;
}

void KitGraphicsStop() {
  KitGraphicsModule& gfx = KitGfx();
  if (!gfx.started) return;
  // Text and kept pixels are released while the module still counts as started.
  KitTextStop();
  KitReleaseKeptPixels();
  gfx.started = false;
  gfx.draw = KitDrawState{};
}

void KitCurrentDrawState(int* blendMode, int* blendParam, int* red, int* green, int* blue) {
  const KitDrawState& d = KitGfx().draw;
  *blendMode = static_cast<int>(d.mode);
  *blendParam = d.param;
  *red = d.red;
  *green = d.green;
  *blue = d.blue;
}

int KitSetBlendMode(KitBlendMode mode, int param) {
  if (!KitGraphicsReady()) return -1;
  if (KitTraceEnabled()) KitTrace("KitSetBlendMode", {static_cast<double>(mode), static_cast<double>(param)});
  // A refused mode leaves both the old mode and the old parameter in place, though the call has
  // already been traced.
  if (mode != KitBlendMode::None && mode != KitBlendMode::Alpha && mode != KitBlendMode::Add) return -1;
  KitDrawState& d = KitGfx().draw;
  d.mode = mode;
  // Callers pass fade counters that run past either end; clamp rather than
  // let a byte conversion wrap them.
  d.param = KitClampByte(param);
  return 0;
}

int KitSetDrawBrightness(int red, int green, int blue) {
  if (!KitGraphicsReady()) return -1;
  if (KitTraceEnabled()) KitTrace("KitSetDrawBrightness", {double(red), double(green), double(blue)});
  KitDrawState& d = KitGfx().draw;
  d.red = KitClampByte(red);
  d.green = KitClampByte(green);
  d.blue = KitClampByte(blue);
  return 0;
}

// Stored inverted, so the flag's default of false means drawing is on.
void KitTestSetDrawing(bool on) { KitGfx().drawingOff = !on; }

void KitTestSetOpaqueCopies(bool on) { KitGfx().opaqueCopiesOff = !on; }

void KitTestCountCoveredPixels(bool on) { KitGfx().countCovered = on; }

uint64_t KitTestCoveredPixels() { return KitGfx().coveredPixels; }

void KitTestSetOwnSoftwareDrawing(bool on) { KitGfx().ownDrawingOff = !on; }

KitSoftTextureState KitTextureStateFor(bool usesAlpha, bool copyWhenOpaque) {
  const KitDrawState& d = KitGfx().draw;
  KitSoftTextureState state;
  switch (d.mode) {
    case KitBlendMode::None:
      state.blend = usesAlpha ? KitSoftBlend::Blend : KitSoftBlend::None;
      break;
    case KitBlendMode::Alpha:
      state.blend = KitSoftBlend::Blend;
      state.alpha = static_cast<uint8_t>(d.param);
      break;
    case KitBlendMode::Add:
      state.blend = KitSoftBlend::Add;
      state.alpha = static_cast<uint8_t>(d.param);
      break;
  }
  state.red = static_cast<uint8_t>(d.red);
  state.green = static_cast<uint8_t>(d.green);
  state.blue = static_cast<uint8_t>(d.blue);
  const bool white = d.red == 255 && d.green == 255 && d.blue == 255;
  // Alpha mode at 255 in white becomes a copy; at 254, or with any channel below 255, it stays a
  // blend, and Add is never converted.
  if (copyWhenOpaque && !KitGfx().opaqueCopiesOff && state.blend == KitSoftBlend::Blend && state.alpha == 255 &&
      white) {
    state.blend = KitSoftBlend::None;
  }
  return state;
}

void KitApplyTextureState(SDL_Texture* texture, const KitSoftTextureState& state) {
  // Indexed by KitSoftBlend's numeric value, so the order here must match that enum.
  constexpr SDL_BlendMode kModes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
  if (SDL_SetTextureBlendMode(texture, kModes[static_cast<int>(state.blend)]) != 0) {
    KitReportSdlError("setting a texture's blend mode");
  }
  if (SDL_SetTextureAlphaMod(texture, state.alpha) != 0) KitReportSdlError("setting a texture's alpha");
  if (SDL_SetTextureColorMod(texture, state.red, state.green, state.blue) != 0) {
    KitReportSdlError("setting a texture's brightness");
  }
}

KitSoftFillColour KitPrimitiveStateFor(KitColor colour) {
  const KitDrawState& d = KitGfx().draw;
  KitSoftFillColour fill;
  // Scales each channel by brightness, rounding down: 128 at brightness 128 gives 16384 / 255 =
  // 64, and brightness 255 changes nothing. Bits above the low 24 are ignored.
  fill.red = static_cast<uint8_t>(static_cast<int>((colour >> 16) & 0xFF) * d.red / 255);
  fill.green = static_cast<uint8_t>(static_cast<int>((colour >> 8) & 0xFF) * d.green / 255);
  fill.blue = static_cast<uint8_t>(static_cast<int>(colour & 0xFF) * d.blue / 255);
  if (d.mode == KitBlendMode::Alpha) {
    fill.blend = KitSoftBlend::Blend;
    fill.alpha = static_cast<uint8_t>(d.param);
  } else if (d.mode == KitBlendMode::Add) {
    fill.blend = KitSoftBlend::Add;
    fill.alpha = static_cast<uint8_t>(d.param);
  }
  return fill;
}

void KitApplyPrimitiveState(KitColor colour) {
  constexpr SDL_BlendMode kModes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
  const KitSoftFillColour fill = KitPrimitiveStateFor(colour);
  SDL_Renderer* renderer = KitRenderer();
  // SDL keeps this mode and colour on the renderer until they are set again.
  if (SDL_SetRenderDrawBlendMode(renderer, kModes[static_cast<int>(fill.blend)]) != 0) {
    KitReportSdlError("setting the draw blend mode");
  }
  if (SDL_SetRenderDrawColor(renderer, fill.red, fill.green, fill.blue, fill.alpha) != 0) {
    KitReportSdlError("setting the draw colour");
  }
}
