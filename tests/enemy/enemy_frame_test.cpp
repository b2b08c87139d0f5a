// The common tail (contact, history, HP bar) and the shared helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "enemy_test_support.h"
#include "platform/kit_test_control.h"
#include "platform/kit_types.h"

namespace {

// The enemy stands on the player, so one Update brings contact. Accessory 17 evades on a draw of
// 29 but not 30, and accessory 18 on 49 but not 50. Evading is independent of noContactDamage:
// with the flag set, draw 49 still gives the effect, the sound and 60 frames of invincibility,
// while draw 50 gives neither evasion nor harm.
TEST(EnemyFrame, TouchingThePlayerHurtsUnlessAnAccessoryEvades) {
  const struct {
    int16_t accessory;
    int draw;
    uint8_t noContactDamage;
    bool evades, hurts;
  } cases[] = {
      {17, 29, 0, true, false}, {17, 30, 0, false, true}, {18, 49, 1, true, false},
      {18, 50, 1, false, false}, {0, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "accessory " << c.accessory << " draw " << c.draw);
    // Each case needs its own field, since a touch changes the player's hit points, the combo
    // count and the invincibility timer that the next case would start from.
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    f.game().equippedAccessories[0] = c.accessory;
    f.game().comboCount = 7;
    field.player.hp = 5;
    Enemy& e = Spawn(field, 25, 1, field.player.x, field.player.y);
    e.noContactDamage = c.noContactDamage;
    // Emptied just before the update, so an explosion of type 45 found afterwards must come from
    // this contact.
    field.explosions.Clear();
    kit_harness::ClearTrace();
    KitTestQueueRandom({c.draw});
    e.Update(field);
    // Contact costs one hit point and the whole combo; an evaded touch costs neither.
    EXPECT_EQ(field.player.hp, c.hurts ? 4 : 5);
    EXPECT_EQ(f.game().comboCount, c.hurts ? 0 : 7);
    bool erased = false;
    for (Explosion* x : field.explosions) erased |= x->type == 45 && x->x == field.player.x;
    EXPECT_EQ(erased, c.evades);
    if (c.evades) {
      EXPECT_EQ(field.player.invincibleTimer, 60);
      EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({48}));
    }
  }
}

// Each variant sets a single blocking condition on an otherwise certain touch, so a failure names
// the condition that stopped working. The queued draw must survive the update, which shows that
// contact is ruled out before chance is asked.
TEST(EnemyFrame, NoContactWhileDyingPausedInvulnerableOrWithThePlayerLocked) {
  for (int variant = 0; variant < 5; ++variant) {
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    field.player.hp = 5;
    Enemy& e = Spawn(field, 25, 1, field.player.x, field.player.y);
    if (variant == 0) e.state = EnemyState::Dying;
    if (variant == 1) e.state = EnemyState::Pause;
    if (variant == 2) e.invulnerable = 1;
    if (variant == 3) field.player.locked = 1;
    if (variant == 4) field.player.invincibleTimer = 3;
    KitTestQueueRandom({0});
    e.Update(field);
    EXPECT_EQ(field.player.hp, 5) << variant;
    EXPECT_EQ(f.DropQueuedRandom(), 1u) << variant;  // no draw taken
  }
}

TEST(EnemyFrame, TheTailKeepsFivePositionsNewestFirst) {
  FieldFixture f;
  // The player is placed far off so that contact plays no part in the six updates.
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  Enemy& e = Spawn(field, 25, 1, 0.0f, 0.0f);
  for (int i = 1; i <= 6; ++i) {
    e.x = static_cast<float>(i);
    e.y = static_cast<float>(-i);
    e.Update(field);
  }
  // Six updates fill five slots, so the position from the first one, (1, -1), has dropped off the
  // end.
  EXPECT_EQ(std::vector<float>(e.history.x, e.history.x + 5), std::vector<float>({6, 5, 4, 3, 2}));
  EXPECT_EQ(std::vector<float>(e.history.y, e.history.y + 5), std::vector<float>({-6, -5, -4, -3, -2}));
}

// The draw calls of one HP bar, split into the rectangles of the bar and the images of the mark
// icons.
struct BarDraws {
  std::vector<KitTraceEvent> boxes, icons;
};
// Clearing the trace first limits the result to this one call. DrawHpBar also counts hpBarTimer
// down when it is running, so calling this twice moves the fade on by two steps.
BarDraws DrawBar(Enemy& e) {
  kit_harness::ClearTrace();
  e.DrawHpBar();
  BarDraws d;
  for (const KitTraceEvent& t : kit_harness::Trace()) {
    if (t.op == "KitDrawRectangle") d.boxes.push_back(t);
    if (t.op == "KitDrawImageRectRotated") d.icons.push_back(t);
  }
  return d;
}

