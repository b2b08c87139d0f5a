// The handle-table resource of a loaded sound.
#pragma once
#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/kit_handles.h"

struct KitSoundResource final : KitResource {
  // Stops the sound's voices (with a short fade) before its samples go.
  ~KitSoundResource() override;
  std::unique_ptr<kit_audio::SoundBank> bank;
};
