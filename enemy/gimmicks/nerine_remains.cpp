// The doll-user's remains (59): the figure the defeated boss leaves, fading
// in (also under a window) and offering its event with a talk prompt until
// the player's talk action takes it.
#include "core/draw_helpers.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/field_world.h"

namespace {

// Draws a figure that fades in and, while the player overlaps it and the used slot is still 0,
// adds a prompt and writes the event id from p5 into pendingEventId. The event is only named here,
// not started. The figure is drawn and faded before any early return, so it stays visible after
// its event has been taken.
constexpr int kFigureSheet = 123;  // enemySprites: nerine_death_r.png
constexpr int kPromptPicture = 50; // blockSkins
constexpr int kPackSheet = 40;     // effectSheets: pack.png
constexpr int16_t kFadeStep = 5;
constexpr int16_t kOpaque = 255;
constexpr int kPromptGlows = 5;
constexpr int kPackGlows = 2;

void DrawPrompt(int sx, int sy) {
  GameState& game = Game();
  const KitHandle prompt = game.blockSkins[kPromptPicture];
  DrawImageRectShaken(float(sx - 48), float(sy - 60), prompt, 120, 0, 120, 60, 1, 0, 1);
  for (int i = 0; i < kPromptGlows; ++i) {
    SetAddBlend(128);
    DrawImageRectShaken(float(sx - 48), float(sy - 60), prompt, 120, 0, 120, 60, 1, 0, 1);
    ResetBlend();
  }
  const KitHandle pack = game.effectSheets[kPackSheet];
  DrawImageRectShaken(float(sx - 14), float(sy - 95), pack, 0, 0, 80, 50, 1, 0, 1);
  for (int i = 0; i < kPackGlows; ++i) {
    SetAddBlend(128);
    DrawImageRectShaken(float(sx - 14), float(sy - 95), pack, 0, 0, 80, 50, 1, 0, 1);
    ResetBlend();
  }
}

}  // namespace

bool UpdateNerineRemains(Enemy& remains, FieldWorld& field) {
  gimmicks::RemainsSlots slots(remains);
  const int sx = gimmicks::ScreenX(remains.x);
  const int sy = gimmicks::ScreenY(remains.y);
  SetAlphaBlend(remains.fadeAlpha);
  DrawImageRectShaken(float(sx - 40), float(sy - 50), Game().enemySprites[kFigureSheet], 0, 108, 120, 108, 1,
                      remains.facing != 0 ? 1 : 0, 1);
  // Ends the figure's fade before the prompt, which would otherwise start out as transparent as
  // the figure.
  ResetBlend();
  // The new alpha shows from the next frame. The sum is capped before it is stored: 250 gives 255,
  // and 255 + 5 = 260 gives 255 again. From 0 it takes 51 frames to become opaque.
  remains.fadeAlpha = int16_t(remains.fadeAlpha + kFadeStep > kOpaque ? kOpaque : remains.fadeAlpha + kFadeStep);
  if (slots.used != 0) return true;
  const Player* player = field.GetPlayer();
  if (player == nullptr || !gimmicks::PlayerOverlaps(remains, *player)) return true;
  DrawPrompt(sx, sy);
  Game().pendingEventId = remains.spawnParams[5];
  return true;
}
