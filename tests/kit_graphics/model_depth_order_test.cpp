// The radix sort that orders a model's triangles farthest first: the same
// order as a stable sort by depth, from the farthest down, ties in the
// model's order, on negative depths, both zeros and depths that differ
// only in their lowest bits or only in their highest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/graphics/model/depth_order.h"

namespace {

std::vector<uint32_t> SortedTriangles(const std::vector<float>& depths) {
  std::vector<DepthOrderEntry> entries, scratch;
  for (uint32_t i = 0; i < depths.size(); ++i) entries.push_back(DepthOrderEntry{FarthestFirstKey(depths[i]), i});
  SortByDepthKey(&entries, &scratch);
  std::vector<uint32_t> order;
  for (const DepthOrderEntry& e : entries) order.push_back(e.triangle);
  return order;
}

std::vector<uint32_t> ExpectedOrder(const std::vector<float>& depths) {
  std::vector<uint32_t> order(depths.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // -0 counts as nearer than +0, as its bits sort.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (depths[a] != depths[b]) return depths[a] > depths[b];
    return !std::signbit(depths[a]) && std::signbit(depths[b]);
  });
  return order;
}

float NextUp(float f, int steps) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  bits += uint32_t(steps);
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

TEST(ModelDepthOrder, MatchesAStableSortFarthestFirst) {
  std::vector<float> mixed = {3.0f, -1.0f, 0.0f, -0.0f, 250.0f, 3.0f, 1e30f, -1e30f, 0.5f, 3.0f};
  std::vector<float> lowBits, highBits, many;
  for (int i = 0; i < 40; ++i) lowBits.push_back(NextUp(100.0f, (i * 7) % 13));
  for (int i = 0; i < 40; ++i) highBits.push_back(float(1 << (i % 20)) * ((i % 3) == 0 ? -1.0f : 1.0f));
  // More entries than a digit has buckets, with many ties.
  for (int i = 0; i < 5000; ++i) many.push_back(float((i * 7919) % 1500) * 0.25f - 100.0f);
  for (const std::vector<float>* depths : {&mixed, &lowBits, &highBits, &many}) {
    EXPECT_EQ(SortedTriangles(*depths), ExpectedOrder(*depths)) << depths->size();
  }
  EXPECT_TRUE(SortedTriangles({}).empty());
  EXPECT_EQ(SortedTriangles({7.0f}), std::vector<uint32_t>{0});
}

}  // namespace
