// Music, sound effects, voices and the event's three sounds of its own.
// Each takes one frame. A file that cannot be read plays nothing.
#include <iterator>

#include "core/game_state.h"
#include "core/sound.h"
#include "event/event_commands.h"
#include "event/event_script.h"
#include "platform/kit_audio.h"

namespace {

constexpr int kEventSoundBuffers = 3;

bool IsEventSoundSlot(int32_t n) { return n >= 0 && n < kEventSoundSlots; }

// The kit applies the music volume only to the piece already playing, so
// it is set before the start and again after it.
void SetBgm(EventScript& e, SceneBase*) {
  const int volume = 2 * Game().musicVolume;
  KitSetMusicVolume(volume);
  KitPlayBackgroundMusic(e.Argument(1), KitPlayType::Loop);
  KitSetMusicVolume(volume);
  e.NextLine();
}
void StopBgm(EventScript& e, SceneBase*) {
  KitStopBackgroundMusic();
  e.NextLine();
}
void SetSe(EventScript& e, SceneBase*) {
  PlayStreamedSound(e.Argument(1));
  e.NextLine();
}
// A number outside the sound-effect table plays nothing: the script's
// number is never trusted to index the table.
void SetSeMem(EventScript& e, SceneBase*) {
  const int32_t n = e.NumberArgument(1);
  if (n >= 0 && n < kSoundEffectCount) PlaySound(static_cast<SoundEffect>(n));
  e.NextLine();
}
void Voice(EventScript& e, SceneBase*) {
  PlayEventVoice(e.Argument(1));
  e.NextLine();
}
void VoiceRelease(EventScript& e, SceneBase*) {
  PlayReleaseVoice(e.Argument(1));
  e.NextLine();
}
// A slot outside 0..2 loads and plays nothing: there are three slots and
// the script's number is never trusted to index them. A load releases the
// sound it replaces.
void LoadSeEvent(EventScript& e, SceneBase*) {
  const int32_t n = e.NumberArgument(1);
  if (IsEventSoundSlot(n)) {
    OwnedHandle& slot = e.eventSounds[n];
    slot.reset();  // the old sound goes before the new one loads
    slot.reset(KitLoadSound(e.Argument(2), kEventSoundBuffers));
    KitSetSoundVolume(SoundHandleVolume(Game()), slot.get());
  }
  e.NextLine();
}
void SetSeEvent(EventScript& e, SceneBase*) {
  const int32_t n = e.NumberArgument(1);
  if (IsEventSoundSlot(n)) PlaySoundHandle(e.eventSounds[n].get());
  e.NextLine();
}

constexpr EventCommandEntry kSound[] = {
    {"set_bgm", &SetBgm},
    {"stop_bgm", &StopBgm},
    {"set_se", &SetSe},
    {"set_se_mem", &SetSeMem},
    {"voice", &Voice},
    {"voice_r", &VoiceRelease},
    {"load_se_event", &LoadSeEvent},
    {"set_se_event", &SetSeEvent},
};

}  // namespace

std::span<const EventCommandEntry> SoundCommands() { return kSound; }
