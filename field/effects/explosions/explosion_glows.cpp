// The glows, rings and flashes of the burst family: charge-shot glows, the
// jump ring, digits, power glows and waves, particles, shards, petals, the
// HP-bar piece, delayed explosions, target marks, fire trails, spark bursts
// and showers, the spell-start glyph and the electric shock.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_system.h"

namespace {

using namespace explosion_grids;

// Lets the functions that serve two or three types tell which one they were called for.
bool Is(const Explosion& e, ExplosionType type) { return e.type == ToInt(type); }

// Types 33 and 60: the charge-shot glow stretched over a rectangle chosen
// by param. It moves on every call, also while a window is open, but counts
// only while running.
void ChargeShotGlow(Explosion& e, bool running) {
  const int X = EffectViewX(e);
  const int Y = EffectViewY(e);
  // As the game always drew it: with param 0 the second corner lies left of
  // and above the first, so the picture shows flipped.
  struct Corners {
    int x1, y1, x2, y2;
  };
  const Corners corners[] = {{X - 20, Y - 10, X - 26, Y - 13}, {X - 32, Y - 16, X, Y}, {X - 52, Y - 26, X + 39, Y + 20}};
  const bool longer = Is(e, ExplosionType::ChargeShot2);
  // A param outside 0 to 2 skips the drawing but not the movement or the count, so such a glow
  // still ends on time.
  if (e.param >= 0 && e.param <= 2) {
    const Corners& c = corners[e.param];
    SetAlphaBlend(longer ? 5 * (40 - e.frame) : 10 * (20 - e.frame));
    DrawEffectPictureStretched(kChargeShot, c.x1, c.y1, c.x2, c.y2);
    // The additive pass fades sooner than the alpha pass for the longer type: at frame 33 it is
    // down to 100 - 99 = 1 while the alpha pass still has 5 * 7 = 35.
    SetAddBlend(longer ? 100 - 3 * e.frame : 5 * (20 - e.frame));
    DrawEffectPictureStretched(kChargeShot, c.x1, c.y1, c.x2, c.y2);
    ResetBlend();
  }
  e.x += e.vx;
  if (!running) return;
  AddTo(e.frame, 1);
  // Counting from 0, the longer type lasts 41 running calls and the other 21; the fades above
  // reach zero at frames 40 and 20, so limits and fades must change together.
  if (e.frame > (longer ? 40 : 20)) e.dead = 1;
}

// Steps through the cells 0, 4, 8, 3 and 7, two running frames for each of the first four; cell 7
// then holds until the end.
void JumpRing(Explosion& e, bool running) {
  int cell = 7;
  if (e.frame < 2) {
    cell = 0;
  } else if (e.frame < 4) {
    cell = 4;
  } else if (e.frame < 6) {
    cell = 8;
  } else if (e.frame < 8) {
    cell = 3;
  }
  const GameState& game = Game();
  // The camera is subtracted on x but added on y; the two signs differ on purpose and must not be
  // made alike.
  const float left = e.x - game.cameraX - 62.0f;
  const float top = e.y + game.cameraY - 17.0f;
  const CellRect rect = CellOf(kJumpRing, cell);
  DrawEffectCell(kJumpRing, rect, left, top, true);
  // The additive draw lies between two plain ones, so the last plain draw covers part of the glow
  // again.
  SetAddBlend(255);
  DrawEffectCell(kJumpRing, rect, left, top, true);
  ResetBlend();
  DrawEffectCell(kJumpRing, rect, left, top, true);
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 10) e.dead = 1;
}

// A digit (param 0 to 19) popping up and falling; another param shows no
// digit.
void DigitPop(Explosion& e, bool running) {
  // The variant is settled before param is checked, because the limit below is the cell count of
  // the chosen grid.
  const CellGrid& grid = e.variant == 3 ? kDigitsAlt : kDigits;
  if (e.param >= 0 && e.param < grid.cells) {
    // Starting from 300 delays the visible fade: the value reaches 255 at frame 45 and is still 50
    // at the last draw, at frame 250.
    SetAlphaBlend(300 - e.frame);
    DrawEffectCell(grid, CellOf(grid, e.param), EffectScreenX(e) - 12.0f, EffectScreenY(e) - 30.0f, true);
    ResetBlend();
  }
  if (!running) return;
  e.x += e.vx;
  // The old vy is used before gravity is added. With vy 0 the digit rises 5 pixels, then 4.8, and
  // after about 25 steps it begins to fall.
  e.y = e.y + e.vy - 5.0f;
  e.vy += 0.2f;
  AddTo(e.frame, 5);
  if (e.frame > 250) e.dead = 1;
}

