// The bones' patrol, the vengeful spirit's lurk and attack, the
// will-o'-wisp's volley and the phantom's notice, and their deaths.
#include <gtest/gtest.h>

#include <cmath>

#include "ground_test_support.h"

namespace {

using namespace ground_test;

constexpr int16_t kBones = 63;
constexpr int16_t kSpirit = 64;
constexpr int16_t kWisp = 69;
constexpr int16_t kPhantom = 70;

// Fills only the two spawn bytes that differ between legs and leaves the rest zero. Leg(3, 2)
// gives the patrol tested below: 120 px long, walked at 2 px a frame.
EnemySpawnBytes Leg(uint8_t p4, uint8_t p5) {
  EnemySpawnBytes bytes{};
  bytes[4] = p4;
  bytes[5] = p5;
  return bytes;
}

// The bones move from their very first step: 59 steps of 2 px reach 518, and the 60th reaches 520
// and turns them in the same frame.
TEST(Bones, TheyPatrolTheirLegTwiceAsFastAtThePlayersHeight) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 1000.0f);
  Enemy& e = Spawn(field, kBones, 1, 400.0f, 300.0f, 0, Leg(3, 2));
  Step(e, field, 59);
  EXPECT_EQ(e.x, 518.0f);
  EXPECT_EQ(e.facing, 0);
  Step(e, field);
  EXPECT_EQ(e.x, 520.0f);
  EXPECT_EQ(e.facing, 1);  // 120 px, turned
  Step(e, field, 60);
  EXPECT_EQ(e.x, 400.0f);
  EXPECT_EQ(e.facing, 0);

  // At 4 px a frame the same 120 px take 30 steps instead of 60, so after 29 they still face
  // right.
  field.player.y = 329.0f;  // within 30 px of their height
  Step(e, field, 29);
  EXPECT_EQ(e.facing, 0);
  Step(e, field);
  EXPECT_EQ(e.x, 520.0f);
  EXPECT_EQ(e.facing, 1);
}

// The player stands right on the bones, so contact is there from the start and only the open
// window keeps the hit points at 5.
TEST(Bones, UnderAnOpenWindowTheyNeitherMoveNorHurt) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 400.0f, 300.0f);
  Enemy& e = Spawn(field, kBones, 1, 400.0f, 300.0f, 0, Leg(3, 2));
  field.overlayMode = 3;
  Step(e, field, 5);
  EXPECT_EQ(e.x, 400.0f);
  EXPECT_EQ(field.player.hp, 5);
  field.overlayMode = 0;
  KitTestQueueRandom({100});
  Step(e, field);
  EXPECT_EQ(field.player.hp, 4);
}

// The vertical drift is part of each death: over its 85 frames the phantom sinks 42.5 px, while
// the spirit rises 128 px in as many frames.
TEST(HauntDeaths, EachIsDeadInItsLastDyingFrame) {
  const struct {
    int16_t type;
    int lastFrame;
    float sinkPerFrame;
  } cases[] = {{kBones, 85, 0.0f}, {kWisp, 101, 0.0f}, {kPhantom, 85, 0.5f}, {kSpirit, 128, -1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FieldFixture f;
    StageSpec stage;
    stage.Fill(0, 20, 79, 20, kTile);
    SceneField& field = FieldOf(f, stage, 2000.0f, 1000.0f);
    Enemy& e = Spawn(field, c.type, 1, 400.0f, 760.0f, 0, Leg(3, 2));
    Step(e, field);
    // A lurking spirit is invulnerable after its first step, and the fatal hit would not count
    // without this.
    e.invulnerable = 0;
    ASSERT_TRUE(e.TakeDamage(10000));
    const float y = e.y;
    Step(e, field, c.lastFrame - 1);
    EXPECT_EQ(e.dead, 0);
    Step(e, field);
    EXPECT_EQ(e.dead, 1);
    EXPECT_FLOAT_EQ(e.y, y + c.sinkPerFrame * static_cast<float>(c.lastFrame));
  }
}

// A spirit standing on a floor (row 20) at x 400.
struct SpiritRoom {
  // The field and the spirit are reached through this fixture, so the two pointers are good only
  // as long as the room exists.
  FieldFixture f;
  SceneField* field;
  Enemy* spirit;
  explicit SpiritRoom(float playerX, uint8_t level = 1) {
    StageSpec stage;
    stage.Fill(0, 20, 79, 20, kTile);
    field = &FieldOf(f, stage, playerX, 760.0f);
    spirit = &Spawn(*field, kSpirit, level, 400.0f, 760.0f);
    Step(*spirit, *field);  // new -> 0
  }
};

// The player is 1600 px away, too far to be noticed, so the lurk runs its full length. The attack
// then lasts 71 steps: 14 silent ones, the throw in the 15th, 55 more, and the one that returns to
// the lurk.
TEST(VengefulSpirit, ItLurksUntouchableThenAttacksWithAWave) {
  SpiritRoom room(2000.0f);
  Enemy& e = *room.spirit;
  for (int i = 1; i <= 150; ++i) {
    Step(e, *room.field);
    EXPECT_EQ(e.invulnerable, 1);
    EXPECT_EQ(e.subState, 0);
  }
  Step(e, *room.field);  // the 151st
  EXPECT_EQ(e.subState, 2);
  EXPECT_EQ(e.invulnerable, 0);
  Step(e, *room.field, 14);
  EXPECT_TRUE(Shots(*room.field).empty());
  // Moving the player just before the throw shows that the aim is taken in the throwing frame: the
  // wave leaves at 180 degrees, not toward the old position on the right.
  room.field->player.x = 100.0f;  // to its left
  Step(e, *room.field);
  const std::vector<ShotCall> shots = Shots(*room.field);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, 42);
  EXPECT_EQ(shots[0].x, 400.0f);
  EXPECT_EQ(shots[0].angle, 180.0f);
  EXPECT_EQ(shots[0].speed, 9.0f);
  EXPECT_EQ(shots[0].side, 1);
  EXPECT_EQ(room.f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Sword1)}));
  Step(e, *room.field, 55);
  EXPECT_EQ(e.subState, 2);
  Step(e, *room.field);  // the 71st attack frame
  EXPECT_EQ(e.subState, 0);
}

