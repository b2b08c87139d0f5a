// Decodes a whole sound file held in memory to the mixer's format.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit_audio {

// Interleaved 16-bit stereo at kMixRate. False (with the reason) for an
// unknown, damaged or truncated file or one without samples.
bool DecodeWholeSound(const std::string& bytes, std::vector<int16_t>* pcm, std::string* error);

}  // namespace kit_audio
