/*
 * Encodes short numbered movies through libavcodec and libavformat. A game path is turned into a
 * spec; the encoding function then opens one encoder, or two when the frame size changes midway,
 * paints each frame and sends its packets to a single stream in a scratch file. The encoder must
 * be open before the stream's parameters are copied and the header written. After the last frame
 * come the flush, the trailer, the close and the reading back, in that order. Early returns leave
 * the cleanup to the owning handles.
 */
#include "tools/demo_data/movies.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/harness/harness.h"
#include "tools/demo_data/movie_muxing.h"
#include "tools/demo_data/tiny_font.h"

namespace {

constexpr const char* kBackdropMovieFormat = "res/gsx/bg_movie/%d.avi";
constexpr const char* kEffectMovieFormat = "res/gsx/f_movie/%d.avi";
constexpr int kDemoMovieNumbers = 3;

constexpr uint8_t kBlack = 16, kWhite = 235, kGrey = 60;

struct EncoderDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// Clips to the frame, so callers may pass rectangles that hang over an edge. Rows are stepped by
// linesize, which can be larger than the width.
void FillRect(AVFrame* frame, int x0, int y0, int w, int h, uint8_t luma) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, frame->height); ++y) {
    uint8_t* row = frame->data[0] + size_t(y) * size_t(frame->linesize[0]);
    for (int x = std::max(x0, 0); x < std::min(x0 + w, frame->width); ++x) row[x] = luma;
  }
}

void DrawNumber(AVFrame* frame, int number, int scale) {
  const std::string text = std::to_string(number);
  const int advance = (kGlyphWidth + 1) * scale;
  // The width counts the gap after the last digit too, so the number sits half a gap left of
  // centre.
  const int left = (frame->width - int(text.size()) * advance) / 2;
  const int top = (frame->height - kGlyphHeight * scale) / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t* rows = GlyphRows(text[i]);
    for (int gy = 0; gy < kGlyphHeight; ++gy)
      for (int gx = 0; gx < kGlyphWidth; ++gx)
        if ((rows[gy] >> (kGlyphWidth - 1 - gx)) & 1)
          FillRect(frame, left + int(i) * advance + gx * scale, top + gy * scale, scale, scale, kWhite);
  }
}

// Fine detail that moves every frame: pseudo-random grain over waves of
// brightness and colour.
void PaintDetail(AVFrame* frame, int index) {
  // Seeded from the frame number alone, so a frame has the same grain on every run while
  // neighbouring frames differ.
  uint32_t state = 2463534242u + uint32_t(index) * 2654435761u;
  for (int y = 0; y < frame->height; ++y) {
    uint8_t* row = frame->data[0] + size_t(y) * size_t(frame->linesize[0]);
    for (int x = 0; x < frame->width; ++x) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      // The sum lies between 40 and 40 + 127 + 63 = 230, so it can't wrap in a byte.
      row[x] = uint8_t(40 + ((x + y + index * 4) & 0x7F) + (state & 0x3F));
    }
  }
  // 4:2:0 colour planes have half the size each way, rounded up so that an odd last row or column
  // is covered too.
  const int chromaHeight = (frame->height + 1) / 2, chromaWidth = (frame->width + 1) / 2;
  for (int plane = 1; plane <= 2; ++plane)
    for (int y = 0; y < chromaHeight; ++y) {
      uint8_t* row = frame->data[plane] + size_t(y) * size_t(frame->linesize[plane]);
      for (int x = 0; x < chromaWidth; ++x) row[x] = uint8_t(64 + ((x * plane + y + index * 3) & 0x7F));
    }
}

// The order matters: the background covers the whole brightness plane, so the cells, the bar and
// the digits must be painted over it.
void PaintFrame(AVFrame* frame, int index, int frames, bool detailed) {
  if (detailed) {
    PaintDetail(frame, index);
  } else {
    FillRect(frame, 0, 0, frame->width, frame->height, kBlack);
  }
  // Frame 5 is binary 101, so cells 0 and 2 are white and the others black. Ten cells tell frames
  // 0 to 1023 apart; after that the pattern repeats.
  for (int bit = 0; bit < kDemoMovieFrameBits; ++bit) {
    const DemoMovieCell cell = DemoMovieBitCell(frame->width, frame->height, bit);
    FillRect(frame, cell.x, cell.y, cell.width, cell.height, ((index >> bit) & 1) != 0 ? kWhite : kBlack);
  }
  // A bar running along the bottom edge as the movie goes.
  const int barHeight = std::max(4, frame->height / 16);
  // With 30 frames at 320 wide the bar is 10 pixels long on frame 0 and the full 320 on frame 29.
  FillRect(frame, 0, frame->height - barHeight, (index + 1) * frame->width / std::max(frames, 1), barHeight, kGrey);
  DrawNumber(frame, index, std::max(1, frame->height / 40));
  // The detailed background has already filled the colour planes; a plain frame gets 128 in both,
  // which is no colour.
  if (detailed) return;
  const int chromaHeight = (frame->height + 1) / 2;
  for (int plane = 1; plane <= 2; ++plane)
    for (int y = 0; y < chromaHeight; ++y)
      std::memset(frame->data[plane] + size_t(y) * size_t(frame->linesize[plane]), 128,
                  size_t((frame->width + 1) / 2));
}

