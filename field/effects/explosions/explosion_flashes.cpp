// Effects that cover the screen or show a picture: full-screen flashes,
// wind, gravity and air streaks, the player's aura, fire columns, dark
// dream pictures, the cut-in, the magic circle, movie overlays, skill
// captions, emotion icons and the running and rising sprites of the story
// scenes.
#include <algorithm>
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "core/scene_id.h"
#include "field/effects/explosions/explosion_calls.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace {

using namespace explosion_grids;
using ET = ExplosionType;

using explosion_calls::Is;
using explosion_calls::Trunc;

// The grid with another entry of its table.
CellGrid WithEntry(const CellGrid& grid, int entry) {
  CellGrid copy = grid;
  copy.entry = entry;
  return copy;
}

// ---- Flashes ----

// Types 42, 82, 203 and 205: the whole screen in one colour, once alpha and
// twice additive, fading over 17 steps.
void ScreenFlash(Explosion& e, bool running) {
  const bool red = Is(e, ET::ScreenFlash2);
  const KitColor colour = red ? KitMakeColor(255, 96, 96) : KitMakeColor(96, 96, 255);
  SetAlphaBlend((red ? 160 : 255) - e.frame);
  KitDrawRectangle(0, 0, 1024, 768, colour, 1);
  SetAddBlend(128 - e.frame / 2);
  KitDrawRectangle(0, 0, 1024, 768, colour, 1);
  KitDrawRectangle(0, 0, 1024, 768, colour, 1);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 15);
  if (e.frame > 250) e.dead = 1;
}

// The player's body three times its size, twice additive, for 35 frames.
void PlayerAura(Explosion& e, bool running, SceneBase* scene) {
  const Player* player = scene != nullptr ? scene->GetPlayer() : nullptr;
  if (player != nullptr) {
    const bool flagged = player->flags[1] != 0 || player->flags[2] != 0;
    const CellGrid& grid = flagged ? kAuraBodyFlagged : kAuraBody;
    const int pose = e.frame / 6;
    if (pose >= 0 && pose < grid.cells) {
      constexpr int kDrop[6] = {4, 5, 0, 1, 2, 3};
      const GameState& game = Game();
      const int cx = Trunc(player->x - game.cameraX);
      const int cy = SaturatingSum(Trunc(player->y + game.cameraY), kDrop[pose] - (flagged ? 8 : 15));
      SetAddBlend(255);
      for (int i = 0; i < 2; ++i)
        DrawEffectCellCentred(grid, CellOf(grid, pose), cx, cy, 3.0, 0.0, player->facing != 0);
      ResetBlend();
    }
  }
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 34) e.dead = 1;
}

// ---- Streaks ----

bool InsideStreakWindow(int sx, int sy) { return sx > 0 && sx < 900 && sy > 0 && sy < 700; }

// Wind crossing the view in the direction of its variant; drawn only once it
// lies inside the window, though it travels from the start.
void Wind(Explosion& e, bool running) {
  if (running) {
    if (e.TakeFirstStep()) {
      e.frame = 1;
      e.scale = static_cast<float>(KitRandom(15) + 5) / 10.0f;
      e.speed = static_cast<float>(KitRandom(3)) + e.vx;
      e.count = static_cast<int16_t>(KitRandom(170) + 80);
      constexpr float kAngles[4] = {0.0f, 3.141592f, 1.570796f, 4.712388f};
      if (e.variant >= 0 && e.variant <= 3) e.fall = kAngles[e.variant];
    }
    switch (e.variant) {
      case 0: e.x += e.speed, e.vx += e.speed; break;
      case 1: e.x -= e.speed, e.vx += e.speed; break;
      case 2: e.y -= e.speed, e.vy += e.speed; break;
      case 3: e.y += e.speed, e.vy += e.speed; break;
      default: break;
    }
  }
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  if (InsideStreakWindow(sx, sy)) {
    SetAlphaBlend(e.count);
    DrawEffectCellCentred(kWind, CellOf(kWind, 0), sx, sy, e.scale, e.fall);
    ResetBlend();
  }
  if (!running) return;
  const float travelled = e.variant == 2 || e.variant == 3 ? e.vy : e.vx;
  if (travelled > static_cast<float>(e.param)) e.dead = 1;
}

