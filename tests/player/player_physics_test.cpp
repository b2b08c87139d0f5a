// The physics step through the field: gravity and the dive, landing on
// platforms and blocks, head bumps and walls, pushes and wind, jumps, the
// warp flight, the camera and the fall out of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player_test_support.h"

namespace {

// The player drops from a spent jump at (x, y) until it stands on the
// block, for at most 30 frames.
void DropOnto(PlayerRig& rig, const Block& block, float x, float y) {
  Player& p = rig.player();
  p.x = x;
  p.y = y;
  // Landing clears both flags, so starting with them set lets a test see that reset.
  p.jumping = 1;
  p.jumpSpent = 1;
  // The loop gives up quietly after 30 frames, so callers check stoodOn before they rely on the
  // landing.
  for (int frames = 0; !block.stoodOn && frames < 30; ++frames) rig.Step();
}

TEST(PlayerPhysics, FallingDropsByTheFallSpeedCappedAtTen) {
  PlayerRig rig;
  Player& p = rig.player();
  p.x = 500;
  p.y = 100;
  for (int k = 1; k <= 16; ++k) {
    const float before = p.y;
    rig.Step();
    // The speed grows before the move, so frame 1 already drops 0.8. Frame 12 drops 9.6, and frame
    // 13 reaches 10.4 but drops 10. The cap limits the distance alone: fallSpeed itself runs on to
    // 12.8 at frame 16.
    EXPECT_NEAR(p.y - before, std::min(0.8f * k, 10.0f), 1e-4f) << "frame " << k;
    EXPECT_NEAR(p.fallSpeed, 0.8f * k, 1e-4f) << "frame " << k;
  }
  EXPECT_EQ(p.standing, 0);
}

TEST(PlayerPhysics, DivingFallsFasterUpToTwentyWithDust) {
  PlayerRig rig;
  Player& p = rig.player();
  p.x = 500;
  p.y = 100;
  p.fallAttack = 1;
  for (int k = 1; k <= 20; ++k) {
    const float before = p.y;
    rig.Step();
    // A dive gains 1.2 a frame instead of 0.8. Frame 16 drops 19.2; frame 17 would drop 20.4 and
    // is held to 20.
    EXPECT_NEAR(p.y - before, std::min(1.2f * k, 20.0f), 1e-4f) << "frame " << k;
    // Step runs the player's physics and not the effects' own updates, so the dust of earlier
    // frames stays in the list and the count equals the frame number.
    EXPECT_EQ(rig.CountEffects(23), k);
  }
  const Explosion* dust = rig.Effects(23).back();
  EXPECT_EQ(dust->param2, 1);
  EXPECT_GE(dust->param, 4);
  EXPECT_LE(dust->param, 12);
}

TEST(PlayerPhysics, LandingOnAPlatformThenStandingLandsEveryOtherFrame) {
  PlayerRig rig;
  Player& p = rig.player();
  Block& ledge = rig.AddBlock(80, 400, 400);  // ladder top: a 40 x 10 platform
  DropOnto(rig, ledge, 420, 360);
  ASSERT_EQ(ledge.stoodOn, 1);
  // The feet are 30 pixels below y, so standing on a top at 400 puts y at exactly 370, however
  // deep the last fall went.
  EXPECT_EQ(p.y, 370.0f);
  EXPECT_EQ(p.standing, 1);
  EXPECT_EQ(p.jumping, 0);
  EXPECT_EQ(p.jumpSpent, 0);
  EXPECT_EQ(p.fallSpeed, 0.0f);

  std::vector<float> ys;
  for (int i = 0; i < 6; ++i) {
    rig.Step();
    ys.push_back(p.y);
    EXPECT_EQ(p.standing, 1) << "frame " << i;
  }
  // Landing clears the fall speed, so the next frame sinks by 0.8 and the one after puts the
  // player back on 370. standing has to hold through the sunken frames too, or it would flicker on
  // solid ground.
  EXPECT_EQ(ys, std::vector<float>({370.8f, 370.0f, 370.8f, 370.0f, 370.8f, 370.0f}));
}

TEST(PlayerPhysics, LandingOnASwitchPressesItOnceWhileStanding) {
  PlayerRig rig;
  Player& p = rig.player();
  rig.field->switchTotal = 2;
  Block& first = rig.AddBlock(161, 400, 400);
  DropOnto(rig, first, 420, 360);
  ASSERT_EQ(first.stoodOn, 1);
  // Standing lands again every other frame, so these six frames touch the switch repeatedly. The
  // single sound and switchNext at 1 show that a pressed switch is not pressed again.
  rig.Step(6);
  EXPECT_EQ(p.standing, 1);
  EXPECT_EQ(first.state, 1);
  EXPECT_EQ(rig.field->switchNext, 1);
  EXPECT_EQ(rig.f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Do)}));
}