TEST(EnemyFrame, TheHpBarFadesAndShowsTheMarks) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  // With the camera at 0, screen and field coordinates agree: the enemy at 100 plus the offset of
  // 20 puts the bar's corner at 120.
  f.game().cameraX = f.game().cameraY = 0.0f;
  f.game().effectSheets[102] = 0x71002;
  Enemy& e = Spawn(field, 2, 2, 100.0f, 100.0f);  // bar at (+20, +20), 100 hit points

  EXPECT_TRUE(DrawBar(e).boxes.empty());  // neither shot nor marked
  e.markCount = 2;
  BarDraws d = DrawBar(e);
  ASSERT_EQ(d.boxes.size(), 3u);
  for (const KitTraceEvent& b : d.boxes) {
    EXPECT_EQ(b.blendMode, static_cast<int>(KitBlendMode::Alpha));
    // The timer is 0 here, and (60 - 0) * 4 gives 240, the same fade formula as in the last check
    // of this test.
    EXPECT_EQ(b.blendParam, 240);
  }
  EXPECT_EQ(std::vector<double>(d.boxes[0].args.begin(), d.boxes[0].args.begin() + 4),
            std::vector<double>({120, 120, 170, 125}));
  EXPECT_EQ(d.boxes[1].args[2], 170);  // full
  ASSERT_EQ(d.icons.size(), 2u);
  EXPECT_EQ(d.icons[0].args[0], 120);
  EXPECT_EQ(d.icons[0].args[1], 105);
  // Icons stand 12 px apart, 120 and then 132, in a row 15 px above the bar.
  EXPECT_EQ(d.icons[1].args[0], 132);
  for (const KitTraceEvent& i : d.icons) EXPECT_EQ(i.blendParam, 200);

  // A full count (3 with the skill learned) draws each icon three times.
  f.game().skillStates[2][7] = 2;
  e.markCount = 3;
  // Three marks drawn three times each make nine images.
  EXPECT_EQ(DrawBar(e).icons.size(), 9u);

  e.markCount = 0;
  e.hp = 30;
  e.hpBarTimer = 180;
  d = DrawBar(e);
  EXPECT_EQ(e.hpBarTimer, 179);
  // 30 of 100 hit points fill 15 of the 50 px, so the right edge lies at 120 + 15.
  EXPECT_EQ(d.boxes[1].args[2], 135);  // 15 px of 50
  EXPECT_EQ(d.boxes[1].blendMode, static_cast<int>(KitBlendMode::None));  // opaque
  // Negative hit points must give a bar of no width, with its right edge at 120, and not one that
  // runs to the left.
  e.hp = -5;
  e.hpBarTimer = 30;
  d = DrawBar(e);
  EXPECT_EQ(d.boxes[1].args[2], 120);  // empty
  // The timer drops from 30 to 29 before the strength is worked out, so the result is 31 * 4 =
  // 124.
  EXPECT_EQ(d.boxes[1].blendParam, (60 - 29) * 4);
}

// The second argument is the number of ticks in a round: eight ticks at 3 leave the timer at 2.
// Overlay mode 3 holds it there through eight more ticks, and mode 0 lets it run again.
TEST(EnemyFrame, AnimationTickStepsTheCellWhileTheFieldRuns) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  Enemy& e = Spawn(field, 25);
  for (int i = 0; i < 8; ++i) e.AnimationTick(field, 3);
  EXPECT_EQ(e.timer, 2);
  EXPECT_EQ(e.frame, 0);
  field.overlayMode = 3;
  for (int i = 0; i < 8; ++i) e.AnimationTick(field, 3);
  EXPECT_EQ(e.timer, 2);
  field.overlayMode = 0;
  // A timer far above the limit must fall back into range and not count on; four ticks later it is
  // 0 and not 103.
  e.timer = 99;
  for (int i = 0; i < 4; ++i) e.AnimationTick(field, 3);
  EXPECT_EQ(e.timer, 0);
}

// The zoom advances once per draw call. The expected value repeats the same float subtraction so
// that exact comparison holds; rounding may let the last step end just below 1, hence the check
// for at most 1.
TEST(EnemyFrame, StrikeMarksZoomInAndResetWhenCleared) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  Enemy& e = Spawn(field, 25);
  e.strikeMark = 1;
  float expected = 3.0f;
  for (int i = 0; i < 25; ++i) {
    if (expected > 1.0f) expected -= 0.1f;
    e.DrawStrikeMark(0, 0);
    ASSERT_EQ(e.strikeMarkScale, expected) << i;
  }
  EXPECT_LE(e.strikeMarkScale, 1.0f);
  e.strikeMark = 0;
  // The reset happens inside the draw call, so a cleared mark must still be drawn once before its
  // next zoom starts from 3.
  e.DrawStrikeMark(0, 0);
  EXPECT_EQ(e.strikeMarkScale, 3.0f);
}

