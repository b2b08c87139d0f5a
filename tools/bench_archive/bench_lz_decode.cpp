// DecodeLzBlock throughput on match-rich and literal-heavy data, against
// memcpy of the same number of bytes in the same run; and ApplyArchiveKey.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "archive/archive_key.h"
#include "archive/lz_block.h"
#include "tools/archive_writer/lz_encoder.h"
#include "tools/archive_writer/sample_data.h"

namespace {

constexpr size_t kSize = 4 << 20;

struct Sample {
  std::vector<uint8_t> data;
  std::vector<uint8_t> block;
};

// Encodes from s.data, since the argument has been moved from. A failed encoding ends the program,
// as there would be no block to decode.
Sample Make(std::vector<uint8_t> data) {
  Sample s;
  s.data = std::move(data);
  if (!EncodeLzBlock(s.data.data(), s.data.size(), &s.block)) abort();
  return s;
}

// The static is built on the first call and kept. The benchmarks below call it before their timed
// loops start, so making and encoding the sample is not measured.
const Sample& Pictures() {
  static const Sample s = Make(PictureLikeSample(kSize, 1));
  return s;
}
const Sample& Text() {
  static const Sample s = Make(TextLikeSample(kSize, 2));
  return s;
}
const Sample& Random() {
  static const Sample s = Make(RandomSampleBytes(kSize, 3));
  return s;
}

void Decode(benchmark::State& state, const Sample& s) {
  std::vector<uint8_t> out(s.data.size());
  for (auto _ : state) {
    const int64_t n = DecodeLzBlock(s.block.data(), s.block.size(), out.data(), out.size());
    if (n != static_cast<int64_t>(out.size())) state.SkipWithError("decode failed");
    // These two make the compiler treat the output as used, so the writes are not optimised away.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // Compared after the loop to keep the check out of the timing; it sees the last iteration's
  // output.
  if (out != s.data) state.SkipWithError("decoded bytes differ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.data.size()));
  // Encoded over raw size, header included: below 1 means the block is smaller.
  state.counters["ratio"] = static_cast<double>(s.block.size()) / static_cast<double>(s.data.size());
}

void Copy(benchmark::State& state, const Sample& s) {
  std::vector<uint8_t> out(s.data.size());
  for (auto _ : state) {
    memcpy(out.data(), s.data.data(), s.data.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.data.size()));
}

void BM_DecodeMatchRichPictures(benchmark::State& state) { Decode(state, Pictures()); }
void BM_DecodeMatchRichText(benchmark::State& state) { Decode(state, Text()); }
void BM_DecodeLiteralHeavy(benchmark::State& state) { Decode(state, Random()); }
// Each sample is kSize bytes, so this one copy figure serves for all three decode benchmarks.
void BM_MemcpySameBytes(benchmark::State& state) { Copy(state, Pictures()); }

// The key over a stored file's bytes, at an unaligned position, in pieces of
// the argument's size (the chunks a stream read unscrambles).
void BM_ApplyArchiveKey(benchmark::State& state) {
  const size_t piece = static_cast<size_t>(state.range(0));
  // The piece must not exceed kSize, the sample's length; the largest argument registered below
  // equals it.
  std::vector<uint8_t> bytes(Pictures().data.begin(), Pictures().data.begin() + piece);
  ArchiveKey key;
  DeriveArchiveKey("benchmark", &key);
  for (auto _ : state) {
    // Works in place, so each iteration starts from the bytes the last one left; only speed is
    // measured. The position needs more than 32 bits and is 1 modulo 8.
    ApplyArchiveKey(bytes.data(), bytes.size(), 0x123456789ull, key);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_DecodeMatchRichPictures);
BENCHMARK(BM_DecodeMatchRichText);
BENCHMARK(BM_DecodeLiteralHeavy);
BENCHMARK(BM_MemcpySameBytes);
BENCHMARK(BM_ApplyArchiveKey)->Arg(8)->Arg(24)->Arg(64)->Arg(64 << 10)->Arg(kSize);

}  // namespace

BENCHMARK_MAIN();
