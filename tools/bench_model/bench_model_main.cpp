// The model reader's benchmarks, one program: the whole load of large glTF
// files (bench_model_load.cpp), the preparation's passes
// (bench_gltf_prepare.cpp) and the Draco stream (bench_draco_stream.cpp),
// each at growing sizes.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
