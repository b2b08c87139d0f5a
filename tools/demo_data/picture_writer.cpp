#include "tools/demo_data/picture_writer.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "scenes/area_select_layout.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/demo_data/demo_mansion_pictures.h"
#include "tools/demo_data/jpeg_compress.h"
#include "tools/demo_data/kit_words.h"
#include "tools/demo_data/tiny_font.h"

extern "C" {
#include <jpeglib.h>
}

namespace {

constexpr uint32_t kWhite = Rgba(255, 255, 255, 255);
constexpr uint32_t kShadow = Rgba(0, 0, 0, 255);

uint32_t Hash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// A saturated colour picked by the hash, so neighbouring files differ.
void BaseColour(const std::string& path, int* r, int* g, int* b) {
  const uint32_t h = Hash(path);
  const int hue = int(h % 360), sector = hue / 60, f = (hue % 60) * 255 / 60;
  const int rising = f, falling = 255 - f;
  const int table[6][3] = {{255, rising, 0}, {falling, 255, 0}, {0, 255, rising},
                           {0, falling, 255}, {rising, 0, 255}, {255, 0, falling}};
  *r = 40 + table[sector][0] * 3 / 4;
  *g = 40 + table[sector][1] * 3 / 4;
  *b = 40 + table[sector][2] * 3 / 4;
}

void DrawLabel(Canvas& c, int x, int y, const std::string& text, int scale) {
  c.DrawText(x + 1, y + 1, text, scale, scale, kShadow);
  c.DrawText(x, y, text, scale, scale, kWhite);
}

// A title centred in its cell at the largest scale (up to 3) that fits.
void DrawTitle(Canvas& c, int x, int y, int w, int h, const std::string& title) {
  for (int scale = 3; scale >= 1; --scale) {
    const int tw = TextWidth(title) * scale, th = kGlyphHeight * scale;
    if (tw + 4 > w || th + 4 > h) continue;
    const int tx = x + (w - tw) / 2, ty = y + (h - th) / 2;
    DrawLabel(c, tx, ty, title, scale);
    return;
  }
}

// A border kFrameWidth wide in the colour, the line's colour along its
// outer and inner edges; inside it stays as it was.
constexpr int kFrameWidth = 4;
void DrawFrame(Canvas& c, int x, int y, int w, int h, uint32_t colour, uint32_t line = kWhite) {
  for (int inset = 0; inset < kFrameWidth; ++inset) {
    const uint32_t ring = inset == 0 || inset == kFrameWidth - 1 ? line : colour;
    const int rx = x + inset, ry = y + inset, rw = w - 2 * inset, rh = h - 2 * inset;
    c.FillRect(rx, ry, rw, 1, ring);
    c.FillRect(rx, ry + rh - 1, rw, 1, ring);
    c.FillRect(rx, ry, 1, rh, ring);
    c.FillRect(rx + rw - 1, ry, 1, rh, ring);
  }
}

// The arrow cells: cell 0 an arrowhead pointing up at its head, cell 1 one
// pointing down at its foot, each white with a black edge; transparent
// elsewhere. The title lays them over the rows above and below the chosen
// one: so they stand beyond those rows' words, pointing on to the rows
// further off.
void DrawArrows(Canvas& c, const PictureSize& size) {
  constexpr int kArrowHeight = 10;
  const int cellHeight = size.cellHeight > 0 ? size.cellHeight : c.height / 2;
  const int middle = c.width / 2;
  const int upTop = 2;                                   // its point on top
  const int downTop = 2 * cellHeight - kArrowHeight - 7;  // its point below
  for (int pass = 0; pass < 2; ++pass) {
    const int grow = pass == 0 ? 1 : 0;  // the black edge first, one pixel wider
    const uint32_t colour = pass == 0 ? kShadow : kWhite;
    for (int row = -grow; row < kArrowHeight + grow; ++row) {
      const int upHalf = std::max(row, 0) + grow, downHalf = std::max(kArrowHeight - 1 - row, 0) + grow;
      c.FillRect(middle - upHalf, upTop + row, 2 * upHalf + 1, 1, colour);
      c.FillRect(middle - downHalf, downTop + row, 2 * downHalf + 1, 1, colour);
    }
  }
}

// An arrowhead filling the cell, white with a black edge, pointing right
// (or left); transparent around it.
void DrawPointer(Canvas& c, const PictureCell& cell, bool right) {
  const int half = cell.height / 2;
  for (int pass = 0; pass < 2; ++pass) {
    const int inset = pass;  // the black edge first, then white one pixel inside it
    const uint32_t colour = pass == 0 ? kShadow : kWhite;
    for (int row = inset; row < cell.height - inset; ++row) {
      const int fromMiddle = std::abs(row - half);
      const int length = (cell.width - 2 * inset) * (half - fromMiddle) / std::max(half, 1);
      if (length <= 0) continue;
      const int x = right ? cell.x + inset : cell.x + cell.width - inset - length;
      c.FillRect(x, cell.y + row, length, 1, colour);
    }
  }
}

// A four-pointed star centred at (cx, cy), its points `reach` pixels out,
// in the colour with its outermost fifth in the edge colour. What lies
// around it stays as it was.
void DrawStar(Canvas& c, int cx, int cy, int reach, uint32_t colour, uint32_t edge) {
  const double limit = std::sqrt(double(reach));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // Inside when the square roots of the distances sum below the limit:
      // a star whose points thin to the tips.
      const double t = (std::sqrt(double(std::abs(dx))) + std::sqrt(double(std::abs(dy)))) / limit;
      if (t > 1) continue;
      const uint32_t pixel = t > 0.8 ? edge : colour;
      c.Set(cx + dx, cy + dy, pixel);
    }
}

