// A model's triangles ordered farthest first by a radix sort over 32-bit
// depth keys. The sort is stable: triangles at one depth keep the order
// they were added in, the model's own.
#pragma once
#include <cstdint>
#include <vector>

struct DepthOrderEntry {
  uint32_t key;  // FarthestFirstKey of the triangle's depth
  uint32_t triangle;
};

// Ascending keys are descending depths, for every float that is not a NaN.
uint32_t FarthestFirstKey(float depth);

// Sorts `entries` by key, ties in the order given; `scratch` is the second
// buffer a pass writes into (both keep their capacity from call to call).
void SortByDepthKey(std::vector<DepthOrderEntry>* entries, std::vector<DepthOrderEntry>* scratch);
