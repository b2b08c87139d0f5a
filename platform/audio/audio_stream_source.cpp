/*
 * Turns a compressed or plain sound file held in memory into mix-format frames, a little at a
 * time. Fill pulls bytes from the decoder, pushes them through the converter and moves the result
 * into the ring that the mixer reads. At the end the converter is flushed first, and decoding
 * counts as ended only once its last frames are in the ring.
 */
#include "platform/audio/audio_stream_source.h"

#include <cstdio>

namespace kit_audio {
namespace {
constexpr size_t kChunkFrames = 2048;
}

StreamSource::StreamSource(std::string bytes, bool loop, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), ring_(kRingFrames), loop_(loop) {}

std::shared_ptr<StreamSource> StreamSource::Open(std::string bytes, bool loop, std::string name,
                                                 std::string* error) {
  std::shared_ptr<StreamSource> source(new StreamSource(std::move(bytes), loop, std::move(name)));
  // The decoder is given the source's own bytes_, not the caller's string, so the source must
  // exist first. bytes_ is declared before decoder_ and so outlives it.
  source->decoder_ = OpenPcmDecoder(reinterpret_cast<const uint8_t*>(source->bytes_.data()),
                                    source->bytes_.size(), error);
  if (source->decoder_ == nullptr) return nullptr;
  const PcmDecoder& d = *source->decoder_;
  if (!source->converter_.Open(d.format(), d.channels(), d.rate(), AUDIO_F32SYS, error))
    return nullptr;
  source->decodeChunk_.resize(kChunkFrames * static_cast<size_t>(d.frameBytes()));
  source->convertChunk_.resize(kChunkFrames * kMixChannels);
  return source;
}

// Moves converted frames into the ring; false when none were waiting.
bool StreamSource::MoveConvertedToRing() {
  size_t frameBytes = sizeof(float) * kMixChannels;
  // Only whole frames move: at 8 bytes per stereo float frame, 20 waiting bytes give 2 frames and
  // 4 bytes stay behind.
  size_t waiting = static_cast<size_t>(std::max(converter_.AvailableBytes(), 0)) / frameBytes;
  size_t frames = std::min({waiting, ring_.WritableFrames(), kChunkFrames});
  if (frames == 0) return false;
  int got = converter_.Get(convertChunk_.data(), static_cast<int>(frames * frameBytes));
  if (got <= 0) return false;
  ring_.Write(convertChunk_.data(), static_cast<size_t>(got) / frameBytes);
  return true;
}

void StreamSource::Fill(size_t frames) {
  std::lock_guard<std::mutex> guard(fillMutex_);
  // More than the ring holds can never be ready at once.
  frames = std::min(frames, ring_.capacity());
  while (!decodeEnded_.load(std::memory_order_relaxed) && ring_.ReadableFrames() < frames) {
    if (ring_.WritableFrames() == 0) break;
    if (MoveConvertedToRing()) continue;
    // Reached only when the converter had nothing left to move, so a flushed converter is drained
    // by now. The release store lets a reader that sees the flag also see the last ring write.
    if (flushed_) {
      decodeEnded_.store(true, std::memory_order_release);
      break;
    }
    int got = decoder_->Read(decodeChunk_.data(), static_cast<int>(decodeChunk_.size()));
    if (got > 0) {
      decodedSinceRewind_ += static_cast<size_t>(got);
      if (!converter_.Put(decodeChunk_.data(), got)) {
        std::fprintf(stderr, "audio stream %s: SDL_AudioStreamPut: %s\n", name_.c_str(), SDL_GetError());
        converter_.Finish();
        flushed_ = true;
      }
      continue;
    }
    // The end (or damage): a looping sound rewinds and the converter keeps
    // its state, so the last sample of one pass runs straight into the first
    // of the next.
    if (got == 0 && loop_ && decodedSinceRewind_ > 0 && decoder_->Rewind()) {
      decodedSinceRewind_ = 0;
      continue;
    }
    converter_.Finish();
    flushed_ = true;
  }
}

}  // namespace kit_audio
