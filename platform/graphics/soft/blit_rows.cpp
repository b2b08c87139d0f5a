// The row kernel dispatch: AVX2 where the processor has it, SSE2 on every
// other x86-64, the scalar formulas elsewhere and for the plain copies.
#include "platform/graphics/soft/blit_rows.h"

#include "platform/graphics/soft/blit_rows_x86.h"

KitSoftRowKernel KitSoftKernelFor(const KitSoftRowOp& op, KitSoftKernelSet most) {
  KitSoftRowKernel kernel = nullptr;
#if defined(__x86_64__) && defined(__GNUC__)
  if (most == KitSoftKernelSet::Avx2 && __builtin_cpu_supports("avx2")) kernel = KitSoftAvx2KernelFor(op);
  if (!kernel && most != KitSoftKernelSet::Scalar) kernel = KitSoftSse2KernelFor(op);
#else
  (void)most;
#endif
  return kernel ? kernel : &KitSoftBlendRowScalar;
}

KitSoftRowKernel KitSoftKernelFor(const KitSoftRowOp& op) { return KitSoftKernelFor(op, KitSoftKernelSet::Avx2); }
