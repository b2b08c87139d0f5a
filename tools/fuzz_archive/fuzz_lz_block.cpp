// libFuzzer target: DecodeLzBlock, checked against a plain reading of the
// same format.
//
// Input: a control byte, then
// - control % 8 == 0: a whole block, header as given (the header checks);
// - otherwise: the marker byte and the code stream. The header is made to
//   fit: the block size is the stream's (one byte short when control & 0x40),
//   the decoded size is what the stream decodes to (one more or one less for
//   control / 8 % 8 == 6 or 7). So most inputs pass the header and reach
//   the token loop instead of failing on a random size field.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "archive/lz_block.h"
#include "tools/fuzz_archive/exact_buffer.h"
#include "tools/fuzz_archive/fuzz_inputs.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutU32(uint8_t* p, uint64_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// One token of the code stream as the reference reads it: `length` output
// bytes from `at` on, which are the literal byte (distance 0) or a copy of
// the bytes `distance` back, made one byte at a time (so a copy shorter than
// its length repeats itself).
struct Token {
  uint64_t at;
  uint64_t distance;
  uint64_t length;
  uint8_t literal;
};

struct Reading {
  bool sound;     // every token whole and the output within the limit
  uint64_t size;  // the output's size where the reading stopped
};

// The code stream read one token at a time, with no output size given:
// unsound for a malformed token or more than `limit` bytes of output (the
// size then stops at limit + 1). The tokens read are left in *tokens.
Reading ReferenceRead(const uint8_t* in, size_t length, uint8_t marker, uint64_t limit, std::vector<Token>* tokens) {
  tokens->clear();
  size_t i = 0;
  uint64_t size = 0;
  uint64_t lastDistance = 0;
  while (i < length) {
    const uint8_t byte = in[i++];
    if (byte != marker) {
      tokens->push_back({size, 0, 1, byte});
      ++size;
    } else {
      if (i == length) return {false, size};
      const uint8_t code = in[i++];
      if (code == marker) {
        tokens->push_back({size, 0, 1, marker});
        ++size;
      } else {
        const unsigned shifted = code > marker ? code - 1u : code;
        uint64_t copyLength = shifted >> 3;
        if (shifted & 4u) {
          if (i == length) return {false, size};
          copyLength |= static_cast<uint64_t>(in[i++]) << 5;
        }
        const size_t distanceBytes = (shifted & 3u) == 3 ? 0 : (shifted & 3u) + 1;
        if (length - i < distanceBytes) return {false, size};
        uint64_t distance = 0;
        for (size_t k = 0; k < distanceBytes; ++k) distance |= static_cast<uint64_t>(in[i++]) << (8 * k);
        distance = distanceBytes ? distance + 1 : lastDistance + 1;
        lastDistance = distance;
        copyLength += kLzMinLength;
        if (distance > size) return {false, size};
        // A copy running past the limit stops one byte beyond it.
        const uint64_t kept = copyLength < limit + 1 - size ? copyLength : limit + 1 - size;
        tokens->push_back({size, distance, kept, 0});
        size += kept;
      }
    }
    if (size > limit) return {false, size};
  }
  return {true, size};
}

// Whether out holds the reference's output: every literal where it stands,
// and every copied byte equal to the one `distance` before it. Each output
// byte belongs to one token and a copy only looks back, so byte by byte
// from the start this is the output the tokens make.
bool MatchesTokens(const uint8_t* out, const std::vector<Token>& tokens) {
  for (const Token& t : tokens) {
    if (t.distance == 0) {
      if (out[t.at] != t.literal) return false;
    } else if (memcmp(out + t.at, out + t.at - t.distance, static_cast<size_t>(t.length)) != 0) {
      return false;
    }
  }
  return true;
}

// The block the input stands for (see the top of the file), in *block.
void LzFuzzBlock(const uint8_t* data, size_t size, std::vector<Token>* tokens, Bytes* block) {
  block->clear();
  if (size == 0) return;
  const uint8_t control = data[0];
  if (control % 8 == 0 || size < 2) {
    block->assign(data + 1, data + size);
    return;
  }
  const uint8_t marker = data[1];
  const uint8_t* stream = data + 2;
  const size_t streamLength = size - 2;
  // A stream that runs past the largest output decodes to that size and fails.
  const Reading reading = ReferenceRead(stream, streamLength, marker, kFuzzMaxDecoded, tokens);
  uint64_t decodedSize = reading.size < kFuzzMaxDecoded ? reading.size : kFuzzMaxDecoded;
  const unsigned sizeChoice = control / 8 % 8;
  if (sizeChoice == 6) ++decodedSize;
  if (sizeChoice == 7 && decodedSize > 0) --decodedSize;
  const size_t trim = (control & 0x40) && streamLength > 0 ? 1 : 0;
  block->resize(kLzBlockHeaderSize + streamLength);
  PutU32(block->data(), decodedSize);
  PutU32(block->data() + 4, block->size() - trim);
  (*block)[8] = marker;
  if (streamLength) memcpy(block->data() + kLzBlockHeaderSize, stream, streamLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept from run to run for their storage only: each run fills them anew.
  static std::vector<Token> tokens;
  static Bytes built;
  static ExactBuffer blockBuffer;
  static ExactBuffer outputBuffer;

  LzFuzzBlock(data, size, &tokens, &built);
  // An exact copy, so the sanitizer sees any read past the block.
  const size_t blockBytes = built.size();
  uint8_t* const block = blockBuffer.Take(blockBytes);
  if (blockBytes) memcpy(block, built.data(), blockBytes);
  const int64_t decoded = DecodeLzBlock(block, blockBytes, nullptr, 0);
  if (decoded < 0) return 0;
  if (static_cast<uint64_t>(decoded) > kFuzzMaxDecoded) return 0;
  // Too small an output must be refused, never overrun.
  if (decoded > 0) {
    uint8_t* const small = outputBuffer.Take(static_cast<size_t>(decoded) / 2);
    if (DecodeLzBlock(block, blockBytes, small, static_cast<uint64_t>(decoded) / 2) != -1) abort();
  }
  uint8_t* const out = outputBuffer.Take(static_cast<size_t>(decoded));
  const int64_t got = DecodeLzBlock(block, blockBytes, out, static_cast<uint64_t>(decoded));
  if (got != -1 && got != decoded) abort();

  // The header's own checks: anything they refuse must have failed.
  const uint32_t blockSize = blockBytes >= kLzBlockHeaderSize ? GetU32(block + 4) : 0;
  if (blockSize < kLzBlockHeaderSize || blockSize > blockBytes) {
    if (got != -1) abort();
    return 0;
  }
  // Past the header, the result is the reference's: success exactly when
  // the stream is sound and decodes to the decoded size, with its bytes.
  const Reading reading =
      ReferenceRead(block + kLzBlockHeaderSize, blockSize - kLzBlockHeaderSize, block[8], kFuzzMaxDecoded, &tokens);
  const bool ok = reading.sound && reading.size == static_cast<uint64_t>(decoded);
  if (ok != (got == decoded)) abort();
  if (ok && decoded > 0 && !MatchesTokens(out, tokens)) abort();
  return 0;
}