TEST(PlayerPhysics, SinkingPlatformsAreFlaggedInEveryMode) {
  for (int mode = 0; mode <= 3; ++mode) {
    // A new rig for each mode keeps a flag set by one mode from passing for the work of the next.
    PlayerRig rig;
    Player& p = rig.player();
    Block& sinking = rig.AddBlock(140, 400, 400);
    p.x = 500;
    p.y = 385;  // feet 385..415 across the 10-pixel strip
    p.CollideBlocks(&rig.scene(), mode);
    EXPECT_EQ(sinking.subState, 1) << "mode " << mode;
    // Mode 3 is the one that lands the player. The others still mark the platform, so subState
    // alone does not mean that someone stands on it.
    EXPECT_EQ(p.standing, mode == 3 ? 1 : 0) << "mode " << mode;
    EXPECT_EQ(sinking.stoodOn, mode == 3 ? 1 : 0) << "mode " << mode;
  }
  // Climbing players ignore platforms.
  PlayerRig rig;
  Block& sinking = rig.AddBlock(140, 400, 400);
  rig.player().x = 500;
  rig.player().y = 385;
  rig.player().climbing = 1;
  rig.player().CollideBlocks(&rig.scene(), 3);
  EXPECT_EQ(sinking.subState, 0);
}

TEST(PlayerPhysics, HeadBumpsAndWalls) {
  {  // A jump into a ceiling whose bottom is at 240.
    PlayerRig rig;
    Player& p = rig.player();
    rig.AddBlock(10, 400, 200);
    p.x = 420;
    p.y = 270;
    p.Jump(&rig.scene(), 10);
    rig.Step();
    // The head is 25 pixels above y, while the feet are 30 below. From y 270 the head starts at
    // 245, the jump carries it into the ceiling's bottom at 240, and y is set to 265.
    EXPECT_EQ(p.y, 200.0f + 40.0f + 25.0f);
    EXPECT_EQ(p.jumpSpent, 1);
    EXPECT_EQ(p.fallSpeed, 0.0f);
    EXPECT_EQ(p.jumpPower, 0.0f);
  }
  {  // Walking right into a wall at x 600 with a push still running.
    PlayerRig rig;
    Player& p = rig.player();
    rig.AddBlock(10, 600, 360);
    p.x = 582;
    p.y = 380;
    p.pushRight = 3;
    p.MoveHorizontal(5);
    rig.Step();
    EXPECT_EQ(p.x, 600.0f - 0.0f - 15.0f);
    // Decay alone would leave about 2.9 of the push after one frame, so zero means that the wall
    // cancelled it.
    EXPECT_EQ(p.pushRight, 0.0f);
    EXPECT_EQ(p.pushLeft, 0.0f);
  }
  {  // Walking left into a wall whose right edge is at 440.
    PlayerRig rig;
    Player& p = rig.player();
    rig.AddBlock(10, 400, 360);
    p.x = 460;
    p.y = 380;
    p.MoveHorizontal(-8);
    rig.Step();
    // The player is 15 pixels wide to each side of x. A step of 8 from 460 would put the left side
    // at 437, inside the wall, so x is set back to 455.
    EXPECT_EQ(p.x, 400.0f + 40.0f + 15.0f);
  }
  {  // Intangible: through the floor and through the wall.
    PlayerRig rig;
    Player& p = rig.player();
    rig.AddFloor(0, 800, 400);
    rig.AddBlock(10, 600, 340);
    p.x = 560;
    p.y = 360;
    p.intangible = 1;
    // Twenty frames of 5 take x from 560 to 660, past the wall's right edge at 640. The capped
    // fall covers about 142 pixels, well below the floor tiles, which end at 440.
    for (int i = 0; i < 20; ++i) {
      p.MoveHorizontal(5);
      rig.Step();
    }
    EXPECT_GT(p.y, 440.0f);
    EXPECT_GT(p.x, 640.0f);
    EXPECT_EQ(p.standing, 0);
  }
}

