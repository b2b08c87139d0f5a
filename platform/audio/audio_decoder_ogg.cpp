// Ogg Vorbis files, decoded by vorbisfile straight from memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_decoder.h"

namespace kit_audio {
namespace {

// True when every Ogg page header's stated length fits in the bytes: a file
// cut off inside a page is refused instead of playing a clipped sound.
bool LastOggPageIsWhole(const uint8_t* data, size_t size) {
  size_t pos = 0;
  while (pos < size) {
    // Bytes that are no page (a tag appended, say) are left to vorbisfile.
    if (std::memcmp(data + pos, "OggS", std::min<size_t>(4, size - pos)) != 0) return true;
    // A page header has 27 fixed bytes, the last being the segment count. A file cut after "Og" is
    // refused here too, as the comparison above looks only at the bytes that remain.
    if (size - pos < 27) return false;
    size_t segments = data[pos + 26];
    if (size - pos < 27 + segments) return false;
    size_t body = 0;
    // The table after the header gives each segment's length. Two segments of 255 and 10 bytes
    // make a body of 265 and a page of 27 + 2 + 265 = 294 bytes.
    for (size_t i = 0; i < segments; ++i) body += data[pos + 27 + i];
    size_t page = 27 + segments + body;
    if (size - pos < page) return false;
    pos += page;
  }
  return true;
}

size_t ReadCallback(void* out, size_t size, size_t count, void* source) {
  if (size == 0) return 0;
  // Follows fread: the result counts items, not bytes, and a size of 0 has to be caught before
  // this division.
  return static_cast<MemoryCursor*>(source)->ReadInto(out, size * count) / size;
}
int SeekCallback(void* source, ogg_int64_t offset, int origin) {
  // Follows fseek, with 0 for success, so the new position from the cursor is not passed on.
  return static_cast<MemoryCursor*>(source)->Seek(offset, origin) < 0 ? -1 : 0;
}
long TellCallback(void* source) { return static_cast<long>(static_cast<MemoryCursor*>(source)->pos); }

// Reads Vorbis as float samples, which the library delivers as one array per channel, and
// interleaves them for the mixer's side.
class OggDecoder final : public PcmDecoder {
 public:
  OggDecoder(const uint8_t* data, size_t size) { cursor_ = MemoryCursor{data, size, 0}; }
  ~OggDecoder() override {
    if (open_) ov_clear(&file_);
  }

  bool Open(std::string* error) {
    // There is no close callback, since the bytes belong to the caller.
    ov_callbacks callbacks{ReadCallback, SeekCallback, nullptr, TellCallback};
    int rc = ov_open_callbacks(&cursor_, &file_, nullptr, 0, callbacks);
    if (rc != 0) {
      *error = "ov_open_callbacks failed (" + std::to_string(rc) + ")";
      return false;
    }
    // Set before the format check, so that the destructor also clears a stream refused below.
    // After a failed ov_open_callbacks there is nothing left to clear.
    open_ = true;
    vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0) {
      *error = "Ogg Vorbis stream without a valid format";
      return false;
    }
    format_ = AUDIO_F32SYS;
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
    return true;
  }

  int Read(uint8_t* out, int maxBytes) override {
    int maxFrames = maxBytes / frameBytes();
    if (maxFrames <= 0) return 0;
    float** planes = nullptr;
    int section = 0;
    // May give fewer frames than asked for; the arrays behind planes belong to the library.
    long frames = ov_read_float(&file_, &planes, maxFrames, &section);
    if (frames == 0) return 0;
    if (frames < 0) return -1;
    vorbis_info* info = ov_info(&file_, section);
    // A chained stream that changes format mid-way ends where it changes.
    if (info == nullptr || info->channels != channels_ || info->rate != rate_) return 0;
    // Stereo comes out as left 0, right 0, left 1, right 1; 100 such frames fill 800 bytes.
    float* dst = reinterpret_cast<float*>(out);
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < channels_; ++c) *dst++ = planes[c][i];
    return static_cast<int>(frames) * frameBytes();
  }

  bool Rewind() override { return ov_pcm_seek(&file_, 0) == 0; }
  int64_t LengthHint() const override {
    // The library takes a non-const pointer, hence the cast; -1 asks for the total over all
    // chained streams.
    const ogg_int64_t frames = ov_pcm_total(const_cast<OggVorbis_File*>(&file_), -1);
    return frames >= 0 ? int64_t(frames) : -1;
  }

 private:
  MemoryCursor cursor_;
  OggVorbis_File file_{};
  bool open_ = false;
};

}  // namespace

std::unique_ptr<PcmDecoder> OpenOggDecoder(const uint8_t* data, size_t size, std::string* error) {
  if (!LastOggPageIsWhole(data, size)) {
    *error = "Ogg file is truncated";
    return nullptr;
  }
  auto decoder = std::make_unique<OggDecoder>(data, size);
  if (!decoder->Open(error)) return nullptr;
  return decoder;
}

}  // namespace kit_audio
