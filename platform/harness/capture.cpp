// Reading the back buffer and writing PNG files.
#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/harness/harness.h"
#include "platform/kit_internal.h"

namespace kit_harness {

bool ReadBackBuffer(std::vector<uint32_t>* pixels) {
  SDL_Renderer* renderer = KitRenderer();
  if (renderer == nullptr || !KitHasBackBuffer()) return false;
  const int w = kKitBackBufferWidth, h = kKitBackBufferHeight;
  // KitUseBackBuffer may change the render target, so the caller's target is remembered here and
  // put back whether or not the read works.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (!KitUseBackBuffer()) return false;
  // Rows are packed with no padding, so pixel (x, y) is at y * w + x and the pitch below is w * 4
  // bytes.
  pixels->assign(static_cast<size_t>(w) * h, 0);
  const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->data(), w * 4);
  if (result != 0) KitReportSdlError("SDL_RenderReadPixels (back buffer)");
  SDL_SetRenderTarget(renderer, previous);
  return result == 0;
}

// Returns 0 for a point outside the picture and for a failed read as well, so a result of 0 does
// not by itself prove a transparent black pixel.
uint32_t ReadBackBufferPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= 1024 || y >= 768) return 0;
  SDL_Renderer* renderer = KitRenderer();
  if (renderer == nullptr || !KitHasBackBuffer()) return 0;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (!KitUseBackBuffer()) return 0;
  uint32_t pixel = 0;
  const SDL_Rect rect{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) {
    KitReportSdlError("SDL_RenderReadPixels (one pixel)");
    // A failed read may have touched the variable, so it is cleared to keep the result at 0.
    pixel = 0;
  }
  SDL_SetRenderTarget(renderer, previous);
  return pixel;
}

namespace {

// Lets unique_ptr close the file on every way out of WritePng, the libpng error path included.
struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};

}  // namespace

// Expects width * height pixels packed row by row as 0xAARRGGBB. The file is opened before libpng
// is set up, so a later failure can leave an incomplete file behind.
bool WritePng(const std::string& path, const uint32_t* argb, int width, int height) {
  std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "wb"));
  if (!file) {
    perror(path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // Covers a failure of either create call, as info stays null when png is null;
  // png_destroy_write_struct accepts a null png.
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    fprintf(stderr, "%s: cannot set up libpng\n", path.c_str());
    return false;
  }
  // Made before setjmp so that a libpng error, which jumps back there, does not skip its
  // construction or destruction.
  std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
  // libpng reports errors by jumping back to this point, where setjmp then returns non-zero. Each
  // libpng call below relies on it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    fprintf(stderr, "%s: libpng failed to write\n", path.c_str());
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = argb[static_cast<size_t>(y) * width + x];
      // PNG wants the bytes in the order R, G, B, A whatever the machine's byte order, so they are
      // shifted out one at a time: 0x80FF4020 becomes FF 40 20 80.
      row[x * 4 + 0] = uint8_t(p >> 16);
      row[x * 4 + 1] = uint8_t(p >> 8);
      row[x * 4 + 2] = uint8_t(p);
      row[x * 4 + 3] = uint8_t(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool CaptureBackBufferPng(const std::string& path) {
  std::vector<uint32_t> pixels;
  if (!ReadBackBuffer(&pixels)) return false;
  return WritePng(path, pixels.data(), 1024, 768);
}

}  // namespace kit_harness
