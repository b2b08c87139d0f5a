// The bud plants' watch, fire and cool-down, the red bud's lower shot and
// picture, the fire bud's walk, and what goes on under an open window.
#include <gtest/gtest.h>

#include "ground_test_support.h"

namespace {

using namespace ground_test;

// Runs bud plants frame by frame against a player placed at a chosen distance, in an empty field
// or on a floor of tiles. FiringFrames turns a run into the frame numbers of its shots, CellsDrawn
// turns one frame into the positions of its pictures, and FireBudRoom prepares a walking bud that
// has already seen the player. A bud watches in state 0 and leaves it on seeing the player, so
// most expected counts include the frames spent on getting there.
constexpr int16_t kBud = 12;
constexpr int16_t kFireBud = 22;
constexpr int16_t kRedBud = 23;
// Compared exactly with a shot's angle, so its digits matter: a more precise half pi would be a
// different float.
constexpr float kHalfPi = 1.570796f;

EnemySpawnBytes ShotKindAndAnchor(uint8_t shotKind, uint8_t p2 = 0) {
  EnemySpawnBytes bytes{};
  bytes[0] = shotKind;
  bytes[2] = p2;
  return bytes;
}

// The frames (1-based) in which the enemy fired in n frames.
std::vector<int> FiringFrames(Enemy& e, SceneField& field, int n) {
  // Compares the bullet count around each Step instead of clearing the list, so the shots remain
  // in the field for the caller to examine.
  std::vector<int> frames;
  for (int i = 1; i <= n; ++i) {
    const size_t before = field.bullets.size();
    Step(e, field);
    if (field.bullets.size() != before) frames.push_back(i);
  }
  return frames;
}

// Within 400 frames level 1 fires at 28, 183 and 338, and level 3 at 28, 133, 238 and 343. The
// first shot does not depend on the level, but the pause after it does.
TEST(BudPlant, AnAimedFireballEvery155FramesAtLevelOneAnd105AtLevelThree) {
  for (uint8_t level : {1, 3}) {
    SCOPED_TRACE(int(level));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
    Enemy& e = Spawn(field, kBud, level, 400.0f, 300.0f, 0, ShotKindAndAnchor(0));
    // Frame 1 leaves state 12, frame 2 sees the player; fire frame 25 is
    // the 26th frame of firing.
    const std::vector<int> frames = FiringFrames(e, field, 400);
    const int period = level == 1 ? 155 : 105;
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0], 2 + 26);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], period);
    const std::vector<ShotCall> shots = Shots(field);
    EXPECT_EQ(shots[0].kind, 43);
    // The shot leaves 20 px to the bud's right, on the player's side. Both are at y 300, so the
    // aimed angle is 0.
    EXPECT_EQ(shots[0].x, 420.0f);
    EXPECT_EQ(shots[0].y, 300.0f);
    EXPECT_FLOAT_EQ(shots[0].angle, 0.0f);
    EXPECT_EQ(shots[0].speed, 6.0f);
    EXPECT_EQ(shots[0].factor, 1.01f);
    EXPECT_EQ(shots[0].side, 1);
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>(frames.size(), static_cast<int>(SoundEffect::Fire1)));
  }
}

// The red bud's aimed shot starts at 320, 20 px below its own y and level with the player here,
// hence angle 0. The bursting shot, kind 46, leaves from y 300 for both types without a sound; the
// red bud sends it down (positive angle) and the plain bud up.
TEST(BudPlant, TheRedBudShootsLowerAndItsBurstingShotFalls) {
  const struct {
    int16_t type;
    uint8_t shotKind;
    int kind;
    float y, angle;
    bool sound;
  } cases[] = {
      {kRedBud, 0, 43, 320, 0, true},
      {kRedBud, 1, 46, 300, kHalfPi, false},
      {kBud, 1, 46, 300, -kHalfPi, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " kind " << int(c.shotKind));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 320.0f);
    Enemy& e = Spawn(field, c.type, 1, 400.0f, 300.0f, 0, ShotKindAndAnchor(c.shotKind));
    // The first shot comes at frame 28 and the next not before 183, so 30 frames hold exactly one.
    FiringFrames(e, field, 30);
    const std::vector<ShotCall> shots = Shots(field);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, c.kind);
    EXPECT_EQ(shots[0].x, 420.0f);
    EXPECT_EQ(shots[0].y, c.y);
    if (c.kind == 46) {
      EXPECT_EQ(shots[0].angle, c.angle);
      EXPECT_EQ(shots[0].speed, 2.0f);
    }
    EXPECT_EQ(f.PlayedSoundEffects().size(), c.sound ? 1u : 0u);
  }
}

// The top-left corners of the cells drawn in one frame.
std::vector<std::pair<double, double>> CellsDrawn(Enemy& e, SceneField& field) {
  // Emptied before the Step, so that the cells returned belong to this one frame.
  kit_harness::ClearTrace();
  Step(e, field);
  std::vector<std::pair<double, double>> at;
  for (const KitTraceEvent& t : kit_harness::Trace())
    if (t.op == "KitDrawImageRect") at.push_back({t.args[0], t.args[1]});
  return at;
}

