// The debris pieces and slashes: what each draws, how it moves and when it
// ends, with the random draws scripted where they matter.
#include <cmath>
#include <set>

#include "effect_trace.h"
#include "platform/kit_test_control.h"

namespace {

using ExplosionDebris = EffectTest;

// Every count includes the call in which the dead flag is set. Type 172 shows its rule in two
// rows: it lives its param plus one, 1 call for 0 and 9 for 8.
constexpr Lifetime kLifetimes[] = {
    {10, 0, 0, 60},  {11, 3, 0, 60},  {12, 4, 0, 60},  {13, 1, 0, 60},  {15, 2, 0, 60}, {17, 1, 0, 48},
    {37, 0, 0, 32},  {37, 2, 5, 32},  {143, 0, 0, 60}, {46, 0, 0, 25},  {46, 7, 0, 25}, {110, 0, 0, 16},
    {111, 0, 0, 7},  {111, 1, 1, 7},  {120, 0, 0, 11}, {121, 2, 0, 7},  {122, 0, 0, 21}, {123, 1, 0, 19},
    {124, 1, 0, 11}, {127, 0, 0, 9},  {128, 0, 0, 21}, {129, 0, 0, 21}, {172, 0, 0, 1},  {172, 8, 0, 9},
    {178, 0, 0, 21},
};

TEST_F(ExplosionDebris, EachTypeEndsAfterItsNumberOfRunningCallsAndLeavesBlendingOff) {
  for (const Lifetime& l : kLifetimes) {
    SCOPED_TRACE(::testing::Message() << "type " << l.type << " param " << l.param);
    Explosion& effect = Spawn(l.type, 300.0f, 300.0f, 0.5f, 0.0f, l.param, l.variant);
    EXPECT_EQ(CallsUntilDead(*this, effect, nullptr, 400), l.calls);
    int mode = -1, param = -1, red = -1, green = -1, blue = -1;
    KitCurrentDrawState(&mode, &param, &red, &green, &blue);
    // Either state leaves later pictures unchanged: no blending, or alpha blending at full
    // strength.
    EXPECT_TRUE(mode == 0 || (mode == kAlpha && param == 255)) << mode << " " << param;
    // With each channel at most 255, only an untinted state adds up to 765.
    EXPECT_EQ(red + green + blue, 3 * 255);
    // Emptied between the types, so that pieces shed by one do not run on into the next. The
    // reference to the effect is dead after this.
    field().explosions.Clear();
  }
}

// The expected source rectangle for one combination of type, param and variant.
struct DebrisCell {
  int16_t type;
  int32_t param;
  int32_t variant;
  int entry;  // blockSkins entry; -1 none drawn
  int srcX, srcY, width, height;
};

// For types 11 to 15 the param picks a quarter of the type's block picture, its low bit the column
// and its next bit the row. Type 12 with param 3 starts at 150, 55: one cell of 30 to the right of
// its block at 120, and one row of 55 down. Param 4 lies outside the four quarters and draws
// nothing.
constexpr DebrisCell kDebrisCells[] = {
    {10, 0, 0, 11, 0, 0, 30, 55},   {11, 1, 0, 11, 90, 0, 30, 55},  {12, 3, 0, 11, 150, 55, 30, 55},
    {12, 4, 0, -1, 0, 0, 0, 0},     {13, 2, 0, 12, 0, 40, 50, 40},  {14, 3, 0, 12, 150, 40, 50, 40},
    {15, 1, 0, 12, 250, 0, 50, 40}, {37, 3, 0, 7, 120, 40, 40, 40}, {37, 5, 1, 8, 40, 80, 40, 40},
    {37, 0, 2, -1, 0, 0, 0, 0},
};

TEST_F(ExplosionDebris, EachPieceCutsItsQuarterOfTheBlockSkinAndFadesFromItsCorner) {
  // The two offsets have different signs on screen: x is drawn less the camera and y plus it, so
  // 300.5 becomes 200 and 200 becomes 220.
  Game().cameraX = 100.0f;
  Game().cameraY = 20.0f;
  for (const DebrisCell& c : kDebrisCells) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " param " << c.param << " variant " << c.variant);
    KitTestQueueRandom({2});  // rise 4
    Explosion& piece = Spawn(c.type, 300.5f, 200.0f, 1.0f, 0.0f, c.param, c.variant);
    // The first frame draws the piece where it was spawned, at full strength, and moves it
    // afterwards. The second frame is the first to show a step.
    const auto first = Frame();
    const auto second = Frame();
    if (c.entry < 0) {
      EXPECT_TRUE(first.empty());
      field().explosions.Clear();
      continue;
    }
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].image, kBlockSkinBase + c.entry);
    EXPECT_EQ(first[0].srcX, c.srcX);
    EXPECT_EQ(first[0].srcY, c.srcY);
    EXPECT_EQ(first[0].width, c.width);
    EXPECT_EQ(first[0].height, c.height);
    EXPECT_EQ(first[0].blendMode, kAlpha);
    EXPECT_EQ(first[0].blendParam, 255);
    EXPECT_EQ(first[0].x, 200);
    EXPECT_EQ(first[0].y, 220);
    ASSERT_EQ(second.size(), 1u);
    // Type 37 fades twice as fast as the others, which fits its shorter life of 32 calls against
    // 60.
    EXPECT_EQ(second[0].blendParam, 255 - (c.type == 37 ? 8 : 4));
    // One step: fall 0.25 - rise 4, and the velocity across.
    EXPECT_EQ(second[0].y, static_cast<int>(200.0f + 0.25f - 4.0f + 20.0f));
    // Two frames at a velocity of 1 from 300.5.
    EXPECT_FLOAT_EQ(piece.x, 302.5f);
    field().explosions.Clear();
  }
}

