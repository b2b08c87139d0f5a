// PLACEHOLDER: using a consumable from the item window, until the overlay
// window module lands. It has no effect.
#include "field/scene_field.h"

void SceneField::UseItem(int16_t item) { (void)item; }
