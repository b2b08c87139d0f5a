#include "tools/fuzz_movie/hostile_movies.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/common.h>
#include <libavutil/error.h>
}

#include "platform/harness/harness.h"
#include "tools/demo_data/jpeg_compress.h"
#include "tools/demo_data/movie_muxing.h"

namespace {

// The fractions of a frame's time the squeezed packets follow each other by.
constexpr int kSqueezedSubticks = 1000;

struct InputCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};

// The packets written in place of one packet of the input (the first
// keeps its key flag).
using PacketEdit = std::function<bool(int index, const AVPacket& in, std::vector<std::vector<uint8_t>>* out)>;

// The movie's one video track copied into the container packet by packet,
// each replaced by what `edit` makes of it: each packet's replacements one
// input tick apart, or with `subticks`, the first at the input packet's
// tick and the others 1/subticks of a tick after each other.
bool Remux(const std::vector<uint8_t>& movie, const char* container, int subticks, const PacketEdit& edit,
           std::vector<uint8_t>* bytes, std::string* error) {
  // libavformat reads and writes files by name; the muxers seek back to
  // rewrite their headers.
  const kit_harness::TempDir scratch;
  const std::string in = scratch.File("in"), out = scratch.File("out");
  if (scratch.path().empty() || !WriteMovieFile(in, movie)) {
    *error = "cannot write a scratch file";
    return false;
  }
  AVFormatContext* rawInput = nullptr;
  int result = avformat_open_input(&rawInput, in.c_str(), nullptr, nullptr);
  if (result < 0) {
    *error = "reading the demo movie: " + AvErrorText(result);
    return false;
  }
  std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
  result = avformat_find_stream_info(input.get(), nullptr);
  if (result < 0 || input->nb_streams != 1) {
    *error = "the demo movie is not one video track";
    return false;
  }
  const AVStream* source = input->streams[0];
  AVFormatContext* rawOutput = nullptr;
  result = avformat_alloc_output_context2(&rawOutput, nullptr, container, out.c_str());
  if (result < 0 || rawOutput == nullptr) {
    *error = std::string("no ") + container + " muxer: " + AvErrorText(result);
    return false;
  }
  std::unique_ptr<AVFormatContext, AvOutputCloser> output(rawOutput);
  AVStream* stream = avformat_new_stream(output.get(), nullptr);
  if (stream == nullptr || avcodec_parameters_copy(stream->codecpar, source->codecpar) < 0) {
    *error = "out of memory";
    return false;
  }
  stream->codecpar->codec_tag = 0;
  const AVRational tick = av_mul_q(source->time_base, AVRational{1, std::max(subticks, 1)});
  stream->time_base = tick;
  result = avio_open(&output->pb, out.c_str(), AVIO_FLAG_WRITE);
  if (result >= 0) result = avformat_write_header(output.get(), nullptr);
  if (result < 0) {
    *error = "starting the movie: " + AvErrorText(result);
    return false;
  }
  std::unique_ptr<AVPacket, AvPacketFree> packet(av_packet_alloc()), written(av_packet_alloc());
  if (packet == nullptr || written == nullptr) {
    *error = "out of memory";
    return false;
  }
  int64_t next = 0;
  for (int index = 0; av_read_frame(input.get(), packet.get()) >= 0; ++index) {
    std::vector<std::vector<uint8_t>> replacement;
    const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
    const bool ok = edit(index, *packet, &replacement);
    av_packet_unref(packet.get());
    if (!ok) {
      *error = "cannot make the packets of frame " + std::to_string(index);
      return false;
    }
    for (size_t i = 0; i < replacement.size(); ++i) {
      if (av_new_packet(written.get(), int(replacement[i].size())) < 0) {
        *error = "out of memory";
        return false;
      }
      std::memcpy(written->data, replacement[i].data(), replacement[i].size());
      written->pts = written->dts = subticks > 0 ? int64_t(index) * subticks + int64_t(i) : next++;
      written->duration = 1;
      written->flags = i == 0 && key ? AV_PKT_FLAG_KEY : 0;
      written->stream_index = stream->index;
      av_packet_rescale_ts(written.get(), tick, stream->time_base);
      result = av_interleaved_write_frame(output.get(), written.get());
      av_packet_unref(written.get());
      if (result < 0) {
        *error = "writing a packet: " + AvErrorText(result);
        return false;
      }
    }
  }
  result = av_write_trailer(output.get());
  avio_closep(&output->pb);
  if (result < 0 || !ReadMovieFile(out, bytes)) {
    *error = "finishing the movie: " + AvErrorText(result);
    return false;
  }
  return true;
}

// A progressive JPEG of a flat grey (its shade from the frame's index), as
// the JPEG library's simple progression codes it (4:2:0 YCbCr, ten scans):
// its scans of the luma's AC coefficients are a few bytes each.
std::vector<uint8_t> ProgressiveJpeg(int width, int height, int index) {
  JpegLayout layout;
  layout.width = width;
  layout.height = height;
  layout.progressive = true;
  const JSAMPLE grey = JSAMPLE(64 + (index * 16) % 128);
  return CompressJpeg(layout, [&](int, JSAMPLE* row) { std::fill(row, row + size_t(width) * 3, grey); });
}

