// The LZ block a compressed archive file is stored as: a 9-byte header
// (u32 decoded size, u32 block size including the header, marker byte) and a
// byte-oriented LZ77 code stream with the marker as its escape byte.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t kLzBlockHeaderSize = 9;
constexpr uint32_t kLzMinLength = 4;
constexpr uint32_t kLzMaxLength = 8195;          // 31 + (255 << 5) + 4
constexpr uint32_t kLzMaxDistance = 1u << 24;    // 24-bit distance value + 1

// Decodes the block (blockBytes bytes are readable at block).
// With output null: returns the decoded size from the header and reads
// nothing else (-1 when fewer than 4 bytes are given).
// With output (outputCapacity bytes writable): decodes and returns the decoded
// size, or -1 for a malformed block: a block size below 9 or above blockBytes,
// a decoded size above outputCapacity, a token cut off by the end of the
// block, a copy reaching before the start of the output, output beyond the
// decoded size, or a stream that ends before the decoded size is reached.
// A malformed block is never read or written out of bounds; the output may
// then hold partial data.
int64_t DecodeLzBlock(const void* block, uint64_t blockBytes, void* output, uint64_t outputCapacity);

// The most bytes any block of blockBytes bytes can decode to: three code
// bytes (a repeat-distance copy of the longest length) give at most
// kLzMaxLength bytes, so a decoded size beyond this marks a damaged entry
// before anything is allocated for it.
uint64_t LzMaxDecodedSize(uint64_t blockBytes);
