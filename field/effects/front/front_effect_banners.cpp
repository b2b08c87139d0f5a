// Front effects: the stage name, the weather and the stage-clear banners.
#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/effects/front/front_effect_types.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace front_effects {
namespace {

// Draws and steps the stage name, weather and clear banners. Those with a picture draw it first
// from their current counters and return before stepping when the field is not running, so a
// frozen effect stays visible. Progress lives in the FrontEffect itself, and an effect ends by
// setting dead. The weather emitter draws nothing and feeds independent particles to the scene,
// while the wave banner also spawns explosions.
constexpr int kWeatherCell = 32;

void AddTo(int16_t& counter, int step) { counter = static_cast<int16_t>(counter + step); }

void DrawCellRotated(KitHandle picture, int cx, int cy, int srcX, int srcY, int width, int height,
                     double scale, double angle, bool mirror) {
  KitDrawImageRectRotated(cx, cy, srcX, srcY, width, height, scale, angle, picture, 1, mirror ? 1 : 0);
}

// The wave banner's bursts: at these frames of its first phase, at these
// screen points.
struct BannerBurst {
  int16_t frame;
  float x;
  float y;
};
constexpr BannerBurst kBannerBursts[] = {
    {100, 45.0f, 152.0f}, {103, 274.0f, 358.0f}, {106, 402.0f, 101.0f}, {109, 627.0f, 323.0f}, {112, 806.0f, 160.0f},
};

// The wave banner's four tiles: the cell of the picture and where it goes.
struct BannerTile {
  int srcX;
  int srcY;
  int x;
  int y;
};
constexpr BannerTile kBannerTiles[] = {
    {0, 0, 245, 318}, {256, 0, 445, 318}, {0, 256, 645, 318}, {256, 256, 845, 318},
};

}  // namespace

// Returns the top pixel of a 100-pixel band. In a tower run stages 1 to 5 and 6 to 10 share the
// same five bands, so stage 7 gives 100. The area 2 cases must come first: stage 3 there gives 0,
// where the general rule would give 200.
int StageNameRow(int32_t param) {
  const GameState& game = Game();
  if (game.towerMode == 0) return 100 * param;
  const int area = game.areaId;
  const int stage = game.stageId;
  if (area == 2 && stage == 3) return 0;
  if (area == 2 && stage == 6) return 100;
  if (area == 2 && stage == 9) return 200;
  if (stage == 11) return 300;
  if (stage == 0) return 400;
  if (stage <= 5) return 100 * (stage - 1);
  return 100 * (stage - 6);
}

void StageName(FrontEffect& e, FieldWorld* scene, bool running) {
  const GameState& game = Game();
  const KitHandle picture = scene != nullptr ? scene->StageNamePicture() : 0;
  SetAlphaBlend(e.aux1);  // the kit clamps the hold phase's levels above 255
  KitDrawImageRect(TruncToInt(e.x + game.shakeX), TruncToInt(e.y + game.shakeY), 0, StageNameRow(e.param), 400,
                   100, picture, 1, 0);
  ResetBlend();
  if (!running) return;
  // fade is the phase: fade in, hold, fade out.
  if (e.fade == 0) {
    AddTo(e.aux1, 5);
    if (e.aux1 >= 251) e.fade = 1;
  } else if (e.fade == 1) {
    AddTo(e.aux1, 1);
    // Starting the fade-out from 501 would keep the name opaque for about 50 more steps, so the
    // level drops to 255 first.
    if (e.aux1 >= 501) {
      e.fade = 2;
      e.aux1 = 255;
    }
  } else if (e.fade == 2) {
    AddTo(e.aux1, -5);
    if (e.aux1 < 10) e.dead = 1;
  }
}

void WeatherEmitter(FrontEffect& e, FieldWorld* scene, bool running) {
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 100) e.frame = 0;
  // frame cycles through 0 to 100, so six of every 101 steps spawn a particle.
  if (e.frame % 20 != 0) return;
  const Player& player = scene->player;
  const float x = player.x + static_cast<float>(KitRandom(1000) - 500);
  scene->SpawnFrontEffect(FrontEffectType::WeatherParticle, x, player.y - 600.0f, 0.0f, 0.0f, e.param,
                          nullptr);
}