// The JPEG with its shortest scan of the first component's AC coefficients
// repeated until it has `scans` scans (the decoder passes over every block
// of the picture's largest component for each, however few its bytes);
// false for bytes whose markers do not parse.
bool RepeatShortestScan(const std::vector<uint8_t>& jpeg, int scans, std::vector<uint8_t>* out) {
  const size_t n = jpeg.size();
  size_t at = 2, shortStart = 0, shortEnd = 0, eoi = 0, firstComponent = 0;
  int found = 0;
  while (at + 2 <= n) {
    if (jpeg[at] != 0xFF) return false;
    const uint8_t marker = jpeg[at + 1];
    if (marker == 0xD9) {
      eoi = at;
      break;
    }
    if (at + 4 > n) return false;
    size_t next = at + 2 + ((size_t(jpeg[at + 2]) << 8) | jpeg[at + 3]);
    // A progressive frame header: length, precision, height, width, count,
    // then the first component's id.
    if (marker == 0xC2 && at + 10 < n) firstComponent = at + 10;
    if (marker == 0xDA) {
      // The entropy-coded data runs to the next marker that is neither a
      // stuffed byte nor a restart.
      while (next + 1 < n &&
             !(jpeg[next] == 0xFF && jpeg[next + 1] != 0x00 && (jpeg[next + 1] < 0xD0 || jpeg[next + 1] > 0xD7)))
        ++next;
      // The scan header: its length, its component count and (id, tables)
      // pairs, then the first coefficient.
      const size_t header = at + 4;
      const bool firstComponentAc = header + 4 < n && jpeg[header] == 1 && jpeg[header + 1] == jpeg[firstComponent] &&
                                    jpeg[header + 3] > 0;
      if (firstComponentAc && (shortEnd == 0 || next - at < shortEnd - shortStart)) {
        shortStart = at;
        shortEnd = next;
      }
      ++found;
    }
    at = next;
  }
  if (eoi == 0 || found == 0 || shortEnd == 0) return false;
  out->assign(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(eoi));
  for (int i = found; i < scans; ++i)
    out->insert(out->end(), jpeg.begin() + std::ptrdiff_t(shortStart), jpeg.begin() + std::ptrdiff_t(shortEnd));
  out->push_back(0xFF);
  out->push_back(0xD9);
  return true;
}

// An MPEG-4 video object plane that is not coded (the decoder hands out no
// frame for it), for a stream whose time increments take `incrementBits`.
std::vector<uint8_t> NotCodedPicture(int incrementBits) {
  std::vector<uint8_t> bytes = {0x00, 0x00, 0x01, 0xB6};
  uint32_t bits = 0;
  int count = 0;
  auto put = [&](uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
      bits = (bits << 1) | ((value >> i) & 1);
      if (++count == 8) {
        bytes.push_back(uint8_t(bits));
        bits = 0;
        count = 0;
      }
    }
  };
  put(1, 2);              // a predicted picture
  put(0, 1);              // no whole second passed
  put(1, 1);              // marker
  put(0, incrementBits);  // time increment
  put(1, 1);              // marker
  put(0, 1);              // not coded
  // Stuffing to the byte: a zero, then ones.
  put(0, 1);
  while (count != 0) put(1, 1);
  return bytes;
}

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

void Put32(std::vector<uint8_t>* b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b->push_back(uint8_t(v >> shift));
}

struct Box {
  size_t start = 0;
  size_t size = 0;
  size_t payload() const { return start + 8; }
  size_t end() const { return start + size; }
};

// The first box of the type among the boxes in [from, to).
bool FindBox(const std::vector<uint8_t>& b, size_t from, size_t to, const char* type, Box* box) {
  while (from + 8 <= to) {
    const size_t size = Be32(b, from);
    if (size < 8 || from + size > to) return false;
    if (std::memcmp(&b[from + 4], type, 4) == 0) {
      *box = {from, size};
      return true;
    }
    from += size;
  }
  return false;
}

// The movie header's timescale (after its version, flags and times).
uint32_t Timescale(const std::vector<uint8_t>& b, const Box& box) {
  return Be32(b, box.payload() + (b[box.payload()] == 1 ? 20 : 12));
}

}  // namespace

bool EncodeScanHeavyMovie(const ScanHeavySpec& spec, std::vector<uint8_t>* bytes, std::string* error) {
  DemoMovieSpec base;
  base.width = spec.width;
  base.height = spec.height;
  base.fps = spec.fps;
  base.frames = spec.frames;
  base.container = "avi";
  base.codec = DemoMovieCodec::Mjpeg;
  std::vector<uint8_t> demo;
  if (!EncodeDemoMovieFile(base, &demo, error)) return false;
  return Remux(
      demo, "avi", 0,
      [&](int index, const AVPacket&, std::vector<std::vector<uint8_t>>* out) {
        out->emplace_back();
        return RepeatShortestScan(ProgressiveJpeg(spec.width, spec.height, index), spec.scans, &out->back());
      },
      bytes, error);
}

