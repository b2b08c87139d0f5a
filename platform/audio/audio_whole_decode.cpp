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

// Room for the whole sound at the mix rate from the start saves growing the
// buffer (copying it each time, and touching fresh memory for every larger
// copy) as it fills. Only for a length the file's bytes could hold: no codec
// here packs more frames than this into a byte, so a damaged header cannot
// ask for a huge buffer.
constexpr int64_t kMostFramesPerByte = 64;
// The resampler may give a few frames more than the exact ratio.
constexpr int64_t kSpareFrames = 256;

void ReserveForLength(const PcmDecoder& decoder, size_t inputBytes, KitBuffer<int16_t>* pcm) {
  const int64_t frames = decoder.LengthHint();
  if (frames <= 0 || decoder.rate() <= 0 || frames > kMostFramesPerByte * static_cast<int64_t>(inputBytes)) return;
  const int64_t out = frames * kMixRate / decoder.rate() + kSpareFrames;
  pcm->reserve(static_cast<size_t>(out) * kMixChannels);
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
  ReserveForLength(*decoder, bytes.size(), pcm);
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
