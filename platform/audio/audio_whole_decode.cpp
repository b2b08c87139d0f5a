#include "platform/audio/audio_whole_decode.h"

#include <cstdio>

#include "platform/audio/audio_converter.h"
#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_format.h"

namespace kit_audio {
namespace {

bool Drain(PcmConverter& converter, KitBuffer<int16_t>* pcm, std::string* error) {
  for (;;) {
    int available = converter.AvailableBytes();
    if (available <= 0) return true;
    size_t old = pcm->size();
    pcm->resize(old + static_cast<size_t>(available) / sizeof(int16_t));
    int got = converter.Get(pcm->data() + old, available);
    if (got < 0) {
      *error = std::string("SDL_AudioStreamGet: ") + SDL_GetError();
      return false;
    }
    pcm->resize(old + static_cast<size_t>(got) / sizeof(int16_t));
    if (got == 0) return true;
  }
}

}  // namespace

void PrepareConcurrentDecoding() {
  PcmConverter converter;
  std::string error;
  // A resampling one, so the resampler's set-up runs too.
  if (!converter.Open(AUDIO_S16SYS, 1, kMixRate / 2, AUDIO_S16SYS, &error))
    std::fprintf(stderr, "preparing sound decoding: %s\n", error.c_str());
}

bool DecodeWholeSound(const std::string& bytes, KitBuffer<int16_t>* pcm, std::string* error) {
  pcm->clear();
  auto decoder =
      OpenPcmDecoder(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
  if (decoder == nullptr) return false;
  PcmConverter converter;
  if (!converter.Open(decoder->format(), decoder->channels(), decoder->rate(), AUDIO_S16SYS, error))
    return false;
  std::vector<uint8_t> chunk(static_cast<size_t>(decoder->frameBytes()) * 4096);
  for (;;) {
    int got = decoder->Read(chunk.data(), static_cast<int>(chunk.size()));
    if (got < 0) {
      *error = "the sound data is damaged";
      return false;
    }
    if (got == 0) break;
    if (!converter.Put(chunk.data(), got)) {
      *error = std::string("SDL_AudioStreamPut: ") + SDL_GetError();
      return false;
    }
    if (!Drain(converter, pcm, error)) return false;
  }
  if (!converter.Finish()) {
    *error = std::string("SDL_AudioStreamFlush: ") + SDL_GetError();
    return false;
  }
  if (!Drain(converter, pcm, error)) return false;
  if (pcm->empty()) {
    *error = "the sound holds no samples";
    return false;
  }
  return true;
}

}  // namespace kit_audio
