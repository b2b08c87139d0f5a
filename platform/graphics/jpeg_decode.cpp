// JPEG pictures through libjpeg, read from memory. Errors longjmp back to
// the decode; a file cut short is refused rather than padded with grey.
// A header's size is checked against what the file can hold before libjpeg
// allocates anything for the picture, and libjpeg's own working memory is
// capped, so a tiny damaged file cannot ask for gigabytes.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/graphics/pixels.h"

namespace {

// Every 8x8 block of the first component takes at least one bit of
// Huffman-coded data, so a file of n bytes holds at most 512 n pixels; a
// few blocks of slack cover the smallest pictures. (Arithmetic coding can
// pack a flat picture tighter; no picture of the game uses it.)
constexpr uint64_t kMaxPixelsPerByte = 512;
constexpr uint64_t kPixelSlack = 64 * 64;
// libjpeg's whole-picture buffers (a progressive picture keeps every
// coefficient): enough for a full-colour 8192 x 8192 one.
constexpr long kMaxJpegWorkMemory = 512L << 20;

struct JpegError {
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  info->err->format_message(info, error->message);
  longjmp(error->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
  // libjpeg only warns about a truncated stream and pads it; that is a
  // damaged file to us.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnError(info);
}

// Why the kit refused a picture libjpeg could read. Only plain values are
// kept in the function that calls setjmp: an object with a destructor built
// there (a std::string) may be left half made by the jump back.
enum class JpegRefusal { None, TooLarge, Cmyk, OtherComponents };

struct JpegDecode {
  jpeg_decompress_struct info{};
  JpegError error{};
  bool created = false;
  JpegRefusal refusal = JpegRefusal::None;
  KitBuffer<uint8_t> rgb;  // filled row by row, never zeroed first
  ~JpegDecode() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

bool Decode(JpegDecode* d, const uint8_t* data, size_t size, KitPixels* out) {
  if (setjmp(d->error.jump)) return false;
  jpeg_create_decompress(&d->info);
  d->created = true;
  jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
  d->info.mem->max_memory_to_use = kMaxJpegWorkMemory;
  jpeg_read_header(&d->info, TRUE);
  const JDIMENSION width = d->info.image_width;
  const JDIMENSION height = d->info.image_height;
  if (width == 0 || height == 0 || width > JDIMENSION(kKitMaxPictureSide) ||
      height > JDIMENSION(kKitMaxPictureSide)) {
    return false;
  }
  if (uint64_t(width) * height > uint64_t(size) * kMaxPixelsPerByte + kPixelSlack) {
    d->refusal = JpegRefusal::TooLarge;
    return false;
  }
  // libjpeg turns greyscale, YCbCr and RGB pictures into RGB, no other
  // (its own message for the rest names its conversion request).
  switch (d->info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      d->refusal = JpegRefusal::Cmyk;
      return false;
    default:
      d->refusal = JpegRefusal::OtherComponents;
      return false;
  }
  d->info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d->info);
  if (d->info.output_width != width || d->info.output_height != height || d->info.output_components != 3) {
    return false;
  }
  d->rgb.resize(size_t(width) * height * 3);
  while (d->info.output_scanline < height) {
    JSAMPROW row = d->rgb.data() + size_t(d->info.output_scanline) * width * 3;
    jpeg_read_scanlines(&d->info, &row, 1);
  }
  jpeg_finish_decompress(&d->info);
  out->width = int(width);
  out->height = int(height);
  return true;
}

// The refusal's words, after the decode has returned.
std::string FailureText(const JpegDecode& d) {
  std::string text = "jpeg: ";
  switch (d.refusal) {
    case JpegRefusal::TooLarge:
      return text.append("more pixels than the file holds");
    case JpegRefusal::Cmyk:
      return text.append("a CMYK picture, which the kit does not decode (save it as RGB)");
    case JpegRefusal::OtherComponents:
      return text.append("a picture of ")
          .append(std::to_string(d.info.num_components))
          .append(" colour components the kit does not decode (save it as RGB)");
    case JpegRefusal::None:
      break;
  }
  return text.append(d.error.message[0] != '\0' ? d.error.message : "unsupported picture");
}

}  // namespace

bool KitDecodeJpeg(const uint8_t* data, size_t size, KitPixels* out) {
  *out = KitPixels{};
  JpegDecode d;
  d.info.err = jpeg_std_error(&d.error.base);
  d.error.base.error_exit = OnError;
  d.error.base.emit_message = OnMessage;
  if (!Decode(&d, data, size, out)) {
    *out = KitPixels{};
    out->error = FailureText(d);
    return false;
  }
  const size_t count = size_t(out->width) * out->height;
  out->argb.resize(count);
  const uint8_t* p = d.rgb.data();
  for (size_t i = 0; i < count; ++i, p += 3) {
    out->argb[i] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  return true;
}
