// The bursts, sparks and glows: cells, placement, blending, steps and ends,
// with the random draws scripted where they matter.
#include <cmath>
#include <list>
#include <memory>

#include "core/scene_id.h"
#include "effect_trace.h"
#include "platform/kit_test_control.h"

namespace {

using ExplosionTypes = EffectTest;

// Calls from creation to the dead flag in a running field.
constexpr Lifetime kLifetimes[] = {
    {0, 0, 32},   {1, 0, 12},   {2, 0, 12},   {3, 0, 8},    {4, 0, 24},   {5, 0, 21},   {8, 0, 35},
    {9, 0, 48},   {16, 0, 48},  {18, 1, 60},  {19, 0, 80},  {20, 1, 80},  {21, 0, 35},  {22, 0, 35},
    {23, 12, 20}, {24, 0, 31},  {25, 0, 11},  {26, 0, 11},  {27, 0, 11},  {28, 0, 22},  {29, 0, 24},
    {30, 0, 24},  {31, 10, 24}, {33, 1, 21},  {34, 0, 11},  {35, 4, 51},  {36, 0, 5},   {39, 0, 33},
    {40, 0, 16},  {41, 0, 16},  {43, 0, 60},  {45, 0, 17},  {48, 2, 27},  {49, 2, 36},  {56, 0, 36},
    {57, 0, 48},  {59, 0, 8},   {60, 2, 41},  {61, 5, 60},  {63, 0, 24},  {66, 0, 35},  {67, 0, 35},
    {70, 1, 8},   {80, 0, 49},  {126, 1, 7},  {140, 0, 14}, {141, 0, 26}, {142, 0, 35}, {144, 0, 31},
    {173, 0, 17}, {190, 0, 11}, {200, 0, 35}, {220, 0, 48}, {232, 0, 22}, {233, 0, 22}, {234, 0, 182},
    {241, 1, 11}, {242, 1, 8},  {244, 2, 11},
};

TEST_F(ExplosionTypes, EachTypeEndsAfterItsNumberOfRunningCalls) {
  for (const Lifetime& lifetime : kLifetimes) {
    SCOPED_TRACE(::testing::Message() << "type " << lifetime.type);
    Explosion& effect = Spawn(lifetime.type, 300.0f, 300.0f, 0.5f, 0.5f, lifetime.param);
    // A table row reads type, param, calls: {23, 12, 20} spawns type 23 with param 12 and expects
    // the dead flag on its 20th call. Since param can lengthen a life, as with type 140, a row's
    // count holds only for the param beside it.
    EXPECT_EQ(CallsUntilDead(*this, effect), lifetime.calls);
    field().explosions.Clear();
  }
}

TEST_F(ExplosionTypes, EveryTypeResetsBlendingAndTintAfterItsDraws) {
  for (const Lifetime& lifetime : kLifetimes) {
    SCOPED_TRACE(::testing::Message() << "type " << lifetime.type);
    Spawn(lifetime.type, 300.0f, 300.0f, 0.5f, 0.5f, lifetime.param);
    // Three calls fit within every lifetime in the table, the shortest being 5, so each effect is
    // still alive when the state is read.
    for (int call = 0; call < 3; ++call) Frame();
    int mode = -1, param = -1, red = -1, green = -1, blue = -1;
    KitCurrentDrawState(&mode, &param, &red, &green, &blue);
    // "No blending", or alpha at 255, which shows the same.
    EXPECT_TRUE(mode == kNone || (mode == kAlpha && param == 255)) << mode << " " << param;
    // With channels that go no higher than 255, a sum of 765 is reached only when all three are at
    // full, so one comparison covers the whole tint.
    EXPECT_EQ(red + green + blue, 3 * 255);
    field().explosions.Clear();
  }
}

TEST_F(ExplosionTypes, BlastDrawsItsSixteenCellsAdditivelyWhileDriftingWithItsVelocity) {
  Explosion& blast = Spawn(0, 100.0f, 100.0f, 2.0f, -1.0f);
  std::vector<EffectDraw> draws;
  EXPECT_EQ(CallsUntilDead(*this, blast, &draws), 32);
  ASSERT_EQ(draws.size(), 32u);
  for (const EffectDraw& d : draws) {
    EXPECT_EQ(d.image, kExplosionSheetBase + 0);
    EXPECT_EQ(d.blendMode, kAdd);
    EXPECT_EQ(d.blendParam, 255);
    EXPECT_EQ(d.width, 64);
  }
  EXPECT_EQ(draws.front().srcX, 0);
  EXPECT_EQ(draws.front().srcY, 0);
  // The blast moves before it draws: 100 + 2 - 32 = 70 across and 100 - 1 - 32 = 67 down. The last
  // draw follows 32 moves, hence x = 164 - 32.
  EXPECT_EQ(draws.front().x, 70);
  EXPECT_EQ(draws.front().y, 67);
  EXPECT_EQ(draws[2].srcX, 64) << "frame 3: cell 1";
  // Sixteen cells over 32 calls give each cell two calls. The last draw shows column 3 of row 3,
  // at 3 * 64 = 192 both ways.
  EXPECT_EQ(draws.back().srcX, 192);
  EXPECT_EQ(draws.back().srcY, 192);
  EXPECT_EQ(draws.back().x, 164 - 32);
}

TEST_F(ExplosionTypes, PlasmaSlidesLeftAndDownFadingTwentyAFrame) {
  KitTestQueueRandom({1});
  Explosion& plasma = Spawn(1, 200.0f, 200.0f);
  std::vector<EffectDraw> draws;
  EXPECT_EQ(CallsUntilDead(*this, plasma, &draws), 12);
  EXPECT_FLOAT_EQ(plasma.x, 200.0f - 60.0f);
  EXPECT_FLOAT_EQ(plasma.y, 212.0f);
  ASSERT_EQ(draws.size(), 24u);
  // Each call adds two draws at the same place and strength, first alpha and then additive, so
  // call n owns entries 2n and 2n + 1. The strength falls from 235 to 235 - 220 = 15 on the
  // twelfth call. The effect was spawned without velocity, so the 5 left and 1 down per call are
  // its own.
  for (int call = 0; call < 12; ++call) {
    const int strength = 235 - 20 * call;
    EXPECT_EQ(draws[2 * call].blendMode, kAlpha);
    EXPECT_EQ(draws[2 * call].blendParam, strength);
    EXPECT_EQ(draws[2 * call + 1].blendMode, kAdd);
    EXPECT_EQ(draws[2 * call + 1].blendParam, strength);
    EXPECT_EQ(draws[2 * call].x, 200 - 5 * (call + 1) - 10);
    EXPECT_EQ(draws[2 * call].y, 200 + (call + 1) - 10);
  }
}

TEST_F(ExplosionTypes, TheLargeDestroyDrawsThreeTimesAndFreezesUnderAWindow) {
  Explosion& destroy = Spawn(57, 400.0f, 300.0f);
  int running = 0;
  // Calls 20 to 29 run under a window and do not count, so 58 calls contain exactly the 48 running
  // ones. The dead flag must therefore appear on the very last call, number 57.
  for (int call = 0; call < 58; ++call) {
    const bool window = call >= 20 && call < 30;
    field().overlayMode = window ? 1 : 0;
    // Frame and phase are read before the call because the effect draws its state first and counts
    // afterwards. Read after the call, they would already be one step ahead of the draws being
    // checked.
    const int frame = destroy.frame;
    const int phase = destroy.phase;
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 3u);
    const CellRect cell = CellOf(explosion_grids::kDestroy, frame / 2);
    for (const EffectDraw& d : draws) {
      EXPECT_EQ(d.op, "KitDrawImageRectRotated");
      EXPECT_EQ(d.image, kExplosionSheetBase + 9);
      EXPECT_DOUBLE_EQ(d.scale, 3.0);
      EXPECT_EQ(d.srcX, cell.x);
      EXPECT_EQ(d.srcY, cell.y);
      EXPECT_EQ(d.x, 400);
      EXPECT_EQ(d.blendMode, kAdd);
    }
    EXPECT_EQ(draws[0].blendParam, std::max(0, 128 - phase));
    EXPECT_EQ(draws[1].blendParam, 64);
    EXPECT_EQ(draws[2].blendParam, 64);
    if (!window) ++running;
    EXPECT_EQ(destroy.dead, running == 48 ? 1 : 0) << "call " << call;
    if (window) {
      EXPECT_EQ(destroy.frame, frame);
    }
  }
}