TEST(VengefulSpirit, TheLurkCountsOnUnderAnOpenWindow) {
  SpiritRoom room(2000.0f);
  Enemy& e = *room.spirit;
  // Starting at 140 leaves only a few steps of the lurk, so it ends within the 20 steps under the
  // window. The attack's frame counter and the fall, in contrast, wait until the window closes.
  e.timerA = 140;
  room.field->overlayMode = 3;
  e.y = 700.0f;  // in the air
  Step(e, *room.field, 20);
  EXPECT_EQ(e.subState, 2);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.y, 700.0f);
  room.field->overlayMode = 0;
  Step(e, *room.field);
  EXPECT_EQ(e.frame, 1);
  EXPECT_GT(e.y, 700.0f);
}

TEST(VengefulSpirit, StandingItNoticesThePlayerAndFollowsThemForGood) {
  SpiritRoom room(600.0f);
  Enemy& e = *room.spirit;
  // A value other than 0, so that the reset made on noticing the player can be seen.
  e.timerA = 30;
  Step(e, *room.field);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.timerA, 0);
  EXPECT_EQ(e.cooldown, 10);
  room.field->player.x = 100.0f;
  Step(e, *room.field);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.facingAngle, 180.0f);
  // In the air it neither notices nor turns.
  SpiritRoom air(600.0f);
  // This is 260 px above its standing height, so it is still in the air during the five steps,
  // although the player is as near as before.
  air.spirit->y = 500.0f;
  Step(*air.spirit, *air.field, 5);
  EXPECT_EQ(air.spirit->state, 0);
}

TEST(VengefulSpirit, ALevelZeroSpiritDiesOnSheet112) {
  SpiritRoom room(2000.0f, 0);
  Enemy& e = *room.spirit;
  room.f.game().enemySprites[112] = 0x7112;
  e.invulnerable = 0;
  ASSERT_TRUE(e.TakeDamage(10000));
  KitTestSetDrawing(true);
  // Cleared after the setup so that only the draws of a single dying step are counted.
  kit_harness::ClearTrace();
  Step(e, *room.field);
  int drawn = 0;
  for (const KitTraceEvent& t : kit_harness::Trace())
    if (t.op == "KitDrawImageRect") ++drawn;
  EXPECT_EQ(drawn, 2);
}

// The 402 steps cover two volleys. Level 1 throws one shard in each and level 2 throws three,
// hence 2 and 6 shots in all.
TEST(WillOWisp, ItThrowsShardsEvery201Frames) {
  for (uint8_t level : {1, 2}) {
    SCOPED_TRACE(int(level));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
    Enemy& e = Spawn(field, kWisp, level, 400.0f, 300.0f);
    Step(e, field);  // new -> 1
    std::vector<int> frames;
    for (int i = 1; i <= 402; ++i) {
      // A volley is recognised by the change in the number of bullets across one step, which gives
      // the step it was thrown in.
      const size_t before = field.bullets.size();
      Step(e, field);
      if (field.bullets.size() != before) frames.push_back(i);
    }
    EXPECT_EQ(frames, std::vector<int>({201, 402}));
    const std::vector<ShotCall> shots = Shots(field);
    ASSERT_EQ(shots.size(), level == 1 ? 2u : 6u);
    EXPECT_EQ(shots[0].kind, 45);
    EXPECT_EQ(shots[0].speed, 4.0f);
    EXPECT_EQ(shots[0].factor, 1.01f);
    if (level == 2) {
      // Within a level 2 volley the first shard is the middle one; the second and third lie 45
      // degrees (0.785398 radians) to either side of it.
      EXPECT_NEAR(shots[1].angle - shots[0].angle, 0.785398f, 1e-5);
      EXPECT_NEAR(shots[0].angle - shots[2].angle, 0.785398f, 1e-5);
    }
  }
}

// Each notice has its own range: 400 px is enough for state 1, but the phantom stays there until
// the player is 300 px away, inside the second limit.
TEST(Phantom, ItNoticesInTwoStepsAndTurnsWithoutItsAngle) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 800.0f, 300.0f);
  Enemy& e = Spawn(field, kPhantom, 1, 400.0f, 300.0f);
  Step(e, field, 2);
  EXPECT_EQ(e.state, 1);  // 400 px: within 500
  Step(e, field);
  EXPECT_EQ(e.state, 1);  // not within 350
  field.player.x = 700.0f;
  Step(e, field);
  EXPECT_EQ(e.state, 2);
  // An angle that neither facing would give, so any write to it while turning would show. The
  // spirit differs here: its angle follows its facing.
  e.facingAngle = 90.0f;  // no cone: it sees all round
  field.player.x = 100.0f;
  Step(e, field);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.facingAngle, 90.0f);
}

}  // namespace
