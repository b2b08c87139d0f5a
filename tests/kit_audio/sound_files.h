// Small sound files written by the tests themselves: 16-bit WAV, Ogg Vorbis
// (libvorbisenc) and MP3 (FFmpeg's MP3 encoder), from generated samples.
#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
}
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace test_sound {

// Interleaved float samples.
struct Pcm {
  // Also the stride through samples: channel c of frame f is at f * channels + c. It must not be
  // 0, since frames() divides by it.
  int channels = 2;
  int rate = 48000;
  std::vector<float> samples;
  size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// The phase comes from the frame index, not from a running sum, so rounding errors do not pile up.
// All channels get the same value, which lets a test compare left with right.
inline Pcm Sine(double hz, double seconds, float amplitude, int rate = 48000, int channels = 2) {
  Pcm pcm{channels, rate, {}};
  size_t frames = static_cast<size_t>(std::lround(seconds * rate));
  for (size_t i = 0; i < frames; ++i) {
    float v = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    for (int c = 0; c < channels; ++c) pcm.samples.push_back(v);
  }
  return pcm;
}

// The vector's length is in samples, not frames: 4800 stereo frames take 9600 values.
inline Pcm Constant(float value, size_t frames, int rate = 48000, int channels = 2) {
  return Pcm{channels, rate, std::vector<float>(frames * static_cast<size_t>(channels), value)};
}

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 goes out as 34 12.
// Higher bits are dropped.
inline void Put16(std::string* out, uint32_t v) {
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(std::string* out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A Pcm without samples still gives a complete 44-byte header with a data size of 0; the load
// tests use that as a file to be refused.
inline std::string WavBytes(const Pcm& pcm) {
  std::string out = "RIFF";
  uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  Put32(&out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(&out, 16);
  Put16(&out, 1);  // PCM
  Put16(&out, static_cast<uint32_t>(pcm.channels));
  Put32(&out, static_cast<uint32_t>(pcm.rate));
  // Bytes per second, then bytes per frame: 192000 and 4 for 48 kHz stereo.
  Put32(&out, static_cast<uint32_t>(pcm.rate * pcm.channels * 2));
  Put16(&out, static_cast<uint32_t>(pcm.channels * 2));
  Put16(&out, 16);
  out += "data";
  Put32(&out, dataBytes);
  for (float s : pcm.samples) {
    // Clamping first keeps the result within 16 bits; 0.25 becomes 8191.75 and is rounded to 8192.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(&out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}

// libogg keeps a page's header and body in its own buffers, which later calls on the stream may
// reuse, so both are copied at once.
inline void AppendPage(std::string* out, const ogg_page& page) {
  out->append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out->append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Returns an empty string when the encoder refuses the channel count, rate or quality.
inline std::string OggBytes(const Pcm& pcm, float quality = 0.6f) {
  std::string out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.rate, quality) != 0) return out;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1234);
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  // Vorbis wants these three packets first and in this order. The flush below closes their last
  // page, so that audio starts on a fresh one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(&out, page);

  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // At most 1024 frames a round: 24000 frames go in as 23 full rounds and one of 448, and the
    // next round finds n at 0.
    size_t n = std::min<size_t>(1024, pcm.frames() - done);
    if (n > 0) {
      // The encoder wants one array per channel, so the interleaved samples are split up here.
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < pcm.channels; ++c)
          buffer[c][i] = pcm.samples[(done + i) * static_cast<size_t>(pcm.channels) + c];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    } else {
      // Zero frames marks the end of the input. The encoder then releases what it still holds and
      // records the true length, so a decoder can drop the padding; the exact frame counts in the
      // load tests rest on this.
      vorbis_analysis_wrote(&dsp, 0);
    }
    // A round may yield no block or several, as the encoder gathers samples until it can fill one.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          AppendPage(&out, page);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
    // With the input used up and no end page seen, what remains is flushed and the loop is ended
    // by hand; otherwise it would go on with n at 0.
    if (n == 0 && !ended) {
      while (ogg_stream_flush(&stream, &page) != 0) AppendPage(&out, page);
      ended = true;
    }
  }
  // Torn down in reverse order of setting up; info goes last because the encoder state refers to
  // it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Raw MPEG layer 3 frames; empty when FFmpeg has no MP3 encoder.
inline std::string Mp3Bytes(const Pcm& pcm) {
  std::string out;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
  if (codec == nullptr) return out;
  AVCodecContext* ctx = avcodec_alloc_context3(codec);
  ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
  ctx->sample_rate = pcm.rate;
  av_channel_layout_default(&ctx->ch_layout, pcm.channels);
  ctx->bit_rate = 128000;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  if (avcodec_open2(ctx, codec, nullptr) == 0) {
    // Empties the encoder of the packets that are ready. One frame in does not mean one packet
    // out, so this runs after each frame and again after the final flush.
    auto drain = [&] {
      while (avcodec_receive_packet(ctx, packet) == 0) {
        out.append(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size));
        av_packet_unref(packet);
      }
    };
    size_t done = 0;
    while (done < pcm.frames()) {
      // frame_size is known only once the codec is open. At 1152 samples a frame, 44100 frames
      // make 38 full ones and a last one of 324.
      size_t n = std::min<size_t>(static_cast<size_t>(ctx->frame_size), pcm.frames() - done);
      // These fields tell av_frame_get_buffer how much to allocate, and av_frame_unref resets
      // them, so they are set again each round.
      frame->nb_samples = static_cast<int>(n);
      frame->format = ctx->sample_fmt;
      av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
      frame->sample_rate = pcm.rate;
      if (av_frame_get_buffer(frame, 0) != 0) break;
      for (int c = 0; c < pcm.channels; ++c) {
        float* plane = reinterpret_cast<float*>(frame->data[c]);
        for (size_t i = 0; i < n; ++i) plane[i] = pcm.samples[(done + i) * pcm.channels + c];
      }
      avcodec_send_frame(ctx, frame);
      av_frame_unref(frame);
      drain();
      done += n;
    }
    // A null frame starts the flush; without it the packets the encoder holds back, and so the end
    // of the sound, would be lost.
    avcodec_send_frame(ctx, nullptr);
    drain();
  }
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&ctx);
  return out;
}

// Writes the bytes, creating the folders on the way.
inline bool WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; an error while
  // flushing on close counts as a failure too.
  return std::fclose(f) == 0 && ok;
}

}  // namespace test_sound
