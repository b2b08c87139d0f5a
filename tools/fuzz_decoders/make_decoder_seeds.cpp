// Writes seed inputs for the decoder fuzz targets into corpus_<format>
// folders under the given folder: small pictures and sounds of the layouts
// the game's files use, and a few the decoders must also take (a
// progressive JPEG, palette and RLE BMPs, 8-bit stereo WAV).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/demo_data/jpeg_compress.h"
#include "tools/demo_data/picture_writer.h"
#include "tools/demo_data/sound_writer.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Creates the corpus folder on the way, so the seed folder may start out empty or missing.
bool Write(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Little-endian, low byte first. The bytes are overwritten in place without a bounds check, so the
// buffer must already reach past the field.
void Put16(Bytes* b, size_t at, uint32_t v) {
  (*b)[at] = uint8_t(v);
  (*b)[at + 1] = uint8_t(v >> 8);
}
void Put32(Bytes* b, size_t at, uint32_t v) {
  // Put16 keeps only the low 16 bits, so v needs no mask: 0x00102030 is stored as 30 20 10 00.
  Put16(b, at, v);
  Put16(b, at + 2, v >> 16);
}

Canvas Gradient(int w, int h) {
  Canvas c(w, h);
  // Width and height must stay at 16 or less to keep the values within a byte: at x = 15 the last
  // one is 248, and at x = 16 it would be 256.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.Set(x, y, Rgba(x * 255 / w, y * 255 / h, (x ^ y) * 16, 128 + x * 8));
  return c;
}

// A progressive, 4:2:0 JPEG (libjpeg then keeps every coefficient).
Bytes ProgressiveJpeg(int w, int h) {
  JpegLayout layout;
  layout.width = w;
  layout.height = h;
  layout.quality = 50;
  layout.progressive = true;
  // The callback fills one row of three-byte pixels. At a width of 24 the first component wraps: x
  // = 15 gives 240 and x = 16 gives 0 again, a sharp edge inside the picture.
  return CompressJpeg(layout, [&](int y, JSAMPLE* row) {
    for (int x = 0; x < w; ++x) {
      row[size_t(x) * 3] = JSAMPLE(x * 16);
      row[size_t(x) * 3 + 1] = JSAMPLE(y * 16);
      row[size_t(x) * 3 + 2] = 90;
    }
  });
}

// A BMP with a palette of `colours` entries and the given pixel bytes.
Bytes PaletteBmp(int w, int h, int bits, uint32_t compression, const Bytes& pixels) {
  // The pixels start after the 14-byte file header, the 40-byte info header and four bytes per
  // palette entry: 54 + 1024 = 1078 for 8 bits, 54 + 64 = 118 for 4 bits. Uncompressed rows must
  // come already padded to four bytes, as nothing here pads them.
  const uint32_t colours = 1u << bits;
  const uint32_t offset = 54 + colours * 4;
  Bytes b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(&b, 10, offset);
  Put32(&b, 14, 40);
  Put32(&b, 18, uint32_t(w));
  // A positive height means the rows are stored from the bottom up.
  Put32(&b, 22, uint32_t(h));
  Put16(&b, 26, 1);
  Put16(&b, 28, uint32_t(bits));
  Put32(&b, 30, compression);
  Put32(&b, 34, uint32_t(pixels.size()));
  Put32(&b, 46, colours);
  // Entries are stored blue, green, red, then a fourth byte: entry 1 is 30 20 10 00. From entry 16
  // on the product also reaches that fourth byte.
  for (uint32_t i = 0; i < colours; ++i) Put32(&b, 54 + i * 4, i * 0x00102030u);
  b.insert(b.end(), pixels.begin(), pixels.end());
  // The file size can be filled in only once the pixels are appended.
  Put32(&b, 2, uint32_t(b.size()));
  return b;
}

Bytes Wav8BitStereo() {
  Bytes b(44, 0);
  const uint32_t frames = 64;
  std::copy_n("RIFF", 4, b.begin());
  // The RIFF size leaves out its own first 8 bytes: 36 + 128 = 164 for a file of 172 bytes.
  Put32(&b, 4, 36 + frames * 2);
  std::copy_n("WAVEfmt ", 8, b.begin() + 8);
  Put32(&b, 16, 16);
  Put16(&b, 20, 1);   // PCM
  Put16(&b, 22, 2);   // stereo
  Put32(&b, 24, 11025);
  Put32(&b, 28, 11025 * 2);
  Put16(&b, 32, 2);
  Put16(&b, 34, 8);
  std::copy_n("data", 4, b.begin() + 36);
  Put32(&b, 40, frames * 2);
  // 8-bit WAV samples are unsigned with silence at 128. The ramp runs from 128 to 188 and left and
  // right alternate, so the two channels never hold equal samples within a frame.
  for (uint32_t i = 0; i < frames * 2; ++i) b.push_back(uint8_t(128 + (i % 16) * 4));
  return b;
}

std::vector<int16_t> Tone(size_t count) {
  std::vector<int16_t> s(count);
  // A sawtooth from -15000 to 14400 every 50 samples, 441 Hz at a rate of 22050. The sum is
  // unsigned and wraps below zero; the narrowing to int16_t brings the negative value back.
  for (size_t i = 0; i < count; ++i) s[i] = int16_t((i % 50) * 600 - 15000);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_decoder_seeds FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::string error;
  // Everything is encoded before the first write, so a failing encoder leaves no partial set of
  // seeds.
  std::vector<std::pair<fs::path, Bytes>> files;
  Bytes png, jpeg, ogg;
  if (!EncodePng(Gradient(8, 6), &png, &error) || !EncodeJpeg(Gradient(16, 16), &jpeg, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The list takes a copy, which frees png for the next picture.
  files.push_back({"corpus_png/gradient_8x6.png", png});
  if (!EncodePng(Gradient(1, 1), &png, &error)) return 1;
  files.push_back({"corpus_png/pixel.png", png});
  files.push_back({"corpus_jpeg/baseline_16x16.jpg", jpeg});
  files.push_back({"corpus_jpeg/progressive_24x16.jpg", ProgressiveJpeg(24, 16)});
  files.push_back({"corpus_bmp/rgb_5x3.bmp", EncodeBmp(Gradient(5, 3))});
  files.push_back({"corpus_bmp/palette8_4x2.bmp", PaletteBmp(4, 2, 8, 0, {1, 2, 3, 4, 200, 201, 202, 203})});
  files.push_back({"corpus_bmp/palette4_8x2.bmp", PaletteBmp(8, 2, 4, 0, {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0})});
  // RLE8: a run, a literal run, end of line; a delta; end of picture.
  files.push_back({"corpus_bmp/rle8_8x3.bmp",
                   PaletteBmp(8, 3, 8, 1, {4, 7, 0, 4, 1, 2, 3, 4, 0, 0, 0, 2, 2, 1, 3, 9, 0, 1})});
  files.push_back({"corpus_wav/mono16_22050.wav", EncodeWav(Tone(200), 22050)});
  files.push_back({"corpus_wav/stereo8_11025.wav", Wav8BitStereo()});
  if (!EncodeOggVorbis(Tone(3000), 22050, 7, &ogg, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  files.push_back({"corpus_ogg/tone_22050.ogg", ogg});
  files.push_back({"corpus_mp3/tone_3_frames.mp3", EncodeMp3Tone(3, 40)});
  for (const auto& [path, bytes] : files) {
    if (!Write(root / path, bytes)) {
      std::fprintf(stderr, "cannot write %s\n", (root / path).c_str());
      return 1;
    }
  }
  std::printf("%zu seeds written\n", files.size());
  return 0;
}