// The twinkles: in each cell of the first row, a star at the corner of the
// window the area select lays the cell about (the cell's top left is the
// corner less the sparkle's offset), its points reaching less far from one
// cell to the next so that the flicker between cells twinkles. Each stays
// inside the window's corner, clear of the name plate.
void DrawTwinkles(Canvas& c, const PictureSize& size) {
  const int cell = size.cellWidth > 0 ? size.cellWidth : c.width;
  constexpr int kReaches[] = {10, 8, 6};
  for (int i = 0; i < int(std::size(kReaches)) && cell * i < c.width; ++i)
    DrawStar(c, cell * i - area_select_layout::kSparkleDx, -area_select_layout::kSparkleDy, kReaches[i],
             Rgba(255, 240, 180, 255), Rgba(255, 190, 60, 160));
}

// A pixel of the words at the level (the kit's white at it), its black
// edge kept black.
uint32_t Dimmed(uint32_t rgba, int level) {
  const auto channel = [level](uint32_t v) { return v * uint32_t(level) / 255; };
  return channel(rgba >> 24) << 24 | channel((rgba >> 16) & 0xFF) << 16 | channel((rgba >> 8) & 0xFF) << 8 |
         (rgba & 0xFF);
}

// The most texts one screen of the kit's words holds.
constexpr size_t kWordsPerScreen = 12;

// The words drawn by the kit, each centred in its rectangle.
bool DrawWords(Canvas& c, std::span<const PictureLabel> words, int dimLevel, std::string* error) {
  for (size_t first = 0; first < words.size(); first += kWordsPerScreen) {
    const std::span<const PictureLabel> batch = words.subspan(first, std::min(kWordsPerScreen, words.size() - first));
    std::vector<const char*> texts;
    for (const PictureLabel& word : batch) texts.push_back(word.text);
    std::vector<Canvas> drawn;
    if (!DrawKitWords(texts, &drawn, error)) return false;
    for (size_t i = 0; i < batch.size(); ++i) {
      const PictureLabel& word = batch[i];
      const Canvas& picture = drawn[i];
      const int left = word.x + (word.width - picture.width) / 2, top = word.y + (word.height - picture.height) / 2;
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
          const uint32_t pixel = picture.At(x, y);
          if ((pixel & 0xFF) != 0) c.Set(left + x, top + y, word.dim ? Dimmed(pixel, dimLevel) : pixel);
        }
    }
  }
  return true;
}

// A pane over a chosen row: a white border around it, and inside a warm
// tint, translucent enough that the row's dimmed words show through it
// brighter than the other rows' while its dark base stays dark for them.
constexpr uint32_t kPaneTint = Rgba(255, 220, 120, 28);
constexpr uint32_t kPaneBorder = Rgba(255, 255, 255, 255);
constexpr int kPaneBorderWidth = 2;

// The dark base: the game's white text on it stands out well over 10:1.
constexpr uint32_t kDarkBase = Rgba(20, 22, 34, 255);

