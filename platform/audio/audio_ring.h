// A single-producer, single-consumer ring of stereo float frames. The
// decoding side writes, the mixer reads; neither ever waits for the other.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_format.h"

namespace kit_audio {

// Both counters only grow and are reduced modulo the capacity when indexing, so full and empty
// stay distinct without a spare slot. With capacity 4, written 6 and read 3, three frames are
// readable, one is writable, and the next write lands in slot 2.
class FrameRing {
 public:
  explicit FrameRing(size_t capacityFrames)
      : samples_(capacityFrames * kMixChannels), capacity_(capacityFrames) {}

  size_t capacity() const { return capacity_; }
  size_t ReadableFrames() const {
    return static_cast<size_t>(written_.load(std::memory_order_acquire) -
                               read_.load(std::memory_order_relaxed));
  }
  size_t WritableFrames() const {
    return capacity_ - static_cast<size_t>(written_.load(std::memory_order_relaxed) -
                                           read_.load(std::memory_order_acquire));
  }

  // Producer side. Returns the frames taken.
  size_t Write(const float* frames, size_t count) {
    // Excess frames are not taken, and unread ones are never overwritten; the caller must look at
    // the returned count.
    count = std::min(count, WritableFrames());
    uint64_t w = written_.load(std::memory_order_relaxed);
    for (size_t i = 0; i < count; ++i) {
      size_t at = static_cast<size_t>((w + i) % capacity_) * kMixChannels;
      for (int c = 0; c < kMixChannels; ++c) samples_[at + c] = frames[i * kMixChannels + c];
    }
    // Published only after the samples are stored: the release pairs with the acquire in Read, so
    // the reader cannot see the count before the data.
    written_.store(w + count, std::memory_order_release);
    return count;
  }

  // Consumer side. Returns the frames given.
  size_t Read(float* frames, size_t count) {
    uint64_t r = read_.load(std::memory_order_relaxed);
    count = std::min(count, static_cast<size_t>(written_.load(std::memory_order_acquire) - r));
    for (size_t i = 0; i < count; ++i) {
      size_t at = static_cast<size_t>((r + i) % capacity_) * kMixChannels;
      for (int c = 0; c < kMixChannels; ++c) frames[i * kMixChannels + c] = samples_[at + c];
    }
    // Releasing the slots after the copy keeps the producer from overwriting frames still being
    // read.
    read_.store(r + count, std::memory_order_release);
    return count;
  }

 private:
  std::vector<float> samples_;
  size_t capacity_;
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
};

}  // namespace kit_audio
