// Kit: sound effects, the one-shot channel and background music.
// Volumes are 0..255 (clamped), mapped linearly onto the mixing gain;
// every volume change, stop and restart glides over a few milliseconds.
#pragma once
#include <memory>
#include <span>

#include "platform/kit_types.h"

// WAV, Ogg Vorbis or MP3 (by content), decoded whole at load; -1 for a
// missing, damaged, truncated or unknown file. Each sound has playBuffers
// voices: a further overlapping play restarts the oldest. unionHandle has
// no effect.
KitHandle KitLoadSound(const char* path, int playBuffers = 3, KitHandle unionHandle = -1);
// Many sounds at once: each handle gets what KitLoadSound would give it, with
// the calls made in the order listed (same handles, trace and messages),
// while the sounds are decoded on worker threads. A handle is written when
// its turn comes, so a later load into the same handle wins.
struct KitSoundLoad {
  const char* path;
  int playBuffers;
  KitHandle unionHandle;
  KitHandle* handle;
};
void KitLoadSounds(std::span<const KitSoundLoad> loads);
// KitLoadSounds in two steps, for a caller with other work meanwhile: the
// constructor reads the files and starts decoding them (the kit must be
// running by then), Finish makes the loads as KitLoadSounds would (nothing
// before it: no handle is made or written, nothing is traced). The paths
// must stay valid until Finish. Going away unfinished drops the decoded
// sounds.
class KitSoundBatch {
 public:
  explicit KitSoundBatch(std::span<const KitSoundLoad> loads);
  ~KitSoundBatch();
  KitSoundBatch(const KitSoundBatch&) = delete;
  KitSoundBatch& operator=(const KitSoundBatch&) = delete;
  void Finish();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};
// fromStart 0 leaves a sound that is already sounding as it is. -1 for a
// handle that is not a sound.
int KitPlaySound(KitHandle sound, KitPlayType type, int fromStart = 1);
int KitSetSoundVolume(int volume, KitHandle sound);  // 0..255, clamped; -1 for no sound
// One channel: a new one-shot stops and releases the previous one (also when
// the new file then fails to play), and streams its file. Starts at 255.
int KitPlayOneShot(const char* path, KitPlayType type);
int KitSetOneShotVolume(int volume);  // acts on the one-shot now playing; -1 if none
// One piece at a time, streamed; Loop rewinds to the start without a gap.
// A new piece replaces the running one and starts at full volume (255).
int KitPlayBackgroundMusic(const char* path, KitPlayType type);
int KitStopBackgroundMusic();
int KitSetMusicVolume(int volume);  // acts only on the piece already playing; -1 if none
