// A sum of a file's own counts and sizes that stops at the largest
// number rather than wrapping round to a small one, so that a count
// judged against a bound is never judged smaller than it is.
#pragma once
#include <cstdint>

inline uint64_t GltfSaturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
