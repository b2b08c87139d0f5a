// The small fairy: its appearing shimmer, noticing and facing the player,
// its attack cycle, its movement patterns, the flash pause and its death.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fairy_test_support.h"
#include "platform/kit_test_control.h"

namespace {

// Checks an enemy of kind 2 by calling its update directly and comparing state, position, draws
// and shots after each call. The spawn bytes choose the movement pattern and its measures, while
// the player's place decides whether the fairy notices it and attacks. Tests that are not about
// the appearing start from a fairy whose state is overwritten to 0. TakeShots empties the field's
// shot list as it reads it, so each call returns only the shots fired since the last one.
constexpr int16_t kSmall = 2;
constexpr int16_t kCloak = 35;

// The second argument picks the pattern: 2 patrols, 3 runs, 9 dashes, 12 bobs. For 2 and 3 the leg
// is p4 times p6 pixels at p5 a frame, so 20, 2, 3 means 60 px at 2. For the dash, p6 and p7 are
// the column and row of the target cell.
EnemySpawnBytes Bytes(uint8_t p1, uint8_t p2, uint8_t p4 = 0, uint8_t p5 = 0, uint8_t p6 = 0, uint8_t p7 = 0) {
  return {0, p1, p2, 0, p4, p5, p6, p7, 1, 0, 0};
}

// A small fairy already patrolling (its appearing done), at (400, 300).
Enemy& Patrolling(SceneField& field, EnemySpawnBytes bytes, uint8_t level = 1, uint8_t facing = 0) {
  Enemy& e = Spawn(field, kSmall, level, 400.0f, 300.0f, facing, bytes);
  e.state = 0;
  return e;
}

TEST(SmallFairy, AppearsInAShimmerOfItsAppearingCellsThenStands) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  NameSheets(f.game());
  Enemy& e = Spawn(field, kSmall, 1, 100.0f, 100.0f, 1, Bytes(0, 0));
  int updates = 0;
  std::vector<int> framesOfColumn(4, 0);
  while (e.state == EnemyState::New && updates < 100) {
    // Substate and frame are read before the update because it advances them, and the draws belong
    // to the values it started from.
    const bool appearing = e.subState == 5;
    const int16_t frame = e.frame;
    const std::vector<KitTraceEvent> draws = UpdateAndDraws(e, field, "KitDrawImageRect");
    ++updates;
    if (!appearing) continue;
    const int column = frame < 30 ? 0 : frame < 40 ? 36 : frame < 50 ? 72 : 108;
    ASSERT_EQ(draws.size(), 5u) << frame;
    for (const KitTraceEvent& d : draws) ASSERT_EQ(CellOf(d), (CellSeen{column, 138, 1, 0})) << frame;  // never mirrored
    ++framesOfColumn[size_t(column / 36)];
  }
  // One update passes before the shimmer begins, then frames 1 to 60 are drawn: 29 + 10 + 10 + 11
  // = 60, plus 1.
  EXPECT_EQ(updates, 61);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.subState, 0);
  EXPECT_EQ(framesOfColumn, std::vector<int>({29, 10, 10, 11}));
}

TEST(SmallFairy, TheShimmersPassesTakeTheirDrawsInOrder) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  // With the camera at the origin, screen and field positions agree: the unshifted cell lands at
  // 100 - 18 = 82 and 100 - 23 = 77.
  f.game().cameraX = f.game().cameraY = 0.0f;
  Enemy& e = Spawn(field, kSmall, 1, 100.0f, 100.0f, 0, Bytes(0, 0));
  e.subState = 5;
  e.frame = 10;
  // Per pass after the first: the coin, then the x and y offsets on heads.
  KitTestQueueRandom({4, 20, 0, 5, 9, 1, 15, 3});
  const std::vector<KitTraceEvent> draws = UpdateAndDraws(e, field, "KitDrawImageRect");
  ASSERT_EQ(draws.size(), 5u);
  // Draws 4 and 1 come up heads, 5 and 9 tails. An offset is the drawn number less 10, so 20 and 0
  // shift the second pass by +10 and -10 to (92, 67), and 15 and 3 shift the last by +5 and -7.
  // Only shifted passes are blended additively.
  const struct {
    int x, y, blend;
  } expected[] = {{82, 77, 0}, {92, 67, 32}, {82, 77, 0}, {82, 77, 0}, {87, 70, 32}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(draws[i].args[0], expected[i].x) << i;
    EXPECT_EQ(draws[i].args[1], expected[i].y) << i;
    EXPECT_EQ(draws[i].blendMode, expected[i].blend ? int(KitBlendMode::Add) : int(KitBlendMode::None)) << i;
    if (expected[i].blend) {
      EXPECT_EQ(draws[i].blendParam, expected[i].blend);
    }
  }
}