// A gravity streak falling, fading over its last 80 px.
void Gravity(Explosion& e, bool running) {
  if (running) {
    if (e.TakeFirstStep()) {
      e.frame = 1;
      e.scale = static_cast<float>(KitRandom(5) + 3) / 10.0f;
      e.speed = static_cast<float>(KitRandom(3)) + e.vx;
      e.count = static_cast<int16_t>(KitRandom(170) + 80);
    }
    e.y += e.speed;
    e.vy += e.speed;
    if (e.vy > static_cast<float>(e.param - 80)) AddTo(e.count, -15);
  }
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  if (InsideStreakWindow(sx, sy)) {
    const CellRect cell = CellOf(kGravity, 0);
    SetAlphaBlend(e.count);
    DrawEffectCellCentred(kGravity, cell, sx, sy, e.scale);
    for (int extra = 0; extra < 1 + KitRandom(2); ++extra) {
      SetAddBlend(e.count);
      DrawEffectCellCentred(kGravity, cell, sx, sy, e.scale);
    }
    ResetBlend();
  }
  if (running && e.vy > static_cast<float>(e.param)) e.dead = 1;
}

// A gravity streak rising fast, wherever it is; its start values are taken
// whenever its frame is 0.
void Gravity2(Explosion& e, bool running) {
  if (e.frame == 0) {
    e.scale = static_cast<float>(KitRandom(5) + 3) / 10.0f;
    e.speed = static_cast<float>(KitRandom(10) + 20);
    e.phase = 500;
  }
  SetAlphaBlend(e.phase);
  DrawEffectCellCentred(kGravity, CellOf(kGravity, 0), EffectScreenX(e), EffectScreenY(e), e.scale);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  AddTo(e.phase, -30);
  e.y -= e.speed;
  if (e.phase < 1) e.dead = 1;
}

// An air bubble rising and swaying.
void Air(Explosion& e, bool running) {
  if (e.TakeFirstDraw()) e.count = static_cast<int16_t>(KitRandom(2));
  if (e.count >= 0 && e.count < kAir.cells) {
    const double scale = static_cast<double>(static_cast<float>(KitRandom(7) + 2) / 10.0f);
    SetAlphaBlend(Trunc(4.0f * static_cast<float>(e.param) - 40.0f - 4.0f * e.vy) / 2);
    DrawEffectCellCentred(kAir, CellOf(kAir, e.count), EffectScreenX(e), EffectScreenY(e), scale);
    ResetBlend();
  }
  if (!running) return;
  if (e.TakeFirstStep()) {
    e.speed = static_cast<float>(KitRandom(2) + 1);
    e.spin = 0;
  }
  e.y -= e.speed;
  e.vy += e.speed;
  e.spin += Trunc(2.0f * e.speed);
  if (e.spin >= 360) e.spin -= 360;
  e.x += std::cos(EffectRadians(360 - e.spin)) * e.speed / 3.0f;
  if (e.vy > static_cast<float>(e.param - 40)) e.dead = 1;
}

// ---- Pictures ----

// A flame column growing for 70 phases, then shrinking back.
void Fire(Explosion& e, bool running) {
  if (e.TakeFirstDraw()) e.count = 255;
  if (e.param == 0 || e.param == 1) {
    SetAlphaBlend(255 - e.count);
    DrawEffectCellCentred(kFire, CellOf(kFire, e.param), EffectScreenX(e), EffectScreenY(e), e.variant / 100.0);
    ResetBlend();
  }
  if (!running) return;
  if (e.phase < 70) {
    AddTo(e.frame, 1);
    AddTo(e.count, -10);
    if (e.phase == 69) e.count = 0;
  } else {
    AddTo(e.frame, -1);
    AddTo(e.count, 10);
  }
  AddTo(e.phase, 1);
  e.y -= e.vy;
  if (e.phase > 70 && e.frame < 1) e.dead = 1;
}

// Types 53 and 201: the dark dream picture at half size, two or three
// times.
void DarkDream(Explosion& e, bool running) {
  const CellRect cell = CellOf(kDarkDream, 0);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  for (int n = 0; n < 2 + KitRandom(2); ++n) {
    if (n == 0) {
      SetAlphaBlend(355 - e.timer);
    } else {
      SetAddBlend((355 - e.timer) / 2);
    }
    DrawEffectCellCentred(kDarkDream, cell, sx, sy, 0.5);
  }
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 200) e.dead = 1;
}

void DarkDreamSpin(Explosion& e, bool running) {
  DrawEffectCellCentred(kDarkDreamSpin, CellOf(kDarkDreamSpin, 0), EffectScreenX(e), EffectScreenY(e), 1.0,
                        EffectRadians(e.spin));
  if (!running) return;
  AddTo(e.frame, 1);
  e.spin += 20;
  if (e.spin >= 360) e.spin = 0;
  if (e.frame > 100) e.dead = 1;
}

// Strips of the dark dream picture, a random one at every draw.
void DarkDreamStrips(Explosion& e, bool running) {
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e, 250);
  for (int n = 0; n < 2 + KitRandom(2); ++n) {
    const CellRect cell = CellOf(kDarkDreamStrip, KitRandom(3));
    if (n == 0) {
      SetAlphaBlend(400 - e.timer);
    } else {
      SetAddBlend((400 - e.timer) / 2);
    }
    DrawEffectCellCentred(kDarkDreamStrip, cell, sx, sy, 2.0);
  }
  ResetBlend();
  if (!running) return;
  AddTo(e.timer, 5);
  AddTo(e.frame, 1);
  if (e.frame > 100) e.dead = 1;
}

