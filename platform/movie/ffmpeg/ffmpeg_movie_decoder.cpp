// The video decoder over FFmpeg: the container, the video decoder and the
// conversion of decoded frames to ARGB rows. Built as the module the kit
// loads on its first movie; any sound track is ignored.
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include "platform/movie/movie_decoder.h"

namespace {

constexpr int kIoBufferBytes = 64 * 1024;
constexpr int kMaxSide = 8192;
// The codec's own pixel limit pads the declared size, as FFmpeg 5.1's
// decoders allocate: they check it against their frame buffers, which hold
// a border for motion vectors that point outside the picture (64 pixels a
// side at most) and are rounded up to whole macroblocks and the widest SIMD
// row alignment, and the MPEG video decoders against scratch rows as wide as
// that and 280 tall.
constexpr int kBorder = 64;
constexpr int kRowAlign = 64;
constexpr int kColumnAlign = 16;
constexpr int kScratchRows = 280;
// The converted frame's rows: aligned for FFmpeg 5.1 libswscale's widest
// stores, and room for the stores it makes past the last row.
constexpr int kConvertedRowAlign = 64;
constexpr size_t kConvertedSlack = 256;

// What one shown frame may cost, counted in the work the decoder is handed
// rather than in time, so that a movie is played or given up the same way
// on any machine. The game's movies send one packet for each frame's time
// (a packet that codes no picture, for a frame dropped or repeated, takes a
// frame's time too); packets that take none (skipped by an edit, say) are
// counted against the frame whose time they fall in. A baseline JPEG is one
// scan per field (two fields to an interlaced frame) and a progressive one
// about ten; no coded frame is larger than its raw pixels.
constexpr int kMaxPacketsPerFrame = 16;
constexpr int kMaxJpegScansPerFrame = 64;
constexpr int64_t kMaxPacketBytesPerPixel = 4;
constexpr int64_t kPacketByteSlack = 64 * 1024;

// The demuxers the game's movies need, as libavformat lists them.
std::string PlayedContainers() {
  std::string list;
  for (const char* name : kMovieContainers) {
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

// The most pixels the codec may give a frame of a movie declaring
// width x height: the declared size with its padding. A frame larger than
// that is refused where the codec reads its size, before its pixels are
// allocated.
int64_t CodecPixelLimit(int width, int height) {
  const int rows = FFALIGN(height + 2 * kBorder, kColumnAlign);
  return int64_t(FFALIGN(width + 2 * kBorder, kRowAlign)) * (rows > kScratchRows ? rows : kScratchRows);
}

bool DeclaredSizeFits(int width, int height, int64_t budget) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && int64_t(width) * height <= budget;
}

// The AVIOContext callbacks over the kit's reads.
int ReadSource(void* opaque, uint8_t* buffer, int size) {
  const auto* source = static_cast<const MovieSource*>(opaque);
  if (size <= 0) return 0;
  const int got = source->read(source->opaque, buffer, size);
  return got <= 0 ? AVERROR_EOF : got;
}

int64_t SeekSource(void* opaque, int64_t offset, int whence) {
  const auto* source = static_cast<const MovieSource*>(opaque);
  if ((whence & AVSEEK_SIZE) != 0) return source->size(source->opaque);
  whence &= ~AVSEEK_FORCE;
  int origin;
  switch (whence) {
    case SEEK_SET: origin = 0; break;
    case SEEK_CUR: origin = 1; break;
    case SEEK_END: origin = 2; break;
    default: return -1;
  }
  return source->seek(source->opaque, offset, origin);
}

// The format context's open of any file beside the movie: always refused.
int RefuseNestedOpen(AVFormatContext* /*context*/, AVIOContext** io, const char* /*url*/, int /*flags*/,
                     AVDictionary** /*options*/) {
  *io = nullptr;
  return AVERROR(EPERM);
}

// The start-of-scan markers in a JPEG frame's bytes, counted up to `limit`
// (one past it at most). Entropy-coded data stuffs every 0xFF with a zero
// byte, so each FF DA pair is a marker or lies inside a segment's payload:
// the count is never under the scans the MJPEG decoder will see.
int CountJpegScans(const uint8_t* data, int size, int limit) {
  int scans = 0;
  const uint8_t* end = data + size;
  for (const uint8_t* p = data; scans <= limit && end - p >= 2; ++p) {
    p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size_t(end - p - 1)));
    if (p == nullptr) break;
    if (p[1] == 0xDA) ++scans;
  }
  return scans;
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::string DeclaredSizeRefusal(int width, int height, int64_t budget) {
  return "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " is more than a movie may have (" +
         std::to_string(budget) + " pixels, " + std::to_string(kMaxSide) + " a side)";
}

class FfmpegMovieDecoder final : public MovieDecoder {
 public:
  bool Open(const MovieSource& source, std::string* error) {
    source_ = source;
    return OpenContainer(error) && OpenDecoder(error) && AllocateFrames(error);
  }
  ~FfmpegMovieDecoder() override {
    av_frame_free(&frames_[0]);
    av_frame_free(&frames_[1]);
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    if (ioOpenedByName_) {
      avio_closep(&io_);
    } else if (io_ != nullptr) {
      av_freep(&io_->buffer);
      avio_context_free(&io_);
    }
  }

  int width() const override { return width_; }
  int height() const override { return height_; }
  int64_t frameMs() const override { return frameMs_; }
  MovieStep Next(int slot, int maxPackets) override;
  const char* refusal() const override { return refusal_.c_str(); }
  int64_t packetsSent() const override { return packetsSent_; }
  void Drop(int slot) override { av_frame_unref(frames_[slot & 1]); }
  int64_t StartMs(int slot) override;
  bool Rewind() override;
  bool ToArgb(int slot, uint32_t* argb) override;

 private:
  bool OpenBytes(std::string* error);
  bool OpenContainer(std::string* error);
  bool OpenDecoder(std::string* error);
  bool AllocateFrames(std::string* error);
  bool FindStreamInfo(std::string* error);
  // Why the packet would cost more than a frame may (refusal_ then says
  // it); false for one the decoder may have.
  bool TooCostly(const AVPacket& packet);
  // What a failed decode means: a frame the codec refused for its size
  // leaves the codec at another size than the declared one (FFmpeg 5.1's
  // size check zeroes it); any other failure is a damaged packet, which ends
  // the movie.
  MovieStep Failed() const {
    return codec_->width == width_ && codec_->height == height_ ? MovieStep::End : MovieStep::WrongSize;
  }

  MovieSource source_;
  AVFormatContext* format_ = nullptr;
  AVIOContext* io_ = nullptr;
  bool ioOpenedByName_ = false;  // io_ came from avio_open2, not over the source's reads
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  std::vector<uint8_t> converted_;  // the frame in BGRA, rows padded
  AVFrame* frames_[2] = {};
  // Each track's size as its header declares it (0x0: none declared).
  std::vector<std::pair<int, int>> declared_;
  int videoIndex_ = -1;
  int width_ = 0;
  int height_ = 0;
  int64_t frameMs_ = 33;
  int64_t startPts_ = 0;
  int64_t lastMs_ = -1;
  bool draining_ = false;
  bool jpegFrames_ = false;
  int64_t maxPacketBytes_ = 0;
  int64_t packetsSent_ = 0;
  // The frame's time the packets sent fall in: its start, and how many.
  int64_t windowMs_ = 0;
  int windowPackets_ = 0;
  std::string refusal_;
};

// The movie's bytes: the plain file by its real name, through the file
// protocol alone, or the kit's reads of an archived file.
bool FfmpegMovieDecoder::OpenBytes(std::string* error) {
  if (source_.path != nullptr) {
    AVDictionary* options = nullptr;
    if (av_dict_set(&options, "protocol_whitelist", "file", 0) < 0) {
      *error = "out of memory";
      return false;
    }
    const std::string url = std::string("file:") + source_.path;
    const int result = avio_open2(&io_, url.c_str(), AVIO_FLAG_READ, nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
      io_ = nullptr;
      *error = "cannot open the file (" + AvError(result) + ")";
      return false;
    }
    ioOpenedByName_ = true;
    return true;
  }
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
  if (buffer == nullptr) {
    *error = "out of memory";
    return false;
  }
  io_ = avio_alloc_context(buffer, kIoBufferBytes, 0, &source_, ReadSource, nullptr, SeekSource);
  if (io_ == nullptr) {
    av_free(buffer);
    *error = "out of memory";
    return false;
  }
  return true;
}

bool FfmpegMovieDecoder::OpenContainer(std::string* error) {
  format_ = avformat_alloc_context();
  if (format_ == nullptr) {
    *error = "out of memory";
    return false;
  }
  // Nothing but the movie's own bytes is read: a container that names
  // other files (a playlist, a concatenation list, a reference movie) would
  // have the library open them wherever they are, past the rule that keeps
  // data files inside the game folder. Every nested open is refused, no
  // protocol is allowed for one, and only the containers the game's movies
  // come in are demuxed.
  format_->io_open = RefuseNestedOpen;
  format_->protocol_whitelist = av_strdup("");
  const std::string played = PlayedContainers();
  format_->format_whitelist = av_strdup(played.c_str());
  if (format_->protocol_whitelist == nullptr || format_->format_whitelist == nullptr) {
    *error = "out of memory";
    return false;
  }
  if (!OpenBytes(error)) return false;
  format_->pb = io_;
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  const char* name = source_.path != nullptr ? source_.path : source_.name != nullptr ? source_.name : "";
  const AVInputFormat* container = nullptr;
  int result = av_probe_input_buffer2(io_, &container, name, nullptr, 0, 0);
  if (result < 0 || container == nullptr) {
    *error = "not a movie (" + AvError(result) + ")";
    return false;
  }
  if (av_match_list(container->name, played.c_str(), ',') <= 0) {
    *error = std::string("not a movie container the game plays (") + container->name + ")";
    return false;
  }
  // The game's movies play their frames as they are stored: an edit list
  // (QuickTime's) is ignored. Honoured, a list of many short edits that
  // start inside a group of frames has the demuxer hand out the group's
  // earlier packets for decoding with nothing shown, and FFmpeg 5.1's
  // demuxer copies the track's index once per edit at open.
  AVDictionary* demuxerOptions = nullptr;
  if (av_dict_set(&demuxerOptions, "ignore_editlist", "1", 0) < 0) {
    *error = "out of memory";
    return false;
  }
  // On failure avformat_open_input frees the context (not our io_).
  result = avformat_open_input(&format_, name, container, &demuxerOptions);
  av_dict_free(&demuxerOptions);
  if (result != 0) {
    *error = "not a movie (" + AvError(result) + ")";
    return false;
  }
  return FindStreamInfo(error);
}

// The stream probe decodes the first frames of a track whose header leaves
// its picture format open (MJPEG in AVI): it is held to the header's size
// as the player's decoder is, and a header that declares more than a movie
// may have is refused before any frame is decoded.
bool FfmpegMovieDecoder::FindStreamInfo(std::string* error) {
  const unsigned streams = format_->nb_streams;
  std::vector<AVDictionary*> options(streams, nullptr);
  declared_.assign(streams, {0, 0});
  bool ok = true;
  for (unsigned i = 0; i < streams && ok; ++i) {
    const AVCodecParameters* parameters = format_->streams[i]->codecpar;
    if (parameters->codec_type != AVMEDIA_TYPE_VIDEO) continue;
    int64_t limit = source_.maxPixels;
    if (parameters->width != 0 || parameters->height != 0) {
      if (!DeclaredSizeFits(parameters->width, parameters->height, source_.maxPixels)) {
        *error = DeclaredSizeRefusal(parameters->width, parameters->height, source_.maxPixels);
        ok = false;
        break;
      }
      limit = CodecPixelLimit(parameters->width, parameters->height);
      declared_[i] = {parameters->width, parameters->height};
    }
    ok = av_dict_set_int(&options[i], "max_pixels", limit, 0) >= 0;
    if (!ok) *error = "out of memory";
  }
  if (ok) {
    const int result = avformat_find_stream_info(format_, options.data());
    if (result < 0) {
      *error = "unreadable movie (" + AvError(result) + ")";
      ok = false;
    }
  }
  for (AVDictionary*& entry : options) av_dict_free(&entry);
  return ok;
}

bool FfmpegMovieDecoder::OpenDecoder(std::string* error) {
  const AVCodec* decoder = nullptr;
  videoIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (videoIndex_ < 0 || decoder == nullptr) {
    *error = "no video track this build can decode";
    return false;
  }
  AVStream* stream = format_->streams[videoIndex_];
  const AVCodecParameters* parameters = stream->codecpar;
  // The probe's codec sets the track's size from its first frame; a frame
  // it refused as larger than the header declares leaves it with none.
  const auto [declaredWidth, declaredHeight] = declared_[size_t(videoIndex_)];
  if (declaredWidth > 0 && (parameters->width <= 0 || parameters->height <= 0)) {
    *error = "a frame is larger than the " + std::to_string(declaredWidth) + "x" + std::to_string(declaredHeight) +
             " the movie declares";
    return false;
  }
  if (!DeclaredSizeFits(parameters->width, parameters->height, source_.maxPixels)) {
    *error = DeclaredSizeRefusal(parameters->width, parameters->height, source_.maxPixels);
    return false;
  }
  codec_ = avcodec_alloc_context3(decoder);
  packet_ = av_packet_alloc();
  if (codec_ == nullptr || packet_ == nullptr) {
    *error = "out of memory";
    return false;
  }
  int result = avcodec_parameters_to_context(codec_, parameters);
  codec_->max_pixels = CodecPixelLimit(parameters->width, parameters->height);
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
  jpegFrames_ = parameters->codec_id == AV_CODEC_ID_MJPEG;
  maxPacketBytes_ = int64_t(width_) * height_ * kMaxPacketBytesPerPixel + kPacketByteSlack;
  AVRational rate = stream->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    const int64_t ms = av_rescale(1000, rate.den, rate.num);
    if (ms > 0 && ms <= 10000) frameMs_ = ms;
  }
  startPts_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  return true;
}

bool FfmpegMovieDecoder::AllocateFrames(std::string* error) {
  frames_[0] = av_frame_alloc();
  frames_[1] = av_frame_alloc();
  if (frames_[0] == nullptr || frames_[1] == nullptr) {
    *error = "out of memory";
    return false;
  }
  return true;
}

bool FfmpegMovieDecoder::TooCostly(const AVPacket& packet) {
  // A packet with no time, or one before the frame's, takes none of its own.
  const int64_t ms = packet.dts != AV_NOPTS_VALUE
                         ? av_rescale_q(packet.dts - startPts_, format_->streams[videoIndex_]->time_base,
                                        AVRational{1, 1000})
                         : windowMs_;
  if (windowPackets_ == 0 || ms >= windowMs_ + frameMs_) {
    windowMs_ = ms;
    windowPackets_ = 0;
  }
  if (++windowPackets_ > kMaxPacketsPerFrame) {
    refusal_ = "more than " + std::to_string(kMaxPacketsPerFrame) + " packets for one frame's time (" +
               std::to_string(frameMs_) + " ms): its frames take longer to decode than they are shown";
    return true;
  }
  if (packet.size > maxPacketBytes_) {
    refusal_ = "a packet of " + std::to_string(packet.size) + " bytes is more than a frame may have (" +
               std::to_string(maxPacketBytes_) + ")";
    return true;
  }
  if (jpegFrames_) {
    const int scans = CountJpegScans(packet.data, packet.size, kMaxJpegScansPerFrame);
    if (scans > kMaxJpegScansPerFrame) {
      refusal_ = "a JPEG frame of more than " + std::to_string(kMaxJpegScansPerFrame) + " scans";
      return true;
    }
  }
  return false;
}

MovieStep FfmpegMovieDecoder::Next(int slot, int maxPackets) {
  AVFrame* frame = frames_[slot & 1];
  int sent = 0;
  for (;;) {
    int result = avcodec_receive_frame(codec_, frame);
    if (result == 0) {
      if (frame->width == width_ && frame->height == height_) return MovieStep::Frame;
      av_frame_unref(frame);
      return MovieStep::WrongSize;
    }
    if (result != AVERROR(EAGAIN) || draining_) return draining_ && result == AVERROR_EOF ? MovieStep::End : Failed();
    if (sent >= maxPackets) return MovieStep::Later;
    result = av_read_frame(format_, packet_);
    if (result < 0) {
      // End of the file (or a read error): let the decoder hand out what
      // it still holds.
      draining_ = true;
      if (avcodec_send_packet(codec_, nullptr) < 0) return MovieStep::End;
      continue;
    }
    if (packet_->stream_index != videoIndex_) {
      av_packet_unref(packet_);
      continue;
    }
    if (TooCostly(*packet_)) {
      av_packet_unref(packet_);
      return MovieStep::TooCostly;
    }
    ++sent;
    ++packetsSent_;
    result = avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
    if (result < 0 && result != AVERROR(EAGAIN)) return Failed();
  }
}

int64_t FfmpegMovieDecoder::StartMs(int slot) {
  const AVStream* stream = format_->streams[videoIndex_];
  const int64_t pts = frames_[slot & 1]->best_effort_timestamp;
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

bool FfmpegMovieDecoder::Rewind() {
  const int result = av_seek_frame(format_, videoIndex_, startPts_, AVSEEK_FLAG_BACKWARD);
  if (result < 0) return false;
  avcodec_flush_buffers(codec_);
  draining_ = false;
  windowPackets_ = 0;
  lastMs_ = -1;
  return true;
}

bool FfmpegMovieDecoder::ToArgb(int slot, uint32_t* argb) {
  const AVFrame* frame = frames_[slot & 1];
  if (frame->width != width_ || frame->height != height_ || frame->format < 0) return false;
  scaler_ = sws_getCachedContext(scaler_, width_, height_, AVPixelFormat(frame->format), width_, height_,
                                 AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
  if (scaler_ == nullptr) return false;
  // libswscale's vector code stores whole blocks, past the last pixel of a
  // row and of the picture: it converts into rows of its own, padded, which
  // are then copied into the caller's width * height pixels.
  const int rowBytes = width_ * 4;
  const int stride = FFALIGN(rowBytes, kConvertedRowAlign);
  converted_.resize(size_t(stride) * size_t(height_) + kConvertedSlack);
  // ARGB8888 words in memory order are B, G, R, A on this little-endian
  // machine: libswscale's BGRA.
  uint8_t* planes[4] = {converted_.data(), nullptr, nullptr, nullptr};
  const int strides[4] = {stride, 0, 0, 0};
  if (sws_scale(scaler_, frame->data, frame->linesize, 0, height_, planes, strides) != height_) return false;
  auto* out = reinterpret_cast<uint8_t*>(argb);
  for (int y = 0; y < height_; ++y)
    std::memcpy(out + size_t(y) * size_t(rowBytes), converted_.data() + size_t(y) * size_t(stride), size_t(rowBytes));
  return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) MovieDecoder* McOpenMovieDecoder(const MovieSource* source,
                                                                                    char* error,
                                                                                    size_t errorSize) {
  // The decoders' warnings about damaged frames would flood the console;
  // a movie that breaks simply stops.
  av_log_set_level(AV_LOG_FATAL);
  std::string reason;
  auto* decoder = new FfmpegMovieDecoder();
  if (source != nullptr && decoder->Open(*source, &reason)) return decoder;
  delete decoder;
  if (error != nullptr && errorSize > 0) {
    if (source == nullptr) reason = "no source";
    std::snprintf(error, errorSize, "%s", reason.c_str());
  }
  return nullptr;
}

static_assert(std::is_same_v<decltype(&McOpenMovieDecoder), MovieOpenFunction>,
              "the module's entry point must match what the kit looks up");
