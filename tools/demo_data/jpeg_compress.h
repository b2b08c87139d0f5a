// A picture coded as a JPEG in memory by libjpeg, its rows handed out by
// the caller (the fuzz seeds, the hostile movies' frames and the picture
// tests each paint their own). Header-only, so the kit's own tests can use
// it without the demo generator's library.
#pragma once
#include <cstdint>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <jpeglib.h>

#include <vector>

struct JpegLayout {
  int width = 8;
  int height = 8;
  int components = 3;  // of each pixel the rows hold
  J_COLOR_SPACE space = JCS_RGB;
  // Coded in `space` itself; otherwise libjpeg's default for it (YCbCr
  // for RGB).
  bool codedInSpace = false;
  int quality = 75;
  // libjpeg's simple progression (ten scans for YCbCr) instead of one
  // sequential scan.
  bool progressive = false;
};

// `paint(y, row)` fills row `y`: width x components samples.
template <typename Paint>
std::vector<uint8_t> CompressJpeg(const JpegLayout& layout, Paint paint) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(layout.width);
  info.image_height = JDIMENSION(layout.height);
  info.input_components = layout.components;
  info.in_color_space = layout.space;
  jpeg_set_defaults(&info);
  if (layout.codedInSpace) jpeg_set_colorspace(&info, layout.space);
  jpeg_set_quality(&info, layout.quality, TRUE);
  if (layout.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(size_t(layout.width) * size_t(layout.components));
  while (info.next_scanline < info.image_height) {
    paint(int(info.next_scanline), row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}
