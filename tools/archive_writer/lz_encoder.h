// The LZ block encoder of the archive tools (the game only decodes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// How many tokens of each form an encoding used.
struct LzEncodeStats {
  uint64_t literals = 0;
  uint64_t escapedMarkers = 0;
  uint64_t copies[4] = {};  // by distance size: 1-, 2-, 3-byte distance, repeat distance
  uint64_t extensions = 0;  // copies with the length extension byte
};

// The least frequent byte of the data (the lowest such value on a tie).
uint8_t ChooseLzMarker(const uint8_t* data, size_t size);

// Encodes data as one LZ block (header included). Returns false only when
// the block would not fit the header's 32-bit sizes.
bool EncodeLzBlock(const uint8_t* data, size_t size, std::vector<uint8_t>* block, LzEncodeStats* stats = nullptr);
