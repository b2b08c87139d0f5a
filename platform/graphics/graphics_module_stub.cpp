// Placeholder until the graphics module lands: lets KitInit link.
#include "platform/kit_internal.h"
int KitGraphicsStart() { return 0; }
void KitGraphicsStop() {}
void KitCurrentDrawState(int* mode, int* param, int* r, int* g, int* b) {
  *mode = 0; *param = 0; *r = 255; *g = 255; *b = 255;
}
