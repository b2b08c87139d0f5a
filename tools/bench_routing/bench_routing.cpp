// Reads a large stored file and a large compressed file through the routed
// stream set, in small and in large chunks, against reading the same bytes
// as a plain file through the kit's plain set. Each iteration opens, reads
// the whole file and closes, so the compressed file's decoding at open is
// part of its cost.
//
//   bench_routing [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

}  // namespace

BENCHMARK_MAIN();
