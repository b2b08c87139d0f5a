// The 12-byte key that scrambles a data archive, how it is derived from the
// key string, and how it is applied.
#pragma once
#include <cstdint>

constexpr int kArchiveKeyLength = 12;
// The key repeated nine times: a window of 96 bytes (a whole number of keys
// and of 32-byte vectors) starting at any phase.
constexpr int kArchiveKeyRepeatLength = 9 * kArchiveKeyLength;

// Made by DeriveArchiveKey or FallbackArchiveKey, which fill both arrays;
// a default key is all zeros (and applying it changes nothing).
struct ArchiveKey {
  uint8_t bytes[kArchiveKeyLength] = {};
  // bytes over and over, so that applying the key needs no set-up.
  uint8_t repeated[kArchiveKeyRepeatLength] = {};
};

// The constants of the archive format. The packer and the reader both take
// them from here, so an archive written by one always opens with the other.
//
// Fill byte: every key position when there is no key string. An empty key
// string counts as no key string.
constexpr uint8_t kArchiveKeyFillByte = 0x6D;
// Fallback key: twelve copies of this byte, not transformed. It is tried when
// the derived key does not reveal the magic.
constexpr uint8_t kArchiveFallbackKeyByte = 0xC9;

// The per-position transform: complement (when set), then rotate the bits left
// by `rotate`, then XOR with `mask`. Each is invertible, so every key string
// gives a distinct key.
struct ArchiveKeyTransform {
  bool complement;
  uint8_t rotate;  // 0 to 7
  uint8_t mask;
};
constexpr ArchiveKeyTransform kArchiveKeyTransforms[kArchiveKeyLength] = {
    {true, 3, 0x2B},  {false, 5, 0x91}, {true, 1, 0x4E},  {false, 7, 0xD3},
    {true, 2, 0x67},  {false, 4, 0x1C}, {true, 6, 0xB8},  {false, 1, 0x75},
    {true, 5, 0xE2},  {false, 3, 0x39}, {true, 7, 0x8F},  {false, 2, 0x56},
};

// Repeats the key string (at most its first 12 characters) to 12 bytes, or
// takes the fill byte everywhere when keyString is null or empty, then passes
// every position through its transform.
void DeriveArchiveKey(const char* keyString, ArchiveKey* out);
// The fallback key (twelve copies of kArchiveFallbackKeyByte).
ArchiveKey FallbackArchiveKey();
// XORs byte i of buffer with key byte (position + i) mod 12, in place.
// Applying it twice restores the bytes.
void ApplyArchiveKey(void* buffer, uint64_t length, uint64_t position, const ArchiveKey& key);
