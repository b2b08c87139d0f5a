#include "platform/audio/audio_kit.h"

#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/kit_internal.h"
#include "platform/kit_test_control.h"

namespace kit_audio {
namespace {
constexpr int kDeviceFrames = 1024;
constexpr auto kDecoderPeriod = std::chrono::milliseconds(10);
constexpr int kRenderChunk = 512;
}  // namespace

AudioKit& AudioKit::Get() {
  // Never destroyed: the game state releases its sounds in its destructor at
  // exit, and the device callback may still run if KitEnd was never called.
  static AudioKit* kit = [] {
    auto* made = new AudioKit;
    const auto hold = [] { Get().passMutex_.lock(); };
    const auto release = [] { Get().passMutex_.unlock(); };
    if (pthread_atfork(hold, release, release) != 0) std::fprintf(stderr, "audio: pthread_atfork failed\n");
    return made;
  }();
  return *kit;
}

int AudioKit::Start() {
  if (started()) return 0;
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixChannels;
  want.samples = kDeviceFrames;
  want.callback = &AudioKit::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware needs, and the
  // mixer always sees 48 kHz stereo float.
  const KitTestConfig& test = KitTestCurrentConfig();
  const bool wantDevice = !test.headless || test.audioDevice;
  device_ = wantDevice ? SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0) : 0;
  if (device_ == 0 && wantDevice) {
    // The game runs on without sound; tests can still render the mix.
    KitReportSdlError("SDL_OpenAudioDevice (the game stays silent)");
  }
  manual_.store(false);
  stopDecoder_ = false;
  decoderBegun_.store(false);
  decoder_ = std::thread(&AudioKit::DecoderLoop, this);
  // The thread's start-up (the C library's and a sanitizer's, before the
  // loop) allocates outside any pass; a fork in that window copies the
  // allocator's lock held, and the child's first allocation stalls for good.
  // Start returns once the thread is in its loop, where the pass lock
  // covers the rest.
  decoderBegun_.wait(false);
  started_.store(true, std::memory_order_release);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  return 0;
}

void AudioKit::Stop() {
  if (!started()) return;
  started_.store(false, std::memory_order_release);
  {
    std::lock_guard<std::mutex> guard(wakeMutex_);
    stopDecoder_ = true;
  }
  wake_.notify_all();
  if (decoder_.joinable()) decoder_.join();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  std::vector<std::unique_ptr<SoundBank>> banks;
  std::vector<std::shared_ptr<StreamSource>> sources;
  {
    std::lock_guard<std::mutex> guard(mixer_.mutex());
    mixer_.Reset(&banks, &sources);
  }
}

void AudioKit::ReleaseBank(std::unique_ptr<SoundBank> bank) {
  std::lock_guard<std::mutex> guard(mixer_.mutex());
  mixer_.RemoveBank(bank.get());
  if (started() && bank->Audible()) {
    mixer_.StopVoices(*bank);
    mixer_.Retire(std::move(bank));
  }
  // Otherwise it is freed on return: it has left the mixer's list under the
  // lock, so the mixer can no longer be reading it.
}

void AudioKit::StartStream(StreamRole role, std::shared_ptr<StreamSource> source) {
  {
    std::lock_guard<std::mutex> guard(mixer_.mutex());
    mixer_.StartStream(role, std::move(source));
  }
  wake_.notify_all();
}

void AudioKit::DecodeAhead(size_t frames) {
  std::array<std::shared_ptr<StreamSource>, Mixer::kStreamSlots> live;
  int n = 0;
  {
    std::lock_guard<std::mutex> guard(mixer_.mutex());
    n = mixer_.LiveSources(&live);
  }
  for (int i = 0; i < n; ++i) live[i]->Fill(frames);
}

void AudioKit::CollectGarbage() {
  std::vector<std::unique_ptr<SoundBank>> banks;
  std::vector<std::shared_ptr<StreamSource>> sources;
  std::lock_guard<std::mutex> guard(mixer_.mutex());
  mixer_.TakeFinished(&banks, &sources);
  // Declared before the guard, `banks` and `sources` are freed after the
  // lock is let go.
}

void AudioKit::SetManualMix(bool manual) { manual_.store(manual); }

int AudioKit::Render(float* out, int frames) {
  for (int done = 0; done < frames;) {
    int n = std::min(kRenderChunk, frames - done);
    DecodeAhead(static_cast<size_t>(n));
    {
      std::lock_guard<std::mutex> guard(mixer_.mutex());
      mixer_.Mix(out + static_cast<ptrdiff_t>(done) * kMixChannels, n);
    }
    done += n;
  }
  CollectGarbage();
  return frames;
}

void SDLCALL AudioKit::Callback(void* self, Uint8* stream, int bytes) {
  auto* kit = static_cast<AudioKit*>(self);
  int frames = bytes / static_cast<int>(sizeof(float) * kMixChannels);
  kit->callbacks_.fetch_add(1, std::memory_order_relaxed);
  if (kit->manual_.load(std::memory_order_relaxed)) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    return;
  }
  std::lock_guard<std::mutex> guard(kit->mixer_.mutex());
  kit->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

void AudioKit::DecoderLoop() {
  decoderBegun_.store(true);
  decoderBegun_.notify_one();
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(wakeMutex_);
      wake_.wait_for(lock, kDecoderPeriod, [this] { return stopDecoder_; });
      if (stopDecoder_) return;
    }
    std::lock_guard<std::mutex> pass(passMutex_);
    DecodeAhead(StreamSource::kRingFrames);
    CollectGarbage();
  }
}

}  // namespace kit_audio

int KitAudioStart() { return kit_audio::AudioKit::Get().Start(); }
void KitAudioStop() { kit_audio::AudioKit::Get().Stop(); }
