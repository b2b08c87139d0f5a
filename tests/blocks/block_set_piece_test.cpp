// The stage's set pieces: warps, targets, the seal pillar, gate seals,
// barriers and their triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gimmick_support.h"
#include "platform/kit_test_control.h"

namespace {

using BlockSetPiece = GimmickTest;

// A rotated draw unpacked from the trace, with the blend that was in force when it was made.
struct Turned {
  int cx, cy, srcX, srcY, size;
  double scale, angle;
  KitHandle image;
  int blendMode, blendParam;
};

// Returns the rotated draws in the order they were made, leaving out the plain ones. The sixth
// argument is passed over, so size is the fifth alone. Clear the trace before the update of
// interest, or earlier draws come along.
std::vector<Turned> TurnedDraws() {
  std::vector<Turned> draws;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op != "KitDrawImageRectRotated") continue;
    const auto& a = e.args;
    draws.push_back({int(a[0]), int(a[1]), int(a[2]), int(a[3]), int(a[4]), a[6], a[7], KitHandle(a[8]),
                     e.blendMode, e.blendParam});
  }
  return draws;
}

// The two types share exit number 1, the index at which the exit records its place. The entry sets
// the player flying with that number as warpTarget, and the place stored is 10 pixels right of the
// exit's own x, so 610 for 600.
TEST_F(BlockSetPiece, WarpEntrySendsThePlayerFlyingToItsExit) {
  Block& entry = Add(113, 400, 400);
  Block& exit = Add(114, 600, 200);
  StandOff();
  Walk(entry);
  EXPECT_EQ(player().warpFlying, 0);
  PlacePlayerBox(390, 390);
  Walk(entry);
  // Walking the exit is what stores its place, so slot 1 is filled only now and slot 0 stays at
  // zero.
  Walk(exit);
  Player& p = player();
  EXPECT_EQ(std::vector<int>({p.intangible, p.locked, p.warpFlying, p.warpTarget}),
            std::vector<int>({1, 1, 1, 1}));
  EXPECT_EQ(p.warpSpeed, 40.0f);
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Fly1), 1);
  EXPECT_EQ(std::vector<float>({field().warpExitX[1], field().warpExitY[1]}), std::vector<float>({610, 200}));
  EXPECT_EQ(std::vector<float>({field().warpExitX[0], field().warpExitY[0]}), std::vector<float>({0, 0}));
  // Of two exits of one number the later in the list wins, every frame.
  Block& later = Add(114, 1000, 300);
  for (int i = 0; i < 3; ++i) {
    Walk(exit);
    Walk(later);
    EXPECT_EQ(field().warpExitX[1], 1010.0f);
  }
}

// The first two draws pick the picture: column 3 and row 1 of 128-pixel cells give srcX 384 and
// srcY 128. The last seven choose each pass's blend, where 0 gives mode 2 at 64 and 1 gives mode 1
// at 128. The order of the queue therefore has to match the order in which the block draws its
// numbers.
TEST_F(BlockSetPiece, WarpSwirlDrawsItsSpriteThenOnePassPerCount) {
  Block& entry = Add(111, 400, 300);
  // Sprite (3, 1), scale 1.0, seven passes, blended by the pass draws.
  KitTestQueueRandom({3, 1, 3, 2, 0, 1, 0, 0, 1, 1, 0});
  kit_harness::ClearTrace();
  entry.Update(&field());
  const std::vector<Turned> draws = TurnedDraws();
  ASSERT_EQ(draws.size(), 7u);
  const std::vector<int> blends = {2, 1, 2, 2, 1, 1, 2};
  for (std::size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(std::vector<int>({draws[i].cx, draws[i].cy, draws[i].srcX, draws[i].srcY, draws[i].size}),
              std::vector<int>({435, 335, 384, 128, 128}));
    EXPECT_NEAR(draws[i].scale, 1.0, 1e-6);
    EXPECT_EQ(draws[i].angle, 0.0);
    EXPECT_EQ(draws[i].image, kEffectBase + 98);
    EXPECT_EQ(draws[i].blendMode, blends[i]);
    EXPECT_EQ(draws[i].blendParam, blends[i] == 2 ? 64 : 128);
  }
}