// Grows from invisible: five draws at alpha 0, 50, ..., 200.
void PowerGlow(Explosion& e, bool running) {
  const GameState& game = Game();
  SetAlphaBlend(e.frame);
  DrawEffectCell(kPowerLarge, CellOf(kPowerLarge, 0), e.x - game.cameraX - 15.0f, e.y + game.cameraY - 15.0f,
                 true);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 50);
  if (e.frame > 240) e.dead = 1;
}

// Plays the cells by phase, not frame: 33 running calls at three per cell give the cells 0 to 10.
// A different divisor needs a different end value.
void Hit2(Explosion& e, bool running) {
  const CellRect cell = CellOf(kHit, e.phase / 3);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawEffectCellCentred(kHit, cell, sx, sy, 7.0);
  SetAddBlend(128);
  DrawEffectCellCentred(kHit, cell, sx, sy, 7.0);
  ResetBlend();
  if (!running) return;
  AddTo(e.phase, 1);
  if (e.phase >= 33) e.dead = 1;
}

// speed is the growing scale, 1.0 from the first call.
void SparkRing(Explosion& e, bool running) {
  // Done ahead of the running test, so that the scale is set even if the first call comes while a
  // window is open.
  if (e.TakeFirstDraw()) e.speed = 1.0f;
  const CellRect cell = CellOf(kSpark, e.frame / 3);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawEffectCellCentred(kSpark, cell, sx, sy, e.speed);
  SetAddBlend(64);
  // Nine weak additive draws of the same cell add up to a strong glow over the plain one.
  for (int i = 0; i < 9; ++i) DrawEffectCellCentred(kSpark, cell, sx, sy, e.speed);
  ResetBlend();
  if (!running) return;
  // Grows to about 2.5 by the last draw, at frame 15, which shows cell 15 / 3 = 5.
  e.speed += 0.1f;
  AddTo(e.frame, 1);
  if (e.frame > 15) e.dead = 1;
}

// Five equal additive draws that grow by 0.03 a frame while their strength falls from 45 to 0, so
// the last draw, at frame 15, adds nothing.
void FairyGlow(Explosion& e, bool running) {
  if (e.TakeFirstDraw()) e.speed = 1.0f;
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAddBlend(3 * (15 - e.frame));
  for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kFairyGlow, CellOf(kFairyGlow, 0), sx, sy, e.speed);
  ResetBlend();
  if (!running) return;
  e.speed += 0.03f;
  AddTo(e.frame, 1);
  if (e.frame > 15) e.dead = 1;
}

// Zero to four additive draws, chosen anew every call.
void Particle(Explosion& e, bool running) {
  TintEffect(68, 68, 255);
  // KitRandom includes its upper bound, so this gives 0 to 4; the changing number of draws makes
  // the particle flicker, also while a window is open.
  const int draws = KitRandom(4);
  SetAddBlend(255 - e.frame);
  for (int i = 0; i < draws; ++i)
    DrawEffectCell(kSpearBurst, CellOf(kSpearBurst, 0), EffectViewX(e) - 16.0f, EffectViewY(e) - 16.0f, true);
  ResetBlend();
  // The tint stays set between draws, so it has to be undone here or it would colour whatever is
  // drawn next.
  ResetEffectTint();
  if (!running) return;
  e.y -= 1.5f;
  // Sixty running calls take frame from 0 to 240, in which the particle climbs 90 pixels; the last
  // draw has strength 255 - 236 = 19.
  AddTo(e.frame, 4);
  if (e.frame >= 240) e.dead = 1;
}

