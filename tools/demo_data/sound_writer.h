// Stand-in sounds: a short tone per effect or voice (its pitch picked from
// the file name, so two files sound different) and a short melody for
// music, which loops audibly. Encoded as 16-bit PCM WAV, Ogg Vorbis or
// MPEG-1 Layer III by the file's extension.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kDemoSampleRate = 22050;

// Mono samples of the file's sound.
std::vector<int16_t> DemoSoundSamples(const std::string& path);
// True for the paths that hold music (a "bgm" folder).
bool IsMusicPath(const std::string& path);

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);
// serial: the Ogg stream number (fixed per file, so the output repeats).
bool EncodeOggVorbis(const std::vector<int16_t>& samples, int sampleRate, int serial,
                     std::vector<uint8_t>* out, std::string* error);
// A steady tone of `frames` frames (1152 samples each at 44100 Hz): one
// spectral line of the given index (1..575) in every granule.
std::vector<uint8_t> EncodeMp3Tone(int frames, int line);

bool WriteDemoSound(const std::string& path, std::vector<uint8_t>* out, std::string* error);
