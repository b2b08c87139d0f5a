/*
 * Checks the sequence KitRandom gives for a seed, its range at extreme limits, and that reseeding
 * repeats it. The generator is used here without starting the kit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/kit_system.h"

TEST(KitRandom, SeededSequenceMatchesTheReferenceGenerator) {
  KitSeedRandom(5489);
  std::vector<int> got;
  for (int i = 0; i < 10; ++i) got.push_back(KitRandom(100));
  // 5489 is the default seed of the standard 32-bit Mersenne Twister. Its first output,
  // 3499211612, times 101 / 2^32 is about 82.3, hence 82.
  EXPECT_EQ(got, (std::vector<int>{82, 13, 91, 84, 12, 97, 92, 22, 63, 31}));
}

TEST(KitRandom, RangeEdges) {
  KitSeedRandom(1);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(KitRandom(0), 0);
    EXPECT_EQ(KitRandom(-1), 0);
    EXPECT_EQ(KitRandom(INT_MIN), 0);
    const int big = KitRandom(INT_MAX);  // max + 1 must not overflow
    EXPECT_GE(big, 0);
    const int small = KitRandom(3);
    EXPECT_GE(small, 0);
    // The limit is inclusive: KitRandom(3) may give 0, 1, 2 or 3.
    EXPECT_LE(small, 3);
  }
}

TEST(KitRandom, NegativeMaxStillDrawsNothingFromTheGenerator) {
  // Only a real draw advances the sequence; a refused one must not shift it.
  KitSeedRandom(5489);
  EXPECT_EQ(KitRandom(-5), 0);
  EXPECT_EQ(KitRandom(100), 82);
}

TEST(KitRandom, ReseedingRepeatsTheSequence) {
  KitSeedRandom(777);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(KitRandom(1000));
  KitSeedRandom(777);
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(KitRandom(1000));
  EXPECT_EQ(first, second);
}
