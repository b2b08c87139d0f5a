// The x86-64 vector row kernels, one set per instruction set; each gives
// nullptr for a formula it leaves to the scalar code.
#pragma once
#include "platform/graphics/soft/blit_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
KitSoftRowKernel KitSoftSse2KernelFor(const KitSoftRowOp& op);
// Only on a processor with AVX2.
KitSoftRowKernel KitSoftAvx2KernelFor(const KitSoftRowOp& op);
#endif
