// One movie file opened for decoding. The plain file is opened first; a
// path with no plain file is read through the kit's stream table (so movies
// inside data archives play too). The decoding itself is the decoder
// module's, loaded on the first movie opened.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/stream_file.h"
#include "platform/movie/movie_decoder.h"

class MovieStream {
 public:
  // nullptr (with the reason in *error) for a missing file, a file that is
  // no movie, one without a video track this build can decode, or when the
  // decoder module cannot be loaded.
  static std::unique_ptr<MovieStream> Open(const char* path, std::string* error);
  ~MovieStream();
  MovieStream(const MovieStream&) = delete;
  MovieStream& operator=(const MovieStream&) = delete;

  int width() const { return decoder_->width(); }
  int height() const { return decoder_->height(); }
  // How long one frame stays up, from the track's frame rate.
  int64_t frameMs() const { return decoder_->frameMs(); }

  // The frame slots (0 and 1) as MovieDecoder has them.
  MovieStep Next(int slot, int maxPackets) { return decoder_->Next(slot, maxPackets); }
  const char* refusal() const { return decoder_->refusal(); }
  int64_t packetsSent() const { return decoder_->packetsSent(); }
  void Drop(int slot) { decoder_->Drop(slot); }
  int64_t StartMs(int slot) { return decoder_->StartMs(slot); }
  bool Rewind() { return decoder_->Rewind(); }
  bool ToArgb(int slot, uint32_t* argb) { return decoder_->ToArgb(slot, argb); }

 private:
  MovieStream() = default;

  std::string name_;
  std::string real_;
  // The stream-table file behind an archived movie; the decoder reads it
  // until it is destroyed, so it is declared before the decoder.
  KitStreamFile file_;
  MovieSource source_;
  std::unique_ptr<MovieDecoder> decoder_;
};
