// What a player sees of blocks: tiles, the looks of the breakables, the
// decorations and the dark fills, read back from the kit trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_trace.h"
#include "field/effects/explosions/explosion_type.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"

namespace {

using BlockDraw = BlockTest;

// Camera and tile have different fractions on purpose, so that the order of truncation and
// subtraction shows in the result.
TEST_F(BlockDraw, TileAtTruncatedScreenPositionInTileBrightnessThenWhite) {
  Game().cameraX = 200.9f;
  Game().cameraY = -100.2f;
  Game().tileBrightness = 160;
  Add(23, 1000.7f, 600);
  const std::vector<Draw> draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  const Draw& d = draws[0];
  EXPECT_EQ(d.image, kSkinBase + 4);
  EXPECT_EQ(std::vector<int>({d.srcX, d.srcY, d.width, d.height}), std::vector<int>({0, 40, 120, 40}));
  // The camera is cut to 200 and -100 before it is used: 1000.7 - 200 truncates to 800 and 600 -
  // 100 is 500. Keeping the camera's fractions would give 799.8 and 499.8, and so 799 and 499.
  EXPECT_EQ(std::vector<int>({d.x, d.y}), std::vector<int>({800, 500}));
  EXPECT_EQ(std::vector<int>({d.red, d.green, d.blue}), std::vector<int>({160, 160, 160}));
  EXPECT_EQ(d.transparent, 1);
  EXPECT_EQ(d.mirror, 0);
  EXPECT_EQ(d.blendMode, 0);
  // The brightness is global to the kit, so Update has to leave it white; otherwise whatever is
  // drawn next would be dimmed to 160 as well.
  EXPECT_EQ(LastBrightness(), std::vector<int>({255, 255, 255}));
}

// The picture column is an offset from kSkinBase, followed by the cell cut out of that picture.
// Neighbouring types often share a picture and differ only in the cell.
TEST_F(BlockDraw, StaticTileCellsAndShake) {
  Game().shakeX = 2.7f;
  Game().shakeY = -3.5f;
  const struct {
    int16_t type;
    int picture, srcX, srcY, w, h;
  } cases[] = {
      {6, 1, 0, 0, 40, 40},     {7, 1, 40, 0, 40, 40},    {10, 1, 0, 0, 40, 40},
      {15, 1, 200, 0, 40, 40},  {18, 2, 0, 80, 80, 40},   {20, 3, 40, 0, 40, 80},
      {24, 4, 0, 80, 120, 40},  {27, 5, 80, 0, 40, 120},  {28, 5, 0, 120, 40, 120},
      {31, 5, 120, 120, 40, 120}, {32, 6, 0, 0, 80, 80},  {33, 6, 80, 0, 80, 80},
      {34, 6, 0, 80, 80, 80},   {35, 7, 0, 0, 40, 40},    {40, 11, 0, 0, 60, 110},
      {42, 11, 120, 0, 60, 110}, {44, 12, 100, 0, 100, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Block& b = Add(c.type, 100, 200);
    const std::vector<Draw> draws = UpdateOnce(b, field());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].image, kSkinBase + c.picture);
    EXPECT_EQ(std::vector<int>({draws[0].srcX, draws[0].srcY, draws[0].width, draws[0].height}),
              std::vector<int>({c.srcX, c.srcY, c.w, c.h}));
    // Jars and crates stand out of their cell; the shake is added, then
    // truncated.
    const int dx = c.type >= 40 && c.type <= 42 ? -20 : c.type >= 43 && c.type <= 45 ? -10 : 0;
    const int dy = c.type >= 40 && c.type <= 42 ? -30 : 0;
    // The shake joins the position before the cut: 100 + 2.7 gives 102 and 200 - 3.5 = 196.5 gives
    // 196. Cutting the shake alone to -3 would give 197.
    EXPECT_EQ(draws[0].x, 102 + dx);
    EXPECT_EQ(draws[0].y, 196 + dy);
    b.dead = 1;
  }
  // 8 and 9 draw nothing.
  for (int16_t type : {int16_t{8}, int16_t{9}}) {
    // Type 9 is solid all the same, so it acts as a wall that cannot be seen.
    EXPECT_TRUE(UpdateOnce(Add(type, 100, 200), field()).empty());
  }
}