void DrawPane(Canvas& c, const PictureCell& cell) {
  c.FillRect(cell.x, cell.y, cell.width, cell.height, kPaneBorder);
  c.FillRect(cell.x + kPaneBorderWidth, cell.y + kPaneBorderWidth, cell.width - 2 * kPaneBorderWidth,
             cell.height - 2 * kPaneBorderWidth, kPaneTint);
}

void DrawPanes(Canvas& c, const PictureSize& size) {
  for (const PictureCell& cell : size.cells) DrawPane(c, cell);
}

bool DrawCells(Canvas& c, const std::string& path, const PictureSize& size, std::string* error) {
  int r, g, b;
  BaseColour(path, &r, &g, &b);
  const bool screen = size.style == PictureStyle::Screen;
  const bool faint = size.style == PictureStyle::Faint;
  if (faint) r /= 4, g /= 4, b /= 4;
  // Dark enough that the game's words (white, or its own text colours)
  // stand out on it.
  if (size.wordsOver) r /= 3, g /= 3, b /= 3;
  // A window of words: near black, its colour only a hint, so that even
  // dimmed words stand out on it.
  const bool panels = size.style == PictureStyle::Panels;
  if (panels) r = 14 + r / 8, g = 14 + g / 8, b = 20 + b / 8;
  const int fillAlpha = screen || panels ? 255 : faint ? 96 : 170;
  const int lineAlpha = faint ? 128 : 255;
  const int cw = size.cellWidth > 0 ? size.cellWidth : c.width;
  const int ch = size.cellHeight > 0 ? size.cellHeight : c.height;
  const std::string name = ShortName(path);
  const bool named = size.words.empty();
  const bool nameInCells = named && TextWidth(name) + 4 <= cw && ch >= 22;
  // A checker of two tints, so every cell's edge shows.
  const auto drawCell = [&](int x, int y, int w, int h, int index, int parity) {
    const int tint = parity == 0 ? 0 : 40 / (size.wordsOver || panels ? 3 : 1);
    const int cr = std::max(0, r - tint), cg = std::max(0, g - tint), cb = std::max(0, b - tint);
    c.FillRect(x, y, w, h, Rgba(cr, cg, cb, fillAlpha));
    if (panels) return;
    // Under the game's words only the tints mark the cells, and the first
    // cell alone bears its number and the name.
    if (size.wordsOver && index != 0) return;
    if (!size.wordsOver) {
      const uint32_t line = Rgba(255, 255, 255, lineAlpha);
      c.FillRect(x, y, w, 1, line);
      c.FillRect(x, y, 1, h, line);
      c.FillRect(x + w - 1, y, 1, h, line);
      c.FillRect(x, y + h - 1, w, 1, line);
    }
    // A cell that holds words is named by them: its number could only lie
    // across them.
    const bool worded = std::any_of(size.words.begin(), size.words.end(), [&](const PictureLabel& word) {
      return word.x >= x && word.y >= y && word.x + word.width <= x + w && word.y + word.height <= y + h;
    });
    const std::string number = std::to_string(index);
    if (!worded && TextWidth(number) + 4 <= w && h >= 11) DrawLabel(c, x + 2, y + 2, number, 1);
    if (nameInCells) DrawLabel(c, x + 2, y + 12, name, 1);
    if (size.originLabels) DrawLabel(c, x + 2, y + kOriginLabelY, OriginLabel(x, y), 1);
    if (index >= 0 && static_cast<size_t>(index) < size.titles.size()) DrawTitle(c, x, y, w, h, size.titles[index]);
  };
  int index = 0;
  if (!size.cells.empty()) {
    for (const PictureCell& cell : size.cells) {
      drawCell(cell.x, cell.y, cell.width, cell.height, index, index % 2);
      ++index;
    }
  } else {
    for (int y = 0; y < c.height; y += ch) {
      for (int x = 0; x < c.width; x += cw, ++index) {
        drawCell(x, y, cw, ch, index, (x / cw + y / ch) % 2);
      }
    }
  }
  for (const PictureCell& cell : size.clear) c.FillRect(cell.x, cell.y, cell.width, cell.height, 0);
  for (const PicturePanel& panel : size.panels) {
    const PictureCell& cut = panel.cut;
    c.FillRect(cut.x, cut.y, cut.width, cut.height, 0);
    switch (panel.look) {
      case PanelLook::Cell:
        drawCell(cut.x, cut.y, panel.shownWidth, cut.height, index, index % 2);
        ++index;
        break;
      case PanelLook::Hollow:
        DrawFrame(c, cut.x, cut.y, panel.shownWidth, cut.height, Rgba(r, g, b, 255));
        break;
      case PanelLook::Outline:
        DrawFrame(c, cut.x, cut.y, panel.shownWidth, cut.height, kWhite, kShadow);
        break;
      case PanelLook::Star:
        DrawStar(c, cut.x + panel.shownWidth / 2, cut.y + cut.height / 2, std::min(panel.shownWidth, cut.height) / 2 - 1,
                 Rgba(255, 214, 64, 255), Rgba(96, 64, 0, 255));
        break;
      case PanelLook::PointRight:
      case PanelLook::PointLeft:
        DrawPointer(c, {cut.x, cut.y, panel.shownWidth, cut.height}, panel.look == PanelLook::PointRight);
        break;
      case PanelLook::Pane:
        DrawPane(c, {cut.x, cut.y, panel.shownWidth, cut.height});
        break;
    }
  }
  if (named && !nameInCells && !size.wordsOver && !panels) {
    // One label across the middle when the cells are too small for it.
    for (int scale = 3; scale >= 1; --scale) {
      const int w = TextWidth(name) * scale, h = kGlyphHeight * scale;
      if (w + 4 > c.width || h + 4 > c.height) continue;
      const int x = (c.width - w) / 2, y = (c.height - h) / 2;
      c.FillRect(x - 2, y - 2, w + 4, h + 4, Rgba(0, 0, 0, 200));
      DrawLabel(c, x, y, name, scale);
      break;
    }
  }
  if ((screen || faint) && !size.wordsOver) {
    const int w = TextWidth(name) * 4;
    if (w + 8 <= c.width) {
      const int x = (c.width - w) / 2, y = c.height / 2 - 14;
      c.FillRect(x - 4, y - 4, w + 8, kGlyphHeight * 4 + 8, Rgba(0, 0, 0, screen ? 255 : 160));
      DrawLabel(c, x, y, name, 4);
    }
  }
  return size.words.empty() || DrawWords(c, size.words, size.dimLevel, error);
}

