// Pickup drawing. World positions go to the screen as x - camera x and
// y + camera y; the trails and glows add the screen shake, the items
// themselves do not.
#include <iterator>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "field/pickups/drop_item_draw.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int kGlowSheet = 8;        // uiSheets: the 120 x 120 glow
constexpr int kIconSheet = 6;        // uiSheets: large item pictures and icons
constexpr int kCrystalSheet = 15;    // effectSheets
constexpr int kPopupSheet = 39;      // effectSheets: 40-px item pictures
constexpr int kGlowSize = 120;

struct OrbPicture {
  int16_t kind;
  int sheet;  // effectSheets
};
constexpr OrbPicture kOrbPictures[] = {
    {1, 24}, {2, 25}, {3, 26}, {11, 27}, {12, 28}, {13, 29},
    {41, 21}, {42, 22}, {43, 23}, {46, 73}, {47, 74}, {48, 75},
};

// The six trail entries drawn, oldest first, each a little more opaque.
constexpr int kTrailEntries[] = {11, 9, 7, 5, 3, 1};
constexpr int kTrailAlphas[] = {32, 68, 96, 128, 162, 196};
static_assert(std::size(kTrailEntries) == std::size(kTrailAlphas));

float ScreenX(float worldX) { return worldX - Game().cameraX; }
float ScreenY(float worldY) { return worldY + Game().cameraY; }

void DrawWholeCentred(KitHandle picture, float sx, float sy) {
  KitDrawImageRotated(TruncToInt(sx), TruncToInt(sy), 1.0, 0.0, picture, 1, 0);
}

void DrawCellCentred(KitHandle picture, float sx, float sy, int srcX, int srcY, int size, double scale = 1.0) {
  KitDrawImageRectRotated(TruncToInt(sx), TruncToInt(sy), srcX, srcY, size, size, scale, 0.0, picture, 1, 0);
}

void DrawTrailAndCore(const DropItem& item, KitHandle trail, KitHandle core, TrailStep offset) {
  const GameState& game = Game();
  for (std::size_t i = 0; i < std::size(kTrailEntries); ++i) {
    const int e = kTrailEntries[i];
    SetAlphaBlend(kTrailAlphas[i]);
    DrawWholeCentred(trail, ScreenX(item.trail.x[e] + offset.x) + game.shakeX,
                     ScreenY(item.trail.y[e] + offset.y) + game.shakeY);
  }
  SetAddBlend(255);
  DrawWholeCentred(core, ScreenX(item.x), ScreenY(item.y));
  ResetBlend();
}

// The glow behind crystals and rising pictures, with the shake; in 3 of 11
// frames a second, additive copy at 64. The glow's blending is the
// caller's; blend is what the picture after it is drawn with.
void DrawGlow(const DropItem& item, float additiveOffset, double scale, int blend) {
  const GameState& game = Game();
  const KitHandle glow = game.uiSheets[kGlowSheet];
  const float sx = ScreenX(item.x);
  const float sy = ScreenY(item.y);
  const auto draw = [&](float offset) {
    if (scale == 1.0) {
      DrawImageShaken(glow, sx - offset, sy - offset);
    } else {
      DrawCellCentred(glow, sx + game.shakeX, sy + game.shakeY, 0, 0, kGlowSize, scale);
    }
  };
  draw(kGlowSize / 2.0f);
  if (KitRandom(10) < 3) {
    SetAddBlend(64);
    draw(scale == 1.0 ? additiveOffset : kGlowSize / 2.0f);
    if (blend >= 0) {
      SetAlphaBlend(blend);
    } else {
      ResetBlend();
    }
  }
}

}  // namespace

void DrawOrb(const DropItem& item, TrailStep step) {
  for (const OrbPicture& p : kOrbPictures) {
    if (p.kind != item.type) continue;
    const KitHandle picture = Game().effectSheets[p.sheet];
    DrawTrailAndCore(item, picture, picture, step);
    return;
  }
}

void DrawBurstOrb(const DropItem& item) {
  const GameState& game = Game();
  const bool large = item.state == 2;
  const KitHandle trail = game.effectSheets[large ? 42 : 41];
  const KitHandle core = game.effectSheets[large ? 28 : 27];
  DrawTrailAndCore(item, trail, core, TrailStep{item.velocityX, item.velocityY});
}

void DrawCrystal(const DropItem& item) {
  DrawGlow(item, kGlowSize / 2.0f, 1.0, -1);
  DrawCellCentred(Game().effectSheets[kCrystalSheet], ScreenX(item.x), ScreenY(item.y), 40, 0, 40);
}

void DrawRisingPicture(const DropItem& item) {
  const GameState& game = Game();
  const float sx = ScreenX(item.x);
  const float sy = ScreenY(item.y);
  const int kind = item.type;
  if (kind <= 124) {
    // Opaque while rising and a little after (the kit clamps the level),
    // then fading out as the clock runs past 200.
    const int alpha = 455 - item.age;
    SetAlphaBlend(alpha);
    DrawGlow(item, 45.0f, 1.0, alpha);
    int column = 0;
    int row = 0;
    if (kind <= 106) {
      column = kind - 101;
    } else if (kind <= 112) {
      column = kind - 107, row = 40;
    } else if (kind <= 118) {
      column = kind - 113, row = 80;
    } else {
      column = kind - 120, row = 200;
    }
    DrawCellCentred(game.effectSheets[kPopupSheet], sx, sy, column * 40, row, 40);
    ResetBlend();
  } else if (kind <= 134) {
    DrawGlow(item, kGlowSize / 2.0f, 2.0, -1);
    // The column counts from 90, past the picture's right edge, so these
    // pictures show nothing; kept as the game draws them.
    DrawCellCentred(game.uiSheets[kIconSheet], sx, sy, (kind - 90) * 80, 0, 80);
  } else {
    DrawGlow(item, kGlowSize / 2.0f, 1.0, -1);
    const int icon = item.param;
    int column = 0;
    int row = 0;
    if (icon <= 113) {
      column = icon - 101;
    } else if (icon <= 126) {
      column = icon - 114, row = 30;
    } else {
      column = icon - 127, row = 60;
    }
    DrawCellCentred(game.uiSheets[kIconSheet], sx, sy, column * 30, row, 30);
  }
}