// Each pair of rows stands on the two sides of one limit. Plain tiles vanish once they lie a full
// width or height outside, at -40 for a 40-pixel tile; to the right and below, type 22 is last
// drawn at 1073 and 817. Type 40 is kept longer than it needs: at -79 its 60-wide cell covers only
// -99 to -39.
TEST_F(BlockDraw, CullingAtTheEdgesOfEachSize) {
  const struct {
    int16_t type;
    int sx, sy;
    bool drawn;
  } cases[] = {
      {10, -40, 300, false}, {10, -39, 300, true},  {22, -120, 300, false}, {22, -119, 300, true},
      {22, 1073, 300, true}, {22, 1074, 300, false}, {22, 500, 818, false}, {22, 500, 817, true},
      {25, 500, -120, false}, {25, 500, -119, true}, {40, -80, 300, false}, {40, -79, 300, true},
      {40, 500, -120, false}, {40, 500, -119, true}, {43, -120, 300, false}, {43, -119, 300, true},
      {77, -40, 300, false},  {77, -39, 300, true},  {36, -40, 300, false}, {36, -39, 300, true},
      {32, 500, -80, false}, {32, 500, -79, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.sx) + ", " +
                 std::to_string(c.sy));
    Block& b = Add(c.type, float(c.sx), float(c.sy));
    // The trace has to hold this one Update alone, because a culled block is checked by the exact
    // number of its calls.
    kit_harness::ClearTrace();
    b.Update(&field());
    EXPECT_EQ(!Draws().empty(), c.drawn);
    // A culled branch makes no kit call before the common tail.
    if (!c.drawn) {
      ASSERT_EQ(kit_harness::Trace().size(), 1u);
      EXPECT_EQ(kit_harness::Trace()[0].op, "KitSetDrawBrightness");
    }
    b.dead = 1;
  }
}

// The cell is drawn twice, first plain and then added at full strength, and both passes must use
// the same column or the glow would not fit the block.
TEST_F(BlockDraw, GlowingBlockCyclesItsCellOnlyWhileTheFieldRuns) {
  Game().tileBrightness = 200;
  Block& b = Add(36, 400, 300);
  std::vector<int> columns;
  for (int i = 0; i < 30; ++i) {
    const std::vector<Draw> draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].blendMode, 0);
    EXPECT_EQ(draws[1].blendMode, int(KitBlendMode::Add));
    EXPECT_EQ(draws[1].blendParam, 255);
    EXPECT_EQ(draws[0].red, 200);
    EXPECT_EQ(draws[0].image, kSkinBase + 8);
    EXPECT_EQ(draws[1].srcX, draws[0].srcX);
    columns.push_back(draws[0].srcX);
  }
  std::vector<int> expected;
  // Six columns of five frames each make a cycle of 30, running up to 120 and back without
  // repeating either end. After 30 frames the counter is 0 again.
  for (int u : {0, 40, 80, 120, 80, 40}) expected.insert(expected.end(), 5, u);
  EXPECT_EQ(columns, expected);
  EXPECT_EQ(b.frame, 0);  // wrapped

  // Seven frames put the counter in the second group of five, column 40. With an overlay open the
  // block is still drawn, but the counter stays at 7 and the column with it.
  for (int i = 0; i < 7; ++i) Frame();
  field().SetOverlayMode(1);
  for (int i = 0; i < 5; ++i) {
    const std::vector<Draw> draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].srcX, 40);
  }
  EXPECT_EQ(b.frame, 7);
}

class LargeBreakable : public BlockTest {
 public:
  // The base is recognised by its source corner (150, 200), which no damage stage uses. What
  // remains is the stage cell and the glow passes drawn over it.
  std::vector<Draw> StageCells(const std::vector<Draw>& draws) {
    std::vector<Draw> cells;
    for (const Draw& d : draws) {
      if (!(d.srcX == 150 && d.srcY == 200)) cells.push_back(d);
    }
    return cells;
  }
};

