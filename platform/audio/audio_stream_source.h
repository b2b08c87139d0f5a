// A sound decoded a little ahead of the mixer (music and the one-shot
// channel): the file's bytes are held in memory, decoding runs on the game
// thread or the kit's decoding thread, and the mixer only reads the ring.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_converter.h"
#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_ring.h"

namespace kit_audio {

class StreamSource {
 public:
  // About 0.7 s of decoded sound kept ahead of the mixer.
  static constexpr size_t kRingFrames = 32768;

  // nullptr (with the reason) for an unknown, damaged or truncated file.
  // With loop, the end rewinds to the start with no gap between. name
  // labels the file in a message about it while it plays.
  static std::shared_ptr<StreamSource> Open(std::string bytes, bool loop, std::string name, std::string* error);

  StreamSource(const StreamSource&) = delete;
  StreamSource& operator=(const StreamSource&) = delete;

  // Decodes until `frames` are ready (or the ring is full, or the sound has
  // ended). Never called on the audio thread.
  void Fill(size_t frames);
  // The mixer's side: takes up to `frames` ready frames.
  size_t Read(float* out, size_t frames) { return ring_.Read(out, frames); }
  // Decoding has ended and every decoded frame has been read.
  bool Finished() const {
    return decodeEnded_.load(std::memory_order_acquire) && ring_.ReadableFrames() == 0;
  }

 private:
  StreamSource(std::string bytes, bool loop, std::string name);
  bool MoveConvertedToRing();

  std::mutex fillMutex_;  // one decoding thread at a time; the mixer never takes it
  std::string bytes_;
  std::string name_;
  std::unique_ptr<PcmDecoder> decoder_;
  PcmConverter converter_;
  FrameRing ring_;
  bool loop_;
  bool flushed_ = false;
  size_t decodedSinceRewind_ = 0;
  std::vector<uint8_t> decodeChunk_;
  std::vector<float> convertChunk_;
  std::atomic<bool> decodeEnded_{false};
};

}  // namespace kit_audio