// Shows the cells 0 to 8, two running frames each, at full alpha under two fading glows.
void Erase(Explosion& e, bool running) {
  const CellRect cell = CellOf(kErase, e.frame / 2);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAlphaBlend(255);
  DrawEffectCellCentred(kErase, cell, sx, sy, 1.0);
  // The glow is gone well before the cells are: with phase starting at 0 it is down to 255 - 240 =
  // 15 at frame 12, while the plain picture plays on to frame 16.
  SetAddBlend(255 - e.phase);
  DrawEffectCellCentred(kErase, cell, sx, sy, 1.0);
  // The second glow spreads outward: its size moves away from the first by 0.1 a frame.
  DrawEffectCellCentred(kErase, cell, sx, sy, 1.0 + e.scale);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  AddTo(e.phase, 20);
  e.scale += 0.1f;
  if (e.frame > 16) e.dead = 1;
}

// Types 48, 49 and 56: the power wave ring, plain then twice additive.
void PowerWave(Explosion& e, bool running) {
  // These defaults serve PowerWaveStill; the branches below replace what differs. Divisor and
  // lastFrame belong together: 27 / 3 and 36 / 4 both make nine steps.
  int cell = e.frame / 3;
  double scale = static_cast<double>(e.param);
  double angle = 0.0;
  int lastFrame = 27;
  if (Is(e, ExplosionType::PowerWave)) {
    // Plays the cells backwards: frame 0 shows the last cell and frames 32 to 35 show the one
    // eight before it.
    cell = kPowerWave.cells - 1 - e.frame / 4;
    // Here vy is an angle in radians, not a speed. The scale stays at param for this type.
    angle = e.vy;
    lastFrame = 36;
  } else if (Is(e, ExplosionType::PowerWaveSpin)) {
    // Size and angle are chosen once and kept in the explosion; chosen anew at each call, the ring
    // would jump about.
    if (e.TakeFirstDraw()) {
      e.scale = 4.0f;
      e.vy = EffectRadians(KitRandom(360));
    }
    cell = e.frame / 4;
    scale = e.scale;
    angle = e.vy;
    lastFrame = 36;
  }
  const CellRect rect = CellOf(kPowerWave, cell);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawEffectCellCentred(kPowerWave, rect, sx, sy, scale, angle);
  SetAddBlend(128);
  DrawEffectCellCentred(kPowerWave, rect, sx, sy, scale, angle);
  DrawEffectCellCentred(kPowerWave, rect, sx, sy, scale, angle);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame >= lastFrame) e.dead = 1;
}

// Three additive draws at full strength without a fade; frame only times the end, after eight
// running calls from 0 to 240.
void Spear(Explosion& e, bool running) {
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAddBlend(255);
  for (int i = 0; i < 3; ++i) DrawEffectCellCentred(kSpearShot, CellOf(kSpearShot, 0), sx, sy, 3.0);
  SetAlphaBlend(255);
  if (!running) return;
  AddTo(e.frame, 30);
  if (e.frame >= 240) e.dead = 1;
}

// A flickering, rising glow like Particle, but untinted and with its picture chosen by param:
// below 2 small, 2 and 3 medium, 4 and up large.
void PowerBurst(Explosion& e, bool running) {
  const CellGrid& grid = e.param < 2 ? kPowerSmall : e.param < 4 ? kPowerMedium : kPowerLarge;
  // Half the width is taken off on both axes, so the picture is centred when its cell is as high
  // as it is wide.
  const int half = grid.width / 2;
  const int draws = KitRandom(4);
  SetAddBlend(255 - e.frame);
  for (int i = 0; i < draws; ++i)
    DrawEffectCell(grid, CellOf(grid, 0), static_cast<float>(EffectViewX(e, -half)),
                   static_cast<float>(EffectViewY(e, -half)), true);
  ResetBlend();
  if (!running) return;
  e.y -= 1.5f;
  AddTo(e.frame, 4);
  if (e.frame >= 240) e.dead = 1;
}