// Moves the packets the encoder has ready into the file. Running out is success: EAGAIN means it
// wants another frame, end of file that a flush is complete.
bool Drain(AVCodecContext* encoder, AVFormatContext* output, AVStream* stream, AVPacket* packet,
           std::string* error) {
  for (;;) {
    const int result = avcodec_receive_packet(encoder, packet);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
    if (result < 0) {
      *error = "encoding a movie frame: " + AvErrorText(result);
      return false;
    }
    // The encoder counts in frames, but writing the header may have given the stream a finer time
    // base. With one of 1/15360, frame 2 at 15 fps would move from 2 to 2048.
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    // This call takes over the packet's data and leaves the packet blank, ready for the next
    // round.
    const int written = av_interleaved_write_frame(output, packet);
    if (written < 0) {
      *error = "writing a movie frame: " + AvErrorText(written);
      return false;
    }
  }
}

}  // namespace

DemoMovieCell DemoMovieBitCell(int movieWidth, int movieHeight, int bit) {
  // At 320 x 240 a cell is 32 x 30, at 160 x 120 it is 16 x 15. When the width is no multiple of
  // ten, the remainder stays uncovered at the right edge.
  const int width = movieWidth / kDemoMovieFrameBits;
  return DemoMovieCell{bit * width, 0, width, std::max(8, movieHeight / 8)};
}

namespace {

// An opened encoder for frames of width x height, and a frame to paint.
struct FrameEncoder {
  std::unique_ptr<AVCodecContext, EncoderDeleter> codec;
  std::unique_ptr<AVFrame, FrameDeleter> frame;
};

bool OpenFrameEncoder(const AVCodec* codec, const DemoMovieSpec& spec, int width, int height, bool globalHeader,
                      FrameEncoder* out, std::string* error) {
  const bool mjpeg = spec.codec == DemoMovieCodec::Mjpeg;
  out->codec.reset(avcodec_alloc_context3(codec));
  out->frame.reset(av_frame_alloc());
  if (out->codec == nullptr || out->frame == nullptr) {
    *error = "out of memory encoding a movie";
    return false;
  }
  AVCodecContext* encoder = out->codec.get();
  encoder->width = width;
  encoder->height = height;
  encoder->time_base = AVRational{1, spec.fps};
  encoder->framerate = AVRational{spec.fps, 1};
  encoder->pix_fmt = mjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
  encoder->gop_size = kDemoMovieGroupFrames;
  // Without B-frames the packets come out in the order the frames went in.
  encoder->max_b_frames = 0;
  // A fixed quantiser, set by global_quality below, takes the place of a bit rate.
  encoder->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
  encoder->global_quality = FF_QP2LAMBDA * 3;
  // Has to be set before the encoder is opened, since that is when the codec's headers are made.
  if (globalHeader) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int result = avcodec_open2(encoder, codec, nullptr);
  if (result < 0) {
    *error = "cannot start the movie encoder: " + AvErrorText(result);
    return false;
  }
  AVFrame* frame = out->frame.get();
  // The buffer's planes are sized from these three fields, so they must be set first.
  frame->format = encoder->pix_fmt;
  frame->width = width;
  frame->height = height;
  if (av_frame_get_buffer(frame, 0) < 0) {
    *error = "out of memory for a movie frame";
    return false;
  }
  return true;
}

}  // namespace