TEST_F(LargeBreakable, BaseAlwaysThenStageCellAndGlowPasses) {
  Block& b = Add(46, 400, 300);
  const std::vector<Draw> first = UpdateOnce(b, field());
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].image, kSkinBase + 13);
  // The picture hangs 56 to the left of and 98 above the block's position: 400 - 56 = 344 and 300
  // - 98 = 202.
  EXPECT_EQ(std::vector<int>({first[0].x, first[0].y, first[0].srcX, first[0].srcY, first[0].width,
                              first[0].height}),
            std::vector<int>({344, 202, 150, 200, 150, 200}));
  EXPECT_EQ(std::vector<int>({first[1].srcX, first[1].srcY}), std::vector<int>({0, 0}));

  // The glow climbs one level every 10 running frames to 10, then falls.
  std::vector<int> levels;
  // One update has already run above, so i = 9 is the tenth update and the first change of level.
  // The loop ends after update 130, the thirteenth change, with the level at 7 on its way down.
  for (int i = 1; i < 130; ++i) {
    b.Update(&field());
    if (i % 10 == 9) levels.push_back(b.subState);
  }
  EXPECT_EQ(levels, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7}));
  const std::vector<Draw> glowing = StageCells(UpdateOnce(b, field()));
  // The level is drawn as that many added passes of strength 16, so brightness grows with the
  // number of passes and not with the blend value.
  ASSERT_EQ(glowing.size(), 8u);  // the stage cell and its 7 glow passes
  for (size_t i = 1; i < glowing.size(); ++i) {
    EXPECT_EQ(glowing[i].blendMode, int(KitBlendMode::Add));
    EXPECT_EQ(glowing[i].blendParam, 16);
  }

  // Damage stages show their own cells; stage 3 only the base.
  const struct {
    int16_t progress;
    std::vector<int> cell;
  } stages[] = {{1, {150, 0}}, {2, {0, 200}}, {3, {}}};
  for (const auto& s : stages) {
    b.progress = s.progress;
    // Level 0 removes the glow passes; otherwise they would be counted among the cells.
    b.subState = 0;
    const std::vector<Draw> draws = UpdateOnce(b, field());
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(std::vector<int>({draws[0].srcX, draws[0].srcY}), std::vector<int>({150, 200}));
    const std::vector<Draw> cells = StageCells(draws);
    if (s.cell.empty()) {
      EXPECT_TRUE(cells.empty());
    } else {
      ASSERT_EQ(cells.size(), 1u);
      EXPECT_EQ(std::vector<int>({cells[0].srcX, cells[0].srcY}), s.cell);
    }
  }
  // 47 has its own picture.
  EXPECT_EQ(UpdateOnce(Add(47, 400, 300), field())[0].image, kSkinBase + 53);
}

// The base is drawn whatever the position, while the stage cell is culled on its own: at -160 only
// the base is left and at -159 both are drawn. The last check does the same at the lower limit of
// 818.
TEST_F(LargeBreakable, StageCellCulledButBaseNot) {
  Block& left = Add(46, -160, 300);
  EXPECT_EQ(UpdateOnce(left, field()).size(), 1u);
  left.x = -159;
  EXPECT_EQ(UpdateOnce(left, field()).size(), 2u);
  Block& low = Add(46, 300, 818);
  EXPECT_EQ(UpdateOnce(low, field()).size(), 1u);
}

TEST_F(LargeBreakable, SparklesDrawDriftThenYThenX) {
  Block& b = Add(46, 400, 300);
  // The 1 starts a burst and the final 0 declines the plasma fleck. Between them, drift 0 becomes
  // 0 - 2 = -2, and the last of the three, 20, gives x as 400 - 5 + 20 = 415.
  KitTestQueueRandom({1, 0, 10, 20, 0});
  b.Update(&field());
  EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
  ASSERT_EQ(field().explosions.size(), 1u);
  const Explosion& e = *field().explosions.front();
  EXPECT_EQ(e.type, ToInt(ExplosionType::SpearBurstSmall));
  EXPECT_EQ(e.x, 415.0f);
  EXPECT_EQ(e.y, 290.0f);
  EXPECT_EQ(e.vx, -2.0f);

  // The plasma fleck rises from higher up.
  field().explosions.Clear();
  // Now the burst is declined first and the fleck started. The same sums apply: drift 3 - 2 = 1
  // and x = 400 - 5 + 40 = 435.
  KitTestQueueRandom({0, 1, 3, 0, 40});
  b.Update(&field());
  ASSERT_EQ(field().explosions.size(), 1u);
  const Explosion& p = *field().explosions.front();
  EXPECT_EQ(p.type, ToInt(ExplosionType::PlasmaRise));
  EXPECT_EQ(p.x, 435.0f);
  EXPECT_EQ(p.y, 260.0f);
  EXPECT_EQ(p.vx, 1.0f);
}