TEST_F(ExplosionDebris, APieceInsideASolidBlockBouncesOnceOnItsFirstRunningFrameAndThenFallsThrough) {
  // A code without a branch of its own: a solid block that draws nothing
  // and takes no random draws in the block walk.
  Block* block = field().blocks.Append(std::make_unique<Block>(&field(), 200, 280.0f, 280.0f, 0.0f));
  ASSERT_NE(block, nullptr);
  // Covers the piece's starting point, so the collision happens on its very first running frame.
  block->hitRect = {0, 0, 200, 200};
  block->solid = 1;
  for (int32_t bounce : {0, 2}) {
    SCOPED_TRACE(bounce);
    // The queue is used up in order, so the starting rise has to come before the bounce's.
    KitTestQueueRandom({1, bounce});  // rise 3, then the bounce's rise
    Explosion& piece = Spawn(10, 300.0f, 300.0f);
    Frame();
    EXPECT_EQ(piece.landed, 1);
    EXPECT_FLOAT_EQ(piece.fall, 0.0f);
    // The bounce replaces the rise with the scripted value plus one and sets the fall back to
    // zero: 0 gives 1, and 2 gives 3.
    EXPECT_FLOAT_EQ(piece.rise, static_cast<float>(bounce + 1));
    // The hit box is 50 high, a little shorter than the 55 rows of the picture drawn.
    EXPECT_EQ(piece.GetHitRectOffsets(), (EntityRect{0, 0, 30, 50}));
    // The piece is still inside the block during all of these calls. An unchanged rise shows that
    // the landed flag stops a second bounce.
    for (int call = 2; call < 60; ++call) {
      Frame();
      EXPECT_FLOAT_EQ(piece.rise, static_cast<float>(bounce + 1)) << "never bounces again";
    }
    EXPECT_EQ(piece.dead, 0);
    Frame();
    EXPECT_EQ(piece.dead, 1);
    field().explosions.Clear();
  }
  // The block no longer solid: the piece just falls.
  block->solid = 0;
  KitTestQueueRandom({1});
  Explosion& piece = Spawn(13, 300.0f, 300.0f);
  Frame();
  EXPECT_EQ(piece.landed, 0);
  EXPECT_FLOAT_EQ(piece.fall, 0.25f);
  // The fall is increased before it is applied, so the first step already contains 0.25: 300
  // becomes 297.25.
  EXPECT_FLOAT_EQ(piece.y, 300.0f + 0.25f - 3.0f);
}

