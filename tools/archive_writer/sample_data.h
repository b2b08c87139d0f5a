// Deterministic sample inputs for the encoder's tests, seeds and benchmarks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Uniform random bytes (incompressible; every byte value appears).
std::vector<uint8_t> RandomSampleBytes(size_t size, uint32_t seed);
// Words from a small vocabulary with spaces and line breaks.
std::vector<uint8_t> TextLikeSample(size_t size, uint32_t seed);
// 32-bit pixels: flat runs, gradients and repeated rows, like game pictures.
std::vector<uint8_t> PictureLikeSample(size_t size, uint32_t seed);
// A random block repeated with a byte inserted now and then, so copies
// follow at the previous distance plus one (the repeat-distance form).
std::vector<uint8_t> ShiftedRepeatSample(size_t size, uint32_t seed);
// A random block of 100000 bytes and its repeat, so copies reach back
// beyond 65536 bytes (the 3-byte distance form).
std::vector<uint8_t> FarRepeatSample(uint32_t seed);
