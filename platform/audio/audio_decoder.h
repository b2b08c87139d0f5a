// Decoders that turn the bytes of a WAV, Ogg Vorbis or MP3 file (held in
// memory) into PCM in the file's own sample format, rate and channel count.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kit_audio {

enum class SoundFileFormat { Unknown, Wav, OggVorbis, Mp3 };

// Decided by the first bytes, never by the file name.
SoundFileFormat DetectSoundFormat(const uint8_t* data, size_t size);

class PcmDecoder {
 public:
  virtual ~PcmDecoder() = default;
  PcmDecoder(const PcmDecoder&) = delete;
  PcmDecoder& operator=(const PcmDecoder&) = delete;

  SDL_AudioFormat format() const { return format_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  int frameBytes() const { return SDL_AUDIO_BITSIZE(format_) / 8 * channels_; }

  // Decodes up to maxBytes (a whole number of frames). Returns the bytes
  // written, 0 at the end of the data, -1 when the data is damaged.
  virtual int Read(uint8_t* out, int maxBytes) = 0;
  // Back to the first sample; false when that fails.
  virtual bool Rewind() = 0;
  // The length in frames the file gives, -1 when it gives none. Only a hint
  // for sizing buffers: a damaged file may claim anything.
  virtual int64_t LengthHint() const { return -1; }

 protected:
  PcmDecoder() = default;
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  int channels_ = 0;
  int rate_ = 0;
};

// A decoder over bytes that must outlive it. nullptr (with the reason in
// *error) for an unknown, damaged or truncated file.
std::unique_ptr<PcmDecoder> OpenPcmDecoder(const uint8_t* data, size_t size, std::string* error);

// The per-format openers behind OpenPcmDecoder.
std::unique_ptr<PcmDecoder> OpenWavDecoder(const uint8_t* data, size_t size, std::string* error);
std::unique_ptr<PcmDecoder> OpenOggDecoder(const uint8_t* data, size_t size, std::string* error);
std::unique_ptr<PcmDecoder> OpenMp3Decoder(const uint8_t* data, size_t size, std::string* error);

// A read position over bytes in memory, for the decoders' I/O callbacks.
struct MemoryCursor {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;

  size_t ReadInto(void* out, size_t bytes);
  // origin as SEEK_SET, SEEK_CUR, SEEK_END; -1 when the target is outside.
  int64_t Seek(int64_t offset, int origin);
};

}  // namespace kit_audio