TEST_F(BlockSetPiece, TargetTurnsADegreeAFrameAndGlowsInSteps) {
  Block& target = Add(90, 400, 300);
  std::vector<double> angles;
  for (int i = 0; i < 3; ++i) {
    kit_harness::ClearTrace();
    target.Update(&field());
    // With at(0) a missing draw throws, where an index would read past the end.
    angles.push_back(TurnedDraws().at(0).angle);
  }
  // Pi over 180 is worked out in float and the products below are float as well, so that the
  // rounding stays close to single-precision angles. The first frame shows 360 degrees and the
  // second 359.
  const double rad = double(3.141592f / 180.0f);
  EXPECT_NEAR(angles[0], double(360.0f * float(rad)), 1e-5);
  EXPECT_NEAR(angles[1], double(359.0f * float(rad)), 1e-5);
  EXPECT_EQ(TurnedDraws().at(0).image, kSkinBase + 51);
  EXPECT_EQ(std::vector<int>({TurnedDraws().at(0).cx, TurnedDraws().at(0).cy}), std::vector<int>({420, 320}));
  // A spark and a glow step every five frames; the glow turns at 9.
  Walk(target, 357);
  EXPECT_EQ(target.param, 0.0f);
  EXPECT_EQ(CountEffects(field(), ExplosionType::SpearBurstSmall), 72);
  std::vector<int> levels;
  // One sample per glow step. Going from 0 to 9 and back takes 18 steps, so twenty samples meet
  // both ends.
  for (int i = 0; i < 20; ++i) {
    Walk(target, 5);
    levels.push_back(target.subState);
  }
  EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 9);
  EXPECT_EQ(*std::min_element(levels.begin(), levels.end()), 0);
  // The glow level is the number of extra passes, additive at 64.
  target.subState = 3;
  kit_harness::ClearTrace();
  target.Update(&field());
  const std::vector<Turned> draws = TurnedDraws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].blendMode, 0);
  for (std::size_t i = 1; i < draws.size(); ++i) {
    EXPECT_EQ(std::vector<int>({draws[i].blendMode, draws[i].blendParam}), std::vector<int>({2, 64}));
  }
}

// The values sit at the limits of the pictures: 67 still shows the middle one at 80 and 66 already
// the last at 160. One pillar serves all rows, since only its hit points decide the cell.
TEST_F(BlockSetPiece, SealPillarShowsItsCracksByItsHitPoints) {
  const struct {
    int16_t hp;
    int u;
  } cases[] = {{200, 0}, {100, 0}, {90, 80}, {67, 80}, {66, 160}, {1, 160}};
  Block& pillar = Add(97, 400, 300);
  for (const auto& c : cases) {
    SCOPED_TRACE("hp " + std::to_string(c.hp));
    pillar.hp = c.hp;
    const std::vector<Draw> draws = UpdateOnce(pillar, field());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].image, kSkinBase + 97);
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].srcX, draws[0].width, draws[0].height}),
              std::vector<int>({380, 300, c.u, 80, 120}));
  }
  // With stopsShots at 0 the pillar counts as destroyed and is not drawn, whatever its hit points
  // are.
  pillar.stopsShots = 0;
  EXPECT_TRUE(UpdateOnce(pillar, field()).empty());
}

TEST_F(BlockSetPiece, SealPillarCellsAfterItsHits) {
  Block& pillar = Add(97, 400, 300);
  std::vector<int> cells;
  for (int hit = 1; hit <= 5; ++hit) {
    pillar.Break(&field(), 40, 1);
    // Looked at from the third hit on, when the pillar is still whole; the fourth and fifth hits
    // then move it on by one picture each.
    if (hit >= 3) cells.push_back(UpdateOnce(pillar, field()).at(0).srcX);
  }
  EXPECT_EQ(cells, std::vector<int>({0, 80, 160}));
}

