// Test access to the kit's mixer. The game never calls these.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/kit_types.h"

// With manual mixing on, the device plays silence and the mix advances only
// through KitAudioTestRender, so tests see every sample. The device's thread
// runs either way.
void KitAudioTestSetManualMix(bool manual);
// Whether the kit opened an audio device, and how many times its callback
// has run since the program started.
bool KitAudioTestDeviceOpen();
uint64_t KitAudioTestDeviceCallbacks();
// Renders `frames` frames of the mix (interleaved stereo floats at
// KitAudioTestMixRate()) synchronously, decoding streams as needed.
// Returns the frames rendered, 0 while the kit's audio is not running.
int KitAudioTestRender(float* out, int frames);
int KitAudioTestMixRate();
// A loaded sound's volume (0..255) and length in frames; -1 for no sound.
int KitAudioTestSoundVolume(KitHandle sound);
int64_t KitAudioTestSoundFrames(KitHandle sound);
// The play positions (frames) of the sound's sounding voices, oldest play
// first; false for no sound.
bool KitAudioTestVoicePositions(KitHandle sound, std::vector<int64_t>* positions);
// The volume of the music or one-shot now sounding; -1 when none is.
int KitAudioTestMusicVolume();
int KitAudioTestOneShotVolume();
