// Blocks the player rides, climbs or avoids, walk by walk: moving and
// sinking platforms, blinking, vanishing and crumbling blocks, spikes, the
// damaging block and the ladders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gimmick_support.h"

namespace {

using BlockPlatform = GimmickTest;

// The platform moves one pixel a frame: 280 frames take it from 400 to 680, frame 281 is the first
// one back up, and frame 560 ends at the start.
TEST_F(BlockPlatform, VerticalPlatformGoesItsLegDownThenUpCarryingTheRider) {
  Block& b = Add(68, 400, 400);
  std::vector<float> ys;
  player().verticalVelocity = 0;
  for (int frame = 1; frame <= 560; ++frame) {
    // The update clears this flag, as the last check shows, so a lasting rider has to be reported
    // again before each walk.
    b.stoodOn = 1;
    Walk(b);
    if (frame == 280 || frame == 281 || frame == 560) ys.push_back(b.y);
  }
  EXPECT_EQ(ys, std::vector<float>({680.0f, 679.0f, 400.0f}));
  // The rider is pulled down one pixel a frame on the way down only.
  EXPECT_EQ(player().verticalVelocity, 280.0f);
  EXPECT_EQ(b.stoodOn, 0);
}

TEST_F(BlockPlatform, PlatformsStartByTheirFirstDirection) {
  const struct {
    int16_t type;
    float dx, dy;
  } cases[] = {{64, 0, -120}, {66, 0, -480}, {67, 0, 120}, {70, 120, 0}, {72, 480, 0}, {75, -480, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Block& b = Add(c.type, 2000, 2000);
    // Each row moves along one axis only, so the leg is whichever offset is not zero, without its
    // sign. At one pixel a frame that is also the number of walks to the far end, and as many
    // again lead back.
    int leg = int(c.dx != 0 ? c.dx : c.dy);
    leg = leg < 0 ? -leg : leg;
    Walk(b, leg);
    EXPECT_EQ(std::vector<float>({b.x - 2000, b.y - 2000}), std::vector<float>({c.dx, c.dy}));
    Walk(b, leg);
    EXPECT_EQ(std::vector<float>({b.x, b.y}), std::vector<float>({2000, 2000}));
    b.dead = 1;
  }
}

// In three walks the platform goes 3 pixels left, while rider and camera each go 6. The rider's
// place on screen stays the same: 350 - 100 and 344 - 94 are both 250.
TEST_F(BlockPlatform, HorizontalRiderMovesTwoPixelsAndNudgesTheCamera) {
  Block& b = Add(73, 400, 400);
  Game().cameraX = 100;
  player().x = 350;  // screen x 250
  for (int i = 0; i < 3; ++i) {
    b.stoodOn = 1;
    Walk(b);
  }
  EXPECT_EQ(b.x, 397.0f);
  EXPECT_EQ(player().x, 344.0f);
  EXPECT_EQ(Game().cameraX, 94.0f);
  // Without a rider only the platform moves.
  Walk(b);
  EXPECT_EQ(player().x, 344.0f);
  EXPECT_EQ(Game().cameraX, 94.0f);
}

// stoodOn is never set here, yet the camera follows by one pixel a walk.
TEST_F(BlockPlatform, UpwardPlatformNudgesTheCameraWithoutARider) {
  Block& b = Add(64, 400, 400);
  Game().cameraY = 0;
  player().y = 150;
  Walk(b, 2);
  EXPECT_EQ(Game().cameraY, 2.0f);
}

// A period of 80 gives flips at 81, 162 and 243. Starting solid, the block is therefore absent,
// present and absent again. Both blocks keep their own count and must stay in step, because they
// are walked equally often.
TEST_F(BlockPlatform, BlinkersKeepEachPhaseOneFrameLongerThanTheirPeriod) {
  Block& a = Add(57, 400, 400);
  Block& b = Add(57, 440, 400);
  std::vector<int> flips;
  uint8_t was = a.solid;
  for (int frame = 1; frame <= 243; ++frame) {
    Walk(a);
    Walk(b);
    EXPECT_EQ(a.solid, b.solid);
    if (a.solid != was) flips.push_back(frame);
    was = a.solid;
  }
  EXPECT_EQ(flips, std::vector<int>({81, 162, 243}));
  // Absent again from walk 243: neither drawn nor stopping shots.
  EXPECT_EQ(std::vector<int>({a.solid, a.stopsShots}), std::vector<int>({0, 0}));
  EXPECT_TRUE(UpdateOnce(a, field()).empty());
}

// The zone reaches 120 pixels each way from the cell's centre at 420, 420, and its edges do not
// count. So 300 and 540 leave the block solid while 301 and 539 make it go, and both axes have to
// be inside.
TEST_F(BlockPlatform, VanishingBlockGoesOnlyStrictlyInsideItsNearZone) {
  const struct {
    float px, py;
    int solid;
  } cases[] = {{300, 450, 1}, {301, 450, 0}, {539, 450, 0}, {540, 450, 1}, {301, 300, 1}, {301, 539, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.px) + ", " + std::to_string(c.py));
    Block& b = Add(58, 400, 400);
    player().x = c.px;
    player().y = c.py;
    Walk(b);
    EXPECT_EQ(b.solid, c.solid);
    EXPECT_EQ(b.stopsShots, c.solid);
    b.dead = 1;
  }
}

TEST_F(BlockPlatform, SpikesHurtOnlyFromTheirPointedSide) {
  const struct {
    int16_t type;
    float left, top;  // of the player's hit rectangle, relative to the cell
    bool hit;
  } cases[] = {
      {53, 0, -1000, false},  // far away
      {53, 0, 0, false},      // on top of the block: not the point
      {53, 39, 10, true},     // into the right-hand zone
      {53, 60, 10, false},    // touching its right edge
      {51, 0, -50, true},     // above an upward spike
      {52, 0, 50, true},      // below a downward spike
      {54, -25, 10, true},    // left of a leftward spike
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.left) + ", " +
                 std::to_string(c.top));
    Block& b = Add(c.type, 400, 400);
    player().hp = 25;
    // Without this, the protection from a hit in an earlier row could hide a hit in this one.
    player().invincibleTimer = 0;
    float top = c.top;
    // The table cannot hold the player's height, so a top of 0 for type 53 stands for feet resting
    // on the block. The comparison is exact because the value is a literal from the table.
    if (c.type == 53 && c.top == 0) top = -PlayerHeight();  // standing on it
    PlacePlayerBox(400 + c.left, 400 + top);
    Walk(b);
    // A spike takes 10 hit points, so 25 becomes 15.
    EXPECT_EQ(player().hp, c.hit ? 15 : 25);
    b.dead = 1;
  }
}

