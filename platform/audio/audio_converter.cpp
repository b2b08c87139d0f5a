#include "platform/audio/audio_converter.h"

#include "platform/audio/audio_format.h"

namespace kit_audio {

PcmConverter::~PcmConverter() {
  if (stream_ != nullptr) SDL_FreeAudioStream(stream_);
}

bool PcmConverter::Open(SDL_AudioFormat inFormat, int inChannels, int inRate,
                        SDL_AudioFormat outFormat, std::string* error) {
  stream_ = SDL_NewAudioStream(inFormat, static_cast<Uint8>(inChannels), inRate, outFormat,
                               kMixChannels, kMixRate);
  if (stream_ == nullptr) {
    *error = std::string("SDL_NewAudioStream: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool PcmConverter::Put(const void* data, int bytes) {
  return bytes <= 0 || SDL_AudioStreamPut(stream_, data, bytes) == 0;
}

bool PcmConverter::Flush() { return SDL_AudioStreamFlush(stream_) == 0; }

int PcmConverter::AvailableBytes() const { return SDL_AudioStreamAvailable(stream_); }

int PcmConverter::Get(void* out, int maxBytes) { return SDL_AudioStreamGet(stream_, out, maxBytes); }

}  // namespace kit_audio
