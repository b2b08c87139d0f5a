/*
 * Turns single Shift-JIS characters into white textures, cached by character, size and weight.
 * KitTextStart finds the font file and opens it once as a trial; KitFindGlyph then opens further
 * sizes on demand and renders a character when it is not in the cache. An empty path is the sign
 * that text is off. KitTextStop has to run while the renderer that made the textures still exists.
 */
#include "platform/graphics/font.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/graphics/graphics_state.h"
#include "platform/kit_internal.h"

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr const char* kFontFolder = "/usr/share/fonts";
constexpr const char* kFontFile = "ipag.ttf";
// Distinct characters x sizes kept before the cache starts again.
constexpr size_t kMaxGlyphs = 8192;

struct FontModule {
  bool ttfStarted = false;
  std::string path;  // empty when the font is missing
  // Keyed by size and bold. A null entry records a failed open, so it is neither retried nor
  // reported again before KitTextStop.
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  std::unordered_map<uint64_t, KitGlyph> glyphs;
};

FontModule& Fonts() {
  // Never destroyed: its fonts belong to SDL_ttf, which has been shut down
  // by then; closing them during exit would call into a stopped library.
  static FontModule* module = new FontModule();
  return *module;
}

std::string LocateFont() {
  std::error_code error;
  if (std::filesystem::is_regular_file(kFontPath, error)) return kFontPath;
  // Folders that may not be read are stepped over; any other error ends the search as if the font
  // were missing.
  for (auto it = std::filesystem::recursive_directory_iterator(
           kFontFolder, std::filesystem::directory_options::skip_permission_denied, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->path().filename() == kFontFile) return it->path().string();
  }
  return {};
}

// Every pointer KitFindGlyph gave out is invalid after this.
void ClearGlyphs() {
  for (auto& [key, glyph] : Fonts().glyphs) {
    if (glyph.texture != nullptr) SDL_DestroyTexture(glyph.texture);
  }
  Fonts().glyphs.clear();
}

TTF_Font* FontFor(int size, bool bold) {
  FontModule& f = Fonts();
  auto it = f.fonts.find({size, bold});
  if (it != f.fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(f.path.c_str(), size);
  if (font == nullptr) {
    std::fprintf(stderr, "opening the font %s at size %d: %s\n", f.path.c_str(), size, TTF_GetError());
  } else {
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
  }
  f.fonts[{size, bold}] = font;
  return font;
}

bool IsBlank(const char* sjis, int length) {
  return (length == 1 && sjis[0] == ' ') || (length == 2 && uint8_t(sjis[0]) == 0x81 && uint8_t(sjis[1]) == 0x40);
}

}  // namespace

void KitTextStart() {
  FontModule& f = Fonts();
  if (!f.ttfStarted) {
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "starting the font renderer: %s (text will not be drawn)\n", TTF_GetError());
      return;
    }
    f.ttfStarted = true;
  }
  f.path = LocateFont();
  if (f.path.empty()) {
    std::fprintf(stderr,
                 "the default font %s was not found (install the fonts-ipafont-gothic package); "
                 "text will not be drawn\n",
                 kFontPath);
    return;
  }
  // The trial open uses the current draw state's font size; a file that will not open turns text
  // off here, not at the first character.
  if (FontFor(KitGfx().draw.fontSize, false) == nullptr) f.path.clear();
}

void KitTextStop() {
  FontModule& f = Fonts();
  ClearGlyphs();
  // The fonts must be closed before TTF_Quit shuts their library down.
  for (auto& [key, font] : f.fonts) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  f.fonts.clear();
  f.path.clear();
  if (f.ttfStarted) {
    TTF_Quit();
    f.ttfStarted = false;
  }
}

bool KitFontAvailable() { return !Fonts().path.empty(); }

const KitGlyph* KitFindGlyph(const char* sjis, int length, int size, bool bold) {
  FontModule& f = Fonts();
  if (f.path.empty() || size <= 0) return nullptr;
  const uint32_t code = length == 2 ? uint32_t(uint8_t(sjis[0])) << 8 | uint8_t(sjis[1]) : uint8_t(sjis[0]);
  // The character fills bits 0 to 15, the size 16 to 47 and bold bit 48: code 0x82A0 at size 16
  // gives 0x1082A0.
  const uint64_t key = uint64_t(code) | uint64_t(uint32_t(size)) << 16 | uint64_t(bold) << 48;
  auto it = f.glyphs.find(key);
  if (it != f.glyphs.end()) return &it->second;
  // The whole cache goes at once, so a caller must not keep a glyph pointer across another call.
  if (f.glyphs.size() >= kMaxGlyphs) ClearGlyphs();

  KitGlyph glyph;
  TTF_Font* font = FontFor(size, bold);
  const std::string utf8 = KitSjisToUtf8(sjis, size_t(length));
  // Blanks and failed characters are cached too, without a texture, so they are not rendered again
  // on each draw.
  if (font != nullptr && !utf8.empty() && !IsBlank(sjis, length)) {
    SDL_Surface* surface = TTF_RenderUTF8_Solid(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
      std::fprintf(stderr, "rendering a character: %s\n", TTF_GetError());
    } else {
      glyph.texture = SDL_CreateTextureFromSurface(KitRenderer(), surface);
      if (glyph.texture == nullptr) KitReportSdlError("uploading a character");
      // The size is kept even if the upload failed, and must be read before the surface is freed.
      glyph.width = surface->w;
      glyph.height = surface->h;
      SDL_FreeSurface(surface);
    }
  }
  return &(f.glyphs[key] = glyph);
}
