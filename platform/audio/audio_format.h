// The one PCM format the mixer works in, and the volume curve.
#pragma once
#include <algorithm>

namespace kit_audio {

// Every sound is converted to this rate and channel count when it is
// decoded; the device is opened with exactly this format.
constexpr int kMixRate = 48000;
constexpr int kMixChannels = 2;

// Volume changes, stops and restarts glide over this many frames (5 ms) so
// no step in the waveform is heard as a click.
constexpr int kRampFrames = kMixRate / 200;
constexpr float kRampStep = 1.0f / kRampFrames;

// 0..255 to a gain factor. Linear, and the only mapping used anywhere.
inline float VolumeToGain(int volume) {
  return static_cast<float>(std::clamp(volume, 0, 255)) / 255.0f;
}

// One step of a gain glide towards its target.
inline float StepGain(float current, float target) {
  if (current < target) return std::min(current + kRampStep, target);
  if (current > target) return std::max(current - kRampStep, target);
  return current;
}

}  // namespace kit_audio
