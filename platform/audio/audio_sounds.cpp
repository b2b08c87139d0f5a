// Kit: loaded sounds and their play buffers.
#include <cstdio>
#include <string>

#include "platform/audio/audio_kit.h"
#include "platform/audio/audio_sound_resource.h"
#include "platform/audio/audio_whole_decode.h"
#include "platform/kit_audio.h"
#include "platform/kit_files.h"
#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

using kit_audio::AudioKit;
using kit_audio::SoundBank;

KitSoundResource::~KitSoundResource() {
  if (bank != nullptr) AudioKit::Get().ReleaseBank(std::move(bank));
}

namespace {
bool AudioRunning() { return KitIsRunning() && AudioKit::Get().started(); }
}  // namespace

KitHandle KitLoadSound(const char* path, int playBuffers, KitHandle unionHandle) {
  if (KitTraceEnabled())
    KitTrace("KitLoadSound", {static_cast<double>(playBuffers), static_cast<double>(unionHandle)},
             path != nullptr ? path : "");
  if (!AudioRunning() || path == nullptr) return kKitNoHandle;
  std::string bytes;
  if (!KitReadWholeFile(path, &bytes)) return kKitNoHandle;
  auto bank = std::make_unique<SoundBank>();
  std::string error;
  if (!kit_audio::DecodeWholeSound(bytes, &bank->pcm, &error)) {
    std::fprintf(stderr, "KitLoadSound: %s: %s\n", path, error.c_str());
    return kKitNoHandle;
  }
  bank->frames = static_cast<int64_t>(bank->pcm.size() / kit_audio::kMixChannels);
  bank->voices.resize(static_cast<size_t>(std::max(playBuffers, 1)));
  auto resource = std::make_unique<KitSoundResource>();
  {
    std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
    AudioKit::Get().mixer().AddBank(bank.get());
  }
  resource->bank = std::move(bank);
  return KitAddHandle(std::move(resource));
}

int KitPlaySound(KitHandle sound, KitPlayType type, int fromStart) {
  if (KitTraceEnabled())
    KitTrace("KitPlaySound", {static_cast<double>(sound), static_cast<double>(type),
                              static_cast<double>(fromStart)});
  if (!AudioRunning()) return -1;
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  if (resource == nullptr) return -1;
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  AudioKit::Get().mixer().Play(*resource->bank, type == KitPlayType::Loop, fromStart != 0);
  return 0;
}

int KitSetSoundVolume(int volume, KitHandle sound) {
  if (KitTraceEnabled())
    KitTrace("KitSetSoundVolume", {static_cast<double>(volume), static_cast<double>(sound)});
  if (!AudioRunning()) return -1;
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  if (resource == nullptr) return -1;
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  AudioKit::Get().mixer().SetVolume(*resource->bank, volume);
  return 0;
}