bool EncodeDemoMovieFile(const DemoMovieSpec& spec, std::vector<uint8_t>* bytes, std::string* error) {
  const bool mjpeg = spec.codec == DemoMovieCodec::Mjpeg;
  const bool otherSize = spec.otherSizeFrom >= 0;
  // Each MJPEG picture carries its own size, so it can differ from the one the file declares.
  if (otherSize && (!mjpeg || spec.otherWidth <= 0 || spec.otherHeight <= 0)) {
    *error = "frames of another size need MJPEG and a size";
    return false;
  }
  const AVCodec* codec = avcodec_find_encoder(mjpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4);
  if (codec == nullptr) {
    *error = std::string("this libavcodec has no ") + (mjpeg ? "MJPEG" : "MPEG-4") + " encoder";
    return false;
  }
  // Declared before the output context, so on an early return the context closes its file before
  // this folder object is destroyed.
  const kit_harness::TempDir scratch;
  if (scratch.path().empty()) {
    *error = "cannot make a temporary folder for a movie";
    return false;
  }
  const std::string file = scratch.File("movie");
  AVFormatContext* rawOutput = nullptr;
  int result = avformat_alloc_output_context2(&rawOutput, nullptr, spec.container.c_str(), file.c_str());
  if (result < 0 || rawOutput == nullptr) {
    *error = "no " + spec.container + " muxer: " + AvErrorText(result);
    return false;
  }
  std::unique_ptr<AVFormatContext, AvOutputCloser> output(rawOutput);
  output->flags |= AVFMT_FLAG_BITEXACT;  // the same bytes on every run
  std::unique_ptr<AVPacket, AvPacketFree> packet(av_packet_alloc());
  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  if (packet == nullptr || stream == nullptr) {
    *error = "out of memory encoding a movie";
    return false;
  }
  const bool globalHeader = (output->oformat->flags & AVFMT_GLOBALHEADER) != 0;
  // The second stays empty, with a null codec, unless the spec asks for another size; the flush
  // below relies on that.
  FrameEncoder declared, other;
  if (!OpenFrameEncoder(codec, spec, spec.width, spec.height, globalHeader, &declared, error)) return false;
  if (otherSize && !OpenFrameEncoder(codec, spec, spec.otherWidth, spec.otherHeight, globalHeader, &other,
                                     error))
    return false;
  AVCodecContext* encoder = declared.codec.get();
  // Only the first encoder describes the stream, so the file goes on declaring its size even when
  // later frames come from the second.
  result = avcodec_parameters_from_context(stream->codecpar, encoder);
  stream->time_base = encoder->time_base;
  if (result >= 0) result = avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE);
  if (result >= 0) result = avformat_write_header(output.get(), nullptr);
  if (result < 0) {
    *error = "cannot start the movie file: " + AvErrorText(result);
    return false;
  }
  for (int i = 0; i < spec.frames; ++i) {
    FrameEncoder& coder = otherSize && i >= spec.otherSizeFrom ? other : declared;
    AVFrame* frame = coder.frame.get();
    // The encoder may still hold a reference to the last frame's buffer; this gives the painter a
    // buffer of its own before it overwrites the pixels.
    if (av_frame_make_writable(frame) < 0) {
      *error = "out of memory for a movie frame";
      return false;
    }
    PaintFrame(frame, i, spec.frames, spec.detailed);
    frame->pts = i;
    frame->quality = coder.codec->global_quality;
    result = avcodec_send_frame(coder.codec.get(), frame);
    if (result < 0) {
      *error = "encoding a movie frame: " + AvErrorText(result);
      return false;
    }
    if (!Drain(coder.codec.get(), output.get(), stream, packet.get(), error)) return false;
  }
  for (FrameEncoder* coder : {&declared, &other}) {
    if (coder->codec == nullptr) continue;
    // A null frame starts the flush, after which the drain runs to the end of the stream.
    avcodec_send_frame(coder->codec.get(), nullptr);
    if (!Drain(coder->codec.get(), output.get(), stream, packet.get(), error)) return false;
  }
  result = av_write_trailer(output.get());
  if (result < 0) {
    *error = "finishing a movie file: " + AvErrorText(result);
    return false;
  }
  // Pushes the buffered bytes out before the file is read, and nulls the handle so that the
  // context's deleter doesn't close it again.
  avio_closep(&output->pb);
  if (!ReadMovieFile(file, bytes)) {
    *error = "cannot read the movie file back";
    return false;
  }
  // A file that could not be opened reads as empty without an error, so this check catches that
  // case too.
  if (bytes->empty()) {
    *error = "the movie file came out empty";
    return false;
  }
  return true;
}

bool WriteDemoMovie(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::string lower = path;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  DemoMovieSpec spec;
  // The length test keeps size() - 4 from wrapping round on a very short path.
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".mov") == 0) {
    spec.container = "mov";
    spec.codec = DemoMovieCodec::Mpeg4;
  }
  // Effect movies are drawn scaled about a point; the title's and the
  // backdrops' cover the screen.
  if (lower.find("/etc/") != std::string::npos || lower.find("f_movie/") != std::string::npos) {
    spec.width = 160;
    spec.height = 120;
  }
  if (!EncodeDemoMovieFile(spec, bytes, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

std::vector<std::string> DemoNumberedMoviePaths() {
  std::vector<std::string> paths;
  // Gives the backdrops 1 to 3 first, then the effects 1 to 3, six paths in all.
  for (const char* format : {kBackdropMovieFormat, kEffectMovieFormat})
    for (int n = 1; n <= kDemoMovieNumbers; ++n) {
      char path[64];
      std::snprintf(path, sizeof path, format, n);
      paths.push_back(path);
    }
  return paths;
}