TEST(EnemyFrame, SightIsBlockedBySolidBlockSidesAndLimitedByTheCone) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 300.0f, 225.0f);
  Enemy& e = Spawn(field, 25, 1, 400.0f, 200.0f, 0);
  field.player.hp = 3;
  // Facing right, the player behind: outside any cone below 180 degrees.
  EXPECT_FALSE(e.CanSeePlayerInCone(field, 400, 200, 500, 179));
  e.facing = 1;
  // Writing facing directly leaves facingAngle behind, so the angle is brought into line before
  // the cone is tested.
  e.SyncFacingAngle();
  EXPECT_TRUE(e.CanSeePlayerInCone(field, 400, 200, 500, 10));
  // The player is 100 px away in x alone, so a range of 100 fails where 500 passed.
  EXPECT_FALSE(e.CanSeePlayerInCone(field, 400, 200, 100, 10));  // out of range

  field.SpawnBlock(1, 8.5f, 4.0f);  // a block between them, at x 340..
  Block* wall = field.blocks.back();
  wall->SetHitRect(0, 0, 10, 40);
  // The block already stands in the way; only its solid flag differs between this check and the
  // next.
  wall->solid = 0;
  EXPECT_TRUE(e.CanSeePlayerInCone(field, 400, 200, 500, 10));
  wall->solid = 1;
  EXPECT_FALSE(e.CanSeePlayerInCone(field, 400, 200, 500, 10));
  // Plain sight: the upper line is blocked, the lower one (25 px below the
  // player) is not.
  EXPECT_TRUE(e.CanSeePlayer(field, 400, 200));
  // At 100 px high the block covers both sight lines, so plain sight fails too.
  wall->SetHitRect(0, 0, 10, 100);
  EXPECT_FALSE(e.CanSeePlayer(field, 400, 200));
  wall->solid = 0;
  // A player farther than an int can count is out of every range (the
  // distance is not wrapped into a negative one).
  field.player.x = 4.0e9f;
  EXPECT_FALSE(e.CanSeePlayer(field, 400, 200));
  // A cone of 180 takes in every direction, so only the range can refuse here.
  EXPECT_FALSE(e.CanSeePlayerInCone(field, 400, 200, 500, 180));
  field.player.x = 300.0f;
  EXPECT_TRUE(e.CanSeePlayer(field, 400, 200));
  // A player without hit points is not seen, although the way is clear and the range unchanged.
  field.player.hp = 0;
  EXPECT_FALSE(e.CanSeePlayer(field, 400, 200));
  EXPECT_FALSE(e.CanSeePlayerInCone(field, 400, 200, 500, 180));
}

TEST(EnemyFrame, DecoysTurnMostTypesAndForceState4ResetsTheTimers) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  const struct {
    int16_t type;
    uint8_t p2;
    bool turns;
  } cases[] = {{30, 0, false}, {32, 0, false}, {2, 5, false}, {3, 2, false},
               {2, 8, true},   {3, 1, true},   {25, 5, true}};
  // The third spawn byte decides for types 2 and 3: type 2 holds its facing at 5 but turns at 8,
  // and type 3 holds at 2 but turns at 1. Type 25 turns at 5, so that value matters by type.
  for (const auto& c : cases) {
    EnemySpawnBytes bytes{};
    bytes[2] = c.p2;
    Enemy& e = Spawn(field, c.type, 1, 100.0f, 0.0f, 0, bytes);
    e.TurnTowardX(100.0f);  // level: left
    EXPECT_EQ(e.facing, c.turns ? 1 : 0) << c.type;
    EXPECT_EQ(e.facingAngle, c.turns ? 180.0f : 0.0f) << c.type;
  }
  Enemy& e = Spawn(field, 25);
  e.timerA = e.timerB = e.timerC = e.timerD = 5;
  e.ForceState4();
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.timerA + e.timerB + e.timerC + e.timerD, 0);
}

}  // namespace

