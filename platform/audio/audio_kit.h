// The kit's audio state: one SDL audio device, the mixer and the thread that
// decodes music and one-shots ahead. Never destroyed.
#pragma once
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/audio_mixer.h"

namespace kit_audio {

class AudioKit {
 public:
  static AudioKit& Get();

  int Start();
  void Stop();
  bool started() const { return started_.load(std::memory_order_acquire); }
  Mixer& mixer() { return mixer_; }

  // A released sound: its voices fade out before the samples are freed.
  void ReleaseBank(std::unique_ptr<SoundBank> bank);
  // Starts a stream that has already been decoded a little ahead.
  void StartStream(StreamRole role, std::shared_ptr<StreamSource> source);
  // Decodes every live stream until `frames` are ready. Not on the audio thread.
  void DecodeAhead(size_t frames);
  // Frees what has fallen silent. Not on the audio thread.
  void CollectGarbage();

  // Tests: with manual mixing the device plays silence and Render advances
  // the mix instead, synchronously.
  void SetManualMix(bool manual);
  int Render(float* out, int frames);
  // Device callbacks run so far, mixed or silent (the device keeps running
  // under manual mixing, so its thread is always live while started).
  uint64_t deviceCallbacks() const { return callbacks_.load(std::memory_order_relaxed); }
  bool deviceOpen() const { return device_ != 0; }

 private:
  AudioKit() = default;
  static void SDLCALL Callback(void* self, Uint8* stream, int bytes);
  void DecoderLoop();

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  std::atomic<bool> started_{false};
  std::atomic<bool> manual_{false};
  std::atomic<uint64_t> callbacks_{0};
  std::thread decoder_;
  std::atomic<bool> decoderBegun_{false};
  // Held by the decoder thread through each pass, and by a fork while it
  // forks: a child never inherits a lock (the allocator's) that the thread
  // held in mid-pass, which would stall the child's first allocation.
  std::mutex passMutex_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool stopDecoder_ = false;
};

}  // namespace kit_audio
