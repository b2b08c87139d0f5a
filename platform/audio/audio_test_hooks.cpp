/*
 * Lets tests drive the mix by hand and look at the state behind sound handles and streams. With
 * manual mixing switched on, Render advances the mix synchronously, so positions and volumes can
 * be checked after a known number of frames. Queries of state that mixing or volume calls change
 * take the mixer's lock.
 */
#include "platform/audio/audio_test_hooks.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_format.h"
#include "platform/audio/audio_kit.h"
#include "platform/audio/audio_sound_resource.h"

using kit_audio::AudioKit;

void KitAudioTestSetManualMix(bool manual) { AudioKit::Get().SetManualMix(manual); }

bool KitAudioTestDeviceOpen() { return AudioKit::Get().deviceOpen(); }
uint64_t KitAudioTestDeviceCallbacks() { return AudioKit::Get().deviceCallbacks(); }

int KitAudioTestRender(float* out, int frames) {
  if (!AudioKit::Get().started() || frames <= 0) return 0;
  return AudioKit::Get().Render(out, frames);
}

int KitAudioTestMixRate() { return kit_audio::kMixRate; }

int KitAudioTestSoundVolume(KitHandle sound) {
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  if (resource == nullptr) return -1;
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  return resource->bank->volume;
}

// Needs no lock: frames is set before the handle exists, and mixing only reads it.
int64_t KitAudioTestSoundFrames(KitHandle sound) {
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  return resource == nullptr ? -1 : resource->bank->frames;
}

// Lists positions from the oldest play to the newest, leaving out stopping voices and tails. True
// with an empty list means that the sound exists but is not playing.
bool KitAudioTestVoicePositions(KitHandle sound, std::vector<int64_t>* positions) {
  positions->clear();
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  if (resource == nullptr) return false;
  std::vector<std::pair<uint64_t, int64_t>> plays;
  {
    std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
    for (const kit_audio::SoundVoice& v : resource->bank->voices)
      if (v.playing && !v.stopping) plays.emplace_back(v.serial, v.pos);
  }
  // Pairs sort by serial first: (5, 900) and (3, 100) give positions 100, 900.
  std::sort(plays.begin(), plays.end());
  for (const auto& play : plays) positions->push_back(play.second);
  return true;
}

// Gives -1 when no music is sounding, including while the last one fades out.
int KitAudioTestMusicVolume() {
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  return AudioKit::Get().mixer().StreamVolume(kit_audio::StreamRole::Music);
}

int KitAudioTestOneShotVolume() {
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  return AudioKit::Get().mixer().StreamVolume(kit_audio::StreamRole::OneShot);
}
