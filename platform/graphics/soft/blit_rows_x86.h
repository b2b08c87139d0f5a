// The x86-64 vector row kernels, one set per instruction set; each gives
// no kernels for a formula it leaves to the scalar code.
#pragma once
#include "platform/graphics/soft/blit_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
KitSoftKernels KitSoftSse2KernelsFor(const KitSoftRowOp& op);
// Only on a processor with AVX2.
KitSoftKernels KitSoftAvx2KernelsFor(const KitSoftRowOp& op);
// Only on a processor with AVX-512 F and BW.
KitSoftKernels KitSoftAvx512KernelsFor(const KitSoftRowOp& op);
#endif
