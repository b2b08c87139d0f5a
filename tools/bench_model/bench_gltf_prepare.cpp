// The cost of filling a glTF's accessors without data with zeros and of
// putting its primitives' attributes in the importer's order, for files of
// 1,000 to 100,000 primitives, each naming two accessors without data and
// its attributes out of order (five accessors a primitive): the edits and
// the rewritten file's text, the parse of the file apart. The time per
// primitive should stay the same at every size, as the parse's does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/graphics/model/gltf/gltf_attribute_order.h"
#include "platform/graphics/model/gltf/gltf_document_edits.h"
#include "platform/graphics/model/gltf/gltf_empty_accessors.h"
#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/kit_graphics.h"

namespace {

std::string FileOf(int primitives) {
  std::string meshes, accessors;
  for (int p = 0; p < primitives; ++p) {
    const int a = 5 * p;
    meshes += std::string(p > 0 ? "," : "") + "{\"attributes\":{\"TEXCOORD_1\":" + std::to_string(a + 3) +
              ",\"POSITION\":" + std::to_string(a) + ",\"TEXCOORD_0\":" + std::to_string(a + 2) +
              ",\"COLOR_0\":" + std::to_string(a + 4) + "},\"indices\":" + std::to_string(a + 1) + "}";
    accessors += std::string(p > 0 ? "," : "") +
                 "{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                 "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"},"
                 "{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"},"
                 "{\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"},"
                 "{\"componentType\":5121,\"normalized\":true,\"count\":3,\"type\":\"VEC4\"}";
  }
  return "{\"asset\":{\"version\":\"2.0\"},\"meshes\":[{\"primitives\":[" + meshes + "]}],\"accessors\":[" +
         accessors +
         "],\"bufferViews\":[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}],"
         "\"buffers\":[{\"byteLength\":44,\"uri\":\"m.bin\"}]}";
}

void FillAndOrder(benchmark::State& state) {
  const int primitives = int(state.range(0));
  GltfFile file;
  if (!file.Read(std::make_shared<const std::string>(FileOf(primitives)), false).empty() || !file.readable()) {
    state.SkipWithError("the file was not read");
    return;
  }
  const GltfUriPath same = [](const std::string& uri) { return uri; };
  for (auto _ : state) {
    GltfDocumentEdits edits(file);
    GltfZeroBuffer zeros;
    if (!FillGltfEmptyAccessors(file, "m.gltf", same, kKitModelMaxInputBytes, &edits, &zeros).empty()) {
      state.SkipWithError("refused");
      return;
    }
    OrderGltfAttributes(file, &edits);
    std::string text;
    edits.Write(&text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * primitives);
}
BENCHMARK(FillAndOrder)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same files' parse alone, for the scale against which the passes'
// growth reads (both touch every value of the document).
void Parse(benchmark::State& state) {
  const int primitives = int(state.range(0));
  const auto bytes = std::make_shared<const std::string>(FileOf(primitives));
  for (auto _ : state) {
    GltfFile file;
    benchmark::DoNotOptimize(file.Read(bytes, false));
  }
  state.SetItemsProcessed(state.iterations() * primitives);
}
BENCHMARK(Parse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