// The digit sheet: small digits 9x11 at (9d, 0), large digits 9x16 at
// (9d, 11) and (9d, 55), the clock mark 9x11 at (0, 44); transparent around.
void DrawDigits(Canvas& c) {
  for (int d = 0; d < 10; ++d) {
    const std::string digit(1, char('0' + d));
    c.DrawText(9 * d + 2, 2, digit, 1, 1, kWhite);
    c.DrawText(9 * d + 2, 11 + 1, digit, 1, 2, Rgba(255, 230, 120, 255));
    c.DrawText(9 * d + 2, 55 + 1, digit, 1, 2, Rgba(140, 230, 255, 255));
  }
  const uint32_t mark = Rgba(255, 255, 255, 255);
  c.FillRect(1, 45, 7, 1, mark);
  c.FillRect(1, 53, 7, 1, mark);
  c.FillRect(1, 45, 1, 9, mark);
  c.FillRect(7, 45, 1, 9, mark);
  c.FillRect(4, 47, 1, 3, mark);
  c.FillRect(4, 49, 2, 1, mark);
}

bool EndsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
  return true;
}

}  // namespace

void Canvas::Set(int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  p[0] = uint8_t(colour >> 24);
  p[1] = uint8_t(colour >> 16);
  p[2] = uint8_t(colour >> 8);
  p[3] = uint8_t(colour);
}

uint32_t Canvas::At(int x, int y) const {
  const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void Canvas::FillRect(int x, int y, int w, int h, uint32_t colour) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) Set(xx, yy, colour);
}

void Canvas::DrawText(int x, int y, const std::string& text, int scaleX, int scaleY, uint32_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t* rows = GlyphRows(text[i]);
    const int gx = x + int(i) * (kGlyphWidth + 1) * scaleX;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (rows[row] & (1 << (kGlyphWidth - 1 - col)))
          FillRect(gx + col * scaleX, y + row * scaleY, scaleX, scaleY, colour);
  }
}

int TextWidth(const std::string& text) {
  return text.empty() ? 0 : int(text.size()) * (kGlyphWidth + 1) - 1;
}

