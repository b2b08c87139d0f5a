// Kit: sound effects, the one-shot channel and background music.
#pragma once
#include "platform/kit_types.h"

// WAV, Ogg Vorbis or MP3 (by content); -1 on failure. Each sound has
// playBuffers voices: a further overlapping play restarts the oldest.
KitHandle KitLoadSound(const char* path, int playBuffers = 3, KitHandle unionHandle = -1);
int KitPlaySound(KitHandle sound, KitPlayType type, int fromStart = 1);
int KitSetSoundVolume(int volume, KitHandle sound);  // 0..255, clamped
// One channel: a new one-shot stops and releases the previous one.
int KitPlayOneShot(const char* path, KitPlayType type);
int KitSetOneShotVolume(int volume);  // acts on the one-shot now playing
// One piece at a time, streamed; Loop rewinds to the start without a gap.
int KitPlayBackgroundMusic(const char* path, KitPlayType type);
int KitStopBackgroundMusic();
int KitSetMusicVolume(int volume);  // acts only on the piece already playing
