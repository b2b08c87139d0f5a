// The block class: what Init gives each type, the four hit questions other
// objects ask, and the capped adds of the pickups.
#include <gtest/gtest.h>

#include <string>

#include "field/blocks/block.h"

namespace {

// Both rectangles are left, top, right, bottom relative to the block's position; empty braces mean
// all zeros, which makes the block a single point. The member order matters, because the table
// fills the struct by position.
struct InitCase {
  int16_t type;
  EntityRect hit;
  EntityRect body;
  uint8_t solid, stopsShots, platform;
};

// The types with the platform flag have a body rectangle as wide as the hit rectangle but only 10
// high, a strip along the top edge. Type 9 is solid and yet lets shots through, so the two flags
// have to be checked apart.
TEST(BlockInit, RectanglesAndFlagsByType) {
  const InitCase cases[] = {
      {1, {0, 20, 40, 120}, {}, 0, 0, 0},
      {9, {0, 0, 40, 40}, {}, 1, 0, 0},
      {16, {0, 0, 80, 40}, {}, 1, 1, 0},
      {38, {0, -200, 80, 400}, {}, 0, 0, 0},
      {46, {0, -40, 40, 20}, {}, 0, 1, 0},
      {66, {0, 0, 80, 40}, {0, 0, 80, 10}, 0, 0, 1},
      {82, {0, 0, 40, 40}, {0, 0, 40, 10}, 0, 1, 1},
      {93, {20, 20, 100, 100}, {}, 0, 0, 0},
      {104, {-80, -80, 120, 120}, {}, 0, 0, 0},
      {114, {-40, -40, 40, 40}, {}, 0, 0, 0},
      {141, {0, 0, 640, 40}, {0, 0, 640, 10}, 0, 1, 1},
      {245, {}, {}, 0, 0, 0},
      // An unlisted code is a solid point.
      {200, {}, {}, 1, 1, 0},
      // Dark fills past 247 keep the solid default.
      {249, {}, {}, 1, 1, 0},
      {6, {}, {}, 0, 0, 0},
      {10, {0, 0, 40, 40}, {}, 1, 1, 0},
      {37, {0, 0, 40, 160}, {}, 0, 0, 0},
      {80, {0, 0, 40, 40}, {0, 0, 40, 10}, 0, 0, 1},
      {110, {0, 0, 40, 120}, {}, 1, 1, 0},
      {142, {0, 0, 960, 40}, {0, 0, 960, 10}, 0, 1, 1},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // The fractional position shows two things: startX and startY keep their fractions, and the
    // rectangles stay relative, since the same expected values would fail if the position were
    // added in.
    Block b(nullptr, c.type, 120.5f, 80.25f, 0.0f);
    EXPECT_EQ(b.hitRect, c.hit);
    EXPECT_EQ(b.bodyRect, c.body);
    EXPECT_EQ(b.solid, c.solid);
    EXPECT_EQ(b.stopsShots, c.stopsShots);
    EXPECT_EQ(b.platform, c.platform);
    EXPECT_EQ(b.hp, 200);
    EXPECT_EQ(b.maxHp, 200);
    EXPECT_EQ(b.mp, 1);  // the other States members stay 1
    EXPECT_EQ(b.reservedA, 10);
    EXPECT_EQ(b.reservedB, 0);
    EXPECT_EQ(b.reservedC, 10);
    EXPECT_EQ(b.firstFrame, 1);
    EXPECT_EQ(b.startX, 120.5f);
    EXPECT_EQ(b.startY, 80.25f);
    EXPECT_EQ(b.stoodOn, 0);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.progress, 0);
  }
}

TEST(BlockInit, KeepsOwnerTypeAndParameter) {
  // The address is made up and points to no object. The constructor may store the pointer but must
  // not read through it.
  SceneBase* scene = reinterpret_cast<SceneBase*>(0x1000);
  Block b(scene, 90, 3, 4, 45.0f);
  EXPECT_EQ(b.owner, scene);
  EXPECT_EQ(b.type, 90);
  EXPECT_EQ(b.param, 45.0f);
  EXPECT_EQ(b.x, 3.0f);
  EXPECT_EQ(b.y, 4.0f);
}

// The rectangle is in field coordinates, unlike the one in InitCase. A nonzero force asks for the
// overlap even when the block is not solid.
struct HitCase {
  const char* what;
  int16_t type;
  float x, y;
  EntityRect rect;
  int force;
  bool hits;
};

