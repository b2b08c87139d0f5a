#include "archive/archive_key.h"

#include <cstring>

namespace {

uint8_t TransformKeyByte(uint8_t value, const ArchiveKeyTransform& t) {
  if (t.complement) value = static_cast<uint8_t>(~value);
  const unsigned r = t.rotate & 7u;
  if (r != 0) value = static_cast<uint8_t>((value << r) | (value >> (8u - r)));
  return static_cast<uint8_t>(value ^ t.mask);
}

// Runs of a multiple of the key length see the key at the same phase, so a
// run is XORed with whole words of the repeated key and needs no modulo:
// 96 bytes as three 32-byte vectors for the bulk, 24 as three words after.
constexpr size_t kVectorRun = 96;
constexpr size_t kWordRun = 24;  // three 8-byte words
static_assert(kVectorRun % kArchiveKeyLength == 0 && kWordRun % kArchiveKeyLength == 0);
static_assert(kArchiveKeyLength - 1 + kVectorRun <= kArchiveKeyRepeatLength);

void FillRepeats(ArchiveKey* key) {
  for (int i = 0; i < kArchiveKeyRepeatLength; ++i) key->repeated[i] = key->bytes[i % kArchiveKeyLength];
}

using Bytes32 = uint8_t __attribute__((vector_size(32)));

// The bulk of a long buffer: whole 96-byte runs, three vectors each. Built
// twice, for AVX2 and for the baseline, and chosen once at load.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
size_t XorVectorRuns(uint8_t* bytes, size_t length, const uint8_t* window) {
  Bytes32 k0, k1, k2;
  memcpy(&k0, window, 32);
  memcpy(&k1, window + 32, 32);
  memcpy(&k2, window + 64, 32);
  size_t done = 0;
  for (; length - done >= kVectorRun; done += kVectorRun) {
    uint8_t* run = bytes + done;
    Bytes32 v0, v1, v2;
    memcpy(&v0, run, 32);
    memcpy(&v1, run + 32, 32);
    memcpy(&v2, run + 64, 32);
    v0 ^= k0;
    v1 ^= k1;
    v2 ^= k2;
    memcpy(run, &v0, 32);
    memcpy(run + 32, &v1, 32);
    memcpy(run + 64, &v2, 32);
  }
  return done;
}

inline void XorWord(uint8_t* p, uint64_t mask) {
  uint64_t word;
  memcpy(&word, p, 8);
  word ^= mask;
  memcpy(p, &word, 8);
}

}  // namespace

void DeriveArchiveKey(const char* keyString, ArchiveKey* out) {
  size_t length = keyString ? strnlen(keyString, kArchiveKeyLength) : 0;
  for (int i = 0; i < kArchiveKeyLength; ++i) {
    const uint8_t fill = length ? static_cast<uint8_t>(keyString[i % length]) : kArchiveKeyFillByte;
    out->bytes[i] = TransformKeyByte(fill, kArchiveKeyTransforms[i]);
  }
  FillRepeats(out);
}

ArchiveKey FallbackArchiveKey() {
  ArchiveKey key;
  memset(key.bytes, kArchiveFallbackKeyByte, sizeof key.bytes);
  FillRepeats(&key);
  return key;
}

void ApplyArchiveKey(void* buffer, uint64_t length, uint64_t position, const ArchiveKey& key) {
  uint8_t* bytes = static_cast<uint8_t*>(buffer);
  const uint8_t* window = key.repeated + position % kArchiveKeyLength;
  if (length >= kVectorRun) {
    // Whole runs keep the key phase: what is left starts at the same place.
    const size_t done = XorVectorRuns(bytes, static_cast<size_t>(length), window);
    bytes += done;
    length -= done;
  }
  uint64_t m0, m1, m2;
  memcpy(&m0, window, 8);
  memcpy(&m1, window + 8, 8);
  memcpy(&m2, window + 16, 8);
  for (; length >= kWordRun; length -= kWordRun, bytes += kWordRun) {
    XorWord(bytes, m0);
    XorWord(bytes + 8, m1);
    XorWord(bytes + 16, m2);
  }
  // Under 24 bytes left: whole words, then single bytes, the masks moving on.
  if (length >= 8) {
    XorWord(bytes, m0);
    bytes += 8;
    length -= 8;
    m0 = m1;
    m1 = m2;
  }
  if (length >= 8) {
    XorWord(bytes, m0);
    bytes += 8;
    length -= 8;
    m0 = m1;
  }
  uint8_t tail[8];
  memcpy(tail, &m0, 8);
  for (size_t i = 0; i < length; ++i) bytes[i] ^= tail[i];
}