// The sixteen cut-in pictures, one per step. Its frames 16 and 17 name two
// entries that hold no picture and so draw nothing, as the game always did.
void CutIn(Explosion& e, bool running) {
  const CellGrid grid = WithEntry(kCutIn, kCutIn.entry + e.frame);
  SetAddBlend(196 - 10 * e.frame);
  DrawEffectCellCentred(grid, CellOf(grid, 0), EffectScreenX(e), EffectScreenY(e), 1.0);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame % 2 == 0 && e.frame > 16) e.dead = 1;
}

// Turns for param frames, then is gone on the next.
void MagicCircle(Explosion& e, bool running) {
  const CellRect cell = CellOf(kMagicCircle, 0);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const double angle = EffectRadians(e.frame);
  SetAlphaBlend(255 - e.phase);
  DrawEffectCellCentred(kMagicCircle, cell, sx, sy, 1.0, angle);
  SetAddBlend(255 - e.phase);
  for (int i = 0; i < 3; ++i) DrawEffectCellCentred(kMagicCircle, cell, sx, sy, 1.0, angle);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 2);
  if (e.frame > 360) e.frame = 0;
  AddTo(e.timer, 1);
  if (e.timer > e.param) {
    AddTo(e.phase, -10);
    if (e.phase < 10) e.dead = 1;
  }
}

// ---- Movies ----

// The movie of the index; none outside the table, which draws nothing and
// counts as stopped (the game read past the table there).
KitHandle MovieAt(int index) {
  if (index < 0 || index >= kMoviePictureCount) return 0;
  return Game().moviePictures[index];
}

bool MoviePlays(int index) {
  const KitHandle movie = MovieAt(index);
  return movie != 0 && KitGetMovieState(movie) != 0;
}

// One running step of a movie overlay: count, move, draw.
void StepMovie(Explosion& e, int index) {
  AddTo(e.frame, 1);
  e.x += e.vx;
  e.y += e.vy;
  const KitHandle movie = MovieAt(index);
  if (movie == 0) return;
  SetAddBlend(255);
  KitDrawImageRotated(EffectViewX(e), EffectViewY(e), e.param2 / 100.0, 0.0, movie, 1, e.variant != 0 ? 1 : 0);
  ResetBlend();
}

// A special attack's movie: rewound on its first step, started on its
// second, drawn while it plays.
void KatanaMovie(Explosion& e, bool running) {
  if (!running) return;
  const KitHandle movie = MovieAt(e.param);
  if (movie != 0 && e.frame == 0) KitSeekMovie(movie, 0);
  if (movie != 0 && e.frame == 1) KitStartMovie(movie, 1);
  StepMovie(e, e.param);
  if (e.frame > 1 && !MoviePlays(e.param)) e.dead = 1;
}

// The first of four movies from param that is not playing (the first again
// when all four play), rewound and started at once.
void KatanaMovie2(Explosion& e, bool running) {
  if (!running) return;
  if (e.frame == 0) {
    int tried = 0;
    while (tried < 3 && MoviePlays(e.param)) {
      ++e.param;
      ++tried;
    }
    if (tried == 3 && MoviePlays(e.param)) e.param -= 3;
    if (const KitHandle movie = MovieAt(e.param)) {
      KitSeekMovie(movie, 0);
      KitStartMovie(movie, 1);
    }
  }
  StepMovie(e, e.param);
  if (!MoviePlays(e.param)) e.dead = 1;
}

// ---- Captions and icons ----

// Types 191 and 192: a skill name sliding and fading.
void SkillName(Explosion& e, bool running) {
  const bool hi = Is(e, ET::SkillHi);
  const CellGrid& grid = hi ? kSkillHi : kSkillTou;
  const int cell = std::min(e.frame / 2, grid.cells - 1);
  const int sy = EffectScreenY(e, hi ? 18 : 0);
  const double scale = hi ? 1.0 : e.variant / 100.0;
  SetAddBlend(255 - e.phase);
  DrawEffectCellCentred(grid, CellOf(grid, cell), EffectScreenX(e), sy, scale, 0.0, e.param != 0);
  ResetBlend();
  if (!running) return;
  e.x += e.param == 0 ? -0.5f : 0.5f;
  AddTo(e.frame, 1);
  if (e.frame > (hi ? 10 : 14)) AddTo(e.phase, 30);
  if (e.phase > 250) e.dead = 1;
}