TEST_F(BlockSetPiece, GateSealOpensSoundsAndFlashesOnItsTicks) {
  Block& seal = Add(98, 400, 300);
  Block& still = Add(99, 600, 300);
  field().OpenGateBlocks();
  // Only type 98 answers the call. Type 99 is walked alongside it to show that its tick never
  // starts.
  EXPECT_EQ(std::vector<int>({seal.state, still.state}), std::vector<int>({1, 0}));
  int eraceTick = 0;
  int flashTick = 0;
  // Its opening runs under an open window too.
  field().overlayMode = 1;
  for (int tick = 1; tick <= 300; ++tick) {
    const int sounds = CountSound(fixture(), SoundEffect::Erace1);
    const int flashes = CountEffects(field(), ExplosionType::ScreenFlash3);
    Walk(seal);
    Walk(still);
    // The count is compared before and after the walks to find the tick of the sound. A second
    // sound would turn the result into -1, so the checks below prove both the tick and that it
    // happened once.
    if (CountSound(fixture(), SoundEffect::Erace1) > sounds) eraceTick = eraceTick == 0 ? tick : -1;
    if (CountEffects(field(), ExplosionType::ScreenFlash3) > flashes) flashTick = flashTick == 0 ? tick : -1;
  }
  EXPECT_EQ(eraceTick, 60);
  EXPECT_EQ(flashTick, 168);
  EXPECT_EQ(std::vector<int>({still.tick, still.subState}), std::vector<int>({0, 0}));
  // The opening picture, then the glow at the seal's fade.
  const std::vector<Draw> draws = UpdateOnce(seal, field());
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(std::vector<int>({draws[1].image, draws[1].srcX, draws[1].srcY}),
            std::vector<int>({kSkinBase + 85, 240, 108}));
  // After 300 ticks the fade has reached its full 255, the value that sets how strongly the glow
  // is drawn.
  EXPECT_EQ(std::vector<int>({draws[2].srcX, draws[2].blendMode, draws[2].blendParam}),
            std::vector<int>({120, 1, 255}));
  EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y}), std::vector<int>({360, 244}));
}

// The trigger reaches barriers anywhere in the field, even one off screen, and works while a
// window is open.
TEST_F(BlockSetPiece, BarrierTriggerRaisesEveryBarrierOnce) {
  Block& a = Add(37, 400, 300);
  Block& b = Add(37, 1200, 300);
  Block& trigger = Add(38, 800, 300);
  EXPECT_TRUE(UpdateOnce(a, field()).empty()) << "not drawn before it is raised";
  field().overlayMode = 1;
  PlacePlayerBox(810, 120);  // inside the reach above the cell
  Walk(trigger);
  EXPECT_EQ(std::vector<int>({a.solid, a.stopsShots, b.solid, b.stopsShots}), std::vector<int>({1, 1, 1, 1}));
  const int particles = CountEffects(field(), ExplosionType::Particle);
  EXPECT_EQ(particles, 80);
  // Lowering one barrier by hand shows that the trigger is spent: the player is still in its
  // reach, but neither the barrier nor new particles come up.
  a.solid = 0;
  Walk(trigger);
  EXPECT_EQ(a.solid, 0);
  EXPECT_EQ(CountEffects(field(), ExplosionType::Particle), particles);
  const std::vector<Draw> raised = UpdateOnce(b, field());
  ASSERT_EQ(raised.size(), 0u) << "off screen";
  // Brought into view, the barrier is drawn at once, because being raised is kept in the block and
  // does not depend on having been seen.
  b.x = 100;
  const std::vector<Draw> shown = UpdateOnce(b, field());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(std::vector<int>({shown[0].image, shown[0].width, shown[0].height}),
            std::vector<int>({kSkinBase + 9, 40, 160}));
}

}  // namespace
