#include "tools/demo_data/sound_writer.h"

#include <vorbis/vorbisenc.h>

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t Hash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

bool EndsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
  return true;
}

// One note: a sine with a quick attack and a linear fade.
void AddNote(std::vector<int16_t>& out, double frequency, double seconds, double level) {
  const int count = int(seconds * kDemoSampleRate);
  const int attack = kDemoSampleRate / 200;
  for (int i = 0; i < count; ++i) {
    const double envelope = std::min(1.0, double(i) / attack) * (1.0 - double(i) / count);
    const double v = std::sin(2.0 * kPi * frequency * i / kDemoSampleRate) * envelope * level;
    out.push_back(int16_t(std::lround(v * 32767.0)));
  }
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// MSB-first bit writer for the MP3 side information and main data.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>* out) : out_(out) {}
  void Put(uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      if (used_ == 0) out_->push_back(0);
      if ((value >> i) & 1) out_->back() = uint8_t(out_->back() | (0x80 >> used_));
      used_ = (used_ + 1) % 8;
    }
  }

 private:
  std::vector<uint8_t>* out_;
  int used_ = 0;
};

}  // namespace

bool IsMusicPath(const std::string& path) { return path.find("bgm/") != std::string::npos; }

std::vector<int16_t> DemoSoundSamples(const std::string& path) {
  const uint32_t h = Hash(path);
  std::vector<int16_t> samples;
  if (IsMusicPath(path)) {
    // Six notes of a pentatonic scale in an order of the file's own, 1.5 s:
    // the jump back to the first note marks each loop.
    static const double kScale[] = {262, 294, 330, 392, 440, 523, 587, 659};
    for (int n = 0; n < 6; ++n) AddNote(samples, kScale[(h >> (3 * n)) % 8], 0.25, 0.4);
  } else if (path.find("voice/") != std::string::npos) {
    // Voices: a rising pair of tones, 0.3 s.
    const double f = 400.0 + double(h % 64) * 12.5;
    AddNote(samples, f, 0.15, 0.5);
    AddNote(samples, f * 1.5, 0.15, 0.5);
  } else {
    AddNote(samples, 300.0 + double(h % 80) * 20.0, 0.25, 0.5);
  }
  return samples;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  std::vector<uint8_t> out;
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, uint32_t(sampleRate));
  Put32(out, uint32_t(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, uint16_t(s));
  return out;
}

bool EncodeOggVorbis(const std::vector<int16_t>& samples, int sampleRate, int serial,
                     std::vector<uint8_t>* out, std::string* error) {
  out->clear();
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, sampleRate, 0.2f) != 0) {
    vorbis_info_clear(&vi);
    *error = "vorbis_encode_init_vbr refused the format";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_page page;
  ogg_packet packet;
  auto emit = [out](const ogg_page& p) {
    out->insert(out->end(), p.header, p.header + p.header_len);
    out->insert(out->end(), p.body, p.body + p.body_len);
  };

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &page) != 0) emit(page);

  constexpr size_t kChunk = 1024;
  size_t done = 0;
  bool finished = false;
  while (!finished) {
    const size_t n = std::min(kChunk, samples.size() - done);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) buffer[0][i] = float(samples[done + i]) / 32768.0f;
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          emit(page);
          if (ogg_page_eos(&page) != 0) finished = true;
        }
      }
    }
    if (n == 0) finished = true;
  }
  while (ogg_stream_flush(&os, &page) != 0) emit(page);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

std::vector<uint8_t> EncodeMp3Tone(int frames, int line) {
  // MPEG-1 Layer III, 32 kbit/s, 44100 Hz, mono, no CRC: 104-byte frames.
  // Each granule holds no scale factors and no big values, only the
  // count1 region coded with table B (four-bit words, the complement of
  // the four values): zero quadruples up to the line, then the one with the
  // line set and its sign bit.
  constexpr int kFrameBytes = 104;
  constexpr int kGlobalGain = 190;
  const int quad = line / 4, position = line % 4;
  const int partLength = 4 * quad + 4 + 1;
  std::vector<uint8_t> out;
  for (int f = 0; f < frames; ++f) {
    std::vector<uint8_t> frame = {0xFF, 0xFB, 0x10, 0xC0};
    BitWriter bits(&frame);
    bits.Put(0, 9);  // main data begins in this frame
    bits.Put(0, 5);  // private bits
    bits.Put(0, 4);  // scale factor sharing
    for (int granule = 0; granule < 2; ++granule) {
      bits.Put(uint32_t(partLength), 12);
      bits.Put(0, 9);  // big values
      bits.Put(kGlobalGain, 8);
      bits.Put(0, 4);  // no scale factor bits
      bits.Put(0, 1);  // long blocks
      bits.Put(0, 15); // region tables
      bits.Put(0, 4);
      bits.Put(0, 3);
      bits.Put(0, 1);  // preflag
      bits.Put(0, 1);  // scale factor scale
      bits.Put(1, 1);  // count1 table B
    }
    for (int granule = 0; granule < 2; ++granule) {
      for (int q = 0; q < quad; ++q) bits.Put(0xF, 4);
      bits.Put(~(8u >> position) & 0xFu, 4);
      bits.Put(0, 1);  // positive
    }
    frame.resize(kFrameBytes, 0);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

bool WriteDemoSound(const std::string& path, std::vector<uint8_t>* out, std::string* error) {
  const uint32_t h = Hash(path);
  if (EndsWith(path, ".mp3")) {
    // 0.3 s; the line (about 40 Hz apart) follows the name like the others.
    *out = EncodeMp3Tone(12, 12 + int(h % 24));
    return true;
  }
  const std::vector<int16_t> samples = DemoSoundSamples(path);
  if (EndsWith(path, ".ogg")) return EncodeOggVorbis(samples, kDemoSampleRate, int(h & 0x7FFFFFFF), out, error);
  *out = EncodeWav(samples, kDemoSampleRate);
  return true;
}
