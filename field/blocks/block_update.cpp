// The per-frame dispatch of blocks: the type's behaviour, then the common
// tail that leaves the draw brightness white for whatever draws next
// (behaviours leave their tints behind).
#include "field/blocks/block.h"

#include "platform/kit_graphics.h"

void Block::Update(FieldWorld* scene) {
  if (kindRun_ != nullptr && !kindRun_(*this, scene)) return;
  KitSetDrawBrightness(255, 255, 255);
}
