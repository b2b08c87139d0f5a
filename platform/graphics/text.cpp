// Text in the default font: Shift-JIS bytes drawn character by character
// at fixed-pitch cells, so a line lands exactly where its width says.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/graphics/font.h"
#include "platform/graphics/graphics_state.h"
#include "platform/graphics/sjis_cells.h"
#include "platform/kit_graphics.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

namespace {

// Formatted text longer than this is cut (at a character boundary).
constexpr size_t kFormatBufferSize = 1024;

// A thickness counts hundreds of font weight, so 6 gives 600 and is bold, while 5 gives 500 and is
// not.
bool BoldWeight(int thickness) { return 100 * thickness >= 600; }

// Draws the text in one colour at (x, y), honouring blend and brightness.
int DrawPlain(int x, int y, KitColor colour, const char* text) {
  // A missing font is an error, but an invisible draw state is a success with nothing to draw, so
  // callers see 0 there.
  if (!KitFontAvailable()) return -1;
  if (KitDrawStateInvisible()) return 0;
  const KitDrawState& state = KitGfx().draw;
  const bool bold = BoldWeight(state.fontThickness);
  // Brightness scales each channel in whole numbers, rounding down: channel 0x80 at brightness 128
  // gives 128 * 128 / 255 = 64, and brightness 255 leaves the channel as it was.
  const Uint8 r = Uint8(int((colour >> 16) & 0xFF) * state.red / 255);
  const Uint8 g = Uint8(int((colour >> 8) & 0xFF) * state.green / 255);
  const Uint8 b = Uint8(int(colour & 0xFF) * state.blue / 255);
  SDL_Renderer* renderer = KitRenderer();
  // The walker hands over the byte offset, the byte length and the x of each cell. KitGetTextWidth
  // uses the same walker and font size, which keeps drawn and measured text in step.
  KitForEachSjisCell(text, std::strlen(text), state.fontSize, [&](size_t offset, int length, int cellX) {
    const KitGlyph* glyph = KitFindGlyph(text + offset, length, state.fontSize, bold);
    // A character without a glyph leaves its cell blank; the ones after it keep their places,
    // since cellX does not depend on glyph widths.
    if (glyph == nullptr || glyph->texture == nullptr) return;
    KitApplyTextureState(glyph->texture, KitTextureStateFor(true, false));
    // SDL keeps the colour on the texture, so it is set again before each copy. SDL failures are
    // reported but do not stop the line or change the result.
    if (SDL_SetTextureColorMod(glyph->texture, r, g, b) != 0) KitReportSdlError("colouring text");
    const SDL_Rect dest{x + cellX, y, glyph->width, glyph->height};
    if (SDL_RenderCopy(renderer, glyph->texture, nullptr, &dest) != 0) KitReportSdlError("drawing text");
  });
  return 0;
}

}  // namespace

int KitSetDefaultFontSize(int size) {
  if (!KitGraphicsReady()) return -1;
  // The trace comes before the range check, so a refused size is recorded too.
  KitTrace("KitSetDefaultFontSize", {double(size)});
  if (size <= 0) return -1;
  KitGfx().draw.fontSize = size;
  return 0;
}

int KitSetDefaultFontThickness(int thickness) {
  if (!KitGraphicsReady()) return -1;
  KitTrace("KitSetDefaultFontThickness", {double(thickness)});
  KitGfx().draw.fontThickness = thickness;
  return 0;
}

int KitGetTextWidth(const char* sjisText, int byteLength) {
  // The length is a count of bytes, not characters, and the text needs no terminator of its own.
  if (sjisText == nullptr || byteLength <= 0) return 0;
  return KitForEachSjisCell(sjisText, size_t(byteLength), KitGfx().draw.fontSize, [](size_t, int, int) {});
}

int KitDrawFormattedText(int x, int y, KitColor colour, const char* sjisFormat, ...) {
  if (!KitGraphicsReady() || sjisFormat == nullptr) return -1;
  char text[kFormatBufferSize];
  va_list args;
  va_start(args, sjisFormat);
  const int written = std::vsnprintf(text, sizeof text, sjisFormat, args);
  va_end(args);
  // A negative result is a formatting error. Otherwise it is the length the whole text would have
  // had, which is how the cut below is noticed.
  if (written < 0) return -1;
  // Never leave half of a double-byte character at a cut.
  if (size_t(written) >= sizeof text) {
    // The text is walked from the start because a Shift-JIS trail byte can have the value of a
    // lead byte, so the last byte alone does not tell. With 1022 single bytes before a double-byte
    // character, the lead byte lands at 1022 and the terminator at 1023; the last cell is then one
    // byte long and is removed. The size 2 affects the cell positions, which the callback ignores.
    size_t last = 0;
    int lastLength = 0;
    KitForEachSjisCell(text, std::strlen(text), 2, [&](size_t offset, int length, int) {
      last = offset;
      lastLength = length;
    });
    if (lastLength == 1 && KitSjisLeadByte(uint8_t(text[last]))) text[last] = '\0';
  }
  if (KitTraceEnabled()) KitTrace("KitDrawFormattedText", {double(x), double(y), double(colour)}, text);
  return DrawPlain(x, y, colour, text);
}

// The text is drawn as it stands, so a percent sign has no special meaning here. One call makes
// one trace event, since DrawPlain records nothing.
int KitDrawEdgedText(int x, int y, KitColor colour, KitColor edgeColour, const char* sjisText) {
  if (!KitGraphicsReady() || sjisText == nullptr) return -1;
  if (KitTraceEnabled())
    KitTrace("KitDrawEdgedText", {double(x), double(y), double(colour), double(edgeColour)}, sjisText);
  static constexpr int kEdge[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  // The eight one-pixel shifts go first so that the body, drawn last, covers their middle and
  // leaves an outline.
  for (const auto& d : kEdge) {
    if (DrawPlain(x + d[0], y + d[1], edgeColour, sjisText) != 0) return -1;
  }
  return DrawPlain(x, y, colour, sjisText);
}