TEST(PlayerPhysics, PushesDecayAndMoveRequestsWearThem) {
  PlayerRig rig;
  Player& p = rig.player();
  rig.AddFloor(0, 1600, 400);
  p.x = 200;
  p.y = 370;
  p.PushRight(4);
  for (int i = 0; i < 60; ++i) rig.Step();
  // A push loses its 0.1 before it moves the player, so the frames add 3.9 + 3.8 + ... + 0.1 = 78
  // and not 82. It is spent after 40 of the 60 frames.
  EXPECT_NEAR(p.x - 200.0f, 78.0f, 0.01f);
  const float stopped = p.x;
  rig.Step(5);
  // The exact comparison requires the push to end at zero, with no rounding remainder that keeps
  // the player creeping.
  EXPECT_EQ(p.x, stopped);

  // Walking left against a push only wears it: 0.1 by the request and 0.1
  // by the decay each frame, and the player keeps drifting right.
  p.PushRight(4);
  p.facing = 0;
  float before = p.x;
  p.MoveHorizontal(-5);
  rig.Step();
  EXPECT_NEAR(p.x - before, 3.8f, 1e-4f);
  EXPECT_EQ(p.facing, 0);  // facing is control's business

  // Caps, the stored sign of the upward wind, and the end-of-step clear.
  p.PushRight(30);
  EXPECT_EQ(p.pushRight, 10.0f);
  p.PushLeft(30);
  p.PushDown(30);
  EXPECT_EQ(p.pushLeft, 10.0f);
  EXPECT_EQ(p.pushDown, 10.0f);
  p.SetWindUp(15);
  EXPECT_EQ(p.windUp, -10.0f);
  p.SetWindDown(3);
  p.SetWindRight(15);
  p.SetWindLeft(2);
  EXPECT_EQ(p.windRight, 10.0f);
  p.MoveHorizontal(1);
  p.MoveVertical(-1);
  rig.Step();
  // Winds and move requests last for one step, so whatever causes them has to set them again each
  // frame. Pushes are left out of this list because they carry over and decay.
  EXPECT_EQ(std::vector<float>({p.windUp, p.windDown, p.windRight, p.windLeft,
                                p.horizontalVelocity, p.verticalVelocity}),
            std::vector<float>(6, 0.0f));

  // Webbed: nothing moves.
  p.webbed = 1;
  p.pushLeft = p.pushRight = p.pushDown = 0;
  p.PushRight(4);
  p.MoveVertical(-5);
  const float wx = p.x, wy = p.y;
  rig.Step(3);
  EXPECT_EQ(p.x, wx);
  EXPECT_EQ(p.y, wy);
  // Gravity must not build up while webbed, or the player would drop at the stored speed on
  // release.
  EXPECT_EQ(p.fallSpeed, 0.0f);
}

