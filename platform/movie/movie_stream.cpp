#include "platform/movie/movie_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <cstdio>

#include "platform/kit_files.h"

namespace {

constexpr int kIoBufferBytes = 64 * 1024;
constexpr int kMaxSide = 8192;

// The AVIOContext callbacks over a stream-table file.
int ReadStream(void* opaque, uint8_t* buffer, int size) {
  auto* file = static_cast<KitStreamFile*>(opaque);
  if (size <= 0) return 0;
  const size_t got = file->Read(buffer, 1, size_t(size));
  return got == 0 ? AVERROR_EOF : int(got);
}

int64_t SeekStream(void* opaque, int64_t offset, int whence) {
  auto* file = static_cast<KitStreamFile*>(opaque);
  if ((whence & AVSEEK_SIZE) != 0) return file->Size();
  whence &= ~AVSEEK_FORCE;
  int origin;
  switch (whence) {
    case SEEK_SET: origin = 0; break;
    case SEEK_CUR: origin = 1; break;
    case SEEK_END: origin = 2; break;
    default: return -1;
  }
  if (file->Seek(offset, origin) != 0) return -1;
  return file->Tell();
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

std::unique_ptr<MovieStream> MovieStream::Open(const char* path, std::string* error) {
  std::unique_ptr<MovieStream> movie(new MovieStream());
  if (!movie->OpenContainer(path, error) || !movie->OpenDecoder(error)) return nullptr;
  return movie;
}

bool MovieStream::OpenContainer(const char* path, std::string* error) {
  std::string real;
  if (KitResolvePath(path, false, &real)) {
    const int result = avformat_open_input(&format_, real.c_str(), nullptr, nullptr);
    if (result != 0) {
      *error = "not a movie (" + AvError(result) + ")";
      return false;
    }
  } else {
    file_ = KitStreamFile(path);
    if (!file_.IsOpen()) {
      *error = "cannot open the file";
      return false;
    }
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
    if (buffer == nullptr) {
      *error = "out of memory";
      return false;
    }
    io_ = avio_alloc_context(buffer, kIoBufferBytes, 0, &file_, ReadStream, nullptr, SeekStream);
    if (io_ == nullptr) {
      av_free(buffer);
      *error = "out of memory";
      return false;
    }
    format_ = avformat_alloc_context();
    if (format_ == nullptr) {
      *error = "out of memory";
      return false;
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context (not our io_).
    const int result = avformat_open_input(&format_, path, nullptr, nullptr);
    if (result != 0) {
      *error = "not a movie (" + AvError(result) + ")";
      return false;
    }
  }
  const int result = avformat_find_stream_info(format_, nullptr);
  if (result < 0) {
    *error = "unreadable movie (" + AvError(result) + ")";
    return false;
  }
  return true;
}

bool MovieStream::OpenDecoder(std::string* error) {
  const AVCodec* decoder = nullptr;
  videoIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (videoIndex_ < 0 || decoder == nullptr) {
    *error = "no video track this build can decode";
    return false;
  }
  AVStream* stream = format_->streams[videoIndex_];
  const AVCodecParameters* parameters = stream->codecpar;
  if (parameters->width <= 0 || parameters->height <= 0 || parameters->width > kMaxSide ||
      parameters->height > kMaxSide) {
    *error = "bad picture size";
    return false;
  }
  codec_ = avcodec_alloc_context3(decoder);
  packet_ = av_packet_alloc();
  if (codec_ == nullptr || packet_ == nullptr) {
    *error = "out of memory";
    return false;
  }
  int result = avcodec_parameters_to_context(codec_, parameters);
  if (result >= 0) result = avcodec_open2(codec_, decoder, nullptr);
  if (result < 0) {
    *error = "cannot start the decoder (" + AvError(result) + ")";
    return false;
  }
  // Only the picture track is read: the demuxer may skip the others.
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    if (int(i) != videoIndex_) format_->streams[i]->discard = AVDISCARD_ALL;
  }
  width_ = parameters->width;
  height_ = parameters->height;
  AVRational rate = stream->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    const int64_t ms = av_rescale(1000, rate.den, rate.num);
    if (ms > 0 && ms <= 10000) frameMs_ = ms;
  }
  startPts_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  return true;
}

MovieStream::~MovieStream() {
  sws_freeContext(scaler_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
  if (io_ != nullptr) {
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
}

bool MovieStream::Next(AVFrame* frame) {
  for (;;) {
    int result = avcodec_receive_frame(codec_, frame);
    if (result == 0) return true;
    if (result != AVERROR(EAGAIN) || draining_) return false;
    result = av_read_frame(format_, packet_);
    if (result < 0) {
      // End of the file (or a read error): let the decoder hand out what
      // it still holds.
      draining_ = true;
      if (avcodec_send_packet(codec_, nullptr) < 0) return false;
      continue;
    }
    if (packet_->stream_index != videoIndex_) {
      av_packet_unref(packet_);
      continue;
    }
    result = avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
    if (result < 0 && result != AVERROR(EAGAIN)) return false;
  }
}

int64_t MovieStream::StartMs(const AVFrame* frame) {
  const AVStream* stream = format_->streams[videoIndex_];
  const int64_t pts = frame->best_effort_timestamp;
  int64_t ms;
  if (pts == AV_NOPTS_VALUE) {
    ms = lastMs_ < 0 ? 0 : lastMs_ + frameMs_;
  } else {
    ms = av_rescale_q(pts - startPts_, stream->time_base, AVRational{1, 1000});
    if (ms < 0) ms = 0;
  }
  lastMs_ = ms;
  return ms;
}

bool MovieStream::Rewind() {
  const int result = av_seek_frame(format_, videoIndex_, startPts_, AVSEEK_FLAG_BACKWARD);
  if (result < 0) return false;
  avcodec_flush_buffers(codec_);
  draining_ = false;
  lastMs_ = -1;
  return true;
}

bool MovieStream::ToArgb(const AVFrame* frame, uint32_t* argb) {
  if (frame->width != width_ || frame->height != height_ || frame->format < 0) return false;
  scaler_ = sws_getCachedContext(scaler_, width_, height_, AVPixelFormat(frame->format), width_, height_,
                                 AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
  if (scaler_ == nullptr) return false;
  // ARGB8888 words in memory order are B, G, R, A on this little-endian
  // machine: libswscale's BGRA.
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(argb), nullptr, nullptr, nullptr};
  const int strides[4] = {width_ * 4, 0, 0, 0};
  return sws_scale(scaler_, frame->data, frame->linesize, 0, height_, planes, strides) == height_;
}