// A shard of one of five tints, drifting and turning.
void Shard(Explosion& e, bool running) {
  // The step comes before the drawing here, so the random values of the first running call already
  // show in its own draw.
  if (running) {
    if (e.TakeFirstStep()) {
      e.spin = KitRandom(360);
      // Gives a size of 0.3 to 0.8 in steps of 0.1.
      e.scale = static_cast<float>(KitRandom(5) + 3) / 10.0f;
      e.phase = static_cast<int16_t>(KitRandom(340));
      e.count = static_cast<int16_t>(KitRandom(4));
    }
    e.Drift(true);
    // phase is the drawn angle in degrees and count the tint; neither has to do with time in this
    // effect.
    AddTo(e.phase, 4);
    if (e.phase >= 360) e.phase = 0;
    AddTo(e.frame, 10);
  }
  struct Tint {
    int red, green, blue;
  };
  constexpr Tint kTints[] = {{255, 255, 255}, {255, 128, 128}, {128, 255, 128}, {128, 128, 255}, {128, 128, 128}};
  // A count outside the table falls back to the untinted entry instead of reading past the end.
  const Tint tint = e.count >= 0 && e.count <= 4 ? kTints[e.count] : kTints[0];
  TintEffect(tint.red, tint.green, tint.blue);
  SetAddBlend(255 - e.frame);
  DrawEffectCellCentred(kShard, CellOf(kShard, 0), EffectScreenX(e), EffectScreenY(e), e.scale,
                        EffectRadians(e.phase));
  ResetBlend();
  ResetEffectTint();
  // Tested after the draw: frame was raised first, so the strength runs from 245 down to 15 and
  // the shard is drawn in all 24 running calls.
  if (running && e.frame >= 240) e.dead = 1;
}

// Types 66 and 67: petals. Their pictures are not in the tables, so they
// draw nothing; they still drift, turn and end.
void Flare(Explosion& e, bool running) {
  const CellGrid& grid = Is(e, ExplosionType::Flare) ? kFlare : kFlareB;
  // Picked again at each call, so the size jumps between 0.3 and 1.0 and is not kept in the
  // explosion.
  const double scale = static_cast<double>(static_cast<float>(KitRandom(7) + 3) / 10.0f);
  const double angle = EffectRadians(e.spin);
  const int X = EffectViewX(e);
  const int Y = EffectViewY(e);
  SetAlphaBlend(255 - e.frame);
  DrawEffectCellCentred(grid, CellOf(grid, 0), X, Y, scale, angle);
  SetAddBlend(255 - e.frame);
  DrawEffectCellCentred(grid, CellOf(grid, 0), X, Y, scale, angle);
  ResetBlend();
  if (!running) return;
  if (e.TakeFirstStep()) {
    e.spin = KitRandom(360);
    // speed is a turn of -7 to 7 whole degrees a frame, so the cast to int below loses nothing as
    // long as it keeps such a value; 0 means no turning.
    e.speed = static_cast<float>(KitRandom(14) - 7);
  }
  e.Wobble(1);
  e.spin += static_cast<int32_t>(e.speed);
  if (e.spin > 360) e.spin -= 360;
  if (e.spin < -360) e.spin += 360;
  AddTo(e.frame, 7);
  if (e.frame >= 240) e.dead = 1;
}

// Two additive draws at constant strength, at a size of 4 plus scale.
void BulletFlash(Explosion& e, bool running) {
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const double scale = e.scale + 4.0f;
  SetAddBlend(255);
  DrawEffectCellCentred(kBulletFlash, CellOf(kBulletFlash, 0), sx, sy, scale);
  DrawEffectCellCentred(kBulletFlash, CellOf(kBulletFlash, 0), sx, sy, scale);
  SetAlphaBlend(255);
  if (!running) return;
  // Runs after the draw, so the first picture still uses the scale the explosion came with; from
  // the next one on it is param + 4, such as 6 for param 2.
  if (e.TakeFirstStep()) {
    e.scale = static_cast<float>(e.param);
    // Starting at 1 makes frame go 31, 61, ... 241, which ends the flash after eight running
    // calls.
    e.frame = 1;
  }
  AddTo(e.frame, 30);
  if (e.frame >= 240) e.dead = 1;
}

// Rises on every call; fades only while running.
void HpBarFloat(Explosion& e, bool running) {
  SetAlphaBlend(255 - e.frame);
  DrawEffectCellCentred(kHpBarPiece, CellOf(kHpBarPiece, 0), EffectScreenX(e), EffectScreenY(e), 1.0);
  ResetBlend();
  e.y -= 0.2f;
  if (!running) return;
  AddTo(e.frame, 5);
  if (e.frame > 240) e.dead = 1;
}

