// Key derivation and application.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "archive/archive_key.h"
#include "tools/archive_writer/sample_data.h"

namespace {

bool SameKey(const ArchiveKey& a, const ArchiveKey& b) { return memcmp(a.bytes, b.bytes, kArchiveKeyLength) == 0; }

ArchiveKey Derive(const char* s) {
  ArchiveKey k;
  DeriveArchiveKey(s, &k);
  return k;
}

TEST(ArchiveKey, DerivationRepeatsTheStringToTwelveBytes) {
  EXPECT_TRUE(SameKey(Derive("AB"), Derive("ABABABABABAB")));
  EXPECT_TRUE(SameKey(Derive("ABCDE"), Derive("ABCDEABCDEAB")));
  EXPECT_TRUE(SameKey(Derive("ABCDEFGHIJKLMNOP"), Derive("ABCDEFGHIJKL")));
  EXPECT_FALSE(SameKey(Derive("ABCDEFGHIJKL"), Derive("ABCDEFGHIJKM")));
  // No key string and an empty one both fill with the fill byte.
  EXPECT_TRUE(SameKey(Derive(nullptr), Derive("")));
  const char fill[] = {static_cast<char>(kArchiveKeyFillByte), 0};
  EXPECT_TRUE(SameKey(Derive(nullptr), Derive(fill)));
  // Every position has a transform of its own: a constant string does not
  // give a constant key, and the key is not the string.
  const ArchiveKey k = Derive("AAAAAAAAAAAA");
  int distinct = 0;
  for (int i = 1; i < kArchiveKeyLength; ++i) distinct += k.bytes[i] != k.bytes[0];
  EXPECT_GT(distinct, 0);
  EXPECT_NE(memcmp(k.bytes, "AAAAAAAAAAAA", 12), 0);
}

TEST(ArchiveKey, FallbackIsTwelveFallbackBytes) {
  const ArchiveKey k = FallbackArchiveKey();
  for (uint8_t b : k.bytes) EXPECT_EQ(b, kArchiveFallbackKeyByte);
  // Applied, it is that byte everywhere, over the long-run path too.
  std::vector<uint8_t> zeros(200);
  ApplyArchiveKey(zeros.data(), zeros.size(), 7, k);
  for (uint8_t b : zeros) ASSERT_EQ(b, kArchiveFallbackKeyByte);
}

TEST(ArchiveKey, ApplicationFollowsThePosition) {
  const ArchiveKey key = Derive("mistchaser01");
  const std::vector<uint8_t> data = RandomSampleBytes(300, 5);
  for (uint64_t position : {uint64_t{0}, uint64_t{5}, uint64_t{11}, uint64_t{1} << 40, ~uint64_t{0} - 400}) {
    // Around the word (8, 24) and vector-run (96) steps, and runs with tails.
    for (size_t length : {0, 1, 7, 8, 13, 16, 23, 24, 25, 47, 48, 49, 95, 96, 97, 119, 192, 300}) {
      std::vector<uint8_t> buf(data.begin(), data.begin() + length);
      ApplyArchiveKey(buf.data(), length, position, key);
      for (size_t i = 0; i < length; ++i)
        ASSERT_EQ(buf[i], data[i] ^ key.bytes[(position + i) % 12]) << position << " " << i;
      ApplyArchiveKey(buf.data(), length, position, key);
      EXPECT_TRUE(std::equal(buf.begin(), buf.end(), data.begin())) << "applying twice restores";
    }
  }
}

TEST(ArchiveKey, ApplicationAtAnOffsetIsTheTailOfTheWhole) {
  const ArchiveKey key = Derive("key");
  const std::vector<uint8_t> data = RandomSampleBytes(500, 6);
  const uint64_t p = 0xFFFFFFFFull * 3 + 7;
  std::vector<uint8_t> whole = data;
  ApplyArchiveKey(whole.data(), whole.size(), p, key);
  for (size_t k : {size_t{1}, size_t{12}, size_t{37}, size_t{96}, size_t{499}}) {
    std::vector<uint8_t> tail(data.begin() + k, data.end());
    ApplyArchiveKey(tail.data(), tail.size(), p + k, key);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), whole.begin() + k)) << k;
  }
}

}  // namespace