TEST(PlayerPhysics, MoveRequestsSetFlagsAndClearRegeneration) {
  PlayerRig rig;
  Player& p = rig.player();
  struct Case {
    bool horizontal;
    float amount;
    int flag;
  };
  // Positive amounts mean right and down. The flags are 1 for right, 2 for left, 3 for down and 4
  // for up.
  for (const Case& c : {Case{true, 5, 1}, Case{true, -5, 2}, Case{false, 3, 3}, Case{false, -3, 4}}) {
    std::fill(std::begin(p.stateFlags), std::end(p.stateFlags), uint8_t{0});
    p.hpRegenCounter = p.mpRegenCounter = 50;
    p.horizontalVelocity = p.verticalVelocity = 0;
    // No step follows, because it would clear the velocities before they could be read.
    c.horizontal ? p.MoveHorizontal(c.amount) : p.MoveVertical(c.amount);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.StateFlag(i), i == c.flag ? 1 : 0) << c.flag;
    EXPECT_EQ(p.hpRegenCounter, 0);
    EXPECT_EQ(p.mpRegenCounter, 0);
    EXPECT_EQ(c.horizontal ? p.horizontalVelocity : p.verticalVelocity, c.amount);
  }
  // A downward request against a downward push wears it instead.
  p.verticalVelocity = 0;
  p.pushDown = 0.05f;
  p.MoveVertical(3);
  // The wear stops at zero instead of turning the small push negative, and it uses up the whole
  // request: none of the 3 is left as movement.
  EXPECT_EQ(p.pushDown, 0.0f);
  EXPECT_EQ(p.verticalVelocity, 0.0f);
}

TEST(PlayerPhysics, JumpStartsRisesAndIsRefused) {
  PlayerRig rig;
  Player& p = rig.player();
  p.x = 500;
  p.y = 370;
  // A standing player carries this fall speed on alternate frames, so a jump has to start from it
  // and clear it.
  p.fallSpeed = 0.8f;
  p.Jump(&rig.scene(), 10);
  EXPECT_EQ(p.jumping, 1);
  EXPECT_EQ(p.jumpPower, 10.0f);
  EXPECT_EQ(p.fallSpeed, 0.0f);
  for (int i = 0; i < 12; ++i) p.Jump(&rig.scene(), 10);
  // Repeated calls during a jump add power up to 17. With no step between them, none of it is
  // spent on rising. Arming the high jump lifts the limit to 20 even for a jump already under way.
  EXPECT_EQ(p.jumpPower, 17.0f);
  p.highJumpArmed = 1;
  for (int i = 0; i < 12; ++i) p.Jump(&rig.scene(), 10);
  EXPECT_EQ(p.jumpPower, 20.0f);

  // Latched and not jumping: nothing at all, not even a block test (a
  // sinking platform under the feet would be flagged by one).
  PlayerRig latched;
  Block& sinking = latched.AddBlock(140, 400, 400);
  Player& q = latched.player();
  q.x = 500;
  q.y = 385;
  q.jumpLatch = 1;
  q.fallSpeed = 0.8f;
  q.Jump(&latched.scene(), 10);
  EXPECT_EQ(q.jumping, 0);
  EXPECT_EQ(q.fallSpeed, 0.8f);
  EXPECT_EQ(sinking.subState, 0);
  // The same call without the latch does test the blocks, which proves that the latch caused the
  // silence above.
  q.jumpLatch = 0;
  q.Jump(&latched.scene(), 10);
  EXPECT_EQ(sinking.subState, 1);

  // A high jump: refused while exhausted, else it drains 100 with a ring
  // and its sound.
  PlayerRig high;
  Player& h = high.player();
  h.highJumpArmed = 1;
  h.flightExhausted = 1;
  h.Jump(&high.scene(), 10);
  EXPECT_EQ(h.jumping, 0);
  EXPECT_EQ(h.flightGauge, 900);
  h.flightExhausted = 0;
  h.Jump(&high.scene(), 10);
  EXPECT_EQ(h.jumping, 1);
  // A high jump begins at its full 20, whatever power is passed in, while a normal one begins at
  // the 10 it was given.
  EXPECT_EQ(h.jumpPower, 20.0f);
  EXPECT_EQ(h.flightGauge, 800);
  EXPECT_EQ(high.CountEffects(34), 1);
  const std::vector<int> sounds = high.f.PlayedSoundEffects();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 31), 1);
}