namespace {

// A low phase grows by an amount taken from the draw: 0 and 8 add nothing, 9 adds 1, 19 and 20 add
// 2. Phase 1428 still draws, while from 1429 on it grows by 1 without a draw.
TEST(EnemyFrame, WobbleGrowsItsPhaseByTheDrawThenSteadily) {
  struct Case {
    int32_t phase;
    int roll;       // -1: no draw is taken
    int32_t grown;  // the phase after the call
  };
  for (const Case& c : {Case{30, 0, 30}, Case{30, 8, 30}, Case{30, 9, 31}, Case{30, 19, 32},
                        Case{30, 20, 32}, Case{1428, 9, 1429}, Case{1429, -1, 1430},
                        Case{5000, -1, 5001}}) {
    for (bool onlyY : {false, true}) {
      SCOPED_TRACE(testing::Message() << "phase " << c.phase << " roll " << c.roll << " only y "
                                      << onlyY);
      FieldFixture f;
      SceneField& field = EmptyFieldWithPlayer(f);
      Enemy& e = Spawn(field, 25, 1, 200.0f, 300.0f);
      e.wobblePhase = c.phase;
      if (c.roll >= 0) KitTestQueueRandom({c.roll});
      KitTestQueueRandom({77});  // a draw the steady phase must leave
      if (onlyY) e.WobbleY();
      else e.Wobble();
      EXPECT_EQ(e.wobblePhase, c.grown);
      EXPECT_EQ(f.DropQueuedRandom(), 1u);
      // The offset uses the phase after its growth, in degrees turned to radians. The constant and
      // the order of operations matter, because the results are compared exactly. The sway is at
      // most 1 px to each side of the position before the call.
      const float a = static_cast<float>(c.grown) * 3.141592f / 180.0f;
      EXPECT_EQ(e.x, onlyY ? 200.0f : 200.0f + 2.0f * std::sin(3.0f * a) * 0.5f);
      EXPECT_EQ(e.y, 300.0f + 2.0f * std::sin(4.0f * a) * 0.5f);
    }
  }
}

// A tie faces right: 400 + 50 equals the player's 450 and gives 0, while 450.5 gives 1.
// TurnTowardX differs, as it turns left when level.
TEST(EnemyFrame, FacePlayerComparesTheShiftedXAndLeavesTheAngle) {
  struct Case {
    float dx;
    uint8_t facing;
  };
  // The enemy at 400, the player at 450.
  for (const Case& c : {Case{0.0f, 0}, Case{50.0f, 0}, Case{50.5f, 1}, Case{-100.0f, 0},
                        Case{200.0f, 1}}) {
    SCOPED_TRACE(c.dx);
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f, 450.0f, 300.0f);
    Enemy& e = Spawn(field, 25, 1, 400.0f, 300.0f);
    // Starting from the opposite facing proves that the call writes the value, and 90 is an angle
    // that neither facing would produce.
    e.facing = c.facing == 0 ? 1 : 0;
    e.facingAngle = 90.0f;
    e.FacePlayer(field, c.dx);
    EXPECT_EQ(e.facing, c.facing);
    EXPECT_EQ(e.facingAngle, 90.0f);
  }
}

TEST(EnemyFrame, StackMarksZoomInBesideTheEnemyAndResetWhenCleared) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  f.game().cameraX = 100.7f;
  f.game().cameraY = -20.6f;
  Enemy& e = Spawn(field, 25, 1, 300.9f, 400.5f);
  e.stackMark = 1;
  float expected = 3.0f;
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    // The scale steps before the image is drawn, so the first image already appears at 2.9.
    if (expected > 1.0f) expected -= 0.1f;
    kit_harness::ClearTrace();
    e.DrawStackMark(-12);
    ASSERT_EQ(e.stackMarkScale, expected);
    int drawn = 0;
    for (const KitTraceEvent& t : kit_harness::Trace()) {
      if (t.op != "KitDrawImageRectRotated") continue;
      ++drawn;
      ASSERT_GE(t.args.size(), 7u);
      // Centred on the screen position (each coordinate truncated on its
      // own) moved by dx and 15 down, the whole 256 x 256 cell at the scale.
      EXPECT_EQ(t.args[0], 300 - 100 - 12);
      // Camera x is subtracted but camera y is added: 400.5 and -20.6 truncate to 400 and -20,
      // giving 380, then 395 with the 15. Adding before truncating would give 379.
      EXPECT_EQ(t.args[1], 400 - 20 + 15);
      EXPECT_EQ(t.args[4], 256);
      EXPECT_EQ(t.args[5], 256);
      EXPECT_FLOAT_EQ(static_cast<float>(t.args[6]), expected);
    }
    EXPECT_EQ(drawn, 1);
  }
  EXPECT_EQ(e.strikeMarkScale, 3.0f);  // the other mark is not touched
  e.stackMark = 0;
  kit_harness::ClearTrace();
  e.DrawStackMark(0);
  EXPECT_EQ(e.stackMarkScale, 3.0f);
  for (const KitTraceEvent& t : kit_harness::Trace()) EXPECT_NE(t.op, "KitDrawImageRectRotated");
}

}  // namespace