// Type 16 at 200.5 ends at 280.5, so a left edge of 280 still hits; with the position cut to 200
// the edges would only touch and miss. A point block needs the rectangle to enclose it strictly,
// and type 38 at y 400 spans 200 to 800, so a bottom of 200 misses and 201 hits.
TEST(BlockHits, HitsSolidRectComparesFloatEdgesStrictly) {
  const HitCase cases[] = {
      {"right edge 280.5: left 280 inside", 16, 200.5f, 40, {280, 50, 300, 60}, 0, true},
      {"left 281 beyond the edge", 16, 200.5f, 40, {281, 50, 300, 60}, 0, false},
      {"right 10 short of 10.5", 10, 10.5f, 0, {0, 0, 10, 40}, 0, false},
      {"right 11 past 10.5", 10, 10.5f, 0, {0, 0, 11, 40}, 0, true},
      {"touching the left edge misses", 10, 0, 0, {-20, 0, 0, 40}, 0, false},
      {"touching the bottom edge misses", 10, 0, 0, {0, 40, 40, 60}, 0, false},
      {"pickup, not solid", 88, 80, 40, {90, 50, 110, 70}, 0, false},
      {"pickup forced", 88, 80, 40, {90, 50, 110, 70}, 1, true},
      {"point strictly inside", 131, 300, 60, {290, 50, 310, 70}, 1, true},
      {"point on the top edge", 131, 300, 60, {290, 60, 310, 70}, 1, false},
      {"unlisted code: a solid point", 200, 300, 60, {290, 50, 310, 70}, 0, true},
      {"barrier trigger reaches 200 up", 38, 0, 400, {10, 180, 20, 200}, 1, false},
      {"barrier trigger reaches 200 up (inside)", 38, 0, 400, {10, 180, 20, 201}, 1, true},
      {"barrier trigger reaches 400 down", 38, 0, 400, {70, 800, 90, 900}, 1, false},
      {"barrier trigger is 80 wide", 38, 0, 400, {79, 790, 90, 900}, 1, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Block b(nullptr, c.type, c.x, c.y, 0);
    EXPECT_EQ(b.HitsSolidRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.force), c.hits);
  }
}

// The answer is the block's type number, with 0 for no hit. Type 200 is solid, but its empty
// rectangle is the point (80, 40), outside the one asked about.
TEST(BlockHits, SolidTypeAtNamesOnlySolidBlocks) {
  const struct {
    int16_t type;
    int16_t expected;
  } cases[] = {{88, 0}, {77, 77}, {76, 0}, {90, 0}, {10, 10}, {200, 0 /* the point is not inside */}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Block b(nullptr, c.type, 80, 40, 0);
    EXPECT_EQ(b.SolidTypeAt(90, 50, 110, 70), c.expected);
  }
}

TEST(BlockHits, MovedRectAndPlatformStrip) {
  Block tile(nullptr, 10, 0, 0, 0);
  // The rectangle is shifted before the test: its right edge goes from -5 to 5 and enters the
  // tile. A shift of 5 brings it to 0, which only touches.
  EXPECT_TRUE(tile.OverlapsMovedRect(-50, 0, -5, 40, 10, 0));
  EXPECT_FALSE(tile.OverlapsMovedRect(-50, 0, -5, 40, 5, 0));
  // Both shifts are needed here: moving down by 6 takes the bottom edge from 0 to 6, and without
  // it the rectangle only touches the tile's top.
  EXPECT_TRUE(tile.OverlapsMovedRect(-50, -45, -5, 0, 10, 6));
  EXPECT_FALSE(tile.OverlapsMovedRect(-50, -45, -5, 0, 10, 0));
  // Solidity is not asked.
  Block pickup(nullptr, 88, 0, 0, 0);
  EXPECT_TRUE(pickup.OverlapsMovedRect(-50, 0, -5, 40, 10, 0));

  Block ladderTop(nullptr, 80, 0, 400, 0);
  // The strip of the block at y 400 covers 400 to 410, so a top of 405 is inside it and a top of
  // 410 only touches its lower edge.
  EXPECT_TRUE(ladderTop.PlatformOverlaps(10, 405, 30, 430));
  EXPECT_FALSE(ladderTop.PlatformOverlaps(10, 410, 30, 430));  // below the 10-pixel strip
  EXPECT_FALSE(tile.PlatformOverlaps(10, 5, 30, 30));           // not a platform
  Block sameOnTile(nullptr, 10, 0, 400, 0);
  EXPECT_FALSE(sameOnTile.PlatformOverlaps(10, 405, 30, 430));
}

// The cap holds even when nothing is added: 7 with a maximum of 5 and an amount of 0 becomes 5. A
// negative amount subtracts, so 5 - 2 gives 3.
TEST(BlockPickups, CappedAdds) {
  const struct {
    int16_t value, max, amount, expected;
  } cases[] = {{3, 5, 4, 5}, {7, 5, 0, 5}, {1, 5, 2, 3}, {5, 5, -2, 3}};
  for (const auto& c : cases) {
    States a;
    a.hp = c.value;
    a.maxHp = c.max;
    AddCappedPairA(&a, c.amount);
    EXPECT_EQ(a.hp, c.expected);
    // The other value keeps its default of 1, which shows that each function changes only its own
    // pair.
    EXPECT_EQ(a.mp, 1);
    States b;
    b.mp = c.value;
    b.maxMp = c.max;
    AddCappedPairB(&b, c.amount);
    EXPECT_EQ(b.mp, c.expected);
    EXPECT_EQ(b.hp, 1);
  }
}

}  // namespace
