// The row kernel dispatch.
#include "platform/graphics/soft/blit_rows.h"

void KitSoftBlendRow(const KitSoftRowOp& op, uint32_t* dst, const uint32_t* src, int n) {
  KitSoftBlendRowScalar(op, dst, src, n);
}
