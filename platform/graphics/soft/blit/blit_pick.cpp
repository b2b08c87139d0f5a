// SDL_CalculateBlit's choice for an ARGB8888 destination: identity copies,
// the x86-64 pixel-alpha and surface-alpha blitters for plain blends
// without tints, the generated blitters for everything else (and for every
// stretched blit that has a tint or a blend).
#include "platform/graphics/soft/rows/blit_rows.h"

KitSoftRowOp KitSoftPickRowOp(const KitSoftTextureState& state, bool alphaChannel, bool stretched) {
  KitSoftRowOp op;
  op.blend = state.blend;
  op.sourceAlpha = alphaChannel;
  op.red = state.red;
  op.green = state.green;
  op.blue = state.blue;
  op.alpha = state.alpha;
  const bool tinted = state.red != 255 || state.green != 255 || state.blue != 255;
  const bool faded = state.alpha != 255;
  if (!tinted && !faded && state.blend == KitSoftBlend::None) {
    op.formula = alphaChannel ? KitSoftRowFormula::Copy : KitSoftRowFormula::CopyOpaque;
  } else if (!stretched && state.blend == KitSoftBlend::Blend && !tinted) {
    if (alphaChannel) {
      op.formula = faded ? KitSoftRowFormula::Mixed : KitSoftRowFormula::PixelAlpha;
    } else if (!faded) {
      op.formula = KitSoftRowFormula::CopyOpaque;
    } else {
      op.formula = KitSoftRowFormula::SurfaceAlpha;
    }
  } else {
    op.formula = KitSoftRowFormula::Mixed;
  }
  return op;
}
