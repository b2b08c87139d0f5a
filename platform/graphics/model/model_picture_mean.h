// A picture's mean colour: what a face repeating it far more often than
// pieces can be cut for looks like from a distance, each tile a pixel or
// less.
#pragma once
#include "platform/graphics/soft/soft_surface.h"

struct ModelPictureMean {
  // 0..1 each. `red`..`blue` weighted by each texel's alpha (what shows of
  // it when blended); `plain` the same unweighted (what an opaque draw,
  // which ignores alpha, shows).
  float red = 1, green = 1, blue = 1, alpha = 1;
  float plainRed = 1, plainGreen = 1, plainBlue = 1;
};

// White for an empty picture.
ModelPictureMean MeanOfPicture(const KitSoftImage& picture);