TEST_F(ExplosionDebris, TheRockFallsDividedByItsScriptedCountAndNeverBounces) {
  Block* block = field().blocks.Append(std::make_unique<Block>(&field(), 200, 0.0f, 0.0f, 0.0f));
  // Wide enough to hold the rock over its whole path, so a landed flag still at 0 means that the
  // rock ignores blocks.
  block->hitRect = {0, 0, 2000, 2000};
  block->solid = 1;
  for (int count : {0, 1, 2}) {
    SCOPED_TRACE(count);
    // The same random value gives this type a rise of 4, where the block pieces get 3.
    KitTestQueueRandom({1, count});  // rise 4, count
    Explosion& rock = Spawn(17, 300.0f, 300.0f, 0.0f, 0.0f, 2);
    float y = 300.0f;
    float fall = 0.0f;
    for (int call = 1; call <= 48; ++call) {
      const auto draws = Frame();
      // The fall itself grows undivided by 0.25 a frame, and only the step is divided. With count
      // 1 the first step is 4 up and 0.125 down, so y goes from 300 to 296.125.
      fall += 0.25f;
      y = y - 4.0f + fall / (count == 0 ? 1.0f : count == 1 ? 2.0f : 3.0f);
      ASSERT_EQ(draws.size(), 2u);
      EXPECT_EQ(draws[0].srcX, 40);
      EXPECT_EQ(draws[0].srcY, 0);
      EXPECT_EQ(draws[0].blendMode, kAlpha);
      EXPECT_EQ(draws[1].blendMode, kAdd);
      // Each frame lays an additive copy over the alpha one at the same strength, so the two fade
      // together.
      EXPECT_EQ(draws[1].blendParam, draws[0].blendParam);
      EXPECT_EQ(rock.dead, call == 48 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(rock.y, y);
    EXPECT_EQ(rock.landed, 0);
    field().explosions.Clear();
  }
}

TEST_F(ExplosionDebris, TheMainSlashWalksItsEighteenCellsMirroredByTheAttackersFacing) {
  Game().cameraX = 50.0f;
  // The last argument is the facing, and it becomes the mirror flag checked below.
  Explosion& slash = Spawn(123, 300.0f, 200.0f, 0.0f, 0.0f, 1);
  for (int frame = 0; frame <= 18; ++frame) {
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    const EffectDraw& d = draws[0];
    EXPECT_EQ(d.op, "KitDrawImageRectRotated");
    EXPECT_EQ(d.image, kEffectSheetBase + 91);
    // Cells are read in rows of four, 200 by 89 each: frame 5 is column 1 of row 1. The eighteenth
    // cell, at 200, 356, is held for frames 17 and 18.
    const int x = frame <= 16 ? 200 * (frame % 4) : 200;
    const int y = frame <= 16 ? 89 * (frame / 4) : 356;
    EXPECT_EQ(d.srcX, x) << "frame " << frame;
    EXPECT_EQ(d.srcY, y) << "frame " << frame;
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.height, 89);
    // The camera takes off 50, and the slash is drawn 20 further to the right of its position.
    EXPECT_EQ(d.x, 250 + 20);
    EXPECT_EQ(d.y, 200);
    EXPECT_EQ(d.mirror, 1);
    EXPECT_EQ(d.blendMode, kAdd);
    EXPECT_EQ(d.blendParam, 255);
    EXPECT_EQ(slash.dead, frame == 18 ? 1 : 0);
  }
}

// What a strip should look like and how far it moves in each frame.
struct StripCase {
  int16_t type;
  int32_t param;
  int width, height;
  int firstPhase;
  double scale, angle;
  float dx, dy;  // per running frame
  int mirror;
};

TEST_F(ExplosionDebris, TheSlashStripsWalkDownTheirRowsFlickerBetweenColumnsAndSlideAlongTheStroke) {
  const float angle = 0.5f;
  // Type 178 begins one row down, so its firstPhase is 1. An angle of -1.570796 is a quarter turn,
  // and those strips move up the screen instead of sideways.
  const StripCase cases[] = {
      {122, 1, 323, 60, 0, 1.0, 0.0, -7.0f, 0.0f, 1},
      {122, 0, 323, 60, 0, 1.0, 0.0, 7.0f, 0.0f, 0},
      {124, 1, 100, 12, 0, 1.0, 0.0, -7.0f, 0.0f, 1},
      {128, 0, 323, 60, 0, 2.0, -1.570796, 0.0f, -10.0f, 0},
      {129, 1, 323, 60, 0, 1.0, -1.570796, 0.0f, -5.0f, 0},
      {178, 0, 323, 60, 1, 2.0, angle, std::cos(angle) * 10.0f, std::sin(angle) * 10.0f, 0},
  };
  for (const StripCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " param " << c.param);
    // Type 178 receives its angle in the place of the horizontal velocity; it then moves 10 pixels
    // a frame along that angle.
    Explosion& strip = Spawn(c.type, 400.0f, 300.0f, c.type == 178 ? angle : 0.0f, 0.0f, c.param);
    // The last frame index, counted from 0, so type 124 lives 11 calls and the others 21.
    const int limit = c.type == 124 ? 10 : 20;
    for (int frame = 0; frame <= limit; ++frame) {
      const float x = strip.x;
      const float y = strip.y;
      const auto draws = Frame();
      ASSERT_EQ(draws.size(), 1u);
      const EffectDraw& d = draws[0];
      // The row advances every second frame while the column flips on every frame. For type 178,
      // frame 5 gives row 3 and column 1, which is 323, 180. Type 124 stays in its first column.
      const int phase = c.firstPhase + frame / 2;
      EXPECT_EQ(d.srcX, c.type == 124 ? 0 : c.width * (frame % 2)) << "frame " << frame;
      EXPECT_EQ(d.srcY, c.height * phase) << "frame " << frame;
      EXPECT_EQ(d.width, c.width);
      EXPECT_EQ(d.height, c.height);
      EXPECT_DOUBLE_EQ(d.scale, c.scale);
      EXPECT_NEAR(d.angle, c.angle, 1e-6);
      EXPECT_EQ(d.mirror, c.mirror);
      EXPECT_EQ(d.blendMode, kAdd);
      EXPECT_EQ(d.blendParam, 255);
      // Compared with the position from before the frame, because the strip draws first and slides
      // afterwards.
      EXPECT_EQ(d.x, static_cast<int>(x));
      EXPECT_FLOAT_EQ(strip.x, x + c.dx);
      EXPECT_FLOAT_EQ(strip.y, y + c.dy);
      EXPECT_EQ(strip.dead, frame == limit ? 1 : 0) << "frame " << frame;
    }
    field().explosions.Clear();
  }
}

