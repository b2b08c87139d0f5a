// MP3 files, decoded by libmpg123 reading from memory.
#include <mpg123.h>

#include <cstdio>
#include <mutex>

#include "platform/audio/audio_decoder.h"

namespace kit_audio {
namespace {

mpg123_ssize_t ReadCallback(void* source, void* out, size_t bytes) {
  return static_cast<mpg123_ssize_t>(static_cast<MemoryCursor*>(source)->ReadInto(out, bytes));
}
off_t SeekCallback(void* source, off_t offset, int origin) {
  return static_cast<off_t>(static_cast<MemoryCursor*>(source)->Seek(offset, origin));
}

// Lets libmpg123 pull the file through cursor_ and hand out 16-bit samples. Open must succeed
// before Read or Rewind, since it creates the handle and sets the format that frameBytes() relies
// on.
class Mp3Decoder final : public PcmDecoder {
 public:
  Mp3Decoder(const uint8_t* data, size_t size) { cursor_ = MemoryCursor{data, size, 0}; }
  ~Mp3Decoder() override {
    // Open can fail before or after the handle exists, so the destructor does the cleanup for each
    // of its error returns.
    if (handle_ != nullptr) {
      mpg123_close(handle_);
      mpg123_delete(handle_);
    }
  }

  bool Open(std::string* error) {
    static std::once_flag initOnce;
    // The library's set-up runs once per process, even when several threads open their first
    // sounds together.
    std::call_once(initOnce, [] { mpg123_init(); });
    int rc = MPG123_OK;
    handle_ = mpg123_new(nullptr, &rc);
    if (handle_ == nullptr) return Fail(error, "mpg123_new", mpg123_plain_strerror(rc));
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    if (mpg123_replace_reader_handle(handle_, ReadCallback, SeekCallback, nullptr) != MPG123_OK)
      return Fail(error, "mpg123_replace_reader_handle", mpg123_strerror(handle_));
    // The library keeps this address and passes it to both callbacks, so the decoder must stay
    // where it is; the deleted copy operations of the base class see to that.
    if (mpg123_open_handle(handle_, &cursor_) != MPG123_OK)
      return Fail(error, "mpg123_open_handle", mpg123_strerror(handle_));
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK)
      return Fail(error, "mpg123_getformat", mpg123_strerror(handle_));
    if (rate <= 0 || channels < 1) return Fail(error, "mpg123_getformat", "no audio format");
    // Fix the output to 16-bit samples at the stream's own rate.
    mpg123_format_none(handle_);
    // The channel count can be passed as it is, because MPG123_MONO is 1 and MPG123_STEREO is 2.
    if (mpg123_format(handle_, rate, channels, MPG123_ENC_SIGNED_16) != MPG123_OK)
      return Fail(error, "mpg123_format", mpg123_strerror(handle_));
    format_ = AUDIO_S16SYS;
    channels_ = channels;
    rate_ = static_cast<int>(rate);
    return true;
  }

  int Read(uint8_t* out, int maxBytes) override {
    // Stereo frames take 4 bytes here, so a request for 4099 becomes 4096.
    maxBytes -= maxBytes % frameBytes();
    // A call may succeed without giving samples, for instance when it only reports the format. The
    // bound keeps such calls from looping forever.
    for (int attempt = 0; attempt < 64; ++attempt) {
      size_t done = 0;
      int rc = mpg123_read(handle_, out, static_cast<size_t>(maxBytes), &done);
      if (rc == MPG123_NEW_FORMAT) {
        long rate = 0;
        int channels = 0, encoding = 0;
        mpg123_getformat(handle_, &rate, &channels, &encoding);
        if (rate != rate_ || channels != channels_) return 0;  // a changed format ends the sound
        if (done > 0) return static_cast<int>(done);
        continue;
      }
      if (rc == MPG123_OK || rc == MPG123_DONE) {
        // Zero bytes with MPG123_OK means try again; zero with MPG123_DONE is the real end and is
        // returned as 0.
        if (done == 0 && rc == MPG123_OK) continue;
        return static_cast<int>(done);
      }
      // Samples decoded before the error are still handed out; -1 is returned only when there are
      // none.
      return done > 0 ? static_cast<int>(done) : -1;
    }
    return 0;  // the decoder keeps returning nothing: treat it as the end
  }

  bool Rewind() override { return mpg123_seek(handle_, 0, SEEK_SET) >= 0; }

 private:
  static bool Fail(std::string* error, const char* what, const char* why) {
    *error = std::string(what) + ": " + (why != nullptr ? why : "failed");
    return false;
  }

  MemoryCursor cursor_;
  mpg123_handle* handle_ = nullptr;
};

}  // namespace

std::unique_ptr<PcmDecoder> OpenMp3Decoder(const uint8_t* data, size_t size, std::string* error) {
  auto decoder = std::make_unique<Mp3Decoder>(data, size);
  if (!decoder->Open(error)) return nullptr;
  return decoder;
}

}  // namespace kit_audio
