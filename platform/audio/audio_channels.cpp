// Kit: the one-shot channel and the background music, both decoded a little
// ahead of the mixer from the file's bytes in memory.
#include <cstdio>
#include <string>

#include "platform/audio/audio_kit.h"
#include "platform/kit_audio.h"
#include "platform/kit_files.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

using kit_audio::AudioKit;
using kit_audio::StreamRole;
using kit_audio::StreamSource;

namespace {

// Decoded on the game thread before the start, so the first mix has sound.
constexpr size_t kFirstFillFrames = 4096;

bool AudioRunning() { return KitIsRunning() && AudioKit::Get().started(); }

void StopRole(StreamRole role) {
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  AudioKit::Get().mixer().StopStream(role);
}

// The previous stream of the role is stopped first, also when the new file
// then fails to open.
int StartRole(StreamRole role, const char* call, const char* path, KitPlayType type) {
  StopRole(role);
  AudioKit::Get().CollectGarbage();
  if (path == nullptr) return -1;
  std::string bytes;
  if (!KitReadWholeFile(path, &bytes)) return -1;
  std::string error;
  std::string name = KitDataFileLabel(path);
  auto source = StreamSource::Open(std::move(bytes), type == KitPlayType::Loop, name, &error);
  if (source == nullptr) {
    std::fprintf(stderr, "%s: %s: %s\n", call, name.c_str(), error.c_str());
    return -1;
  }
  source->Fill(kFirstFillFrames);
  AudioKit::Get().StartStream(role, std::move(source));
  return 0;
}

int SetRoleVolume(StreamRole role, int volume) {
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  return AudioKit::Get().mixer().SetStreamVolume(role, volume) ? 0 : -1;
}

}  // namespace

int KitPlayOneShot(const char* path, KitPlayType type) {
  if (KitTraceEnabled())
    KitTrace("KitPlayOneShot", {static_cast<double>(type)}, path != nullptr ? path : "");
  if (!AudioRunning()) return -1;
  return StartRole(StreamRole::OneShot, "KitPlayOneShot", path, type);
}

int KitSetOneShotVolume(int volume) {
  if (KitTraceEnabled()) KitTrace("KitSetOneShotVolume", {static_cast<double>(volume)});
  if (!AudioRunning()) return -1;
  return SetRoleVolume(StreamRole::OneShot, volume);
}

int KitPlayBackgroundMusic(const char* path, KitPlayType type) {
  if (KitTraceEnabled())
    KitTrace("KitPlayBackgroundMusic", {static_cast<double>(type)}, path != nullptr ? path : "");
  if (!AudioRunning()) return -1;
  return StartRole(StreamRole::Music, "KitPlayBackgroundMusic", path, type);
}

int KitStopBackgroundMusic() {
  if (KitTraceEnabled()) KitTrace("KitStopBackgroundMusic", {});
  if (!AudioRunning()) return -1;
  StopRole(StreamRole::Music);
  return 0;
}

int KitSetMusicVolume(int volume) {
  if (KitTraceEnabled()) KitTrace("KitSetMusicVolume", {static_cast<double>(volume)});
  if (!AudioRunning()) return -1;
  return SetRoleVolume(StreamRole::Music, volume);
}
