// The decoders' large blocks: every size keeps its own bytes, blocks from
// several threads never overlap, and freeing in any order on another thread
// leaves the others whole, across many regions' worth of memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "platform/kit_buffer.h"
#include "platform/system/loading/large_blocks.h"

namespace {

struct Block {
  uint8_t* bytes;
  size_t size;
  uint8_t mark;
};

void Fill(const Block& b) { std::memset(b.bytes, b.mark, b.size); }

bool Intact(const Block& b) {
  return std::all_of(b.bytes, b.bytes + b.size, [&](uint8_t v) { return v == b.mark; });
}

TEST(LargeBlocks, BlocksOfEverySizeFromSeveralThreadsKeepTheirBytes) {
  // Around each threshold (small, shared, own mapping), odd sizes among them.
  const size_t sizes[] = {1,           100,         65535,       65536,       65537,
                          300000,      (4u << 20) - 1, 4u << 20,   (4u << 20) + 1, 3u * 1024 * 1024 + 7,
                          9u << 20,    2u << 20};
  constexpr int kThreads = 4;
  constexpr int kRounds = 6;  // some 250 MB in all: many regions
  std::vector<std::vector<Block>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round)
        for (size_t size : sizes) {
          Block b{static_cast<uint8_t*>(KitAllocateLarge(size)), size, uint8_t(1 + made[t].size() * 7 + t)};
          Fill(b);
          made[t].push_back(b);
        }
    });
  for (std::thread& thread : threads) thread.join();

  std::vector<Block> all;
  for (const auto& list : made) all.insert(all.end(), list.begin(), list.end());
  for (const Block& b : all) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b.bytes) % alignof(std::max_align_t), 0u) << b.size;
    ASSERT_TRUE(Intact(b)) << b.size;
  }
  std::vector<Block> byAddress = all;
  std::sort(byAddress.begin(), byAddress.end(), [](const Block& a, const Block& b) { return a.bytes < b.bytes; });
  for (size_t i = 1; i < byAddress.size(); ++i)
    ASSERT_LE(byAddress[i - 1].bytes + byAddress[i - 1].size, byAddress[i].bytes);

  // Half freed in a shuffled order on another thread; the rest stay whole,
  // and blocks made after that do not land on them.
  std::shuffle(all.begin(), all.end(), std::mt19937(7));
  const size_t half = all.size() / 2;
  std::thread([&] {
    for (size_t i = 0; i < half; ++i) KitFreeLarge(all[i].bytes, all[i].size);
  }).join();
  std::vector<Block> later;
  for (size_t size : sizes) {
    Block b{static_cast<uint8_t*>(KitAllocateLarge(size)), size, 0xEE};
    Fill(b);
    later.push_back(b);
  }
  for (size_t i = half; i < all.size(); ++i) ASSERT_TRUE(Intact(all[i])) << all[i].size;
  for (const Block& b : later) ASSERT_TRUE(Intact(b));
  for (size_t i = half; i < all.size(); ++i) KitFreeLarge(all[i].bytes, all[i].size);
  for (const Block& b : later) KitFreeLarge(b.bytes, b.size);
}

// The buffers built on them grow like any vector, keeping what they hold.
TEST(LargeBlocks, ABufferGrowsAndShrinksKeepingItsContents) {
  KitBuffer<int16_t> samples;
  for (int i = 0; i < 3 * 1024 * 1024; ++i) samples.push_back(int16_t(i * 31));
  for (int i = 0; i < 3 * 1024 * 1024; i += 4099) ASSERT_EQ(samples[size_t(i)], int16_t(i * 31));
  samples.resize(10);
  samples.shrink_to_fit();
  EXPECT_EQ(samples[9], int16_t(9 * 31));
}

}  // namespace