TEST_F(ExplosionTypes, TheDestroyIsInvisibleFromPhase128YetLivesTo240) {
  Explosion& destroy = Spawn(9, 400.0f, 300.0f);
  std::vector<EffectDraw> draws;
  EXPECT_EQ(CallsUntilDead(*this, destroy, &draws), 48);
  ASSERT_EQ(draws.size(), 48u);
  int visible = 0;
  for (const EffectDraw& d : draws) visible += d.blendParam > 0 ? 1 : 0;
  // The phase grows by 5 a call, reaching 240 after 48 calls, and the strength is 128 minus the
  // phase, held at 0. The 26th draw still has 128 - 125 = 3; the 27th would be below zero and
  // shows nothing.
  EXPECT_EQ(visible, 26);
  EXPECT_EQ(draws.back().srcY, 160 * 5) << "cell 23";
}

TEST_F(ExplosionTypes, TheDelayedExplosionWaitsMirroredOrNeverShows) {
  // A param of 2 adds two waiting calls to the 14 of the animation, hence 16. While waiting, the
  // first cell is drawn mirrored; the animation then begins again from that cell unmirrored and
  // moves on one cell per call.
  Explosion& delayed = Spawn(140, 300.0f, 300.0f, 0, 0, 2);
  std::vector<EffectDraw> draws;
  EXPECT_EQ(CallsUntilDead(*this, delayed, &draws), 16);
  ASSERT_EQ(draws.size(), 16u);
  for (int call = 0; call < 16; ++call) {
    EXPECT_EQ(draws[call].mirror, call < 2 ? 1 : 0) << call;
    EXPECT_EQ(draws[call].blendParam, 255);
  }
  EXPECT_EQ(draws[0].srcX, 0);
  EXPECT_EQ(draws[0].srcY, 0);
  EXPECT_EQ(draws[2].srcX, 0);
  EXPECT_EQ(draws[3].srcX, 150);
  EXPECT_EQ(draws[15].srcX, 150) << "frame 13";
  // Frame 13 is column 1 of row 3 in a grid four cells wide: 13 = 3 * 4 + 1, and 3 * 150 = 450.
  EXPECT_EQ(draws[15].srcY, 450);

  field().explosions.Clear();
  // A param of -1 suppresses every draw but not the counting, so the effect still ends after its
  // normal 14 calls.
  Explosion& hidden = Spawn(140, 300.0f, 300.0f, 0, 0, -1);
  draws.clear();
  EXPECT_EQ(CallsUntilDead(*this, hidden, &draws), 14);
  EXPECT_TRUE(draws.empty());
}

