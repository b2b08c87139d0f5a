// Whether this build has the x86-64 vector kernels (SSE2, AVX2, AVX-512,
// each picked at run time where the processor has it): only where the
// compiler targets x86-64 and the build keeps them
// (-DMISTCHASER_VECTOR_KERNELS=ON, the default there). Everywhere else
// every draw takes the scalar formulas, which give the same bytes.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && defined(MISTCHASER_VECTOR_KERNELS) && MISTCHASER_VECTOR_KERNELS
#define KIT_SOFT_X86_KERNELS 1
#else
#define KIT_SOFT_X86_KERNELS 0
#endif