// While watching, the anchor byte decides the place: 0 puts the cell at 360, 245, 3 puts it at the
// bud's own position, and 4 draws nothing. The red bud's cells lie 40 px lower. Once the player is
// seen, the place is the one for anchor 0, whatever the byte says.
TEST(BudPlant, WhereItIsDrawnByItsAnchorAndType) {
  const struct {
    int16_t type;
    uint8_t p2;
    std::vector<std::pair<double, double>> watching;
  } cases[] = {
      {kBud, 0, {{360, 245}}}, {kRedBud, 0, {{360, 285}}}, {kBud, 3, {{400, 300}}},
      {kRedBud, 9, {{400, 340}}}, {kBud, 4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " p2 " << int(c.p2));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 300.0f);  // out of sight
    f.game().cameraX = f.game().cameraY = 0.0f;
    KitTestSetDrawing(true);
    Enemy& e = Spawn(field, c.type, 1, 400.0f, 300.0f, 0, ShotKindAndAnchor(0, c.p2));
    Step(e, field);
    EXPECT_EQ(CellsDrawn(e, field), c.watching);
    field.player.x = 600.0f;
    // The frame in which the bud sees the player only changes its state, so its cells are ignored
    // and the next frame is compared.
    CellsDrawn(e, field);  // sees the player
    ASSERT_EQ(e.state, 1);
    const double anchorY = c.type == kRedBud ? 285 : 245;
    EXPECT_EQ(CellsDrawn(e, field), (std::vector<std::pair<double, double>>{{360, anchorY}}));
  }
}

TEST(BudPlant, UnderAnOpenWindowTheWatchAndTheDeathGoOnButTheShotWaits) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
  Enemy& watching = Spawn(field, kBud, 1, 400.0f, 300.0f);
  Enemy& dying = Spawn(field, kBud, 1, 400.0f, 500.0f);
  Step(watching, field);
  Step(dying, field);
  ASSERT_TRUE(dying.TakeDamage(1000));
  field.overlayMode = 3;
  Step(watching, field);
  EXPECT_EQ(watching.state, 1);
  // Forty frames are more than the 26 a shot needs, so the empty shot list shows that the window
  // holds firing back. The other bud's death still takes its full 30 frames.
  Step(watching, field, 40);
  EXPECT_EQ(watching.frame, 0);
  EXPECT_TRUE(Shots(field).empty());
  Step(dying, field, 29);
  EXPECT_EQ(dying.dead, 0);
  Step(dying, field);
  EXPECT_EQ(dying.dead, 1);
  field.overlayMode = 0;
  // The count stood at 0 under the window, so after closing it the bud needs all 26 frames.
  EXPECT_EQ(FiringFrames(watching, field, 30), std::vector<int>({26}));
}

// A fire bud on a long floor (row 20), standing in row 19 at x 400.
struct FireBudRoom {
  FieldFixture f;
  SceneField* field;
  Enemy* bud;
  explicit FireBudRoom(float playerX, int wallColumn = -1) {
    StageSpec stage;
    stage.Fill(0, 20, 60, 20, kTile);
    // The default of -1 leaves the floor without a wall.
    if (wallColumn >= 0) stage.SetCell(wallColumn, 18, kTile);
    field = &FieldOf(f, stage, playerX, 760.0f);
    bud = &Spawn(*field, kFireBud, 1, 400.0f, 760.0f);
    Step(*bud, *field, 2);  // new, then the watch sees the player
  }
};

// The bud starts 380 px away and walks 1 px a frame. After 30 frames it is exactly 350 away and
// walks on; the 31st brings it to 349 and into state 2. The shot follows on the 26th frame from
// there.
TEST(FireBud, ItWalksWhileInSightAndFiresOnceCloserThan350) {
  FireBudRoom room(780.0f);
  Enemy& e = *room.bud;
  ASSERT_EQ(e.state, 1);
  for (int i = 1; i <= 31; ++i) {
    Step(e, *room.field);
    EXPECT_EQ(e.x, 400.0f + i);
  }
  EXPECT_EQ(e.state, 2);  // 349 px away
  std::vector<int> frames = FiringFrames(e, *room.field, 30);
  EXPECT_EQ(frames, std::vector<int>({26}));
  const std::vector<ShotCall> shots = Shots(*room.field);
  EXPECT_EQ(shots[0].kind, 44);
  EXPECT_EQ(shots[0].x, e.x + 20.0f);
  EXPECT_EQ(shots[0].speed, 4.0f);
  EXPECT_EQ(room.f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Fire1)}));
}

// At 420 px the player is beyond the limit, and a single walking frame sends the bud back to state
// 0.
TEST(FireBud, BeyondFourHundredItWatchesAgain) {
  FireBudRoom room(820.0f);
  Step(*room.bud, *room.field);
  EXPECT_EQ(room.bud->state, 0);
}

TEST(FireBud, AWallTurnsItWithoutAPause) {
  // With the player at 50, the distance runs from 350 to 390 as the bud walks from 400 towards
  // 440. That is neither close enough to fire nor far enough to watch again, so the wall alone can
  // end the walk.
  FireBudRoom room(50.0f, 11);  // the wall's left edge 440, the player far left
  Enemy& e = *room.bud;
  e.facing = 0;
  while (e.facing == 0 && e.x < 440.0f) Step(e, *room.field);
  EXPECT_EQ(e.facing, 1);
  // Facing 1 is left. The frame after the turn already moves a full pixel that way, which shows
  // there is no pause.
  const float x = e.x;
  Step(e, *room.field);
  EXPECT_EQ(e.x, x - 1.0f);
}

TEST(FireBud, ItIsDeadInItsSeventyNinthDyingFrame) {
  FireBudRoom room(2000.0f);
  Enemy& e = *room.bud;
  ASSERT_TRUE(e.TakeDamage(1000));
  Step(e, *room.field, 78);
  EXPECT_EQ(e.dead, 0);
  Step(e, *room.field);
  EXPECT_EQ(e.dead, 1);
}

}  // namespace
