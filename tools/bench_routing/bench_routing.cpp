// Reads a large stored file and a large compressed file through the routed
// stream set, in small and in large chunks, against reading the same bytes
// as a plain file through the kit's plain set. Each iteration opens, reads
// the whole file and closes, so the compressed file's decoding at open is
// part of its cost. At the end it prints, for each chunk size, the routed
// reads' time against the plain read's (the medians when repeated).
//
//   bench_routing [--benchmark_filter=...] [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "archive/open_file_table.h"
#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "tools/archive_writer/archive_packer.h"

namespace {

constexpr size_t kFileSize = 16u << 20;

// Compressible but not trivially: runs of noise between repeated phrases.
std::vector<uint8_t> Content() {
  std::vector<uint8_t> bytes(kFileSize);
  uint32_t state = 12345;
  for (size_t i = 0; i < bytes.size(); ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = (i % 211 < 90) ? static_cast<uint8_t>(state >> 24) : static_cast<uint8_t>("mistchaser"[i % 10]);
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The game folder: plain/big.bin, and data.qrv holding the same bytes as
// stored.bin and packed.bin. Made once; removed at exit.
class Folder {
 public:
  Folder() {
    char name[] = "/tmp/mc_bench_routing_XXXXXX";
    if (!mkdtemp(name)) std::abort();
    path_ = name;
    const std::vector<uint8_t> content = Content();
    WriteFile(path_ / "plain" / "big.bin", content);
    PackNode root;
    for (auto [fileName, storage] : {std::pair{"stored.bin", PackStorage::Stored},
                                     std::pair{"packed.bin", PackStorage::Compressed}}) {
      PackNode file;
      file.name = fileName;
      file.data = content;
      file.storage = storage;
      root.children.push_back(std::move(file));
    }
    std::vector<uint8_t> image;
    std::string error;
    if (!PackArchive(root, PackOptions{}, &image, &error)) std::abort();
    WriteFile(path_ / "data.qrv", image);
    if (chdir(path_.c_str()) != 0) std::abort();
    SetArchiveExtension("qrv");
    SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
  }
  ~Folder() {
    ReleaseIdleArchives();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

void ReadWhole(benchmark::State& state, const StreamFunctionTable& table, const char* path) {
  TheFolder();
  const size_t chunk = static_cast<size_t>(state.range(0));
  std::vector<uint8_t> buffer(chunk);
  for (auto _ : state) {
    const KitStream file = table.open(path, 0, 1, 0);
    if (!file) {
      state.SkipWithError("open failed");
      return;
    }
    size_t total = 0;
    while (size_t got = table.read(buffer.data(), 1, chunk, file)) total += got;
    table.close(file);
    if (total != kFileSize) {
      state.SkipWithError("short read");
      return;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}

void BM_Plain(benchmark::State& state) { ReadWhole(state, *KitPlainStreamFunctions(), "plain/big.bin"); }
void BM_RoutedStored(benchmark::State& state) { ReadWhole(state, *RoutedStreamFunctions(), "data/stored.bin"); }
void BM_RoutedCompressed(benchmark::State& state) {
  ReadWhole(state, *RoutedStreamFunctions(), "data/packed.bin");
}

BENCHMARK(BM_Plain)->Arg(64)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoutedStored)->Arg(64)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoutedCompressed)->Arg(64)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

// The console report, then one line per chunk size: each routed read's
// time as a multiple of the plain read's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      Time& time = times_[run.run_name.args][run.run_name.function_name];
      if (median || !time.median) time = {run.GetAdjustedRealTime(), median};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [chunk, byName] : times_) {
      const auto plain = byName.find("BM_Plain");
      if (plain == byName.end() || plain->second.ms <= 0) continue;
      std::printf("chunk %s bytes: plain %.2f ms", chunk.c_str(), plain->second.ms);
      for (const char* name : {"BM_RoutedStored", "BM_RoutedCompressed"}) {
        const auto routed = byName.find(name);
        if (routed == byName.end()) continue;
        std::printf(", %s %.2f ms (%.2fx)", name + 3, routed->second.ms, routed->second.ms / plain->second.ms);
      }
      std::printf("\n");
    }
  }

 private:
  struct Time {
    double ms = 0;
    bool median = false;
  };
  std::map<std::string, std::map<std::string, Time>> times_;  // chunk size, then benchmark
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
