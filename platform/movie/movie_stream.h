// One movie file opened for decoding: the container, the video decoder and
// the conversion of decoded frames to ARGB rows. The plain file is opened
// first; a path with no plain file is read through the kit's stream table
// (so movies inside data archives play too). Any sound track is ignored.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/stream_file.h"

struct AVFormatContext;
struct AVIOContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class MovieStream {
 public:
  // nullptr (with the reason in *error) for a missing file, a file that is
  // no movie, or one without a video track this build can decode.
  static std::unique_ptr<MovieStream> Open(const char* path, std::string* error);
  ~MovieStream();
  MovieStream(const MovieStream&) = delete;
  MovieStream& operator=(const MovieStream&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // How long one frame stays up, from the track's frame rate.
  int64_t frameMs() const { return frameMs_; }

  // Decodes the next frame into `frame`; false at the end of the track or
  // when the file breaks (a damaged or truncated packet ends the movie).
  bool Next(AVFrame* frame);
  // The frame's start in milliseconds from the start of the track.
  int64_t StartMs(const AVFrame* frame);
  // Goes back to the start of the track; false when the file cannot seek.
  bool Rewind();
  // The frame as width * height ARGB pixels, row by row; false when the
  // frame does not match the movie's size or cannot be converted.
  bool ToArgb(const AVFrame* frame, uint32_t* argb);

 private:
  MovieStream() = default;
  bool OpenContainer(const char* path, std::string* error);
  bool OpenDecoder(std::string* error);

  AVFormatContext* format_ = nullptr;
  AVIOContext* io_ = nullptr;
  KitStreamFile file_;  // the stream-table file behind io_
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int videoIndex_ = -1;
  int width_ = 0;
  int height_ = 0;
  int64_t frameMs_ = 33;
  int64_t startPts_ = 0;
  int64_t lastMs_ = -1;
  bool draining_ = false;
};
