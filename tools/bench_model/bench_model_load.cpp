// The kit's whole model load (ImportModel: the file's check, its rewrites,
// the importer library's read and the flattening) of glTF files of five
// shapes (large_gltf_shapes.h) grown from 1,000 to 100,000 elements, each
// file made in memory. Each reader of the file should cost in step with
// it: the time per element (the "per_element" counter, and the fitted
// complexity) stays about flat as the file grows.
//
//   bench_model [--benchmark_filter=Load/Children] [--benchmark_repetitions=3]
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/graphics/model/import/model_files.h"
#include "platform/graphics/model/import/model_import.h"
#include "tools/bench_model/large_gltf_shapes.h"

namespace {

// The model's one file, held in memory.
class OneFileReader final : public ModelFileReader {
 public:
  explicit OneFileReader(std::string bytes) : bytes_(std::move(bytes)) {}
  bool Exists(const std::string& path) override { return path == kPath; }
  ModelReadResult Read(const std::string& path, size_t limit, std::string* bytes) override {
    if (path != kPath) return ModelReadResult::Missing;
    if (bytes_.size() > limit) return ModelReadResult::TooLarge;
    *bytes = bytes_;
    return ModelReadResult::Ok;
  }
  static constexpr const char* kPath = "large.gltf";

 private:
  std::string bytes_;
};

void Load(benchmark::State& state, LargeGltfShape shape) {
  const size_t n = size_t(state.range(0));
  OneFileReader reader(LargeGltfOf(shape, n));
  const std::string refusal = LargeGltfRefusal(shape);
  for (auto _ : state) {
    ModelMesh mesh;
    std::string error;
    const bool loaded = ImportModel(OneFileReader::kPath, &reader, &mesh, &error);
    if (loaded != refusal.empty() || (!loaded && error != refusal)) {
      state.SkipWithError(("unexpected: " + (loaded ? std::string("loaded") : error)).c_str());
      break;
    }
    benchmark::DoNotOptimize(mesh.triangles.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["per_element"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Shape(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(Load, Views, LargeGltfShape::Views)->Apply(Shape);
BENCHMARK_CAPTURE(Load, Nodes, LargeGltfShape::Nodes)->Apply(Shape);
BENCHMARK_CAPTURE(Load, Children, LargeGltfShape::Children)->Apply(Shape);
BENCHMARK_CAPTURE(Load, Primitives, LargeGltfShape::Primitives)->Apply(Shape);
BENCHMARK_CAPTURE(Load, SharedAccessor, LargeGltfShape::SharedAccessor)->Apply(Shape);

}  // namespace