TEST_F(ExplosionTypes, TheChargeShotGlowMovesOnEveryCallButCountsOnlyWhileRunning) {
  // A param of 9 has no rectangle to draw, so the frames stay empty and only movement and counting
  // are observed. Of the 25 calls, numbers 5, 11, 17 and 23 run under a window, leaving the 21 the
  // type needs to end. The position moves on all 25: 100 + 25 * 3 = 175.
  Explosion& glow = Spawn(33, 100.0f, 100.0f, 3.0f, 0.0f, 9);
  for (int call = 0; call < 25; ++call) {
    field().overlayMode = call % 6 == 5 ? 1 : 0;  // four calls under a window
    EXPECT_TRUE(Frame().empty());
    EXPECT_FLOAT_EQ(glow.x, 100.0f + 3.0f * (call + 1));
  }
  EXPECT_EQ(glow.dead, 1);
  EXPECT_FLOAT_EQ(glow.x, 175.0f);
}

TEST_F(ExplosionTypes, TheChargeShotGlowStretchesOverTheRectangleOfItsParam) {
  struct Case {
    int param, x1, y1, x2, y2;
  };
  // X = 100 - 10 = 90, Y = 100 + 5 = 105.
  const Case cases[] = {{0, 70, 95, 64, 92}, {1, 58, 89, 90, 105}, {2, 38, 79, 129, 125}};
  // The camera is moved off zero in both directions because its x is subtracted and its y is
  // added. With a camera at 0, 0 a wrong sign would go unnoticed.
  Game().cameraX = 10.0f;
  Game().cameraY = 5.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    field().explosions.Clear();
    Spawn(33, 100.0f, 100.0f, 0.0f, 0.0f, c.param);
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "KitDrawImageStretched");
    EXPECT_EQ(draws[0].image, kEffectSheetBase + 35);
    EXPECT_EQ(draws[0].x, c.x1);
    EXPECT_EQ(draws[0].y, c.y1);
    EXPECT_EQ(draws[0].x2, c.x2);
    EXPECT_EQ(draws[0].y2, c.y2);
    EXPECT_EQ(draws[0].blendMode, kAlpha);
    EXPECT_EQ(draws[0].blendParam, 200);
    EXPECT_EQ(draws[1].blendMode, kAdd);
    EXPECT_EQ(draws[1].blendParam, 100);
  }
}