TEST(PlayerPhysics, WarpFlightSlowsReaimsAndArrives) {
  PlayerRig rig;
  Player& p = rig.player();
  SceneField& field = rig.scene();
  field.warpExitX[1] = 1400;
  field.warpExitY[1] = 300;
  p.x = 500;
  p.y = 100;
  p.warpFlying = 1;
  p.warpTarget = 1;
  p.warpSpeed = 40;
  p.locked = 1;
  p.intangible = 1;
  int frames = 0;
  float lastSpeed = p.warpSpeed;
  while (p.warpFlying && frames < 200) {
    // The direction to the exit is taken before the step, then compared with the move the step
    // really made.
    const float dx = 1400 - p.x, dy = 300 - p.y;
    const float before = std::atan2(dy, dx);
    const float x0 = p.x, y0 = p.y;
    rig.Step();
    ++frames;
    if (p.warpFlying) {
      // Each frame flies straight at the exit.
      EXPECT_NEAR(std::atan2(p.y - y0, p.x - x0), before, 1e-3f) << "frame " << frames;
      // Speed drops by 0.1 a frame while above 20. Going from 40 to 20 would take 200 frames, and
      // this flight of about 922 pixels is over long before that.
      EXPECT_NEAR(lastSpeed - p.warpSpeed, lastSpeed > 20.0f ? 0.1f : 0.0f, 1e-4f);
      lastSpeed = p.warpSpeed;
    }
  }
  ASSERT_EQ(p.warpFlying, 0);
  EXPECT_LT(std::hypot(1400 - p.x, 300 - p.y), 40.0f);
  EXPECT_EQ(p.locked, 0);
  EXPECT_EQ(p.intangible, 0);
  EXPECT_EQ(rig.CountEffects(21), 10);
  EXPECT_EQ(rig.CountEffects(22), 10);
  // The trail leaves one effect of each type per frame, the arrival frame included. Types 21 and
  // 22 come as bursts of ten on arrival.
  EXPECT_EQ(rig.CountEffects(29), frames);
  EXPECT_EQ(rig.CountEffects(30), frames);
}

TEST(PlayerPhysics, WarpTargetBeyondTheExitsEndsTheFlightInPlace) {
  PlayerRig rig;
  Player& p = rig.player();
  p.x = 500;
  p.y = 100;
  p.warpFlying = 1;
  p.warpTarget = 200;
  p.warpSpeed = 40;
  p.locked = 1;
  p.intangible = 1;
  rig.Step();
  // Target 200 has no exit to aim at, so the flight ends on its first step. It must still release
  // locked and intangible, or the player would stay stuck. The missing bursts tell this ending
  // from an arrival.
  EXPECT_EQ(p.warpFlying, 0);
  EXPECT_EQ(p.locked, 0);
  EXPECT_EQ(p.intangible, 0);
  EXPECT_EQ(rig.CountEffects(21), 0);
  EXPECT_EQ(rig.CountEffects(22), 0);
}