// Shows one of three cells, picked again at each call, three times over. The strength drops by 40
// a frame, from 255 to 15 in seven running calls.
void BulletSpark(Explosion& e, bool running) {
  const CellRect cell = CellOf(kBulletSpark, KitRandom(2));
  const float left = EffectScreenX(e) - 35.0f;
  const float top = EffectScreenY(e) - 25.0f;
  SetAddBlend(255 - e.frame);
  for (int i = 0; i < 3; ++i) DrawEffectCell(kBulletSpark, cell, left, top, true, e.param != 0);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 40);
  if (e.frame > 240) e.dead = 1;
}

// Types 140 and 141: an explosion after a start delay of param running
// frames (showing its first cell mirrored meanwhile). A negative param
// never shows, but the explosion still plays out and ends.
void DelayedExplosion(Explosion& e, bool running) {
  const bool first = Is(e, ExplosionType::Explode1);
  const CellGrid& grid = first ? kExplode1 : kExplode2;
  if (e.param >= 0) {
    // Only Explode2 can be enlarged, by param3, where 0 stands for normal size.
    const double scale = first || e.param3 == 0 ? 1.0 : static_cast<double>(e.param3);
    SetAddBlend(255);
    // frame gives the column and phase the row. During the delay neither changes, which holds the
    // first cell, and the nonzero param mirrors it.
    DrawEffectCellCentred(grid, CellAt(grid, e.frame % grid.perRow, e.phase), EffectScreenX(e), EffectScreenY(e),
                          scale, 0.0, e.param != 0);
    ResetBlend();
  }
  if (!running) return;
  // The call that brings param to 0 returns as well, so param 3 costs exactly three running calls
  // before frame starts to count.
  if (e.param > 0) {
    e.param -= 1;
    return;
  }
  AddTo(e.frame, 1);
  // Each time frame completes a row, the next row begins; the column above returns to 0 in the
  // same step.
  if (e.frame % grid.perRow == 0) AddTo(e.phase, 1);
  if (e.frame > (first ? 13 : 25)) e.dead = 1;
}

// A glow in shades of green that change at each call: green stays at 255 while red and blue vary
// from 0 to 144. It wobbles and fades over 35 running calls.
void AppearGlow(Explosion& e, bool running) {
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const int red = KitRandom(144);
  const int blue = KitRandom(144);
  TintEffect(red, 255, blue);
  SetAlphaBlend(255 - e.frame);
  DrawEffectCellCentred(kAppearGlow, CellOf(kAppearGlow, 0), sx, sy, 1.7);
  SetAddBlend(255 - e.frame);
  DrawEffectCellCentred(kAppearGlow, CellOf(kAppearGlow, 0), sx, sy, 1.7);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  if (e.TakeFirstStep()) e.spin = KitRandom(360);
  e.Wobble(2);
  AddTo(e.frame, 7);
  if (e.frame >= 240) e.dead = 1;
}

// Blinks: shown five frames of every ten, at the scale variant / 100.
void TargetMark(Explosion& e, bool running) {
  // A variant of 0 means full size and is written back as 100; 50 would draw at half size.
  if (e.variant == 0) e.variant = 100;
  // frame stands still while a window is open, so the mark then stays shown or hidden as it was.
  if (e.frame % 10 < 5)
    DrawEffectCellCentred(kTargetMark, CellOf(kTargetMark, 0), EffectScreenX(e), EffectScreenY(e),
                          static_cast<float>(e.variant) / 100.0f);
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 30) e.dead = 1;
}

// Always at full strength until it ends.
void FireTrail(Explosion& e, bool running) {
  const CellRect cell = CellOf(kFireTrail, KitRandom(3));
  SetAddBlend(255);
  DrawEffectCell(kFireTrail, cell, EffectViewX(e) - 100.0f, EffectViewY(e) - 90.0f, false);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 30);
  // Steps of 30 pass 500 at 510, so the trail burns for 17 running calls; its cell, one of three,
  // changes even while the count stands still.
  if (e.frame > 500) e.dead = 1;
}