TEST_F(ExplosionTypes, TheTargetMarkBlinksFiveFramesInTenWithoutBlending) {
  Explosion& mark = Spawn(144, 300.0f, 300.0f);
  std::vector<int> shown;
  for (int call = 1; call <= 31; ++call) {
    const auto draws = Frame();
    if (!draws.empty()) {
      shown.push_back(call);
      EXPECT_DOUBLE_EQ(draws[0].scale, 1.0);
      EXPECT_EQ(draws[0].blendMode, kNone);
    }
  }
  EXPECT_EQ(mark.dead, 1);
  // The mark shows while (call - 1) % 10 is below 5. Call 31 opens a fourth blink and is also the
  // call that sets the dead flag, so a single frame of that blink appears.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31}));
}

TEST_F(ExplosionTypes, TheSpellStartGlyphDrawsItsRowOfParamMirroredByVariant) {
  Explosion& glyph = Spawn(242, 300.0f, 300.0f, 0, 0, 2, 1);
  for (int call = 0; call < 3; ++call) Frame();
  // Queued only now, so that the three calls before cannot use the numbers up. They set the scales
  // of the first three draws as 0.7 plus a tenth of the number: 0, 3 and 6 give 0.7, 1.0 and 1.3.
  // The other three draws have a fixed scale of 1.0 and the higher strength of 168.
  KitTestQueueRandom({0, 3, 6});
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 6u);
  const double scales[] = {0.7, 1.0, 1.3, 1.0, 1.0, 1.0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(draws[i].srcX, 288);
    EXPECT_EQ(draws[i].srcY, 192);
    EXPECT_EQ(draws[i].mirror, 1);
    EXPECT_EQ(draws[i].blendMode, kAdd);
    EXPECT_EQ(draws[i].blendParam, i < 3 ? 64 : 168);
    EXPECT_NEAR(draws[i].scale, scales[i], 1e-6);
  }
  // Three calls, the scripted one and these four make eight, the lifetime the table gives for type
  // 242.
  for (int call = 0; call < 4; ++call) Frame();
  EXPECT_EQ(glyph.dead, 1);
}

TEST_F(ExplosionTypes, APackBurstTakesItsRandomFlightOnItsFirstRunningCall) {
  Explosion& burst = Spawn(23, 300.0f, 300.0f, 0, 0, 12, 0);
  field().overlayMode = 1;
  Frame();
  Frame();
  EXPECT_EQ(burst.variant, 0) << "nothing is chosen under a window";
  field().overlayMode = 0;
  // The numbers are queued after the window closes, and none may be left after the next call. That
  // ties the choice of flight to the first running call, which also moves the burst by its new
  // velocity.
  KitTestQueueRandom({100, 200});
  Frame();
  EXPECT_EQ(burst.variant, 2);
  EXPECT_FLOAT_EQ(burst.vx, 2.0f * sinf(100.0f));
  EXPECT_FLOAT_EQ(burst.vy, 2.0f * sinf(200.0f));
  EXPECT_FLOAT_EQ(burst.x, 300.0f + burst.vx);
  EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
  // Starts at 1 because the running call above already counts, while the two under the window do
  // not. The limit of 100 stops the loop if the burst never dies.
  int calls = 1;
  while (burst.dead == 0 && calls < 100) {
    Frame();
    ++calls;
  }
  EXPECT_EQ(calls, 20);
  EXPECT_FLOAT_EQ(burst.vx, 2.0f * sinf(100.0f)) << "chosen once";
}

