// Front effects: construction, the type dispatch, and the HUD icons, the
// skill caption, the portrait cut-ins, the flashes and the tints.
#include "field/effects/front/front_effect.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "field/effects/front/front_effect_types.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace front_effects {
namespace {

void AddTo(int16_t& counter, int step) { counter = static_cast<int16_t>(counter + step); }

// A cell turned about its centre, placed at (cx, cy).
void DrawCellRotated(KitHandle picture, float cx, float cy, int srcX, int srcY, int width, int height,
                     double angle = 0.0) {
  KitDrawImageRectRotated(TruncToInt(cx), TruncToInt(cy), srcX, srcY, width, height, 1.0, angle, picture,
                          1, 0);
}

// Covers the whole screen; how much shows through depends on the blend mode the caller has set.
void FillScreen(int red, int green, int blue) {
  DrawColoredBox(1, 0, 0, kScreenWidth, kScreenHeight, MakeColor(red, green, blue));
}

// The HUD icon of the hit-point and magic-point animations: param 0 the
// heart, 1 the star; any other param shows nothing.
void DrawHudIcon(const FrontEffect& e) {
  const KitHandle sheet = Game().uiSheets[0];
  // The effect keeps its angle in degrees, the kit call gets radians.
  const double angle = static_cast<double>(Radians(static_cast<float>(e.angle)));
  if (e.param == 0) {
    DrawCellRotated(sheet, e.x, e.y, 0, 178, 48, 26, angle);
  } else if (e.param == 1) {
    DrawCellRotated(sheet, e.x, e.y, 0, 208, 30, 26, angle);
  }
}

// The fade of the cut-ins: up by 3 to 129, then down by 3 until gone,
// drifting up a pixel a frame.
void StepCutInFade(FrontEffect& e) {
  // aux1 holds the direction, 0 for up and 1 for down. From 0 the fade needs 43 steps to reach 129
  // and 43 more to return to 0, so a cut-in lasts 86 running frames and climbs 86 pixels.
  if (e.aux1 == 0) {
    AddTo(e.fade, 3);
    if (e.fade >= 129) e.aux1 = 1;
  } else if (e.aux1 == 1) {
    AddTo(e.fade, -3);
    if (e.fade < 1) e.dead = 1;
  }
  e.y -= 1.0f;
}

}  // namespace

void HpIconLost(FrontEffect& e, bool running) {
  // Overwrites the a and b given to the constructor; from here on they are the sideways speed and
  // the growing fall speed. Repeating this while paused at frame 0 changes nothing.
  if (e.frame == 0) {
    e.a = -1.0f;
    e.b = 3.0f;
  }
  SetAlphaBlend(255 - e.frame);
  DrawHudIcon(e);
  SetAddBlend(200 - e.frame);
  DrawHudIcon(e);
  ResetBlend();
  if (!running) return;
  e.angle -= 1;
  if (e.angle < 0) e.angle = 360;
  e.x += e.a;
  // The net step starts at -2 and grows by 0.1 a frame, so the icon rises, hangs still after about
  // 20 frames and then begins to sink. It ends after 26 frames, when the count reaches 260.
  e.y += e.b - 5.0f;
  e.b += 0.1f;
  AddTo(e.frame, 10);
  if (e.frame > 250) e.dead = 1;
}

// Unlike the lost icon, this one stays in place and only its additive glow fades, over the same 26
// frames.
void IconGain(FrontEffect& e, bool running) {
  SetAddBlend(255 - e.frame);
  DrawHudIcon(e);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 10);
  if (e.frame > 250) e.dead = 1;
}

void SkillCaption(FrontEffect& e, bool running) {
  const GameState& game = Game();
  // Each character has a column 256 pixels wide on the sheet, and param picks the row, 34 pixels
  // high.
  const int column = game.character == 2 ? 256 : game.character == 3 ? 512 : 0;
  SetAlphaBlend(255 - e.fade);
  DrawCellRotated(game.uiSheets[24], e.x, e.y, column, 34 * e.param, 256, 34);
  ResetBlend();
  if (!running) return;
  // Here a counts frames instead of holding a speed: starting at 0 it waits 20 frames, and a start
  // value of 20 or more skips the wait. The caption then stays opaque for 40 frames and loses 15 a
  // frame until the fade reaches 255, 17 frames later.
  if (e.a < 20.0f) {
    e.a += 1.0f;  // the delay before the caption starts to age
  } else {
    AddTo(e.frame, 1);
    if (e.frame > 40) AddTo(e.fade, 15);
  }
  if (e.fade > 240) e.dead = 1;
}