TEST(PlayerPhysics, CameraFollowsAndTheFallOutOpensTheGameOver) {
  struct Case {
    float startX;
    float amount;
    float cameraX;
    float expectedScroll;  // per frame
  };
  // startX is a position on the screen. Walking right from 505 reaches 520 in three frames without
  // moving the camera; from 600 the camera takes the full 5 and keeps the player at 600. In the
  // last case the camera stays at 2200 although the player moves right.
  for (const Case& c : {Case{600, 5, 0, 5}, Case{505, 5, 0, 0}, Case{400, -5, 100, -5},
                        Case{3000, 5, 2200, 0}}) {
    PlayerRig rig;
    Player& p = rig.player();
    rig.AddFloor(0, 4000, 400);
    p.x = c.startX + c.cameraX;
    p.y = 370;
    rig.f.game().cameraX = c.cameraX;
    for (int i = 0; i < 3; ++i) {
      const float before = rig.f.game().cameraX;
      p.MoveHorizontal(c.amount);
      rig.Step();
      EXPECT_EQ(rig.f.game().cameraX - before, c.expectedScroll) << c.startX;
    }
  }

  PlayerRig rig;
  Player& p = rig.player();
  GameState& game = rig.f.game();
  game.cameraY = -1030;
  p.x = 500;
  // This is 700 on the screen. The fall covers 102.4 pixels in 16 frames, so the player passes 800
  // well within the 40 frames.
  p.y = 1030 + 700;
  const int16_t hp = p.hp;
  int opened = -1;
  for (int i = 0; i < 40; ++i) {
    rig.Step();
    if (opened < 0 && rig.scene().overlayMode == 2) opened = i;
    if (p.y + game.cameraY <= 800.0f) {
      EXPECT_EQ(rig.scene().overlayMode, 0);
    }
  }
  EXPECT_GE(opened, 0);
  // The camera must not follow this fall: if it did, the player would never pass the bottom line.
  // The fall itself costs no hp.
  EXPECT_EQ(game.cameraY, -1030.0f);
  EXPECT_EQ(p.hp, hp);
}

TEST(PlayerPhysics, OnlyOverlayModesZeroAndTwoRunTheStep) {
  for (uint8_t mode : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{4}}) {
    PlayerRig rig;
    Player& p = rig.player();
    rig.scene().SetOverlayMode(mode);
    p.x = 500;
    p.y = 100;
    p.invincibleTimer = 5;
    rig.Step();
    const bool runs = mode == 0 || mode == 2;
    EXPECT_EQ(p.y, runs ? 100.8f : 100.0f) << int(mode);
    // The timer is counted inside the step, so modes 1 and 4 freeze it together with the fall.
    EXPECT_EQ(p.invincibleTimer, runs ? 4 : 5) << int(mode);
  }
}

TEST(PlayerPhysics, SecondCharactersDiveLandsWithItsShock) {
  PlayerRig rig(2);
  Player& p = rig.player();
  rig.AddFloor(0, 800, 400);
  p.x = 300;
  // The feet already touch the floor's top at 400, so the dive lands within a single step. Frame 9
  // is set below to make its reset to 0 visible.
  p.y = 370;
  p.facing = 1;
  p.fallAttack = 1;
  p.frame = 9;
  rig.Step();
  EXPECT_EQ(p.fallAttack, 2);
  EXPECT_EQ(p.frame, 0);
  const auto sparks = rig.Effects(241);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->x, 300.0f);
  EXPECT_EQ(sparks[0]->y, 410.0f);
  EXPECT_EQ(sparks[0]->param, 3);  // level A 0 + 3
  const auto shocks = rig.Effects(244);
  ASSERT_EQ(shocks.size(), 1u);
  EXPECT_EQ(shocks[0]->variant, 1);
  // The landing step leaves none of the dust that a dive in the air makes.
  EXPECT_EQ(rig.CountEffects(23), 0);
  ASSERT_EQ(rig.scene().bullets.size(), 1u);
  const Bullet* shot = rig.scene().bullets.back();
  EXPECT_EQ(shot->type, 243);
  EXPECT_EQ(shot->speed, 20.0f);
  EXPECT_EQ(shot->side, 0);
  const std::vector<int> sounds = rig.f.PlayedSoundEffects();
  // Comparing the whole list fixes the order of the two sounds and rules out a third.
  EXPECT_EQ(sounds, std::vector<int>({77, 64}));
}

}  // namespace
