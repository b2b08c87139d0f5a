// libFuzzer target: DecodeLzBlock on arbitrary bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "archive/lz_block.h"
#include "tools/fuzz_archive/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact copy, so the sanitizer sees any read past the block.
  std::unique_ptr<uint8_t[]> block(new uint8_t[size]);
  if (size) memcpy(block.get(), data, size);
  const int64_t decoded = DecodeLzBlock(block.get(), size, nullptr, 0);
  if (decoded < 0) return 0;
  if (static_cast<uint64_t>(decoded) > kFuzzMaxDecoded) return 0;
  // Too small an output must be refused, never overrun.
  if (decoded > 0) {
    std::unique_ptr<uint8_t[]> small(new uint8_t[static_cast<size_t>(decoded) / 2]);
    if (DecodeLzBlock(block.get(), size, small.get(), static_cast<uint64_t>(decoded) / 2) != -1) abort();
  }
  std::unique_ptr<uint8_t[]> out(new uint8_t[static_cast<size_t>(decoded)]);
  const int64_t got = DecodeLzBlock(block.get(), size, out.get(), static_cast<uint64_t>(decoded));
  if (got != -1 && got != decoded) abort();
  return 0;
}