// An emotion icon of a story scene: a blank bubble, then the emotion's row
// in four steps.
void EmotionIcon(Explosion& e) {
  const int sx = Trunc(e.x);
  const int sy = Trunc(e.y);
  const int p = e.param;
  if (e.frame < 10) {
    DrawEffectCellCentred(kEmotion, CellAt(kEmotion, 0, 7), sx, sy, 1.0);
  } else if (p >= 0 && p <= 6) {
    constexpr int kColumns[3][4] = {{0, 1, 2, 3}, {0, 1, 2, 1}, {0, 1, 0, 1}};
    const int pattern = p <= 3 ? 0 : p == 4 ? 1 : 2;
    const int step = std::min(e.frame / 10 - 1, 3);
    DrawEffectCellCentred(kEmotion, CellAt(kEmotion, kColumns[pattern][step], p), sx, sy, 1.0);
  }
  AddTo(e.frame, 1);
  if (e.frame > 50) e.dead = 1;
}

// A sprite running right with four faint afterimages.
void RunningSprite(Explosion& e) {
  if (e.TakeFirstDraw()) {
    e.param3 = KitRandom(1) == 0 ? kRunner.entry : kRunnerB.entry;
    e.spin = KitRandom(180);
    e.speed = static_cast<float>(5 + KitRandom(3));
  }
  const CellGrid grid = WithEntry(kRunner, e.param3);
  const GameState& game = Game();
  for (int i = 4; i >= 0; --i) {
    SetAlphaBlend(i > 0 ? 24 + KitRandom(24) : 48 + KitRandom(48));
    DrawEffectCell(grid, CellOf(grid, 0), e.trail.x[i] - game.cameraX - 60.0f, e.trail.y[i] + game.cameraY - 54.0f,
                   true);
  }
  ResetBlend();
  e.x += e.speed;
  e.spin += (KitRandom(20) + 1) / 10;
  if (e.spin >= 1440) e.spin = 0;
  const float wave = std::sin(Radians(static_cast<float>(e.param + 1) * static_cast<float>(e.spin)));
  e.y += 0.5f * wave * static_cast<float>(2 + KitRandom(2));
  if (e.x > 1500.0f) e.dead = 1;
}

// A ghost rising and fading over 98 calls.
void RisingGhost(Explosion& e) {
  if (e.phase == 0) {
    e.speed = 1.0f;
    e.phase = 1;
  }
  const CellRect cell = CellAt(kGhost, e.frame < 4 ? 0 : 1, 0);
  const GameState& game = Game();
  for (int i = 4; i >= 0; --i) {
    const int r = i > 0 ? 12 + KitRandom(12) : 48 + KitRandom(24);
    SetAlphaBlend(Trunc(e.speed * static_cast<float>(r)));
    DrawEffectCell(kGhost, cell, e.trail.x[i] - game.cameraX - 90.0f, e.trail.y[i] + game.cameraY - 75.0f, true);
  }
  ResetBlend();
  e.y -= 1.0f;
  AddTo(e.frame, 1);
  if (e.frame > 8) e.frame = 0;
  e.speed -= 0.01f;
  if (e.speed <= 0.02f) e.dead = 1;
}

constexpr EffectCaseEntry kFlashCases[] = {
    {ET::ScreenFlash, &RoutedCase<ScreenFlash>},
    {ET::ScreenFlash2, &RoutedCase<ScreenFlash>},
    {ET::ScreenFlash3, &RoutedCase<ScreenFlash>},
    {ET::ScreenFlash4, &RoutedCase<ScreenFlash>},
    {ET::PlayerAura, &RoutedCase<PlayerAura>},
    {ET::Wind, &RoutedCase<Wind>},
    {ET::Gravity, &RoutedCase<Gravity>},
    {ET::Gravity2, &RoutedCase<Gravity2>},
    {ET::Air, &RoutedCase<Air>},
    {ET::Fire, &RoutedCase<Fire>},
    {ET::DarkDreamD, &RoutedCase<DarkDream>},
    {ET::DarkDreamB, &RoutedCase<DarkDream>},
    {ET::DarkDreamA, &RoutedCase<DarkDreamSpin>},
    {ET::DarkDreamC, &RoutedCase<DarkDreamStrips>},
    {ET::CutIn, &RoutedCase<CutIn>},
    {ET::MagicCircle, &RoutedCase<MagicCircle>},
    {ET::KatanaMovie, &RoutedCase<KatanaMovie>},
    {ET::KatanaMovie2, &RoutedCase<KatanaMovie2>},
    {ET::SkillHi, &RoutedCase<SkillName>},
    {ET::SkillTou, &RoutedCase<SkillName>},
    {ET::EmotionIcon, &RoutedCase<EmotionIcon>},
    {ET::RunningSprite, &RoutedCase<RunningSprite>},
    {ET::RisingGhost, &RoutedCase<RisingGhost>},
};

}  // namespace

std::span<const EffectCaseEntry> FlashCases() { return kFlashCases; }