TEST(SmallFairy, NoticesAPlayerInItsConeUnlessTheCloakHidesIt) {
  for (bool cloaked : {false, true}) {
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 200.0f, 300.0f);
    if (cloaked) f.game().equippedAccessories[0] = kCloak;
    Enemy& e = Patrolling(field, Bytes(0, 0), 1, 1);  // facing left, toward it
    // A marker value: noticing resets the count to 0, while the cloaked case must leave the 7
    // alone.
    e.timerA = 7;
    e.Update(field);
    EXPECT_EQ(e.state, cloaked ? 0 : 1) << cloaked;
    EXPECT_EQ(e.cooldown, cloaked ? 0 : 10);
    EXPECT_EQ(e.timerA, cloaked ? 7 : 0);
  }
}

TEST(SmallFairy, OnceItNoticedThePlayerItFacesItUnlessItPatrolsALine) {
  const struct {
    uint8_t p2;
    bool turns;
  } cases[] = {{0, true}, {8, true}, {2, false}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.p2));
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 300.0f, 300.0f);
    // The cloak keeps the fairy from noticing anew, so the cooldown set by hand, the same 10 that
    // noticing gives, is the only cause of turning.
    f.game().equippedAccessories[0] = kCloak;
    Enemy& e = Patrolling(field, Bytes(0, c.p2, 40, 1, 1));
    e.cooldown = 10;
    e.Update(field);
    EXPECT_EQ(e.facing, c.turns ? 1 : 0);
    EXPECT_EQ(e.facingAngle, c.turns ? 180.0f : 0.0f);
    field.player.x = e.x + 100.0f;
    // Faces it away from the player again, now on its right, so the second update checks the turn
    // in the other direction.
    e.facing = 1;
    e.Update(field);
    EXPECT_EQ(e.facing, c.turns ? 0 : 1);
  }
}

TEST(SmallFairy, ALostPlayerIsShotAtToTheCyclesEndWhileThePatternRunsOn) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 300.0f, 300.0f);
  Enemy& e = Patrolling(field, Bytes(0, 2, 100, 1, 1), 4, 1);  // level 4: shots every 20 frames
  e.state = 1;
  e.stateInit = 0;
  TakeShots(field);
  std::vector<int> shotAt;
  for (int update = 0; update < 101; ++update) {
    if (update == 30) field.player.x = 3000.0f;  // out of sight
    ASSERT_EQ(e.state, 1) << update;
    // Read before the update, since that is the count the shot is fired on. The player leaves at
    // update 30, yet 40, 60 and 80 still fire; only the 101st update ends the cycle and returns to
    // state 0.
    const int16_t timerA = e.timerA;
    const float x = e.x;
    e.Update(field);
    EXPECT_NE(e.x, x) << update;
    for (const ShotCall& s : TakeShots(field)) {
      EXPECT_EQ(s.speed, 4.2f);
      EXPECT_EQ(s.side, 1);
      EXPECT_EQ(s.kind, 0);
      shotAt.push_back(timerA);
    }
  }
  EXPECT_EQ(shotAt, std::vector<int>({0, 20, 40, 60, 80}));
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.timerA, 0);
}

// The fairy's x each frame of a run of updates.
std::vector<float> Xs(Enemy& e, SceneField& field, int updates) {
  std::vector<float> xs;
  for (int i = 0; i < updates; ++i) {
    e.Update(field);
    xs.push_back(e.x);
  }
  return xs;
}

TEST(SmallFairy, APatrolTurnsAtTheEndOfEachLeg) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  Enemy& e = Patrolling(field, Bytes(0, 2, 20, 2, 3));  // 60 px at 2 px a frame
  const std::vector<float> xs = Xs(e, field, 90);
  for (int i = 0; i < 90; ++i) {
    // A leg of 60 px at 2 takes 30 updates, so updates 0 to 29 go right, 30 to 59 left and 60 to
    // 89 right again.
    const float step = (i / 30) % 2 == 0 ? 2.0f : -2.0f;
    ASSERT_EQ(xs[size_t(i)] - (i == 0 ? 400.0f : xs[size_t(i) - 1]), step) << i;
  }
  EXPECT_EQ(e.subState, 1);
}

