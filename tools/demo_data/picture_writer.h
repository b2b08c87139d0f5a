// Draws the stand-in picture of a file and encodes it as PNG (with alpha),
// JPEG or BMP.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/demo_data/picture_sizes.h"

// Pixels as R, G, B, A bytes, row by row.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Canvas(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
  void Set(int x, int y, uint32_t rgbaColour);
  uint32_t At(int x, int y) const;
  void FillRect(int x, int y, int w, int h, uint32_t rgbaColour);
  // Text in the 5x7 font at the given scale (each glyph 6 x scale wide).
  void DrawText(int x, int y, const std::string& text, int scaleX, int scaleY, uint32_t rgbaColour);
};

constexpr uint32_t Rgba(int r, int g, int b, int a) {
  return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | uint32_t(a);
}
// The width the text takes at scale 1.
int TextWidth(const std::string& text);

// The label drawn in: the file name without folders and extension, with
// its folder in front when the name is a number ("19/10").
std::string ShortName(const std::string& path);

// A cell's origin label as a sheet with origin labels shows it, at
// (x + 2, y + kOriginLabelY) of the cell.
constexpr int kOriginLabelY = 22;
std::string OriginLabel(int x, int y);

// The picture of the file: its size, cells, colour, labels and words.
// Words the kit cannot draw are left out, said in *error (on stderr when
// error is null).
Canvas DrawDemoPicture(const std::string& path, const PictureSize& size, std::string* error = nullptr);

// Encoders. False with a message on failure.
bool EncodePng(const Canvas& canvas, std::vector<uint8_t>* out, std::string* error);
bool EncodeJpeg(const Canvas& canvas, std::vector<uint8_t>* out, std::string* error);
std::vector<uint8_t> EncodeBmp(const Canvas& canvas);

// The file's bytes in the format its extension names (.png, .jpg/.jpeg,
// .bmp).
bool WriteDemoPicture(const std::string& path, std::vector<uint8_t>* out, std::string* error);
