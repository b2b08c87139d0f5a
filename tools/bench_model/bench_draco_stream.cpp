// A glTF primitive's Draco stream read by the kit (DecodeGltfDracoStream):
// a grid of 1,000 to 100,000 points, its positions quantized to 14 bits and
// its texture coordinates to 12, in libdraco's edgebreaker encoding, whose
// cost should grow in step with the points; and a stream whose header
// claims 1,000 to 100,000 attributes, refused from the kit's own reading of
// their descriptions before libdraco makes any, whose cost should not grow
// with the claim. The streams are made with libdraco's encoder, and by
// hand, before the timing.
#include <benchmark/benchmark.h>
#include <draco/compression/encode.h>
#include <draco/core/encoder_buffer.h>
#include <draco/mesh/mesh.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/model/gltf/gltf_draco_stream.h"
#include "tools/bench_model/draco_streams.h"

namespace {

struct Grid {
  std::string stream;
  uint32_t side = 0;  // points along each edge
  uint32_t position = 0, texcoord = 0;
  uint64_t faces() const { return uint64_t(2) * (side - 1) * (side - 1); }
};

Grid EncodeGrid(int points) {
  Grid g;
  g.side = uint32_t(std::lround(std::sqrt(double(points))));
  const uint32_t n = g.side;
  draco::Mesh mesh;
  mesh.set_num_points(n * n);
  for (uint32_t j = 0; j + 1 < n; ++j)
    for (uint32_t i = 0; i + 1 < n; ++i) {
      const uint32_t a = j * n + i, b = a + 1, c = a + n, d = c + 1;
      mesh.AddFace({draco::PointIndex(a), draco::PointIndex(b), draco::PointIndex(c)});
      mesh.AddFace({draco::PointIndex(c), draco::PointIndex(b), draco::PointIndex(d)});
    }
  const auto add = [&](draco::GeometryAttribute::Type type, int components, auto valueOf) {
    draco::GeometryAttribute ga;
    ga.Init(type, nullptr, int8_t(components), draco::DT_FLOAT32, false, 4 * components, 0);
    const int index = mesh.AddAttribute(ga, true, n * n);
    for (uint32_t p = 0; p < n * n; ++p) {
      float v[3];
      valueOf(p % n, p / n, v);
      mesh.attribute(index)->SetAttributeValue(draco::AttributeValueIndex(p), v);
    }
    return uint32_t(mesh.attribute(index)->unique_id());
  };
  const float step = 1.0f / float(n - 1);
  g.position = add(draco::GeometryAttribute::POSITION, 3, [&](uint32_t i, uint32_t j, float* v) {
    v[0] = float(i) * step;
    v[1] = float(j) * step;
    v[2] = 0.05f * std::sin(float(i) * step * 12.0f) * std::cos(float(j) * step * 9.0f);
  });
  g.texcoord = add(draco::GeometryAttribute::TEX_COORD, 2, [&](uint32_t i, uint32_t j, float* v) {
    v[0] = float(i) * step;
    v[1] = 1.0f - float(j) * step;
  });
  draco::Encoder encoder;
  encoder.SetEncodingMethod(draco::MESH_EDGEBREAKER_ENCODING);
  encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, 14);
  encoder.SetAttributeQuantization(draco::GeometryAttribute::TEX_COORD, 12);
  draco::EncoderBuffer buffer;
  if (encoder.EncodeMeshToBuffer(mesh, &buffer).ok()) g.stream.assign(buffer.data(), buffer.size());
  return g;
}

void BM_DracoGridDecoded(benchmark::State& state) {
  const Grid g = EncodeGrid(int(state.range(0)));
  if (g.stream.empty()) {
    state.SkipWithError("libdraco could not encode the grid");
    return;
  }
  const uint64_t points = uint64_t(g.side) * g.side;
  // As the kit states them for such a primitive: its two attributes of
  // floats, five components in all.
  const GltfDracoLimits limits{g.faces(), points, uint64_t(1) << 28, 2, 20};
  const std::vector<GltfDracoAttributeWanted> wanted = {{g.position, GltfComponentType::Float, 3},
                                                        {g.texcoord, GltfComponentType::Float, 2}};
  for (auto _ : state) {
    GltfDracoMesh out;
    const std::string reason = DecodeGltfDracoStream(g.stream, limits, wanted, &out);
    if (!reason.empty() || out.points != points) {
      state.SkipWithError(reason.c_str());
      return;
    }
    benchmark::DoNotOptimize(out.attributes.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points));
  state.counters["stream_bytes"] = double(g.stream.size());
}
BENCHMARK(BM_DracoGridDecoded)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_DracoManyAttributesRefused(benchmark::State& state) {
  // Four points, each description five bytes (every id 0), no values.
  const std::string stream = draco_streams::DescribingStream(
      {.points = 4, .count = uint32_t(state.range(0)), .numberedIds = false, .pointValues = false});
  const GltfDracoLimits limits{2, 4, uint64_t(1) << 28, 3, 32};
  const std::vector<GltfDracoAttributeWanted> wanted = {{0, GltfComponentType::UnsignedByte, 1}};
  for (auto _ : state) {
    GltfDracoMesh out;
    const std::string reason = DecodeGltfDracoStream(stream, limits, wanted, &out);
    if (reason.find("more than the 3 the primitive names") == std::string::npos) {
      state.SkipWithError(("not refused by its count: " + reason).c_str());
      return;
    }
    benchmark::DoNotOptimize(reason.data());
  }
  state.counters["claimed"] = double(state.range(0));
}
BENCHMARK(BM_DracoManyAttributesRefused)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

