/*
 * Pushes decoded PCM through an SDL audio stream that changes sample format, channel count and
 * rate. Open comes first, then Put and Get may alternate, and Finish follows the last Put. Put
 * counts the frames going in and Get those coming out; from these counts Finish sets the frame at
 * which the output stops.
 */
#include "platform/audio/audio_converter.h"

#include <algorithm>
#include <vector>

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
  inFormat_ = inFormat;
  inFrameBytes_ = SDL_AUDIO_BITSIZE(inFormat) / 8 * inChannels;
  inRate_ = inRate;
  outFrameBytes_ = SDL_AUDIO_BITSIZE(outFormat) / 8 * kMixChannels;
  return true;
}

bool PcmConverter::Put(const void* data, int bytes) {
  if (bytes <= 0) return true;
  inFrames_ += bytes / inFrameBytes_;
  return SDL_AudioStreamPut(stream_, data, bytes) == 0;
}

bool PcmConverter::Finish() {
  // SDL's resampler holds back its last few hundred input frames even
  // through a flush; silence behind them pushes them out, and the limit
  // below cuts the silence off again.
  outLimit_ = (inFrames_ * kMixRate + inRate_ / 2) / inRate_;
  // Unsigned 8-bit samples rest at 0x80; zeros there would be a loud step.
  std::vector<uint8_t> silence(static_cast<size_t>(inFrameBytes_) * 2048,
                               inFormat_ == AUDIO_U8 ? 0x80 : 0x00);
  if (SDL_AudioStreamPut(stream_, silence.data(), static_cast<int>(silence.size())) != 0)
    return false;
  return SDL_AudioStreamFlush(stream_) == 0;
}

int PcmConverter::AvailableBytes() const {
  int available = SDL_AudioStreamAvailable(stream_);
  if (outLimit_ < 0) return available;
  int64_t left = (outLimit_ - outFrames_) * outFrameBytes_;
  return static_cast<int>(std::clamp<int64_t>(left, 0, available));
}

int PcmConverter::Get(void* out, int maxBytes) {
  maxBytes = std::min(maxBytes, AvailableBytes());
  // Whole frames only, or the division that advances outFrames_ would lose the remainder.
  maxBytes -= maxBytes % outFrameBytes_;
  if (maxBytes <= 0) return 0;
  int got = SDL_AudioStreamGet(stream_, out, maxBytes);
  if (got > 0) outFrames_ += got / outFrameBytes_;
  return got;
}

}  // namespace kit_audio
