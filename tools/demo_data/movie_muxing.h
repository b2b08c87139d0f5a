// What the movie writers share around libavformat: its error codes in
// words, owners of the handles they open, and the scratch file the muxers
// write to (they seek back to rewrite their headers, so the movie cannot
// go straight to memory) read back whole.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

std::string AvErrorText(int code);

// An output context with the file it opened, if any.
struct AvOutputCloser {
  void operator()(AVFormatContext* c) const {
    if (c->pb != nullptr) avio_closep(&c->pb);
    avformat_free_context(c);
  }
};
struct AvPacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// The bytes as the whole file at `path`; false when it cannot be written.
bool WriteMovieFile(const std::string& path, const std::vector<uint8_t>& bytes);
// The file's bytes (none for a file that cannot be opened); false on a
// failed read.
bool ReadMovieFile(const std::string& path, std::vector<uint8_t>* bytes);
