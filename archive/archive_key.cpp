#include "archive/archive_key.h"

#include <cstring>

namespace {

uint8_t TransformKeyByte(uint8_t value, const ArchiveKeyTransform& t) {
  if (t.complement) value = static_cast<uint8_t>(~value);
  const unsigned r = t.rotate & 7u;
  if (r != 0) value = static_cast<uint8_t>((value << r) | (value >> (8u - r)));
  return static_cast<uint8_t>(value ^ t.mask);
}

// 48 bytes: a multiple of both the key length and a 16-byte vector, so the
// bulk loop XORs whole words with the pattern and never needs a modulo.
constexpr size_t kPatternLength = 48;

}  // namespace

void DeriveArchiveKey(const char* keyString, ArchiveKey* out) {
  size_t length = keyString ? strnlen(keyString, kArchiveKeyLength) : 0;
  for (int i = 0; i < kArchiveKeyLength; ++i) {
    const uint8_t fill = length ? static_cast<uint8_t>(keyString[i % length]) : kArchiveKeyFillByte;
    out->bytes[i] = TransformKeyByte(fill, kArchiveKeyTransforms[i]);
  }
}

ArchiveKey FallbackArchiveKey() {
  ArchiveKey key;
  memset(key.bytes, kArchiveFallbackKeyByte, sizeof key.bytes);
  return key;
}

void ApplyArchiveKey(void* buffer, uint64_t length, uint64_t position, const ArchiveKey& key) {
  if (length == 0) return;
  uint8_t* bytes = static_cast<uint8_t*>(buffer);
  const unsigned start = static_cast<unsigned>(position % kArchiveKeyLength);
  alignas(16) uint8_t pattern[kPatternLength];
  for (size_t i = 0; i < kPatternLength; ++i) pattern[i] = key.bytes[(start + i) % kArchiveKeyLength];

  uint64_t done = 0;
  while (length - done >= kPatternLength) {
    uint8_t* chunk = bytes + done;
    for (size_t w = 0; w < kPatternLength; w += 8) {
      uint64_t word, mask;
      memcpy(&word, chunk + w, 8);
      memcpy(&mask, pattern + w, 8);
      word ^= mask;
      memcpy(chunk + w, &word, 8);
    }
    done += kPatternLength;
  }
  for (size_t i = 0; done < length; ++i, ++done) bytes[done] ^= pattern[i];
}
