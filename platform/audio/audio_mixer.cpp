/*
 * Sums sounds and streams into one float buffer, moving gains a step per frame so that stops and
 * volume changes glide. Callers set flags and targets on voices and stream slots; the gliding
 * happens later, in Mix, which also marks what has run out or faded to silence. TakeFinished then
 * hands those streams and retired banks out, so a stop goes through three stages: mark, mix to
 * silence, collect. Registered banks are borrowed pointers, while retired banks are owned here and
 * stream sources are shared.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>

#include "platform/audio/audio_format.h"

namespace kit_audio {
namespace {
// Maps 16-bit samples to -1..1: 16384 becomes 0.5 and -32768 becomes -1.0.
constexpr float kSampleScale = 1.0f / 32768.0f;
constexpr int kStreamChunk = 256;
}  // namespace

// A fading tail counts too, because MixBank still reads the samples for it. TakeFinished gives up
// a retired bank on this answer.
bool SoundBank::Audible() const {
  for (const SoundVoice& v : voices)
    if (v.playing || v.tailPlaying) return true;
  return false;
}

void Mixer::AddBank(SoundBank* bank) { banks_.push_back(bank); }

// Mix walks both banks_ and retired_, so a bank still listed here after being retired would be
// mixed twice per call, and its pointer would dangle once the bank is freed. Removing a bank that
// is not listed changes nothing.
void Mixer::RemoveBank(SoundBank* bank) {
  banks_.erase(std::remove(banks_.begin(), banks_.end(), bank), banks_.end());
}

void Mixer::Retire(std::unique_ptr<SoundBank> bank) { retired_.push_back(std::move(bank)); }

// Without fromStart, a voice that is playing and not stopping ends the call with only its loop
// flag updated, even if an idle voice was met earlier in the scan. Otherwise the first idle voice
// is used, and failing that the one with the lowest serial: with serials 7, 5 and 6 all busy, the
// second voice restarts.
void Mixer::Play(SoundBank& bank, bool loop, bool fromStart) {
  SoundVoice* chosen = nullptr;
  for (SoundVoice& v : bank.voices) {
    if (v.playing && !v.stopping && !fromStart) {
      v.loop = loop;
      return;
    }
    if (!v.playing && chosen == nullptr) chosen = &v;
  }
  if (chosen == nullptr) {
    chosen = &bank.voices.front();
    for (SoundVoice& v : bank.voices)
      if (v.serial < chosen->serial) chosen = &v;
  }
  if (chosen->playing) {
    // The restarted play glides out instead of being cut mid-wave.
    chosen->tailPos = chosen->pos;
    chosen->tailGain = chosen->gain;
    chosen->tailPlaying = chosen->gain > 0.0f;
  }
  chosen->pos = 0;
  chosen->playing = true;
  chosen->loop = loop;
  chosen->stopping = false;
  // A new play starts at the bank's gain with no fade-in; only later changes glide.
  chosen->gain = bank.gain;
  chosen->serial = ++playSerial_;
}

void Mixer::SetVolume(SoundBank& bank, int volume) {
  bank.volume = std::clamp(volume, 0, 255);
  bank.gain = VolumeToGain(bank.volume);
}

// Only marks the voices: MixBank lowers their gain and clears playing at zero. Tails need no mark,
// as they are already fading.
void Mixer::StopVoices(SoundBank& bank) {
  for (SoundVoice& v : bank.voices)
    if (v.playing) v.stopping = true;
}

// At most one slot per role matches, because StartStream stops the old stream before it fills a
// slot. The result points into slots_, so it is good only while the lock is held.
Mixer::StreamSlot* Mixer::Current(StreamRole role) {
  for (StreamSlot& s : slots_)
    if (s.source != nullptr && s.role == role && !s.stopping && !s.finished) return &s;
  return nullptr;
}

const Mixer::StreamSlot* Mixer::Current(StreamRole role) const {
  for (const StreamSlot& s : slots_)
    if (s.source != nullptr && s.role == role && !s.stopping && !s.finished) return &s;
  return nullptr;
}

void Mixer::StartStream(StreamRole role, std::shared_ptr<StreamSource> source) {
  StopStream(role);
  StreamSlot* free = nullptr;
  for (StreamSlot& s : slots_)
    if (s.source == nullptr) {
      free = &s;
      break;
    }
  if (free == nullptr) {
    // Every slot still fading: the newest start wins over an old fade.
    for (StreamSlot& s : slots_)
      if (s.stopping || s.finished) {
        free = &s;
        break;
      }
  }
  if (free == nullptr) free = &slots_.front();
  *free = StreamSlot{std::move(source), role, 1.0f, 255, false, false};
}

void Mixer::StopStream(StreamRole role) {
  if (StreamSlot* s = Current(role)) s->stopping = true;
}

bool Mixer::SetStreamVolume(StreamRole role, int volume) {
  StreamSlot* s = Current(role);
  if (s == nullptr) return false;
  s->volume = std::clamp(volume, 0, 255);
  return true;
}

int Mixer::StreamVolume(StreamRole role) const {
  const StreamSlot* s = Current(role);
  return s == nullptr ? -1 : s->volume;
}

// A stopping stream still counts, since its fade-out needs decoded frames. The output array has
// one entry per slot, so n cannot run past it.
int Mixer::LiveSources(std::array<std::shared_ptr<StreamSource>, kStreamSlots>* out) const {
  int n = 0;
  for (const StreamSlot& s : slots_)
    if (s.source != nullptr && !s.finished) (*out)[n++] = s.source;
  return n;
}

void Mixer::TakeFinished(std::vector<std::unique_ptr<SoundBank>>* banks,
                         std::vector<std::shared_ptr<StreamSource>>* sources) {
  for (StreamSlot& s : slots_)
    if (s.source != nullptr && s.finished) {
      sources->push_back(std::move(s.source));
      s = StreamSlot{};
    }
  for (auto& bank : retired_)
    if (!bank->Audible()) banks->push_back(std::move(bank));
  // Moving a bank out left a null pointer in the list; these must go before the next Mix, which
  // dereferences every entry.
  retired_.erase(std::remove(retired_.begin(), retired_.end(), nullptr), retired_.end());
}

void Mixer::Reset(std::vector<std::unique_ptr<SoundBank>>* banks,
                  std::vector<std::shared_ptr<StreamSource>>* sources) {
  for (StreamSlot& s : slots_) {
    if (s.source != nullptr) sources->push_back(std::move(s.source));
    s = StreamSlot{};
  }
  for (auto& bank : retired_) banks->push_back(std::move(bank));
  retired_.clear();
  // Voices of registered banks go idle at once, without a fade, but each bank keeps its volume and
  // gain.
  for (SoundBank* bank : banks_)
    for (SoundVoice& v : bank->voices) v = SoundVoice{};
}

void Mixer::MixBank(SoundBank& bank, float* out, int frames) {
  const int16_t* pcm = bank.pcm.data();
  for (SoundVoice& v : bank.voices) {
    if (v.playing) {
      float target = v.stopping ? 0.0f : bank.gain;
      for (int i = 0; i < frames; ++i) {
        // The end is tested before each read, so a loop wraps inside the buffer: in a 100-frame
        // sound, frame 99 is followed by frame 0 with no gap.
        if (v.pos >= bank.frames) {
          if (!v.loop) {
            v.playing = false;
            break;
          }
          v.pos = 0;
        }
        v.gain = StepGain(v.gain, target);
        if (v.stopping && v.gain <= 0.0f) {
          v.playing = false;
          break;
        }
        float g = v.gain * kSampleScale;
        out[2 * i] += pcm[2 * v.pos] * g;
        out[2 * i + 1] += pcm[2 * v.pos + 1] * g;
        ++v.pos;
      }
    }
    // A tail does not wrap, even for a looping sound: it ends at the last sample or at zero gain,
    // whichever comes first.
    if (v.tailPlaying) {
      for (int i = 0; i < frames; ++i) {
        v.tailGain = StepGain(v.tailGain, 0.0f);
        if (v.tailPos >= bank.frames || v.tailGain <= 0.0f) {
          v.tailPlaying = false;
          break;
        }
        float g = v.tailGain * kSampleScale;
        out[2 * i] += pcm[2 * v.tailPos] * g;
        out[2 * i + 1] += pcm[2 * v.tailPos + 1] * g;
        ++v.tailPos;
      }
    }
  }
}

void Mixer::MixSlot(StreamSlot& slot, float* out, int frames) {
  float chunk[kStreamChunk * kMixChannels];
  float target = slot.stopping ? 0.0f : VolumeToGain(slot.volume);
  // Works through the stack buffer in pieces: 600 frames are read as 256, 256 and 88.
  for (int done = 0; done < frames && !slot.finished;) {
    int want = std::min(kStreamChunk, frames - done);
    int got = static_cast<int>(slot.source->Read(chunk, static_cast<size_t>(want)));
    float* dst = out + static_cast<ptrdiff_t>(done) * kMixChannels;
    for (int i = 0; i < got; ++i) {
      slot.gain = StepGain(slot.gain, target);
      if (slot.stopping && slot.gain <= 0.0f) {
        slot.finished = true;
        break;
      }
      dst[2 * i] += chunk[2 * i] * slot.gain;
      dst[2 * i + 1] += chunk[2 * i + 1] * slot.gain;
    }
    if (got < want) {
      // Nothing more decoded: either the sound has ended, or decoding fell
      // behind and this stretch stays silent.
      // A fade-out cut short by a late decoder ends in that silence.
      if (slot.source->Finished() || slot.stopping) slot.finished = true;
      break;
    }
    done += got;
  }
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<ptrdiff_t>(frames) * kMixChannels, 0.0f);
  for (SoundBank* bank : banks_) MixBank(*bank, out, frames);
  for (auto& bank : retired_) MixBank(*bank, out, frames);
  for (StreamSlot& slot : slots_)
    if (slot.source != nullptr && !slot.finished) MixSlot(slot, out, frames);
  // Clamping waits until everything is summed, so opposite waves can still cancel. Two sources at
  // 0.75 add up to 1.5 and come out as 1.0.
  for (int i = 0; i < frames * kMixChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace kit_audio
