/*
 * Draws the glows and the prompt around blocks, tests the player's touch and spawns the shared
 * recovery effect. The drawing helpers take screen positions and apply the shake themselves, so
 * callers pass them unshaken. They draw on every call and don't check for a pause; that is left to
 * the caller.
 */
#include "field/blocks/block_support.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace block_support {

namespace {

constexpr int kGlowSheet = 8;      // interface picture: the pickup glow
constexpr int kPromptSkin = 50;    // block skin: doors, and the prompt cell
constexpr int kGlowEffectSheet = 1;

}  // namespace

bool PlayerTouches(const Block& block, FieldWorld* scene) {
  const EntityRect r = scene->player.GetHitRect();
  return block.HitsSolidRect(r.left, r.top, r.right, r.bottom, 1);
}

float Drift3() { return float(KitRandom(3) - 2); }

void DrawPickupGlow(int x, int y) {
  const KitHandle glow = Game().uiSheets[kGlowSheet];
  DrawImageShaken(glow, float(x), float(y));
  if (KitRandom(10) < 3) {
    SetAddBlend(64);
    DrawImageShaken(glow, float(x), float(y));
    ResetBlend();
  }
}

void DrawPrompt(int x, int y) {
  const GameState& game = Game();
  const KitHandle picture = game.blockSkins[kPromptSkin];
  const int sx = TruncToInt(float(x) + game.shakeX);
  const int sy = TruncToInt(float(y) + game.shakeY);
  // One plain pass lays down the picture, and the five additive ones over it make it bright.
  KitDrawImageRect(sx, sy, 120, 0, 120, 60, picture, 1, 0);
  SetAddBlend(128);
  for (int pass = 0; pass < 5; ++pass) KitDrawImageRect(sx, sy, 120, 0, 120, 60, picture, 1, 0);
  ResetBlend();
}

void DrawChestGlow(int x, int y) {
  const GameState& game = Game();
  const KitHandle sheet = game.effectSheets[kGlowEffectSheet];
  const int sx = TruncToInt(float(x) + game.shakeX);
  const int sy = TruncToInt(float(y) + game.shakeY);
  // Brightness affects later draws too, so anything that should keep its own colours must be drawn
  // before this call.
  KitSetDrawBrightness(128, 128, 255);
  DrawRectAdditive(sx, sy, 67, 7, 60, 60, sheet);
  if (KitRandom(10) < 3) DrawRectAdditive(sx, sy, 67, 7, 60, 60, sheet);
  KitSetDrawBrightness(255, 255, 128);
}

void RecoveryEffect(FieldWorld* scene) {
  const Player& p = scene->player;
  Effect(scene, ExplosionType::ScreenFlash, p.x, p.y);
  for (int i = 0; i < 18; ++i) {
    const float dy = float(KitRandom(25));
    const float dx = float(KitRandom(60));
    // The particles start within 30 pixels either side of p.x and 15 to 40 below p.y.
    Effect(scene, ExplosionType::Particle, p.x - 30.0f + dx, p.y + 40.0f - dy);
  }
  PlaySound(SoundEffect::Recovery1);
}

}  // namespace block_support
