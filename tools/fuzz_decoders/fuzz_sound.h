// What the sound fuzz targets do with an opened decoder: read it to the end
// (or a bounded amount: a few bytes of some formats decode to a great many
// samples), rewind, and read again. Every read must give whole frames.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_decoder.h"

inline void DrainSound(std::unique_ptr<kit_audio::PcmDecoder> decoder, const std::string& error) {
  if (decoder == nullptr) {
    if (error.empty()) abort();  // a refusal always says why
    return;
  }
  const int frame = decoder->frameBytes();
  if (frame <= 0 || decoder->rate() <= 0) abort();
  std::vector<uint8_t> chunk(size_t(frame) * 1024);
  constexpr size_t kMaxBytes = 8u << 20;
  for (int pass = 0; pass < 2; ++pass) {
    size_t total = 0;
    while (total < kMaxBytes) {
      const int got = decoder->Read(chunk.data(), int(chunk.size()));
      if (got <= 0) break;
      if (got > int(chunk.size()) || got % frame != 0) abort();
      total += size_t(got);
    }
    if (!decoder->Rewind()) return;
  }
}
