// libFuzzer target: the Ogg Vorbis decoder on arbitrary bytes, read to its end,
// rewound and read again.
#include "tools/fuzz_decoders/fuzz_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  DrainSound(kit_audio::OpenOggDecoder(data, size, &error), error);
  return 0;
}
