// libFuzzer target: DecodeLzBlock, checked against a plain byte-at-a-time
// decoder of the same format.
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
#include <memory>
#include <vector>

#include "archive/lz_block.h"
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

// The code stream decoded one byte at a time, with no output size given:
// false for a malformed token or more than `limit` bytes of output.
bool ReferenceDecode(const uint8_t* in, size_t length, uint8_t marker, size_t limit, Bytes* out) {
  out->clear();
  size_t i = 0;
  uint64_t lastDistance = 0;
  while (i < length) {
    const uint8_t byte = in[i++];
    if (byte != marker) {
      out->push_back(byte);
    } else {
      if (i == length) return false;
      const uint8_t code = in[i++];
      if (code == marker) {
        out->push_back(marker);
      } else {
        const unsigned shifted = code > marker ? code - 1u : code;
        uint64_t copyLength = shifted >> 3;
        if (shifted & 4u) {
          if (i == length) return false;
          copyLength |= static_cast<uint64_t>(in[i++]) << 5;
        }
        const size_t distanceBytes = (shifted & 3u) == 3 ? 0 : (shifted & 3u) + 1;
        if (length - i < distanceBytes) return false;
        uint64_t distance = 0;
        for (size_t k = 0; k < distanceBytes; ++k) distance |= static_cast<uint64_t>(in[i++]) << (8 * k);
        distance = distanceBytes ? distance + 1 : lastDistance + 1;
        lastDistance = distance;
        copyLength += kLzMinLength;
        if (distance > out->size()) return false;
        for (uint64_t k = 0; k < copyLength && out->size() <= limit; ++k) {
          const uint8_t copied = (*out)[out->size() - distance];
          out->push_back(copied);
        }
      }
    }
    if (out->size() > limit) return false;
  }
  return true;
}

// The block the input stands for (see the top of the file).
Bytes LzFuzzBlock(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  const uint8_t control = data[0];
  if (control % 8 == 0 || size < 2) return Bytes(data + 1, data + size);
  const uint8_t marker = data[1];
  const uint8_t* stream = data + 2;
  const size_t streamLength = size - 2;
  Bytes decoded;
  ReferenceDecode(stream, streamLength, marker, kFuzzMaxDecoded, &decoded);
  // A stream that runs past the largest output decodes to that size and fails.
  uint64_t decodedSize = decoded.size() < kFuzzMaxDecoded ? decoded.size() : kFuzzMaxDecoded;
  const unsigned sizeChoice = control / 8 % 8;
  if (sizeChoice == 6) ++decodedSize;
  if (sizeChoice == 7 && decodedSize > 0) --decodedSize;
  const size_t trim = (control & 0x40) && streamLength > 0 ? 1 : 0;
  Bytes block(kLzBlockHeaderSize + streamLength);
  PutU32(block.data(), decodedSize);
  PutU32(block.data() + 4, block.size() - trim);
  block[8] = marker;
  if (streamLength) memcpy(block.data() + kLzBlockHeaderSize, stream, streamLength);
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes built = LzFuzzBlock(data, size);
  // An exact copy, so the sanitizer sees any read past the block.
  const size_t blockBytes = built.size();
  std::unique_ptr<uint8_t[]> block(new uint8_t[blockBytes]);
  if (blockBytes) memcpy(block.get(), built.data(), blockBytes);
  const int64_t decoded = DecodeLzBlock(block.get(), blockBytes, nullptr, 0);
  if (decoded < 0) return 0;
  if (static_cast<uint64_t>(decoded) > kFuzzMaxDecoded) return 0;
  // Too small an output must be refused, never overrun.
  if (decoded > 0) {
    std::unique_ptr<uint8_t[]> small(new uint8_t[static_cast<size_t>(decoded) / 2]);
    if (DecodeLzBlock(block.get(), blockBytes, small.get(), static_cast<uint64_t>(decoded) / 2) != -1) abort();
  }
  std::unique_ptr<uint8_t[]> out(new uint8_t[static_cast<size_t>(decoded)]);
  const int64_t got = DecodeLzBlock(block.get(), blockBytes, out.get(), static_cast<uint64_t>(decoded));
  if (got != -1 && got != decoded) abort();

  // The header's own checks: anything they refuse must have failed.
  const uint32_t blockSize = blockBytes >= kLzBlockHeaderSize ? GetU32(block.get() + 4) : 0;
  if (blockSize < kLzBlockHeaderSize || blockSize > blockBytes) {
    if (got != -1) abort();
    return 0;
  }
  // Past the header, the result is the plain decoder's: success exactly when
  // the stream is sound and decodes to the decoded size, with its bytes.
  Bytes expected;
  const bool sound = ReferenceDecode(block.get() + kLzBlockHeaderSize, blockSize - kLzBlockHeaderSize, block[8],
                                     kFuzzMaxDecoded, &expected);
  const bool ok = sound && expected.size() == static_cast<uint64_t>(decoded);
  if (ok != (got == decoded)) abort();
  if (ok && decoded > 0 && memcmp(out.get(), expected.data(), expected.size()) != 0) abort();
  return 0;
}
