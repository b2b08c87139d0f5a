// The x86-64 vector row kernels, one set per instruction set, in the builds
// that have them (vector_kernels.h); each gives no kernels for a formula it
// leaves to the scalar code.
#pragma once
#include "platform/graphics/soft/rows/blit_rows.h"
#include "platform/graphics/soft/vector_kernels.h"

#if KIT_SOFT_X86_KERNELS
KitSoftKernels KitSoftSse2KernelsFor(const KitSoftRowOp& op);
// Only on a processor with AVX2.
KitSoftKernels KitSoftAvx2KernelsFor(const KitSoftRowOp& op);
// Only on a processor with AVX-512 F and BW.
KitSoftKernels KitSoftAvx512KernelsFor(const KitSoftRowOp& op);
#endif
