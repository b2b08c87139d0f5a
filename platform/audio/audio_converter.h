// Converts a decoder's PCM to the mixer's format and rate (SDL_AudioStream).
#pragma once
#include <SDL.h>

#include <string>

namespace kit_audio {

class PcmConverter {
 public:
  PcmConverter() = default;
  ~PcmConverter();
  PcmConverter(const PcmConverter&) = delete;
  PcmConverter& operator=(const PcmConverter&) = delete;

  // To kMixChannels at kMixRate in outFormat (AUDIO_F32SYS or AUDIO_S16SYS).
  bool Open(SDL_AudioFormat inFormat, int inChannels, int inRate, SDL_AudioFormat outFormat,
            std::string* error);
  bool Put(const void* data, int bytes);
  // After the last Put: lets the tail of the resampler out.
  bool Flush();
  int AvailableBytes() const;
  // Up to maxBytes of converted frames; returns the bytes, -1 on failure.
  int Get(void* out, int maxBytes);

 private:
  SDL_AudioStream* stream_ = nullptr;
};

}  // namespace kit_audio
