// The third character's boss form: its figure, the light columns and shot
// bursts it leaves, its floating double, the yin-yang orbs and the card
// volleys.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/draw_helpers.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_calls.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_graphics.h"

namespace {

using namespace explosion_grids;
using namespace explosion_calls;
using ET = ExplosionType;

// ---- The third character's boss form ----

void AkariSpecialDraw(const Explosion& e) {
  // Draws only and leaves the state alone, because AkariSpecial calls it before its running test.
  // The cells come from two grids: phases 0 to 2 use the full body turned by spin, later phases
  // use the upper body without rotation.
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const CellRect body = CellAt(kAkariBody, 0, 0);
  const CellRect glow = CellAt(kAkariBody, 1, 0);
  const double angle = EffectRadians(e.spin);
  if (e.phase == 0) {
    DrawEffectCellCentred(kAkariBody, body, sx, sy, 1.0, angle);
  } else if (e.phase == 1 || e.phase == 2) {
    // The glow goes down twice with additive blending and the body is drawn over it afterwards, so
    // the blend must be reset before the last draw or the body would be added too.
    SetAddBlend(255);
    DrawEffectCellCentred(kAkariBody, glow, sx, sy, 1.0, angle);
    DrawEffectCellCentred(kAkariBody, glow, sx, sy, 1.0, angle);
    ResetBlend();
    DrawEffectCellCentred(kAkariBody, body, sx, sy, 1.0, angle);
  } else {
    // Both the number of glow copies and their strength are drawn anew on every call, so the glow
    // flickers even while the effect is not running.
    const int glows = 1 + KitRandom(3);
    for (int i = 0; i < glows; ++i) {
      SetAddBlend(128 + KitRandom(127));
      DrawEffectCellCentred(kAkariBodyUpper, CellAt(kAkariBodyUpper, 1, 0), sx, sy, 1.0);
    }
    ResetBlend();
    DrawEffectCellCentred(kAkariBodyUpper, CellAt(kAkariBodyUpper, 0, 0), sx, sy, 1.0);
  }
}

// Moves at the speed toward the target; true once within 40 px.
bool Approach(Explosion& e, float speed) {
  if (PointDistanceF(e.x, e.y, e.targetX, e.targetY) <= 40.0f) return true;
  const float a = EntityAngleTo(e, e.targetX, e.targetY);
  e.x += std::cos(a) * speed;
  e.y += std::sin(a) * speed;
  return false;
}

// Every state uses count as its own timer, so a change of state has to start it at 0 again.
void SetState(Explosion& e, int state) {
  e.phase = static_cast<int16_t>(state);
  e.count = 0;
}

// A state machine on phase: 0 flies to the spawn target and waits, 1 spins on the spot, 2 flies to
// a fixed place, and the default state attacks until it ends the effect. Without a field it is
// only drawn.
void AkariSpecial(Explosion& e, bool running, FieldWorld* field) {
  AkariSpecialDraw(e);
  if (!running || field == nullptr) return;
  // The spawn passes the first target as the integers param and variant. They are copied once,
  // since state 0 later overwrites the target for the second flight.
  if (e.TakeFirstStep()) {
    e.targetX = static_cast<float>(e.param);
    e.targetY = static_cast<float>(e.variant);
  }
  GameState& game = Game();
  switch (e.phase) {
    case 0:
      e.spin += 3;
      // The count is held at 0 during the flight, so the wait starts on arrival: within 40 px it
      // rises by 1 per call and the state changes on the 91st such call.
      if (!Approach(e, 4.0f)) {
        e.count = 0;
      } else {
        AddTo(e.count, 1);
        if (e.count > 90) {
          SetState(e, 1);
          // The next target is set here although state 1 does not move; state 2 is the one that
          // flies to it.
          e.targetX = 2080.0f;
          e.targetY = 720.0f;
          Spawn(*field, ET::SparkShower, e.x, e.y, 0.0f, 0.0f, 2);
        }
      }
      break;
    case 1:
      e.spin += 30;
      AddTo(e.count, 1);
      // The swing sound comes on counts 7, 14 and so on up to 119, as the state ends at 121.
      if (e.count % 7 == 0) PlaySound(SoundEffect::Cqc1);
      if (e.count > 120) SetState(e, 2);
      break;
    case 2:
      e.spin += 30;
      // While it moves the count goes to 1 and back, so the swing sound
      // of state 1 stays silent.
      AddTo(e.count, 1);
      if (e.count % 7 == 0) PlaySound(SoundEffect::Cqc1);
      if (!Approach(e, 7.0f)) {
        e.count = 0;
      } else {
        SetState(e, 3);
        game.shakeStrength = 0;
        game.shakeFrames = 15;
        Spawn(*field, ET::SparkShower, e.x, e.y, 0.0f, 0.0f, 2);
        PlaySound(SoundEffect::EnBreak1);
        PlaySound(SoundEffect::Bomb1);
      }
      break;
    default: {
      AddTo(e.count, 1);
      // The count starts from 0 on entry, so c runs from 1 to 701 and each timed event below is
      // met exactly once.
      const int c = e.count;
      if (c == 150 || c == 400 || c == 650) {
        Spawn(*field, ET::RisingColumn, e.x, e.y);
        Spawn(*field, ET::SparkRing, e.x, e.y);
        PlaySound(SoundEffect::Vesper1);
      }
      // Multiples of 50 or 60 give 50, 60, 100, 120, 150 and so on. Counts 300 and 600 fit both
      // but fire once, which makes 14 + 11 - 2 = 23 volleys up to 700.
      if (c % 50 == 0 || c % 60 == 0) {
        const int level = GetUpgradeLevelA();
        const struct {
          float dx, dy;
        } shocks[] = {{-20.0f, -20.0f}, {-60.0f, 40.0f}, {20.0f, 40.0f}};
        for (const auto& s : shocks) {
          // One random number shifts both axes, so each shock slides along a diagonal from its
          // place in the triangle around the figure.
          const float r = static_cast<float>(KitRandom(40));
          Spawn(*field, ET::Shock, e.x + s.dx + r, e.y + s.dy + r, 0.0f, 0.0f, level);
        }
        PlaySound(SoundEffect::GigoMini);
      }
      if (c > 700) {
        PlaySound(SoundEffect::BYousei1);
        for (int i = 0; i < 100; ++i) {
          // The bursts pick their own direction; these give them a fade, so
          // none of them lives on for the rest of the stage.
          const float vx = static_cast<float>(KitRandom(6) - 3);
          const float vy = static_cast<float>(KitRandom(6) - 3);
          // The last argument is param, the fade step of PackBurst. With at least 10 per call a
          // burst reaches its end value of 240 in 24 calls or fewer.
          Spawn(*field, ET::PackBurst, e.x, e.y, vx, vy, KitRandom(10) + 10);
        }
        e.dead = 1;
      }
      break;
    }
  }
  // One subtraction is enough, because no state adds more than 30 degrees in a call.
  if (e.spin >= 360) e.spin -= 360;
}

// A light column standing upright and shooting up; at 400 px it leaves a
// spark and a shot burst emitter.
void RisingColumn(Explosion& e, bool running, FieldWorld* field) {
  const CellRect cell = CellOf(kLightColumn, 0);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  SetAddBlend(256);
  // The angle is three quarters of a turn in radians (270 degrees), which stands the cell upright.
  for (int i = 0; i < 5; ++i) DrawEffectCellCentred(kLightColumn, cell, sx, sy, 1.0, 4.712388);
  SetAddBlend(255);
  DrawEffectCellCentred(kLightColumn, cell, sx, sy, 1.0, 4.712388);
  ResetBlend();
  if (!running || field == nullptr) return;
  e.y -= 35.0f;
  // Here vy is not a speed but the distance climbed so far, so the column has to be spawned with
  // vy 0. It then ends on the 12th step: 11 * 35 = 385 is not above 400, 12 * 35 = 420 is.
  e.vy += 35.0f;
  if (e.frame % 2 == 0) AddTo(e.phase, 1);
  if (e.vy > 400.0f) {
    Spawn(*field, ET::SparkAlt, e.x, e.y);
    // The random number is the emitter's param and so selects the row of kBurstPatterns.
    Spawn(*field, ET::BulletBurstEmitter, e.x, e.y, 0.0f, 0.0f, KitRandom(3));
    e.dead = 1;
  }
}

struct BurstPattern {
  BulletKind kind;
  float speed;
  int first, every, last;  // the frames that fire
  int lifetime;
};

// Rows are indexed by the emitter's param, so their order matters. Row 0 fires on frames 10, 20,
// 30, 40 and 50; row 2 fires ten times, from 10 to 73. Row 3 keeps zeros for its frames because
// kPattern3Frames holds them.
constexpr BurstPattern kBurstPatterns[] = {
    {BulletKind::AimedSpread3, 3.0f, 10, 10, 50, 150},
    {BulletKind::AimedSpread5, 2.0f, 10, 30, 130, 200},
    {BulletKind::Pellet, 3.0f, 10, 7, 73, 170},
    {BulletKind::AimedSpread4, 2.0f, 0, 0, 0, 230},
};
constexpr int kPattern3Frames[] = {10, 35, 60, 85, 120, 145, 170, 195};

bool FiresOn(int pattern, int frame) {
  // Pattern 3 has to leave before the table formula, since its step of 0 must not reach the
  // remainder below.
  if (pattern == 3) return std::find(std::begin(kPattern3Frames), std::end(kPattern3Frames), frame) != std::end(kPattern3Frames);
  const BurstPattern& p = kBurstPatterns[pattern];
  return frame >= p.first && frame <= p.last && (frame - p.first) % p.every == 0;
}

// Invisible: fires aimed shots on the frames of its pattern (param 0 to 3).
void BulletBurstEmitter(Explosion& e, bool running, FieldWorld* field) {
  if (!running || field == nullptr) return;
  AddTo(e.frame, 1);
  // The check comes before param is used as an index, here and in FiresOn.
  if (e.param < 0 || e.param > 3) return;
  const BurstPattern& p = kBurstPatterns[e.param];
  if (FiresOn(e.param, e.frame)) {
    const Player* player = field->GetPlayer();
    // The angle is taken from the player's place at the moment of each shot, so a burst follows a
    // moving player.
    Fire(*field, p.kind, e.x, e.y, std::atan2(player->y - e.y, player->x - e.x), p.speed, 1.01f);
    Spawn(*field, ET::SparkLarge, e.x, e.y);
    PlaySound(SoundEffect::BulletCommon);
  }
  if (e.frame > p.lifetime) e.dead = 1;
}

// Draws the figure with five trail copies, then moves it on a weaving path and drops a shot every
// 150 steps.
void AkariAppear(Explosion& e, bool running, FieldWorld* field) {
  const CellRect cell = CellOf(kAkariFigure, 0);
  const bool mirror = e.facing != 0;
  constexpr int kTrailAlpha[5] = {128, 100, 80, 60, 40};
  // Goes from the faintest copy to the strongest, so the stronger ones lie on top and the figure
  // itself comes last.
  for (int i = 4; i >= 0; --i) {
    SetAlphaBlend(kTrailAlpha[i]);
    DrawEffectCellCentred(kAkariFigure, cell, Trunc(TrailLeft(e, i)), Trunc(TrailTop(e, i)), 1.0, 0.0, mirror);
  }
  SetAlphaBlend(180);
  DrawEffectCellCentred(kAkariFigure, cell, EffectScreenX(e), EffectScreenY(e), 1.0, 0.0, mirror);
  ResetBlend();
  // Updated even while not running, so the figure keeps turning to the player's side. The mirror
  // flag was read above, so a change shows on the next call.
  if (field != nullptr) e.facing = e.x > field->GetPlayer()->x ? 1 : 0;
  if (!running || field == nullptr) return;
  AddTo(e.phase, 1);
  const float c = DriftAngle(e);
  // Both axes swing by up to 5.5 px per step, x at three times and y at four times the same slowly
  // growing angle, which gives a looping path instead of a circle.
  e.x += 5.5f * std::sin(3.0f * c);
  e.y += 5.5f * std::sin(4.0f * c);
  // Fires on steps 150, 300, 450 and 600; the effect ends one step after the last shot.
  if (e.phase % 150 == 0) {
    Fire(*field, BulletKind::WispShot, e.x, e.y, 0.0f, 0.0f, 1.0f);
    PlaySound(SoundEffect::Spawn1);
  }
  if (e.phase > 600) e.dead = 1;
}

// Draws while their number stays below a fresh 3 + KitRandom(3).
template <class Draw>
void DrawSeveral(Draw&& draw) {
  for (int n = 0; n < 3 + KitRandom(3); ++n) draw(n);
}

void YinYangOrb(Explosion& e, bool running) {
  const CellRect cell = CellOf(kYinYang, 0);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  const double angle = EffectRadians(e.count);
  DrawSeveral([&](int n) {
    if (n == 0) {
      SetAlphaBlend(128 - e.frame / 2);
    } else {
      // At frame 128 this parameter is 64 - 64 minus a random number, so from there it is never
      // above 0, while the first copy still has 64 and fades on alone.
      SetAddBlend(64 - e.frame / 2 - KitRandom(64));
    }
    DrawEffectCellCentred(kYinYang, cell, sx, sy, e.scale, angle);
  });
  ResetBlend();
  if (!running) return;
  // The random start angle, turning speed and size are set after the draw, so the first call still
  // shows the values from the spawn.
  if (e.TakeFirstStep()) {
    e.count = static_cast<int16_t>(KitRandom(359));
    e.spin = KitRandom(5) + 2;
    e.scale = static_cast<float>(KitRandom(200)) / 100.0f + 0.5f;
  }
  AddTo(e.frame, KitRandom(2) + 2);
  AddTo(e.count, e.spin);
  if (e.count >= 360) AddTo(e.count, -360);
  e.scale += 0.02f;
  if (e.frame > 255) e.dead = 1;
}

// Param and variant are the field point the card is thrown toward. The size is random on each
// call, so the card trembles.
void Card(Explosion& e, bool running) {
  const CellRect cell = CellOf(kCard, 0);
  const double angle = EntityAngleTo(e, static_cast<float>(e.param), static_cast<float>(e.variant));
  const double scale = static_cast<double>(static_cast<float>(KitRandom(20) + 90) / 100.0f);
  const int sx = EffectScreenX(e);
  const int sy = EffectScreenY(e);
  DrawSeveral([&](int n) {
    if (n > 0) SetAddBlend(128 + KitRandom(128));
    DrawEffectCellCentred(kCard, cell, sx, sy, scale, angle);
  });
  ResetBlend();
  if (!running) return;
  if (e.TakeFirstStep()) {
    const float a = EntityAngleTo(e, static_cast<float>(e.param), static_cast<float>(e.variant));
    // The direction is fixed once, at 50 px per step. The point only aims the card: it does not
    // stop there but flies on until its count passes 100.
    e.vx = std::cos(a) * 50.0f;
    e.vy = std::sin(a) * 50.0f;
  }
  e.x += e.vx;
  e.y += e.vy;
  AddTo(e.count, 1);
  if (e.count > 100) e.dead = 1;
}

// Cards on every third phase along one of three fixed lines.
void CardVolley(Explosion& e, bool running, FieldWorld* field) {
  if (!running || field == nullptr) return;
  AddTo(e.phase, 1);
  struct Line {
    float x, y;
    int32_t toX, toY;
  };
  constexpr Line kLines[] = {{2680.0f, 0.0f, 2120, 1080}, {1280.0f, 47.0f, 2840, 880}, {1840.0f, 0.0f, 1760, 1040}};
  // Phases 3 to 240 give 80 cards. At 50 px per step they follow each other 150 px apart.
  if (e.phase % 3 == 0 && e.param >= 0 && e.param <= 2) {
    const Line& line = kLines[e.param];
    // The end point travels as param and variant, which Card reads as its aim.
    Spawn(*field, ET::Card, line.x, line.y, 0.0f, 0.0f, line.toX, line.toY);
  }
  if (e.phase > 240) e.dead = 1;
}

// RoutedCase adapts the differing signatures: YinYangOrb and Card take no field and so also step
// in scenes without one.
constexpr EffectCaseEntry kAkariFormCases[] = {
    {ET::AkariSpecial, &RoutedCase<AkariSpecial>},
    {ET::RisingColumn, &RoutedCase<RisingColumn>},
    {ET::BulletBurstEmitter, &RoutedCase<BulletBurstEmitter>},
    {ET::AkariAppear, &RoutedCase<AkariAppear>},
    {ET::YinYangOrb, &RoutedCase<YinYangOrb>},
    {ET::Card, &RoutedCase<Card>},
    {ET::CardVolley, &RoutedCase<CardVolley>},
};

}  // namespace

std::span<const EffectCaseEntry> AkariFormCases() { return kAkariFormCases; }
