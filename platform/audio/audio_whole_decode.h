// Decodes a whole sound file held in memory to the mixer's format.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit_buffer.h"

namespace kit_audio {

// Interleaved 16-bit stereo at kMixRate. False (with the reason) for an
// unknown, damaged or truncated file or one without samples.
// Safe on any thread once PrepareConcurrentDecoding has run.
bool DecodeWholeSound(const std::string& bytes, KitBuffer<int16_t>* pcm, std::string* error);

// SDL chooses its sample converters, without a lock, the first time a
// conversion is set up: this sets one up on the calling thread, so decodes
// on several threads after it find them chosen. Call before starting them.
void PrepareConcurrentDecoding();

}  // namespace kit_audio
