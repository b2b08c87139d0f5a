// The after-image passes: a fresh roll before every pass decides whether
// another one follows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit_test_control.h"
#include "player/shots/shot_passes.h"

namespace {

TEST(ShotPasses, EachRollDecidesWhetherAnotherPassFollows) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  struct Case {
    int base, k;
    std::initializer_list<int> rolls;
    int drawn;
  };
  const Case cases[] = {
      {0, 5, {0}, 0},           // base 0: a roll of 0 draws nothing at all
      {0, 5, {1, 0}, 1},        // 1 > 0, then 1 < 0 + 0 fails
      {2, 2, {0, 0, 0}, 2},     // base 2 with low rolls: exactly two
      {2, 2, {2, 2, 2, 2, 0}, 4},  // the count is checked against each new roll
      {1, 2, {0, 2, 0}, 2},     // a high roll after the first pass adds one
      {5, 0, {}, 5},            // k 0: rand(0) is always 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    KitTestQueueRandom(c.rolls);
    std::vector<int> passes;
    const int drawn = DrawPasses(c.base, c.k, [&](int pass) { passes.push_back(pass); });
    EXPECT_EQ(drawn, c.drawn);
    ASSERT_EQ(static_cast<int>(passes.size()), c.drawn);
    for (int i = 0; i < c.drawn; ++i) EXPECT_EQ(passes[i], i);
    // One roll per pass and one that ends the run, none more.
    EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
  }
}

}  // namespace