TEST(SmallFairy, ARunFadesOutJumpsBackPausesAndRunsAgain) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  Enemy& e = Patrolling(field, Bytes(0, 3, 20, 2, 3));
  EXPECT_EQ(Xs(e, field, 29).back(), 458.0f);
  // Fourteen fading frames at 20 each take 255 down to -25; the value may pass below zero before
  // the jump sets it to 0.
  EXPECT_EQ(e.fadeAlpha, 255 - 20 * 14);  // in for 15 frames, out over the last 30 px
  // The thirtieth move would reach the full 60 px, and the same update already puts the fairy back
  // at its start and begins the pause.
  e.Update(field);
  EXPECT_EQ(e.x, 400.0f);
  EXPECT_EQ(e.fadeAlpha, 0);
  EXPECT_EQ(e.state, EnemyState::Pause);
  int paused = 0;
  while (e.state == EnemyState::Pause && paused < 100) {
    e.Update(field);
    ++paused;
    ASSERT_EQ(e.x, 400.0f);
  }
  EXPECT_EQ(paused, 51);
  e.Update(field);
  EXPECT_EQ(e.x, 402.0f);
}

TEST(SmallFairy, ABobRisesSixtySixPixelsInElevenMovesThenSinksTheSame) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  Enemy& e = Patrolling(field, Bytes(0, 12));
  struct Move {
    int update;
    float dy;
    // Comparing the two vectors with EXPECT_EQ needs an equality on their elements.
    bool operator==(const Move&) const = default;
  };
  std::vector<Move> moves, expected;
  // Move k comes at update 11k and covers k pixels, so the rise is 1 + 2 + ... + 11 = 66 px, done
  // at update 121. The sinking repeats it up to update 242 and ends on the starting y.
  for (int k = 1; k <= 11; ++k) expected.push_back({11 * k, float(-k)});
  for (int k = 1; k <= 11; ++k) expected.push_back({121 + 11 * k, float(k)});
  for (int update = 1; update <= 242; ++update) {
    const float y = e.y;
    e.Update(field);
    if (e.y != y) moves.push_back({update, e.y - y});
  }
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(e.y, 300.0f);
}

TEST(SmallFairy, ADashFliesTowardItsCellAndOnPastIt) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  Enemy& e = Spawn(field, kSmall, 1, 100.0f, 100.0f, 1, Bytes(0, 9, 0, 0, 10, 5));
  e.state = 0;
  e.Update(field);
  // Cell (10, 5) of 40 px lies at (400, 200), which is 300 right and 100 down from the start. The
  // speed of 4 is split along that angle.
  const float a = std::atan2(100.0f, 300.0f);
  EXPECT_FLOAT_EQ(e.velocityX, 4.0f * std::cos(a));
  EXPECT_FLOAT_EQ(e.velocityY, 4.0f * std::sin(a));
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.subState, 1);
  EXPECT_EQ(e.targetX, 3000.0f);
  for (int i = 0; i < 120; ++i) e.Update(field);
  // Beyond the cell's x of 400 and still on the same line: at x 450 the path is at y 100 + 350 /
  // 3, about 216.7.
  EXPECT_GT(e.x, 450.0f);
  EXPECT_GT(e.y, 216.0f);
}

TEST(SmallFairy, AFlashHoldsItStillAndHarmlessThenItActs) {
  FieldFixture f;
  // The player stands right on the fairy, and state 1 starts with a shot due, so a flash that
  // failed to hold it would show as lost hp, a shot or a step.
  SceneField& field = FieldWithPlayer(f, 400.0f, 300.0f);
  field.player.hp = 5;
  Enemy& e = Patrolling(field, Bytes(0, 2, 100, 1, 1));
  e.state = 1;
  e.stateInit = 0;
  e.flashTimer = 3;
  TakeShots(field);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(UpdateAndDraws(e, field, "KitDrawImageRect").empty());
    EXPECT_EQ(e.x, 400.0f);
    EXPECT_TRUE(TakeShots(field).empty());
    EXPECT_EQ(field.player.hp, 5);
  }
  EXPECT_EQ(e.flashTimer, 0);
  // The first update after the flash does all three at once: one pixel of patrol, one shot, and hp
  // from 5 to 4.
  e.Update(field);
  EXPECT_EQ(e.x, 401.0f);
  EXPECT_EQ(TakeShots(field).size(), 1u);
  EXPECT_EQ(field.player.hp, 4);
}

TEST(SmallFairy, ItsDeathRisesAndFadesAndInStages50And51StartsTheWhiteOut) {
  for (uint8_t stage : {1, 50, 51}) {
    SCOPED_TRACE(int(stage));
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
    f.game().stageId = stage;
    Enemy& e = Patrolling(field, Bytes(0, 0));
    ASSERT_TRUE(e.TakeDamage(1000));
    int frames = 0;
    while (!e.dead && frames < 200) {
      const float y = e.y;
      e.Update(field);
      ++frames;
      // Half a pixel is exact in a float at these heights, so plain equality holds over all 85
      // frames, a rise of 42.5 px.
      ASSERT_EQ(e.y, y - 0.5f);
    }
    EXPECT_EQ(frames, 85);
    EXPECT_EQ(field.whiteOut, stage == 1 ? 0 : 1);
  }
}

}  // namespace