// speed holds the angle and scale the size, both chosen on the first call.
void SparkBurst(Explosion& e, bool running) {
  if (e.TakeFirstDraw()) {
    e.speed = EffectRadians(KitRandom(359));
    // A size of 0.70 to 1.20, to which each running frame then adds 0.03.
    e.scale = static_cast<float>(KitRandom(50) + 70) / 100.0f;
  }
  const CellRect cell = CellOf(kSparkBurst, e.frame / 2);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  // The bound is drawn anew at every test.
  for (int i = 0; i < 5 + KitRandom(3); ++i) DrawEffectCellCentred(kSparkBurst, cell, sx, sy, e.scale, e.speed);
  if (!running) return;
  e.scale += 0.03f;
  AddTo(e.frame, 1);
  if (e.frame > 10) e.dead = 1;
}

// The destroy explosion of the menu scenes: screen coordinates, every call.
void BigDestroy(Explosion& e, bool running) {
  const CellRect cell = CellOf(kDestroy, e.frame / 2);
  const int cx = TruncToInt(e.x);
  const int cy = TruncToInt(e.y);
  // This pass is almost gone at frame 25, with 128 - 125 = 3; the second pass stays at 32 and
  // carries the rest of the 48 running frames.
  SetAddBlend(128 - e.phase);
  DrawEffectCellCentred(kDestroy, cell, cx, cy, 1.0);
  SetAddBlend(32);
  DrawEffectCellCentred(kDestroy, cell, cx, cy, 1.0);
  SetAlphaBlend(255);
  if (!running) return;
  AddTo(e.frame, 1);
  AddTo(e.phase, 5);
  if (e.phase >= 240) e.dead = 1;
}

// Serves two types without telling them apart. Three running frames per cell show the cells 0 to
// 6; cell 7 gets one, at phase 21.
void EnemyRing(Explosion& e, bool running) {
  DrawEffectCellCentred(kEnemyRing, CellOf(kEnemyRing, e.phase / 3), EffectScreenX(e), EffectScreenY(e), 1.0);
  if (!running) return;
  AddTo(e.phase, 1);
  if (e.phase > 21) e.dead = 1;
}

// Screen coordinates: brightens for 151 frames, then fades over 31.
void WaveBurst(Explosion& e, bool running) {
  const CellRect cell = CellOf(kWaveBurst, 0);
  // The position is moved by 128 pixels on both axes; the saturating sum keeps a far-off
  // coordinate from overflowing int.
  const int cx = SaturatingSum(TruncToInt(e.x), 128);
  const int cy = SaturatingSum(TruncToInt(e.y), 128);
  if (e.phase == 0) {
    DrawEffectCellCentred(kWaveBurst, cell, cx, cy, 1.0);
    SetAddBlend(2 * e.frame);
  } else {
    // In the second phase the alpha draw grows as the glow shrinks: at frame 10 they stand at 100
    // and 155.
    SetAlphaBlend(10 * e.frame);
    DrawEffectCellCentred(kWaveBurst, cell, cx, cy, 1.0);
    SetAddBlend(255 - 10 * e.frame);
  }
  for (int i = 0; i < 3; ++i) DrawEffectCellCentred(kWaveBurst, cell, cx, cy, 1.0);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.phase == 0 && e.frame > 150) {
    e.phase = 1;
    // Without this reset the test below would see 151 > 30 and end the burst before its second
    // phase was drawn.
    e.frame = 0;
  }
  if (e.phase == 1 && e.frame > 30) e.dead = 1;
}

void SparkShower(Explosion& e, bool running) {
  const CellRect cell = CellOf(kSpark, e.frame / 2);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const double scale = static_cast<float>(e.param) + e.scale;
  DrawEffectCellCentred(kSpark, cell, sx, sy, scale);
  SetAddBlend(32);
  for (int i = 0; i < 9; ++i) DrawEffectCellCentred(kSpark, cell, sx, sy, scale);
  ResetBlend();
  if (!running) return;
  e.scale += 0.1f;
  AddTo(e.frame, 1);
  if (e.frame > 10) e.dead = 1;
}