void PortraitCutIn(FrontEffect& e, bool running) {
  const GameState& game = Game();
  // The fade is used directly as the opacity, so a cut-in starts invisible at 0 and is strongest
  // at 129, about half opaque.
  SetAlphaBlend(e.fade);
  switch (static_cast<FrontEffectType>(e.type)) {
    case FrontEffectType::PortraitCutIn:
    case FrontEffectType::PortraitCutIn2:
      DrawCellRotated(game.playerSprites[18], e.x + 300.0f, e.y, 0, 0, 800, 926);
      break;
    case FrontEffectType::PortraitCutIn3:
      DrawCellRotated(game.enemySprites[51], 724.0f, e.y, 0, 0, 800, 926);
      break;
    case FrontEffectType::PortraitCutIn4:
      DrawCellRotated(game.enemySprites[74], 824.0f, e.y, 0, 0, 800, 926);
      break;
    default:
      break;  // the fade alone
  }
  ResetBlend();
  if (running) StepCutInFade(e);
}

void WhiteFlash(FrontEffect& e, bool running) {
  // Three white frames with two clear ones between them. The count stands still during a pause, so
  // a pause on one of these frames keeps the white on screen.
  if (e.frame == 0 || e.frame == 3 || e.frame == 6) {
    SetAlphaBlend(196);
    FillScreen(255, 255, 255);
    ResetBlend();
  }
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame >= 7) e.dead = 1;
}

void RedTint(FrontEffect& e, bool running, int holdFrames) {
  // After the hold the fade grows by 1 every second frame. With a hold of 20 it first rises at
  // frame 22, brings the opacity to 0 at frame 148 and ends the effect at frame 276.
  SetAlphaBlend(64 - e.fade);
  FillScreen(255, 0, 0);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > holdFrames && e.frame % 2 == 0) AddTo(e.fade, 1);
  if (e.fade > 127) e.dead = 1;
}

void GhostOverlay(FrontEffect& e, bool running) {
  const GameState& game = Game();
  // Picks one of two pictures. The choice is settled once the count leaves 0, so the picture does
  // not change during the fade.
  if (e.frame == 0) e.aux1 = static_cast<int16_t>(KitRandom(10));
  SetAlphaBlend(64 - e.fade);
  FillScreen(255, 0, 0);
  DrawImageShaken(game.effectSheets[e.aux1 >= 5 ? 77 : 76], 0.0f, 0.0f);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 20 && e.frame % 2 == 0) AddTo(e.fade, 1);
  if (e.fade > 127) e.dead = 1;
}

}  // namespace front_effects

// Init touches none of the values given here, so calling it last loses nothing.
FrontEffect::FrontEffect(FieldWorld* scene, int16_t type_, float x_, float y_, float a_, float b_,
                         int32_t param_, void* data_)
    : owner(scene), a(a_), b(b_), param(param_), data(data_) {
  type = type_;
  x = x_;
  y = y_;
  Init();
}

// Only drops the pointer; neither the scene nor data is freed here.
FrontEffect::~FrontEffect() { owner = nullptr; }

// A fade of 0 means fully visible for the caption and the tints, which subtract it, but invisible
// for the cut-ins, which use it as the opacity.
void FrontEffect::Init() {
  mode = 2;
  fade = 0;
  aux1 = 0;
  aux2 = 0;
  aux3 = 0;
  fallRate = 0.0f;
  for (float& w : work) w = 0.0f;
  angle = 0;
  alpha = 255;
}

// The effects defined above draw on every call and use running only to decide whether they age, so
// a paused field still shows them. They end by setting dead; nothing is deleted here.
void FrontEffect::Update(FieldWorld* scene) {
  using namespace front_effects;
  const bool running = IsFieldRunning(scene);
  switch (static_cast<FrontEffectType>(type)) {
    case FrontEffectType::HpIconLost:
      HpIconLost(*this, running);
      break;
    case FrontEffectType::IconGain:
      IconGain(*this, running);
      break;
    case FrontEffectType::SkillCaption:
      SkillCaption(*this, running);
      break;
    case FrontEffectType::PortraitCutIn:
    case FrontEffectType::PortraitCutIn2:
    case FrontEffectType::PortraitCutIn3:
    case FrontEffectType::PortraitCutIn4:
    // FadeOnly matches no picture in PortraitCutIn, so it draws nothing but still runs through the
    // fade and ends like the others.
    case FrontEffectType::FadeOnly:
      PortraitCutIn(*this, running);
      break;
    case FrontEffectType::WhiteFlash:
      WhiteFlash(*this, running);
      break;
    case FrontEffectType::RedFade:
      // The two red tints differ only in how long the red holds before it fades, 100 frames here
      // and 20 for DamageTint.
      RedTint(*this, running, 100);
      break;
    case FrontEffectType::DamageTint:
      RedTint(*this, running, 20);
      break;
    case FrontEffectType::StageName:
      StageName(*this, scene, running);
      break;
    case FrontEffectType::WeatherEmitter:
      WeatherEmitter(*this, scene, running);
      break;
    case FrontEffectType::WeatherParticle:
      WeatherParticle(*this, running);
      break;
    case FrontEffectType::GhostOverlay:
      GhostOverlay(*this, running);
      break;
    case FrontEffectType::RisingBanner:
      RisingBanner(*this, running);
      break;
    case FrontEffectType::WaveBanner:
      WaveBanner(*this, scene, running);
      break;
    default:
      break;  // 12, 13, 14, 20 and unknown types: nothing, and they never end
  }
}
