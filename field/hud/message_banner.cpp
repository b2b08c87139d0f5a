// The field's message banner: a one-line note near the top of the screen
// about pickups, locked doors, learned spells and enemy casts. A banner shows
// for 150 frames; a later one replaces it at once.
#include <cstring>
#include <iterator>

#include "core/banner_kind.h"
#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "field/hud/field_hud.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int16_t kBannerFrames = 150;
constexpr int kFrameSheet = 3;    // GameState::uiSheets
constexpr int kIconSheet = 6;     // GameState::uiSheets: accessory and food icons (never loaded)
constexpr int kItemSheet = 39;    // GameState::effectSheets: key-item icons
constexpr int kCrystalSheet = 15; // GameState::effectSheets

// The text of a fixed-width field up to its terminator, never past the field.
template <size_t N>
const char* FieldText(const char (&field)[N], int* length) {
  *length = int(strnlen(field, N - 1));
  return field;
}

// The entry of a name table, or none for a value outside it.
template <size_t Rows, size_t N>
const char* TableEntry(const char (&table)[Rows][N], int value, int* length) {
  if (value < 0 || value >= int(Rows)) return nullptr;
  return FieldText(table[value], length);
}

bool IsFixedText(int kind) {
  return (kind >= 3 && kind <= 13) || (kind >= 15 && kind <= 17) || (kind >= 19 && kind <= 26) ||
         kind == 28 || (kind >= 30 && kind <= 33);
}

void DrawIcon(int sheetX, int sheetY, KitHandle sheet, int size, int x, int y) {
  DrawImageRectShaken(float(x), float(y), sheet, sheetX, sheetY, size, size, 1, 0, 1);
}

// The key item's 40 x 40 icon, cut by the item's row of the sheet. Items 20
// and up also draw the cell (40 (v - 20), 40), so item 20 shows item 7's.
void DrawKeyItemIcon(int value, int x, int y) {
  const KitHandle sheet = Game().effectSheets[kItemSheet];
  if (value >= 1 && value <= 6) {
    DrawIcon(40 * (value - 1), 0, sheet, 40, x, y);
  } else if (value >= 7 && value <= 12) {
    DrawIcon(40 * (value - 7), 40, sheet, 40, x, y);
  } else if (value >= 13 && value <= 18) {
    DrawIcon(40 * (value - 13), 80, sheet, 40, x, y);
  }
  if (value >= 20) DrawIcon(40 * (value - 20), 40, sheet, 40, x, y);
}

void DrawAccessoryIcon(int value, int x, int y) {
  const KitHandle sheet = Game().uiSheets[kIconSheet];
  if (value <= 13) {
    DrawIcon(30 * (value - 1), 0, sheet, 30, x, y);
  } else if (value <= 26) {
    DrawIcon(30 * (value - 14), 30, sheet, 30, x, y);
  } else {
    DrawIcon(30 * (value - 27), 60, sheet, 30, x, y);
  }
}

void DrawCrystal(int x, int y) {
  KitDrawImageRectRotated(x, y, 40, 0, 40, 40, 1.0, 0.0, Game().effectSheets[kCrystalSheet], 1, 0);
}

// The banner's content for its kind and value; the frame is drawn already.
void DrawBannerContent(int kind, int value) {
  const KitColor white = MakeColor(255, 255, 255);
  int length = 0;
  if (IsFixedText(kind)) {
    const char* text = FieldText(BannerTexts[kind], &length);
    const int w = KitGetTextWidth(text, length);
    KitDrawFormattedText(400 - w / 2, 28, white, "%s", text);
    return;
  }
  switch (kind) {
    // The name tables and the cast messages are checked by the value: a value
    // without an entry shows the frame alone instead of reading past the
    // table. That leaves key items 35 and 36 (past the names) without an icon.
    case ToInt(BannerKind::KeyItemGot): {
      const char* name = TableEntry(KeyItemNames, value, &length);
      if (name == nullptr) return;
      const int w = KitGetTextWidth(name, length);
      DrawKeyItemIcon(value, 336 - w / 2, 14);
      KitDrawFormattedText(380 - w / 2, 28, white, BannerTexts[kind], name);
      return;
    }
    case ToInt(BannerKind::AccessoryGot): {
      const char* name = TableEntry(AccessoryNames, value, &length);
      if (name == nullptr) return;
      const int w = KitGetTextWidth(name, length);
      DrawAccessoryIcon(value, 335 - w / 2, 20);
      KitDrawFormattedText(380 - w / 2, 27, white, BannerTexts[kind], name);
      return;
    }
    case ToInt(BannerKind::ConsumableGot): {
      const char* name = TableEntry(FoodItemNames, value, &length);
      if (name == nullptr) return;
      const int w = KitGetTextWidth(name, length);
      DrawIcon(30 * (value - 1), 90, Game().uiSheets[kIconSheet], 30, 336 - w / 2, 19);
      KitDrawFormattedText(380 - w / 2, 28, white, BannerTexts[kind], name);
      return;
    }
    case ToInt(BannerKind::CrystalGot): {
      const char* text = FieldText(BannerTexts[kind], &length);
      const int h = KitGetTextWidth(text, length) / 2;
      DrawCrystal(385 - h, 35);
      // A glow of three or four faint additive copies.
      for (int pass = 0; pass < KitRandom(2) + 3; ++pass) {
        SetAddBlend(16);
        DrawCrystal(385 - h, 35);
        ResetBlend();
      }
      KitDrawFormattedText(415 - h, 27, white, "%s", text);
      return;
    }
    case ToInt(BannerKind::CastMessage): {
      // Drawn as text, never as a format.
      const char* text = TableEntry(CastMessages, value, &length);
      if (text == nullptr) return;
      const int w = KitGetTextWidth(text, length);
      KitDrawFormattedText(400 - w / 2, 28, white, "%s", text);
      return;
    }
    default:
      return;  // a kind without content: the frame alone
  }
}

}  // namespace

namespace field_hud {

void PostMessageBanner(FieldHudState& hud, uint8_t kind, int16_t value) {
  hud.bannerTimer = kBannerFrames;
  hud.bannerKind = kind;
  hud.bannerValue = value;
}

void DrawMessageBanner(const FieldHudState& hud) {
  if (hud.bannerTimer <= 0) return;
  DrawImageRectShaken(240.0f, 10.0f, Game().uiSheets[kFrameSheet], 192, 462, 320, 52, 1, 0, 1);
  DrawBannerContent(hud.bannerKind, hud.bannerValue);
}

void TickMessageBanner(FieldHudState& hud, uint8_t overlayMode) {
  if (hud.bannerTimer <= 0) return;
  // A pause or any other overlay window holds the banner where it is.
  if (overlayMode == 0) --hud.bannerTimer;
}

}  // namespace field_hud