TEST_F(ExplosionDebris, TheKatanaCrossEmitterMakesFiveCrossesFacingTheWayThePlayerFaces) {
  for (uint8_t facing : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(facing));
    field().player.facing = facing;
    Explosion& emitter = Spawn(120, 500.0f, 400.0f);
    // The emitter goes in first, so that only the crosses it makes count as new.
    std::set<const Explosion*> seen{&emitter};
    std::vector<int> made;  // the frame on which each cross came
    int variant = 0;
    for (int call = 1; call <= 11; ++call) {
      Frame();
      for (const Explosion* cross : field().explosions) {
        if (!seen.insert(cross).second) continue;
        made.push_back(call);
        EXPECT_EQ(cross->type, 121);
        // The emitter is spawned without a param, so the facing has to come from the player.
        EXPECT_EQ(cross->param, facing);
        // Crosses are numbered 0 to 4 in the order they are made.
        EXPECT_EQ(cross->variant, variant++);
        EXPECT_FLOAT_EQ(cross->x, 500.0f);
      }
    }
    EXPECT_EQ(emitter.dead, 1);
    EXPECT_EQ(made, (std::vector<int>{1, 3, 5, 7, 9}));
    field().explosions.Clear();
  }
}

// The five copies lie on the same spot, 30 pixels to the right of the cross. The phase grows by 40
// a frame, so it passes 255 in the seventh, which agrees with the 7 calls listed for this type.
TEST_F(ExplosionDebris, TheKatanaCrossDrawsItsCellFiveTimesFadingByForty) {
  Explosion& cross = Spawn(121, 500.0f, 400.0f, 0.0f, 0.0f, 1, 4);
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 5u);
  for (const EffectDraw& d : draws) {
    EXPECT_EQ(d.srcX, 140);
    EXPECT_EQ(d.srcY, 140);
    EXPECT_EQ(d.x, 530);
    EXPECT_EQ(d.mirror, 1);
    EXPECT_EQ(d.blendParam, 255);
  }
  Frame();
  EXPECT_EQ(cross.phase, 80);
}

