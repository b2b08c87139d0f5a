// The mixer: every loaded sound's voices, the music and the one-shot
// channel, summed into the device's buffer. Every member needs mutex()
// held; the holder never decodes or reads files while holding it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_stream_source.h"
#include "platform/kit_buffer.h"

namespace kit_audio {

struct SoundVoice {
  int64_t pos = 0;  // next frame
  bool playing = false;
  bool loop = false;
  bool stopping = false;  // gliding to silence, then idle
  float gain = 0.0f;
  uint64_t serial = 0;  // order of the plays, to find the oldest
  // A restarted voice's previous play, faded out beside the new one.
  int64_t tailPos = 0;
  float tailGain = 0.0f;
  bool tailPlaying = false;
};

// A loaded sound: its samples (16-bit stereo at kMixRate) and its voices.
struct SoundBank {
  KitBuffer<int16_t> pcm;
  int64_t frames = 0;
  std::vector<SoundVoice> voices;
  int volume = 255;
  float gain = 1.0f;

  bool Audible() const;
};

enum class StreamRole { Music, OneShot };

class Mixer {
 public:
  static constexpr int kStreamSlots = 8;

  std::mutex& mutex() { return mutex_; }

  void AddBank(SoundBank* bank);
  void RemoveBank(SoundBank* bank);
  // Keeps a released sound mixing until its voices have faded out.
  void Retire(std::unique_ptr<SoundBank> bank);

  // Background or loop; a sound whose voices are all busy restarts the
  // oldest. Without fromStart a sound already sounding is left as it is.
  void Play(SoundBank& bank, bool loop, bool fromStart);
  void SetVolume(SoundBank& bank, int volume);
  void StopVoices(SoundBank& bank);

  // Starts a stream at full volume; the role's previous stream fades out.
  void StartStream(StreamRole role, std::shared_ptr<StreamSource> source);
  void StopStream(StreamRole role);
  // Only a stream of the role that is sounding; false when there is none.
  bool SetStreamVolume(StreamRole role, int volume);
  int StreamVolume(StreamRole role) const;  // -1 when none is sounding

  // Streams still to be decoded ahead (copies, so decoding runs unlocked).
  int LiveSources(std::array<std::shared_ptr<StreamSource>, kStreamSlots>* out) const;
  // Hands over what has fallen silent, to be freed after the lock is let go.
  void TakeFinished(std::vector<std::unique_ptr<SoundBank>>* banks,
                    std::vector<std::shared_ptr<StreamSource>>* sources);
  // Stops everything (the kit's shutdown); banks stay registered.
  void Reset(std::vector<std::unique_ptr<SoundBank>>* banks,
             std::vector<std::shared_ptr<StreamSource>>* sources);

  // Interleaved stereo float, clamped to -1..1.
  void Mix(float* out, int frames);

 private:
  struct StreamSlot {
    std::shared_ptr<StreamSource> source;
    StreamRole role = StreamRole::Music;
    float gain = 1.0f;
    int volume = 255;
    bool stopping = false;
    bool finished = false;
  };
  StreamSlot* Current(StreamRole role);
  const StreamSlot* Current(StreamRole role) const;
  void MixBank(SoundBank& bank, float* out, int frames);
  void MixSlot(StreamSlot& slot, float* out, int frames);

  std::mutex mutex_;
  std::vector<SoundBank*> banks_;
  std::vector<std::unique_ptr<SoundBank>> retired_;
  std::array<StreamSlot, kStreamSlots> slots_;
  uint64_t playSerial_ = 0;
};

}  // namespace kit_audio