bool EncodeEmptyPacketMovie(const DemoMovieSpec& base, EmptyPacketTime time, int from, int empty,
                            std::vector<uint8_t>* bytes, std::string* error) {
  DemoMovieSpec spec = base;
  spec.container = "avi";
  spec.codec = DemoMovieCodec::Mpeg4;
  std::vector<uint8_t> demo;
  if (!EncodeDemoMovieFile(spec, &demo, error)) return false;
  // The encoder's time increments count the frame rate's ticks.
  const std::vector<uint8_t> nothing = NotCodedPicture(av_log2(unsigned(spec.fps - 1)) + 1);
  const bool framesTime = time == EmptyPacketTime::AFrameEach;
  return Remux(
      demo, framesTime ? "avi" : "mov", framesTime ? 0 : kSqueezedSubticks,
      [&](int index, const AVPacket& in, std::vector<std::vector<uint8_t>>* out) {
        out->emplace_back(in.data, in.data + in.size);
        if (index >= from) out->insert(out->end(), size_t(empty), nothing);
        return true;
      },
      bytes, error);
}

bool EncodeEditListMovie(const DemoMovieSpec& base, EditListKind kind, int entries, std::vector<uint8_t>* bytes,
                         std::string* error) {
  DemoMovieSpec spec = base;
  spec.container = "mov";
  std::vector<uint8_t> movie;
  if (!EncodeDemoMovieFile(spec, &movie, error)) return false;
  // The muxer writes the movie header last: it is grown in place.
  Box moov, mvhd, trak, tkhd, mdia, minf, stbl, stts;
  if (!FindBox(movie, 0, movie.size(), "moov", &moov) || moov.end() != movie.size() ||
      !FindBox(movie, moov.payload(), moov.end(), "mvhd", &mvhd) ||
      !FindBox(movie, moov.payload(), moov.end(), "trak", &trak) ||
      !FindBox(movie, trak.payload(), trak.end(), "tkhd", &tkhd) ||
      !FindBox(movie, trak.payload(), trak.end(), "mdia", &mdia) ||
      !FindBox(movie, mdia.payload(), mdia.end(), "minf", &minf) ||
      !FindBox(movie, minf.payload(), minf.end(), "stbl", &stbl) ||
      !FindBox(movie, stbl.payload(), stbl.end(), "stts", &stts)) {
    *error = "the demo movie's header is not as the MOV muxer writes it";
    return false;
  }
  const uint32_t movieScale = Timescale(movie, mvhd);
  const uint32_t movieDuration = Be32(movie, mvhd.payload() + (movie[mvhd.payload()] == 1 ? 28 : 16));
  const uint32_t frameTicks = Be32(movie, stts.payload() + 12);
  const int groups = std::max(1, spec.frames / kDemoMovieGroupFrames);
  std::vector<uint8_t> edits;
  Put32(&edits, uint32_t(8 + 8 + 8 + 12 * size_t(entries)));
  edits.insert(edits.end(), {'e', 'd', 't', 's'});
  Put32(&edits, uint32_t(8 + 8 + 12 * size_t(entries)));
  edits.insert(edits.end(), {'e', 'l', 's', 't'});
  Put32(&edits, 0);  // version 0, no flags
  Put32(&edits, uint32_t(entries));
  for (int i = 0; i < entries; ++i) {
    const bool groupEnds = kind == EditListKind::GroupEnds;
    const int frame = std::min(spec.frames - 1, (i % groups) * kDemoMovieGroupFrames + kDemoMovieGroupFrames - 1);
    Put32(&edits, groupEnds ? std::max<uint32_t>(1, movieScale / 1000) : movieDuration);
    Put32(&edits, groupEnds ? uint32_t(frame) * frameTicks : 0);
    Put32(&edits, 0x00010000);  // rate 1.0
  }
  // The track again: its header, the edits, and its other boxes but any
  // edits the muxer wrote.
  std::vector<uint8_t> track;
  const auto at = [&](size_t offset) { return movie.begin() + std::ptrdiff_t(offset); };
  for (size_t start = trak.payload(); start + 8 <= trak.end();) {
    const Box child{start, Be32(movie, start)};
    if (child.size < 8 || child.end() > trak.end()) {
      *error = "the demo movie's track header does not parse";
      return false;
    }
    start = child.end();
    if (std::memcmp(&movie[child.start + 4], "edts", 4) == 0) continue;
    track.insert(track.end(), at(child.start), at(child.end()));
    if (child.start == tkhd.start) track.insert(track.end(), edits.begin(), edits.end());
  }
  std::vector<uint8_t> header;
  header.insert(header.end(), at(moov.payload()), at(trak.start));
  Put32(&header, uint32_t(8 + track.size()));
  header.insert(header.end(), {'t', 'r', 'a', 'k'});
  header.insert(header.end(), track.begin(), track.end());
  header.insert(header.end(), at(trak.end()), movie.end());
  bytes->assign(movie.begin(), at(moov.start));
  Put32(bytes, uint32_t(8 + header.size()));
  bytes->insert(bytes->end(), {'m', 'o', 'o', 'v'});
  bytes->insert(bytes->end(), header.begin(), header.end());
  return true;
}