TEST_F(ExplosionDebris, TheKatanaFlashLivesItsParamAndShedsABurstEveryFourthFrame) {
  Explosion& flash = Spawn(172, 500.0f, 400.0f, 0.0f, 0.0f, 8);
  std::vector<int> bursts;
  for (int call = 1; call <= 9; ++call) {
    // The cell column, then on every fourth frame the burst's y offset, vx,
    // param and variant.
    if (call % 4 == 0) {
      // The order has to match the order in which the flash draws its numbers. One value too many
      // or too few would shift every later call.
      KitTestQueueRandom({1, 20, 0, 4, 1});
    } else {
      KitTestQueueRandom({1});
    }
    const size_t before = field().explosions.size();
    const auto draws = Frame();
    ASSERT_GE(draws.size(), 1u);
    EXPECT_EQ(draws[0].srcX, 45);
    EXPECT_EQ(draws[0].x, 470);
    EXPECT_EQ(draws[0].y, 370);
    // The list only grows when a burst was made; the flash itself was there before.
    if (field().explosions.size() > before) bursts.push_back(call);
  }
  EXPECT_EQ(flash.dead, 1);
  EXPECT_EQ(bursts, (std::vector<int>{4, 8}));
  const Explosion* burst = nullptr;
  for (const Explosion* e : field().explosions)
    if (e->type == 23) burst = e;
  ASSERT_NE(burst, nullptr);
  // The scripted values 4 and 1 come out as param 14 and variant 3, so the flash adds 10 to the
  // one and 2 to the other.
  EXPECT_EQ(burst->param, 14);
  EXPECT_EQ(burst->variant, 3);
  EXPECT_EQ(burst->param2, 2);
}

// The 23 pieces are spread over 16 calls with no more than two in a call. A piece's variant tells
// its side: 0 is counted as left.
TEST_F(ExplosionDebris, TheSpearRainShedsNinePiecesOnOneSideAndFourteenOnTheOther) {
  Explosion& rain = Spawn(110, 500.0f, 400.0f, 0.0f, 0.0f, 1);
  std::set<const Explosion*> seen;
  int left = 0, right = 0;
  std::vector<float> leftX;
  for (int call = 0; call < 16; ++call) {
    Frame();
    int made = 0;
    for (const Explosion* e : field().explosions) {
      // Pieces stay in the list for several frames, so the set makes sure that each is counted
      // once.
      if (e->type != 111 || !seen.insert(e).second) continue;
      EXPECT_EQ(e->param, 1);
      ++made;
      if (e->variant == 0) {
        ++left;
        leftX.push_back(e->x);
      } else {
        ++right;
      }
    }
    EXPECT_LE(made, 2);
  }
  EXPECT_EQ(rain.dead, 1);
  EXPECT_EQ(left, 9);
  EXPECT_EQ(right, 14);
  // Param 1 steps the offset to the left, one pixel a frame (the pieces move
  // before they are looked at).
  ASSERT_FALSE(leftX.empty());
  // One pixel for the offset and one for the piece's own first move give 498.
  EXPECT_FLOAT_EQ(leftX.front(), 500.0f - 1.0f - 1.0f);
}

}  // namespace
