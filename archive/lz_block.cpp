#include "archive/lz_block.h"

#include <cstring>

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Copies length bytes from distance back, with the result of a byte-by-byte
// copy. The caller has checked that the source starts inside the output and
// that out + length stays inside it; `room` is what is writable from out on.
inline void CopyMatch(uint8_t* out, uint64_t distance, uint64_t length, uint64_t room) {
  const uint8_t* src = out - distance;
  if (distance >= 16 && length <= 32 && room >= 32) {
    // Short far copy: two 16-byte moves. The second may read what the first
    // wrote, which is what the byte-by-byte copy reads too; bytes written
    // past length are overwritten by the tokens that follow.
    uint8_t chunk[16];
    memcpy(chunk, src, 16);
    memcpy(out, chunk, 16);
    memcpy(chunk, src + 16, 16);
    memcpy(out + 16, chunk, 16);
    return;
  }
  if (distance >= length) {
    memcpy(out, src, length);
    return;
  }
  if (distance == 1) {
    memset(out, *src, length);
    return;
  }
  // Overlapping copy in doubling chunks: after `done` bytes, [src, out + done)
  // repeats with the period of the distance, so it can be moved as one block.
  uint64_t done = 0;
  while (done < length) {
    uint64_t n = distance + done;
    if (n > length - done) n = length - done;
    memcpy(out + done, src, n);
    done += n;
  }
}

}  // namespace

uint64_t LzMaxDecodedSize(uint64_t blockBytes) {
  if (blockBytes < kLzBlockHeaderSize) return 0;
  const uint64_t groups = (blockBytes - kLzBlockHeaderSize) / 3 + 1;  // the +1 covers a shorter last token
  if (groups > UINT64_MAX / kLzMaxLength) return UINT64_MAX;
  return groups * kLzMaxLength;
}

int64_t DecodeLzBlock(const void* block, uint64_t blockBytes, void* output, uint64_t outputCapacity) {
  const uint8_t* in = static_cast<const uint8_t*>(block);
  if (blockBytes < 4) return -1;
  const uint32_t decodedSize = ReadU32(in);
  if (output == nullptr) return decodedSize;

  if (blockBytes < kLzBlockHeaderSize) return -1;
  const uint32_t blockSize = ReadU32(in + 4);
  if (blockSize < kLzBlockHeaderSize || blockSize > blockBytes) return -1;
  if (decodedSize > outputCapacity) return -1;
  const uint8_t marker = in[8];

  const uint8_t* end = in + blockSize;
  in += kLzBlockHeaderSize;
  uint8_t* const outStart = static_cast<uint8_t*>(output);
  uint8_t* out = outStart;
  uint8_t* const outEnd = outStart + decodedSize;
  uint64_t lastDistance = 0;  // so that the first repeat-distance copy has distance 1

  while (in < end) {
    if (*in != marker) {
      // A run of literals up to the next marker.
      const void* found = memchr(in, marker, static_cast<size_t>(end - in));
      const uint8_t* runEnd = found ? static_cast<const uint8_t*>(found) : end;
      const size_t run = static_cast<size_t>(runEnd - in);
      if (run > static_cast<size_t>(outEnd - out)) return -1;
      memcpy(out, in, run);
      out += run;
      in = runEnd;
      continue;
    }
    if (end - in < 2) return -1;
    const uint8_t code = in[1];
    in += 2;
    if (code == marker) {
      if (out == outEnd) return -1;
      *out++ = marker;
      continue;
    }
    const unsigned shifted = code > marker ? code - 1u : code;
    uint64_t lengthBits = shifted >> 3;
    if (shifted & 4u) {
      if (in == end) return -1;
      lengthBits |= static_cast<uint64_t>(*in++) << 5;
    }
    uint64_t distance;
    switch (shifted & 3u) {
      case 0:
        if (end - in < 1) return -1;
        distance = in[0] + 1u;
        in += 1;
        break;
      case 1:
        if (end - in < 2) return -1;
        distance = (in[0] | static_cast<uint64_t>(in[1]) << 8) + 1u;
        in += 2;
        break;
      case 2:
        if (end - in < 3) return -1;
        distance = (in[0] | static_cast<uint64_t>(in[1]) << 8 | static_cast<uint64_t>(in[2]) << 16) + 1u;
        in += 3;
        break;
      default:
        distance = lastDistance + 1u;
        break;
    }
    lastDistance = distance;
    const uint64_t length = lengthBits + kLzMinLength;
    const uint64_t room = static_cast<uint64_t>(outEnd - out);
    if (distance > static_cast<uint64_t>(out - outStart) || length > room) return -1;
    CopyMatch(out, distance, length, room);
    out += length;
  }
  if (out != outEnd) return -1;
  return decodedSize;
}