TEST_F(ExplosionTypes, TheMenuDestroyDrawsAtScreenCoordinatesOnEveryCall) {
  Game().nextSceneId = ToInt(SceneId::StageSelect);
  // A camera far from zero shows that this type ignores it: the draws stay at 60, 150, the spawn
  // position with its fraction cut off. The first draw fades by 5 a call, down to 3 on call 26 and
  // 0 from call 27 on, while the second keeps its strength of 32.
  Game().cameraX = 500.0f;
  Game().cameraY = 70.0f;
  std::list<std::unique_ptr<Explosion>> list;
  list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 220, 60.7f, 150.2f, 0.0f, 0.0f, 0, 0, 0, 0));
  Explosion& destroy = *list.back();
  for (int call = 1; call <= 48; ++call) {
    const auto draws = SceneFreeWalk(list);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].x, 60);
    EXPECT_EQ(draws[0].y, 150);
    EXPECT_EQ(draws[0].blendParam, std::max(0, 128 - 5 * (call - 1)));
    EXPECT_EQ(draws[1].blendParam, 32);
    EXPECT_EQ(destroy.dead, call == 48 ? 1 : 0);
  }
}

TEST_F(ExplosionTypes, ThePowerGlowGrowsFromInvisibleAndTheFireTrailStaysAtFullStrength) {
  Explosion& glow = Spawn(36, 300.0f, 300.0f);
  std::vector<EffectDraw> draws;
  EXPECT_EQ(CallsUntilDead(*this, glow, &draws), 5);
  ASSERT_EQ(draws.size(), 5u);
  // The strengths are 0, 50, 100, 150 and 200: the first call already issues a draw, but at
  // strength 0, and the glow ends at its brightest.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(draws[i].blendParam, 50 * i);

  field().explosions.Clear();
  Explosion& fire = Spawn(173, 300.0f, 300.0f);
  draws.clear();
  EXPECT_EQ(CallsUntilDead(*this, fire, &draws), 17);
  for (const EffectDraw& d : draws) EXPECT_EQ(d.blendParam, 255);
}

TEST_F(ExplosionTypes, ParticlesAndPowerBurstsMayDrawNothingOnAFrame) {
  Spawn(43, 300.0f, 300.0f);
  Spawn(61, 300.0f, 300.0f, 0, 0, 3);
  // Effects take their random numbers in the order they were spawned, so the first number is the
  // particle's count of draws and the second the power burst's. Here 0 and 4 leave only the
  // burst's four draws; the second round swaps the roles, with three from the particle and none
  // from the burst.
  KitTestQueueRandom({0, 4});
  auto draws = Frame();
  ASSERT_EQ(draws.size(), 4u);
  for (const EffectDraw& d : draws) {
    EXPECT_EQ(d.image, kEffectSheetBase + 22);
    EXPECT_EQ(d.x, 300 - 10);
  }
  KitTestQueueRandom({3, 0});
  draws = Frame();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].image, kExplosionSheetBase + 4);
  EXPECT_EQ(draws[0].red, 68);
  EXPECT_EQ(draws[0].blue, 255);
}

TEST_F(ExplosionTypes, TheSecondNormalBlastShowsAFainterCopyWhereItWasThreeCallsAgo) {
  Explosion& blast = Spawn(30, 300.0f, 300.0f);
  for (int call = 0; call < 4; ++call) Frame();
  // The entry must be copied before the next call. After four calls, index 2 holds the position of
  // the second, which is where the fifth call draws its copy. Once that call has pushed its own
  // position, the same entry has moved to index 3.
  const float oldX = blast.trail.x[2];
  const float oldY = blast.trail.y[2];
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].x, static_cast<int>(oldX - 8.0f));
  EXPECT_EQ(draws[1].y, static_cast<int>(oldY - 8.0f));
  EXPECT_EQ(draws[0].blendParam, 255 - 40);
  EXPECT_EQ(draws[1].blendParam, 255 - 20);
}

TEST_F(ExplosionTypes, ThePetalsDrawNothingWithTheTablesAsTheyAre) {
  Explosion& petal = Spawn(66, 300.0f, 300.0f);
  std::vector<EffectDraw> draws;
  // The lifetime is checked along with the empty draw list, so the petal is known to have run its
  // full 35 calls and not to have been skipped.
  EXPECT_EQ(CallsUntilDead(*this, petal, &draws), 35);
  EXPECT_TRUE(draws.empty());
}

}  // namespace
