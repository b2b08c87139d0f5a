// WAV files: SDL reads the whole RIFF file (PCM, float, ADPCM) at once.
#include <cstdint>
#include <cstring>
#include <mutex>

#include "platform/audio/audio_decoder.h"

namespace kit_audio {
namespace {

class WavDecoder final : public PcmDecoder {
 public:
  WavDecoder(const SDL_AudioSpec& spec, Uint8* buffer, Uint32 length)
      : buffer_(buffer), length_(length) {
    format_ = spec.format;
    channels_ = spec.channels;
    rate_ = spec.freq;
  }
  ~WavDecoder() override { SDL_FreeWAV(buffer_); }

  int Read(uint8_t* out, int maxBytes) override {
    Uint32 n = std::min<Uint32>(static_cast<Uint32>(maxBytes), length_ - pos_);
    n -= n % static_cast<Uint32>(frameBytes());
    std::memcpy(out, buffer_ + pos_, n);
    pos_ += n;
    return static_cast<int>(n);
  }
  bool Rewind() override {
    pos_ = 0;
    return true;
  }
  int64_t LengthHint() const override { return length_ / static_cast<Uint32>(frameBytes()); }

 private:
  Uint8* buffer_;
  Uint32 length_;
  Uint32 pos_ = 0;
};

// A data chunk running past the end of the file is refused, not cut short.
// Sounds are decoded on several threads and SDL's hints are not safe to write
// while another thread reads them: the hint is written once under a lock, and
// again only after SDL_Quit has cleared it.
void RequireWholeDataChunks() {
  static std::mutex guard;
  std::lock_guard<std::mutex> hold(guard);
  const char* now = SDL_GetHint(SDL_HINT_WAVE_TRUNCATION);
  if (now == nullptr || std::strcmp(now, "strict") != 0) SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
}

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// SDL allocates each chunk's claimed length before it reads the chunk, so a
// damaged length could ask for gigabytes: every chunk up to the samples must
// fit in the file (the strict reading below refuses a cut chunk anyway).
bool ChunksFit(const uint8_t* data, size_t size) {
  size_t pos = 12;
  while (size - pos >= 8) {
    const uint32_t length = Le32(data + pos + 4);
    if (length > size - pos - 8) return false;
    if (std::memcmp(data + pos, "data", 4) == 0) return true;
    pos += 8 + size_t(length) + (length & 1);
    if (pos > size) return false;
  }
  return false;
}

}  // namespace

std::unique_ptr<PcmDecoder> OpenWavDecoder(const uint8_t* data, size_t size, std::string* error) {
  if (size > INT32_MAX) {
    *error = "WAV file too large";
    return nullptr;
  }
  if (size < 12 || !ChunksFit(data, size)) {
    *error = "WAV file damaged: a chunk runs past its end";
    return nullptr;
  }
  RequireWholeDataChunks();
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) {
    *error = std::string("SDL_RWFromConstMem: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) {
    *error = std::string("SDL_LoadWAV_RW: ") + SDL_GetError();
    return nullptr;
  }
  int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (spec.channels < 1 || spec.freq <= 0 || frameBytes <= 0 ||
      length < static_cast<Uint32>(frameBytes)) {
    SDL_FreeWAV(buffer);
    *error = "WAV file holds no samples";
    return nullptr;
  }
  return std::make_unique<WavDecoder>(spec, buffer, length);
}

}  // namespace kit_audio