// Accessory 37 alone spares the player; once flightExhausted is set, the same accessory no longer
// helps. A hit costs 1 point here, not the 10 of a spike.
TEST_F(BlockPlatform, DamagingBlockSparesAFlierWhileTheGaugeLasts) {
  const struct {
    int accessory;
    uint8_t exhausted;
    bool hit;
  } cases[] = {{0, 0, true}, {37, 0, false}, {37, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("accessory " + std::to_string(c.accessory) + " exhausted " + std::to_string(c.exhausted));
    Block& b = Add(63, 400, 400);
    Game().equippedAccessories[0] = static_cast<int16_t>(c.accessory);
    player().flightExhausted = c.exhausted;
    player().hp = 25;
    player().invincibleTimer = 0;
    // One pixel into the grown rectangle above the block.
    PlacePlayerBox(400, 400 - PlayerHeight() - 1);
    Walk(b);
    EXPECT_EQ(player().hp, c.hit ? 24 : 25);
    b.dead = 1;
  }
}

TEST_F(BlockPlatform, CrumblingBlockGivesWayOnTheThirtyFirstContactAndComesBack) {
  Block& b = Add(61, 400, 400);
  int walks = 0;
  while (b.solid && walks < 100) {
    b.stoodOn = 1;
    Walk(b);
    ++walks;
  }
  EXPECT_EQ(walks, 31);
  EXPECT_EQ(b.stopsShots, 0);
  // The block stays away for 150 walks and is back on the next, with frame at 0 so that the count
  // of contacts starts afresh.
  Walk(b, 150);
  EXPECT_EQ(b.solid, 0);
  Walk(b);
  EXPECT_EQ(std::vector<int>({b.solid, b.stopsShots, b.frame}), std::vector<int>({1, 1, 0}));
}

// Type 60 turns invisible before it gives way: from frame 27 nothing is drawn, but it carries the
// player until the 31st contact. Unlike type 61 it is still gone after 500 walks.
TEST_F(BlockPlatform, CrumbledBlockSixtyHoldsUndrawnUntilTheNextContact) {
  Block& b = Add(60, 400, 400);
  std::vector<int> cells;
  for (int i = 0; i < 30; ++i) {
    b.stoodOn = 1;
    const std::vector<Draw> draws = UpdateOnce(b, field());
    // Both source coordinates are packed into one number, with -1 for no draw. The third sample,
    // at frame 18, is cell 6 of five to a row, so srcX 40 and srcY 40 give 40040.
    if (i % 9 == 0) cells.push_back(draws.empty() ? -1 : draws[0].srcX + 1000 * draws[0].srcY);
  }
  EXPECT_EQ(cells, std::vector<int>({0, 120, 40040, -1}));
  Walk(b, 20);
  EXPECT_EQ(b.solid, 1);
  EXPECT_TRUE(UpdateOnce(b, field()).empty());
  b.stoodOn = 1;
  Walk(b);
  EXPECT_EQ(b.solid, 0);
  Walk(b, 500);
  EXPECT_EQ(b.solid, 0);
}

TEST_F(BlockPlatform, SinkingPlatformSinksWhileRiddenThenRisesAndJumpsBack) {
  Block& b = Add(140, 400, 0);
  for (int i = 0; i < 10; ++i) {
    // A ridden walk sinks the block 2 pixels, so ten of them reach 20. Without a rider it rises 1
    // pixel a walk, past its start of 0 to -51, and the walk after that puts it back at 0 and ends
    // the movement.
    b.subState = 1;
    Walk(b);
  }
  EXPECT_EQ(b.y, 20.0f);
  Walk(b);
  EXPECT_EQ(b.y, 19.0f);
  Walk(b, 70);
  EXPECT_EQ(b.y, -51.0f);
  Walk(b);
  EXPECT_EQ(b.y, 0.0f);
  EXPECT_EQ(b.subState, 0);
  Walk(b);
  EXPECT_EQ(b.y, 0.0f);
}

TEST_F(BlockPlatform, UnderAnOpenWindowLaddersStillFlagAndTheRestHoldsStill) {
  Block& body = Add(81, 400, 400);
  Block& blinker = Add(55, 600, 400);
  Block& crumbler = Add(61, 800, 400);
  Block& platform = Add(70, 1000, 400);
  field().overlayMode = 1;
  player().x = 420;
  player().y = 400;
  for (int i = 0; i < 200; ++i) {
    crumbler.stoodOn = 1;
    // Cleared before each pass, so the flag seen after the loop was set by the last walk under the
    // open window.
    player().atLadder = 0;
    Walk(body);
    Walk(blinker);
    Walk(crumbler);
    Walk(platform);
  }
  EXPECT_EQ(player().atLadder, 1);
  EXPECT_EQ(player().ladderX, 420.0f);
  EXPECT_EQ(field().ladderTouched, 1);
  // The contacts are far more than the 31 that break this crumbling block when the game runs, yet
  // its frame has not moved.
  EXPECT_EQ(std::vector<int>({blinker.timer, blinker.solid, crumbler.frame, crumbler.solid}),
            std::vector<int>({0, 1, 0, 1}));
  EXPECT_EQ(platform.x, 1000.0f);
}

TEST_F(BlockPlatform, LadderTopFlagsByWhetherThePlayerClimbs) {
  Block& top = Add(80, 400, 400);
  // Standing on it (feet at its top): the way down.
  player().x = 420;
  player().y = 350;
  Walk(top);
  EXPECT_EQ(std::vector<int>({player().onLadderTop, player().atLadderTop, field().ladderTouched}),
            std::vector<int>({1, 0, 1}));
  EXPECT_EQ(player().ladderX, 420.0f);
  // Climbing up to it: the way off at the top.
  player().onLadderTop = 0;
  player().climbing = 1;
  player().y = 400;
  Walk(top);
  EXPECT_EQ(std::vector<int>({player().onLadderTop, player().atLadderTop}), std::vector<int>({0, 1}));
  // The way off ends 20 pixels above the cell's top at 400, while ladderX is the cell's centre,
  // 400 + 20.
  EXPECT_EQ(player().ladderTopY, 380.0f);
  // A climber on the body below: no body flags, only the touch.
  Block& body = Add(81, 400, 440);
  player().atLadder = 0;
  field().ladderTouched = 0;
  player().y = 440;
  Walk(body);
  EXPECT_EQ(std::vector<int>({player().atLadder, field().ladderTouched}), std::vector<int>({0, 1}));
}

}  // namespace