// Plays the columns 0 to 7 of the row given by param, one per running frame. Three weak draws of
// random size form a trembling halo around three steady ones.
void SpellStart(Explosion& e, bool running) {
  const CellRect cell = CellAt(kSpellStart, e.frame, e.param);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const bool mirror = e.variant != 0;
  SetAddBlend(64);
  for (int i = 0; i < 3; ++i) {
    // Seven possible sizes, 0.7 to 1.3, chosen separately for each of the three draws.
    const double scale = static_cast<float>(KitRandom(6) + 7) / 10.0f;
    DrawEffectCellCentred(kSpellStart, cell, sx, sy, scale, 0.0, mirror);
  }
  SetAddBlend(168);
  for (int i = 0; i < 3; ++i) DrawEffectCellCentred(kSpellStart, cell, sx, sy, 1.0, 0.0, mirror);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 7) e.dead = 1;
}

// Crackles by picking one of nine cells and a new angle at each call, for 11 running calls. Params
// 1 to 3 enlarge it; other values keep size 1.0.
void Shock(Explosion& e, bool running) {
  const int column = KitRandom(2);
  const int row = KitRandom(2);
  const double angle = EffectRadians(KitRandom(359));
  double scale = 1.0;
  if (e.param == 1) scale = 1.2f;
  if (e.param == 2) scale = 1.4f;
  if (e.param == 3) scale = 1.6f;
  SetAddBlend(255);
  DrawEffectCellCentred(kShock, CellAt(kShock, column, row), EffectScreenX(e), EffectScreenY(e), scale, angle);
  ResetBlend();
  if (!running) return;
  AddTo(e.frame, 1);
  if (e.frame > 10) e.dead = 1;
}

// Ties each type to its function. A function listed for several types either checks the type with
// Is or treats them alike, as EnemyRing does.
constexpr EffectCaseEntry kGlowCases[] = {
    {ExplosionType::ChargeShot, &RoutedCase<ChargeShotGlow>},
    {ExplosionType::ChargeShot2, &RoutedCase<ChargeShotGlow>},
    {ExplosionType::JumpRing, &RoutedCase<JumpRing>},
    {ExplosionType::DigitPop, &RoutedCase<DigitPop>},
    {ExplosionType::PowerGlow, &RoutedCase<PowerGlow>},
    {ExplosionType::Hit2, &RoutedCase<Hit2>},
    {ExplosionType::SparkRing, &RoutedCase<SparkRing>},
    {ExplosionType::FairyGlow, &RoutedCase<FairyGlow>},
    {ExplosionType::Particle, &RoutedCase<Particle>},
    {ExplosionType::Erase, &RoutedCase<Erase>},
    {ExplosionType::PowerWaveStill, &RoutedCase<PowerWave>},
    {ExplosionType::PowerWave, &RoutedCase<PowerWave>},
    {ExplosionType::PowerWaveSpin, &RoutedCase<PowerWave>},
    {ExplosionType::Spear, &RoutedCase<Spear>},
    {ExplosionType::PowerBurst, &RoutedCase<PowerBurst>},
    {ExplosionType::Shard, &RoutedCase<Shard>},
    {ExplosionType::Flare, &RoutedCase<Flare>},
    {ExplosionType::FlareB, &RoutedCase<Flare>},
    {ExplosionType::BulletFlash, &RoutedCase<BulletFlash>},
    {ExplosionType::HpBarFloat, &RoutedCase<HpBarFloat>},
    {ExplosionType::BulletSpark, &RoutedCase<BulletSpark>},
    {ExplosionType::Explode1, &RoutedCase<DelayedExplosion>},
    {ExplosionType::Explode2, &RoutedCase<DelayedExplosion>},
    {ExplosionType::AppearGlow, &RoutedCase<AppearGlow>},
    {ExplosionType::TargetMark, &RoutedCase<TargetMark>},
    {ExplosionType::FireTrail, &RoutedCase<FireTrail>},
    {ExplosionType::SparkBurst, &RoutedCase<SparkBurst>},
    {ExplosionType::BigDestroy, &RoutedCase<BigDestroy>},
    {ExplosionType::EnemyRing, &RoutedCase<EnemyRing>},
    {ExplosionType::EnemyRing2, &RoutedCase<EnemyRing>},
    {ExplosionType::WaveBurst, &RoutedCase<WaveBurst>},
    {ExplosionType::SparkShower, &RoutedCase<SparkShower>},
    {ExplosionType::SpellStart, &RoutedCase<SpellStart>},
    {ExplosionType::Shock, &RoutedCase<Shock>},
};

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const EffectCaseEntry> GlowCases() { return kGlowCases; }