std::string OriginLabel(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

std::string ShortName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  // Numbered files (block skins, background chips) differ only by their set
  // folder: keep it in the label so a picture from the wrong set shows.
  if (slash != std::string::npos && slash > 0 && !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
    const size_t before = path.find_last_of('/', slash - 1);
    name = path.substr(before == std::string::npos ? 0 : before + 1, slash - (before == std::string::npos ? 0 : before + 1)) +
           "/" + name;
  }
  return name;
}

Canvas DrawDemoPicture(const std::string& path, const PictureSize& size, std::string* error) {
  Canvas canvas(size.width, size.height);
  if (size.style == PictureStyle::Digits) {
    DrawDigits(canvas);
  } else if (size.style == PictureStyle::Mist) {
    DrawDemoMist(canvas, path);
  } else if (size.style == PictureStyle::Mansion) {
    DrawDemoMansionPicture(canvas, path);
  } else if (size.style == PictureStyle::Arrows) {
    DrawArrows(canvas, size);
  } else if (size.style == PictureStyle::Twinkles) {
    DrawTwinkles(canvas, size);
  } else if (size.style == PictureStyle::Dark) {
    canvas.FillRect(0, 0, canvas.width, canvas.height, kDarkBase);
  } else if (size.style == PictureStyle::Pane) {
    DrawPanes(canvas, size);
  } else {
    std::string why;
    if (!DrawCells(canvas, path, size, &why)) {
      why = path + ": its words: " + why;
      if (error != nullptr)
        *error = why;
      else
        std::fprintf(stderr, "%s\n", why.c_str());
    }
  }
  return canvas;
}

bool EncodePng(const Canvas& canvas, std::vector<uint8_t>* out, std::string* error) {
  out->clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    *error = "png_create_write_struct failed";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng could not encode the picture";
    return false;
  }
  png_set_write_fn(
      png, out,
      [](png_structp p, png_bytep data, png_size_t length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        bytes->insert(bytes->end(), data, data + length);
      },
      nullptr);
  // Fast rather than small: the archives compress nothing further anyway.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, png_uint_32(canvas.width), png_uint_32(canvas.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.height; ++y)
    png_write_row(png, canvas.rgba.data() + size_t(y) * size_t(canvas.width) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool EncodeJpeg(const Canvas& canvas, std::vector<uint8_t>* out, std::string* error) {
  // libjpeg's default error handler exits; it only fails on out-of-memory
  // for a well-formed in-memory picture like this one.
  JpegLayout layout;
  layout.width = canvas.width;
  layout.height = canvas.height;
  layout.quality = 90;
  *out = CompressJpeg(layout, [&](int y, JSAMPLE* row) {
    const uint8_t* src = canvas.rgba.data() + size_t(y) * size_t(canvas.width) * 4;
    for (int x = 0; x < canvas.width; ++x) std::memcpy(row + size_t(x) * 3, src + size_t(x) * 4, 3);
  });
  if (out->empty()) {
    *error = "libjpeg wrote nothing";
    return false;
  }
  return true;
}

std::vector<uint8_t> EncodeBmp(const Canvas& canvas) {
  // 24-bit, bottom-up, rows padded to four bytes.
  const uint32_t stride = (uint32_t(canvas.width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * uint32_t(canvas.height);
  std::vector<uint8_t> out(54 + pixelBytes, 0);
  auto put32 = [&out](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, uint32_t(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(canvas.width));
  put32(22, uint32_t(canvas.height));
  out[26] = 1;
  out[28] = 24;
  put32(34, pixelBytes);
  for (int y = 0; y < canvas.height; ++y) {
    uint8_t* dst = &out[54 + size_t(canvas.height - 1 - y) * stride];
    for (int x = 0; x < canvas.width; ++x) {
      const uint32_t c = canvas.At(x, y);
      dst[x * 3 + 0] = uint8_t(c >> 8);
      dst[x * 3 + 1] = uint8_t(c >> 16);
      dst[x * 3 + 2] = uint8_t(c >> 24);
    }
  }
  return out;
}

bool WriteDemoPicture(const std::string& path, std::vector<uint8_t>* out, std::string* error) {
  error->clear();
  const Canvas canvas = DrawDemoPicture(path, PictureSizeFor(path), error);
  if (!error->empty()) return false;
  if (EndsWith(path, ".bmp")) {
    *out = EncodeBmp(canvas);
    return true;
  }
  if (EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) return EncodeJpeg(canvas, out, error);
  return EncodePng(canvas, out, error);
}
