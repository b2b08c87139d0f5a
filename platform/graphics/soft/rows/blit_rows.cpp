// The row kernel dispatch: AVX-512 or AVX2 where the processor has it,
// SSE2 on every other x86-64, the scalar formulas in a build without the
// vector kernels (vector_kernels.h) and for the plain copies.
#include "platform/graphics/soft/rows/blit_rows.h"

#include "platform/graphics/soft/rows/blit_rows_x86.h"

KitSoftKernels KitSoftKernelsFor(const KitSoftRowOp& op, KitSoftKernelSet most) {
  KitSoftKernels kernels;
#if KIT_SOFT_X86_KERNELS
  if (most == KitSoftKernelSet::Avx512 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
    kernels = KitSoftAvx512KernelsFor(op);
  }
  if (!kernels.rows && most >= KitSoftKernelSet::Avx2 && __builtin_cpu_supports("avx2")) {
    kernels = KitSoftAvx2KernelsFor(op);
  }
  if (!kernels.rows && most != KitSoftKernelSet::Scalar) kernels = KitSoftSse2KernelsFor(op);
#else
  (void)op;
  (void)most;
#endif
  if (!kernels.rows) kernels = KitSoftKernels{&KitSoftBlendRowsScalar, &KitSoftBlendColumnsScalar};
  return kernels;
}

KitSoftKernels KitSoftKernelsFor(const KitSoftRowOp& op) { return KitSoftKernelsFor(op, KitSoftKernelSet::Avx512); }
