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
  // After the last Put: lets the tail of the resampler out. From then on
  // the output ends exactly at the input's length at the new rate.
  bool Finish();
  int AvailableBytes() const;
  // Up to maxBytes of converted frames; returns the bytes, -1 on failure.
  int Get(void* out, int maxBytes);

 private:
  SDL_AudioStream* stream_ = nullptr;
  SDL_AudioFormat inFormat_ = AUDIO_S16SYS;
  int inFrameBytes_ = 0;
  int inRate_ = 0;
  int outFrameBytes_ = 0;
  int64_t inFrames_ = 0;
  int64_t outFrames_ = 0;
  int64_t outLimit_ = -1;  // frames, once finished
};

}  // namespace kit_audio