// The queue begins with a value that would start a burst. Finding all eight values still there
// shows that the rolls are skipped, not merely that they failed.
TEST_F(LargeBreakable, NoSparklesWhenBrokenOrUnderAWindow) {
  Block& b = Add(46, 400, 300);
  b.progress = 3;
  KitTestQueueRandom({1, 0, 10, 20, 1, 0, 0, 0});
  b.Update(&field());
  EXPECT_TRUE(field().explosions.empty());
  EXPECT_EQ(KitTestQueuedRandomLeft(), 8u);

  b.progress = 0;
  b.subState = 4;
  b.frame = 9;
  field().SetOverlayMode(1);
  // Twenty updates would cover two glow changes in a running field. Under the overlay the level,
  // the counter and the random queue all stay as they were.
  for (int i = 0; i < 20; ++i) b.Update(&field());
  EXPECT_TRUE(field().explosions.empty());
  EXPECT_EQ(fixture().DropQueuedRandom(), 8u);
  EXPECT_EQ(b.subState, 4);
  EXPECT_EQ(b.frame, 9);
}

// The second pass of type 77 repeats the pillar at half strength and stays in the tile brightness
// of 100, so the glow darkens together with the tiles.
TEST_F(BlockDraw, LargeDecorationAndGlowPillar) {
  Game().tileBrightness = 100;
  const std::vector<Draw> torii = UpdateOnce(Add(76, -390, 2000), field());  // never culled
  ASSERT_EQ(torii.size(), 1u);
  EXPECT_EQ(torii[0].image, kSkinBase + 26);
  EXPECT_EQ(std::vector<int>({torii[0].x, torii[0].y, torii[0].width, torii[0].height, torii[0].red}),
            std::vector<int>({-390, 2000, 400, 400, 100}));

  const std::vector<Draw> pillar = UpdateOnce(Add(77, 40, 80), field());
  ASSERT_EQ(pillar.size(), 2u);
  EXPECT_EQ(pillar[0].image, kSkinBase + 27);
  EXPECT_EQ(pillar[0].blendMode, 0);
  EXPECT_EQ(pillar[1].blendMode, int(KitBlendMode::Add));
  EXPECT_EQ(pillar[1].blendParam, 128);
  EXPECT_EQ(std::vector<int>({pillar[1].width, pillar[1].height, pillar[1].red}),
            std::vector<int>({40, 80, 100}));
}

// The halo takes one roll per frame. A 2 adds a weak third pass of strength 24 over the usual 168,
// and a 5 does not; the limit lies at 3. The pillar itself is drawn white, with only the halo
// tinted red.
TEST_F(BlockDraw, RedPillarWithItsHaloAndFlicker) {
  Block& b = Add(194, 400, 300);
  for (int roll : {2, 5}) {
    SCOPED_TRACE("rand(10) gives " + std::to_string(roll));
    KitTestQueueRandom({roll});
    const std::vector<Draw> draws = UpdateOnce(b, field());
    ASSERT_EQ(draws.size(), roll < 3 ? 3u : 2u);
    EXPECT_EQ(draws[0].image, kSkinBase + 59);
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].srcX, draws[0].srcY, draws[0].width,
                                draws[0].height}),
              std::vector<int>({390, 300, 0, 0, 60, 200}));
    EXPECT_EQ(std::vector<int>({draws[0].red, draws[0].green, draws[0].blue}),
              std::vector<int>({255, 255, 255}));
    for (size_t i = 1; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].image, kEffectBase + 2);
      EXPECT_EQ(std::vector<int>({draws[i].x, draws[i].y, draws[i].width, draws[i].height}),
                std::vector<int>({289, 200, 256, 256}));
      EXPECT_EQ(std::vector<int>({draws[i].red, draws[i].green, draws[i].blue}),
                std::vector<int>({255, 128, 128}));
      EXPECT_EQ(draws[i].blendMode, int(KitBlendMode::Add));
      EXPECT_EQ(draws[i].blendParam, i == 1 ? 168 : 24);
    }
    EXPECT_EQ(LastBrightness(), std::vector<int>({255, 255, 255}));
  }
  // 195 is the second pillar of the same picture.
  KitTestQueueRandom({5});
  // The second pillar is the next 60-wide column of the picture.
  EXPECT_EQ(UpdateOnce(Add(195, 400, 300), field())[0].srcX, 60);
}

