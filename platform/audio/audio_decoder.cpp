/*
 * Picks a decoder by the leading bytes of a sound and hands the open error, if there is one, back
 * to the caller. It also holds the bounded read position that stands in for a file in the
 * decoders' callbacks. Reads stop at the end of the bytes and seeks outside them are refused, so
 * the position stays between 0 and the size.
 */
#include "platform/audio/audio_decoder.h"

#include <cstdio>
#include <cstring>

namespace kit_audio {

SoundFileFormat DetectSoundFormat(const uint8_t* data, size_t size) {
  if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
    return SoundFileFormat::Wav;
  if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return SoundFileFormat::OggVorbis;
  if (size >= 3 && std::memcmp(data, "ID3", 3) == 0) return SoundFileFormat::Mp3;
  // An MPEG audio frame header: 11 sync bits, a valid version and layer.
  if (size >= 4 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0 && (data[1] & 0x18) != 0x08 &&
      (data[1] & 0x06) != 0)
    return SoundFileFormat::Mp3;
  return SoundFileFormat::Unknown;
}

std::unique_ptr<PcmDecoder> OpenPcmDecoder(const uint8_t* data, size_t size, std::string* error) {
  switch (DetectSoundFormat(data, size)) {
    case SoundFileFormat::Wav: return OpenWavDecoder(data, size, error);
    case SoundFileFormat::OggVorbis: return OpenOggDecoder(data, size, error);
    case SoundFileFormat::Mp3: return OpenMp3Decoder(data, size, error);
    case SoundFileFormat::Unknown: break;
  }
  *error = "not a WAV, Ogg Vorbis or MP3 file";
  return nullptr;
}

size_t MemoryCursor::ReadInto(void* out, size_t bytes) {
  // Cannot wrap, as pos never passes size; at the end it gives 0.
  size_t n = std::min(bytes, size - pos);
  if (n > 0) std::memcpy(out, data + pos, n);
  pos += n;
  return n;
}

int64_t MemoryCursor::Seek(int64_t offset, int origin) {
  int64_t base = 0;
  if (origin == SEEK_CUR) base = static_cast<int64_t>(pos);
  else if (origin == SEEK_END) base = static_cast<int64_t>(size);
  else if (origin != SEEK_SET) return -1;
  int64_t target = base + offset;
  // With 100 bytes and pos 40, SEEK_CUR by -50 gives -10 and leaves pos at 40. Target 100 is
  // accepted.
  if (target < 0 || target > static_cast<int64_t>(size)) return -1;
  pos = static_cast<size_t>(target);
  return target;
}

}  // namespace kit_audio