void WeatherParticle(FrontEffect& e, bool running) {
  const GameState& game = Game();
  // The draws are made even while frozen, because the drawing below already needs the scale,
  // period and turn.
  if (e.started == 0) {
    e.started = 1;
    // Divided in floating point: tenths of the random draws.
    e.fallRate = static_cast<float>(KitRandom(15)) / 10.0f + 0.5f;
    e.scale = static_cast<float>(KitRandom(5)) / 10.0f + 0.5f;
    e.aux1 = static_cast<int16_t>(KitRandom(5) + 1);  // fade step
    e.aux2 = static_cast<int16_t>(KitRandom(2) + 1);  // angle step
    e.aux3 = static_cast<int16_t>(KitRandom(4) - 2);  // sideways drift
    e.alpha = 255;
    e.period = static_cast<int16_t>(KitRandom(3) + 5);
    e.spin = KitRandom(359);
  }
  const int t = e.period;
  // Four cells, each shown for t steps, left to right and then down: with t = 5, frame 12 shows
  // the lower left cell.
  const int cellX = (e.frame < t || (e.frame >= 2 * t && e.frame < 3 * t)) ? 0 : kWeatherCell;
  const int cellY = e.frame < 2 * t ? 0 : kWeatherCell;
  const KitHandle sheet = game.effectSheets[e.param == 1 ? 65 : 64];
  SetAlphaBlend(e.alpha);
  DrawCellRotated(sheet, TruncToInt(e.x - game.cameraX), TruncToInt(e.y + game.cameraY), cellX, cellY,
                  kWeatherCell, kWeatherCell, e.scale, Radians(static_cast<float>(e.spin)), false);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame >= 4 * t) e.frame = 0;
  e.y += e.fallRate;
  // The table holds the cosine times 1000.
  e.x += static_cast<float>(CosineTable[e.angle]) / 1000.0f + static_cast<float>(e.aux3);
  e.angle += e.aux2;
  // Keeps angle a valid index for the next cosine lookup; one subtraction is enough because the
  // step is far below 360.
  if (e.angle >= 360) e.angle -= 360;
  const float screenY = e.y + game.cameraY;
  // Fading goes by screen height, so camera movement can start or pause it, but lost alpha never
  // returns.
  if (screenY > 300.0f) {
    AddTo(e.alpha, -e.aux1);
    if (e.alpha < 1) e.dead = 1;
  }
  if (screenY > 800.0f) e.dead = 1;
}

void RisingBanner(FrontEffect& e, bool running) {
  const KitHandle picture = Game().effectSheets[80];
  const int y = 884 - e.frame;
  SetAlphaBlend(255 - 2 * e.frame);
  // The mirroring is drawn anew for each pass and before the running test, so the picture keeps
  // flickering while frozen.
  DrawCellRotated(picture, 512, y, 0, 0, kScreenWidth, kScreenHeight, 1.0, 0.0, KitRandom(1) == 1);
  const int passes = KitRandom(5) + 2;
  SetAddBlend(100 - e.frame);
  for (int i = 0; i < passes; ++i) {
    DrawCellRotated(picture, 512, y, 0, 0, kScreenWidth, kScreenHeight, 1.0, 0.0, KitRandom(1) == 1);
  }
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 100) e.dead = 1;
}

void WaveBanner(FrontEffect& e, FieldWorld* scene, bool running) {
  // Read on every update. SpawnEnemyWaves sets bossPhase to 3 before spawning the second clear's
  // banner, so that banner has its own picture from the first draw.
  const bool secondPhaseCleared = scene != nullptr && scene->bossPhase == 3;
  const KitHandle picture = Game().effectSheets[secondPhaseCleared ? 83 : 82];
  const auto drawTiles = [&] {
    for (const BannerTile& tile : kBannerTiles) {
      DrawCellRotated(picture, tile.x, tile.y, tile.srcX, tile.srcY, 256, 256, 1.0, 0.0, false);
    }
  };
  drawTiles();
  // Only this added glow follows frame; the tiles beneath are drawn at the same strength
  // throughout.
  SetAddBlend(e.frame);
  for (int i = 0; i < 3; ++i) drawTiles();
  ResetBlend();
  if (!running) return;
  // fade is the phase: grow with the bursts, hold, shrink away.
  if (e.fade == 0) {
    AddTo(e.frame, 1);
    for (const BannerBurst& burst : kBannerBursts) {
      // frame rises by one per running step, so each burst fires once, even across a freeze.
      if (burst.frame == e.frame) {
        scene->SpawnExplosion(ExplosionType::WaveBurst, burst.x, burst.y, 0.0f, 0.0f, 0, 0, 0, 0);
      }
    }
    if (e.frame >= 121) {
      e.fade = 1;
      e.timer = 0;
    }
  } else if (e.fade == 1) {
    AddTo(e.timer, 1);
    if (e.timer >= 101) e.fade = 2;
  } else if (e.fade == 2) {
    // The hold left frame at 121, so the glow fades over 61 steps, until frame reaches -1.
    AddTo(e.frame, -2);
    if (e.frame < 1) e.dead = 1;
  }
}

}  // namespace front_effects
