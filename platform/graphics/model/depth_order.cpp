#include "platform/graphics/model/depth_order.h"

#include <array>
#include <cstring>

namespace {

// Three passes of 11, 11 and 10 bits.
constexpr int kDigitBits = 11;
constexpr int kPasses = 3;
constexpr uint32_t kBuckets = 1u << kDigitBits;

uint32_t Digit(uint32_t key, int pass) { return (key >> (pass * kDigitBits)) & (kBuckets - 1); }

}  // namespace

uint32_t FarthestFirstKey(float depth) {
  uint32_t bits;
  std::memcpy(&bits, &depth, sizeof bits);
  // A float's bits ordered as unsigned numbers, then inverted.
  bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  return ~bits;
}

void SortByDepthKey(std::vector<DepthOrderEntry>* entries, std::vector<DepthOrderEntry>* scratch) {
  const size_t count = entries->size();
  if (count < 2) return;
  std::array<std::array<uint32_t, kBuckets>, kPasses> counts{};
  for (const DepthOrderEntry& e : *entries)
    for (int pass = 0; pass < kPasses; ++pass) ++counts[size_t(pass)][Digit(e.key, pass)];
  scratch->resize(count);
  for (int pass = 0; pass < kPasses; ++pass) {
    std::array<uint32_t, kBuckets>& bucket = counts[size_t(pass)];
    // Every key has this digit in common: the pass would move nothing.
    if (bucket[Digit((*entries)[0].key, pass)] == count) continue;
    uint32_t start = 0;
    for (uint32_t& n : bucket) {
      const uint32_t here = n;
      n = start;
      start += here;
    }
    for (const DepthOrderEntry& e : *entries) (*scratch)[bucket[Digit(e.key, pass)]++] = e;
    entries->swap(*scratch);
  }
}