TEST_F(BlockDraw, LanternGlowsFlickerEachOnItsOwnDraw) {
  // 190: the lantern, one glow, then the halo; each flickers on its own draw.
  Block& b = Add(190, 400, 300);
  // The 0 makes the glow flicker and the 9 leaves the halo steady, so the four draws are lantern,
  // glow, flicker pass and halo. Swapped rolls would move the extra pass to the end.
  KitTestQueueRandom({0, 9});
  const std::vector<Draw> draws = UpdateOnce(b, field());
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].image, kSkinBase + 55);
  EXPECT_EQ(std::vector<int>({draws[1].image, draws[1].x, draws[1].y, draws[1].srcX, draws[1].srcY,
                              draws[1].width}),
            std::vector<int>({int(kEffectBase + 1), 395, 285, 67, 7, 60}));
  EXPECT_EQ(draws[2].image, draws[1].image);  // the flicker pass
  EXPECT_EQ(std::vector<int>({draws[3].image, draws[3].x, draws[3].y, draws[3].blendParam}),
            std::vector<int>({int(kEffectBase + 2), 289, 180, 96}));

  // 197 tints its glow and halo; the lamp itself is drawn white.
  KitTestQueueRandom({9, 9});
  const std::vector<Draw> lamp = UpdateOnce(Add(197, 400, 300), field());
  // Two steady rolls leave the lamp, one glow and one halo. The green part tells white from tint:
  // 255 for the lamp and 128 for both lights.
  ASSERT_EQ(lamp.size(), 3u);
  EXPECT_EQ(lamp[0].green, 255);
  EXPECT_EQ(lamp[1].green, 128);
  EXPECT_EQ(lamp[2].green, 128);
  EXPECT_EQ(std::vector<int>({lamp[2].x, lamp[2].y}), std::vector<int>({289, 190}));

  // 196 is drawn over its own glows.
  KitTestQueueRandom({9, 9, 9});
  const std::vector<Draw> gate = UpdateOnce(Add(196, 400, 300), field());
  ASSERT_EQ(gate.size(), 4u);
  // The gate's own picture comes third, so two light passes lie beneath it.
  EXPECT_EQ(gate[2].image, kSkinBase + 56);
  EXPECT_EQ(gate[2].srcX, 120);
  EXPECT_EQ(gate[0].blendParam, 128);
}

// The left limit follows the width of each fill, 80 for type 241 and 700 for 247, while the right
// limit stays at 1074. Types 248 and 250 are drawn however far away they are.
TEST_F(BlockDraw, DarkFills) {
  const KitColor black = KitMakeColor(0, 0, 0);
  const struct {
    int16_t type;
    int sx, sy;
    bool drawn;
  } culling[] = {
      {246, -480, 300, false}, {246, -479, 300, true}, {246, 300, -500, false}, {246, 300, -499, true},
      {241, -80, 300, false},  {241, -79, 300, true},  {247, -700, 300, false}, {247, -699, 300, true},
      {247, 1074, 300, false}, {247, 1073, 300, true}, {248, -5000, 9000, true}, {250, 9000, -9000, true},
  };
  for (const auto& c : culling) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.sx));
    Block& b = Add(c.type, float(c.sx), float(c.sy));
    EXPECT_EQ(UpdateOnce(b, field()).size(), c.drawn ? 1u : 0u);
    b.dead = 1;
  }

  // The corners are in the order they reach the kit, for a block at (1000, 200). Each type has its
  // own offsets: 250 runs from 1000 - 320 = 680 to 1000 + 1600 = 2600.
  const struct {
    int16_t type;
    std::vector<int> corners;
  } boxes[] = {
      {250, {680, 200, 2600, 480}},
      {249, {1040, 240, 720, -360}},  // reversed corners go to the kit as they are
      {248, {200, -120, 1040, 240}},
      {243, {1000, 200, 1120, 320}},
  };
  for (const auto& c : boxes) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Game().shakeX = 5;  // fills are not shaken
    const std::vector<Draw> draws = UpdateOnce(Add(c.type, 1000, 200), field());
    ASSERT_EQ(draws.size(), 1u);
    // A shake of 5 would show here at once, turning 680 into 685.
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].x2, draws[0].y2}), c.corners);
    EXPECT_EQ(draws[0].colour, double(black));
    EXPECT_EQ(draws[0].fill, 1);
  }
}

// The brightness call comes from the tail that every type shares, so it is made even when nothing
// was drawn. A trace of exactly one call also rules out a picture drawn by mistake.
TEST_F(BlockDraw, UnlistedTypesLeaveOnlyTheWhiteBrightness) {
  for (int16_t type : {int16_t{200}, int16_t{59}, int16_t{83}, int16_t{109}, int16_t{169}}) {
    SCOPED_TRACE("type " + std::to_string(type));
    Block& b = Add(type, 100, 100);
    kit_harness::ClearTrace();
    b.Update(&field());
    ASSERT_EQ(kit_harness::Trace().size(), 1u);
    EXPECT_EQ(kit_harness::Trace()[0].op, "KitSetDrawBrightness");
    EXPECT_EQ(LastBrightness(), std::vector<int>({255, 255, 255}));
  }
}

}  // namespace
