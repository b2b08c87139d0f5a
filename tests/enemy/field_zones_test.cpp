// The wind gust, the no-flight zone, the water zone and the bubble vent.
#include <gtest/gtest.h>

#include "gimmick_test_support.h"
#include "platform/kit_graphics.h"

namespace {

// The helper picks one type of effect out of the field's list, because the zones share that list
// with other effects. The tests place the player in or beside a zone, update the zone alone, and
// read the result from the player's fields, the spawned effects or the traced draws. A zone's
// first Update sets its rectangle, so it is run once before anything is measured. The vent runs in
// a RecordingWorld instead, which keeps the effect calls themselves.
std::vector<Explosion*> ExplosionsOf(SceneField& field, int type) {
  std::vector<Explosion*> found;
  for (Explosion* x : field.explosions)
    if (x->type == type) found.push_back(x);
  return found;
}

TEST(WindGust, PushesThePlayerInsideWithStreaksEveryFifteenthFrame) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 160.0f, 140.0f);
  Enemy& wind = Spawn(field, 18, 1, 100.0f, 100.0f, 0, Params(40, 6, 3, 0));
  wind.Update(field);
  EXPECT_EQ(wind.GetHitRectOffsets(), (EntityRect{0, 0, 120, 80}));
  // Streaks from the setup frame are dropped, so the count below covers the 100 frames only.
  field.explosions.Clear();
  int pushes = 0;
  for (int n = 0; n < 100; ++n) {
    // The push is cleared before each frame, so a count means that this very frame wrote 3, half
    // of the wind's speed of 6.
    field.player.windRight = 0.0f;
    wind.Update(field);
    pushes += field.player.windRight == 3.0f;
  }
  EXPECT_EQ(pushes, 100);
  const auto streaks = ExplosionsOf(field, 44);
  // Seven streaks 15 frames apart span 90 frames, so the first has to come within the first ten.
  ASSERT_EQ(streaks.size(), 7u);
  for (Explosion* s : streaks) {
    EXPECT_EQ(s->x, 100.0f);
    EXPECT_EQ(s->y, 100.0f);
    EXPECT_EQ(s->vx, 6.0f);
    EXPECT_EQ(s->param, 120);
    EXPECT_EQ(s->variant, 0);
  }

  // The windproof accessory, a window, and standing outside: no push.
  f.game().equippedAccessories[0] = 20;
  field.player.windRight = 0.0f;
  wind.Update(field);
  EXPECT_EQ(field.player.windRight, 0.0f);
  // Each blocking condition is undone before the next is set, so every check rests on one cause.
  f.game().equippedAccessories[0] = 0;
  field.SetOverlayMode(1);
  wind.Update(field);
  EXPECT_EQ(field.player.windRight, 0.0f);
  field.SetOverlayMode(0);
  field.player.x = 300.0f;
  wind.Update(field);
  EXPECT_EQ(field.player.windRight, 0.0f);
}

// Wind to the right or down starts at the spawn point. Wind to the left or up reaches 120 px back
// from it and 40 px past it. The player at (110, 110) lies in all four rectangles, and a speed of
// 4 gives a push of 2, negative for up.
TEST(WindGust, EachDirectionHasItsRectangleAndPush) {
  const struct {
    uint8_t direction;
    EntityRect rect;
    // A pointer to member lets the table name the player field that each direction writes.
    float Player::*push;
    float expected;
  } cases[] = {
      {0, {0, 0, 120, 80}, &Player::windRight, 2.0f},
      {1, {-120, 0, 40, 80}, &Player::windLeft, 2.0f},
      {2, {0, -120, 200, 40}, &Player::windUp, -2.0f},
      {3, {0, 0, 200, 120}, &Player::windDown, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.direction));
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f, 110.0f, 110.0f);
    // The last parameter sets the width of the vertical winds only; the horizontal ones keep a
    // height of 80 with a 1 here.
    const uint8_t width = c.direction >= 2 ? 200 : 1;
    Enemy& wind = Spawn(field, 18, 1, 100.0f, 100.0f, c.direction, Params(40, 4, 3, width));
    wind.Update(field);
    EXPECT_EQ(wind.GetHitRectOffsets(), c.rect);
    // The player must be off the ground for this step, because the downward wind skips a standing
    // player.
    field.player.standing = 0;
    wind.Update(field);
    EXPECT_EQ(field.player.*c.push, c.expected);
    if (c.direction == 3) {  // standing, the downward wind does not push
      field.player.windDown = 0.0f;
      field.player.standing = 1;
      wind.Update(field);
      EXPECT_EQ(field.player.windDown, 0.0f);
    }
  }
}

// Landing depends on the zone's state and on a tangible player, but not on the overlay. The main
// box is drawn in all four cases, even when nobody is made to land.
TEST(NoFlightZone, LandsAFlyerInStateZeroAlsoUnderAWindowAndIsAlwaysShown) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 150.0f, 150.0f);
  f.game().cameraX = f.game().cameraY = 0.0f;
  Enemy& zone = Spawn(field, 19, 1, 100.0f, 100.0f, 0, Params(4, 3));
  zone.Update(field);
  EXPECT_EQ(zone.GetHitRectOffsets(), (EntityRect{0, 0, 160, 120}));

  const struct {
    uint8_t overlay, intangible, state;
    bool lands;
  } cases[] = {{0, 0, 0, true}, {1, 0, 0, true}, {0, 1, 0, false}, {0, 0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "overlay " << int(c.overlay) << " intangible " << int(c.intangible)
                                    << " state " << int(c.state));
    field.SetOverlayMode(c.overlay);
    field.player.intangible = c.intangible;
    // A landing clears the flag, so each case sets it again.
    field.player.flying = 1;
    zone.state = c.state;
    StepTraced(zone, field);
    EXPECT_EQ(field.player.flying, c.lands ? 0 : 1);
    const auto boxes = TracedCalls("KitDrawRectangle");
    // The flicker may add a second box in any running frame, so only a minimum is asked for and
    // the first box is checked.
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(std::vector<double>(boxes[0].args.begin(), boxes[0].args.begin() + 4),
              std::vector<double>({100, 100, 260, 220}));
    EXPECT_EQ(boxes[0].args[4], double(KitMakeColor(128, 0, 255)));
    EXPECT_EQ(boxes[0].blendParam, 32);
  }
  field.SetOverlayMode(0);
  field.player.intangible = 0;
  zone.state = 0;

  // The flicker box and the falling streaks while the field runs.
  field.explosions.Clear();
  int flickers = 0;
  // The flicker is irregular, so its count is only bounded: it must appear, but in fewer than half
  // of the frames. The streaks come every 7 frames and are counted exactly.
  for (int n = 0; n < 100; ++n) {
    StepTraced(zone, field);
    const auto boxes = TracedCalls("KitDrawRectangle");
    if (boxes.size() == 2) {
      ++flickers;
      EXPECT_EQ(boxes[1].blendParam, 16);
      EXPECT_EQ(boxes[1].args[4], double(KitMakeColor(96, 96, 255)));
    }
  }
  EXPECT_GT(flickers, 0);
  EXPECT_LT(flickers, 50);
  const auto streaks = ExplosionsOf(field, 58);
  ASSERT_EQ(streaks.size(), 15u);  // 0, 7, ..., 98
  for (Explosion* s : streaks) {
    // Streaks start anywhere along the zone's top edge, from x 100 to 260.
    EXPECT_GE(s->x, 100.0f);
    EXPECT_LE(s->x, 260.0f);
    EXPECT_EQ(s->y, 100.0f);
    EXPECT_EQ(s->param, 120);
  }
}

// The hit rectangle begins 70 px below the spawn point, so the surface band from y 100 to 170 does
// not count as water. A player at y 140 stays dry, and one at y 250 is marked unless a window is
// open.
TEST(WaterZone, MarksThePlayerBelowTheSurfaceAndDrawsTheWave) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  f.game().cameraX = f.game().cameraY = 0.0f;
  f.game().effectSheets[97] = 0x97001;
  Enemy& zone = Spawn(field, 20, 1, 100.0f, 100.0f, 0, Params(6, 5, 0));
  zone.Update(field);
  EXPECT_EQ(zone.GetHitRectOffsets(), (EntityRect{0, 70, 240, 200}));

  const struct {
    float px, py;
    uint8_t overlay;
    bool inWater;
  } cases[] = {
      {200, 250, 0, true}, {200, 300, 0, true}, {200, 140, 0, false},  // in the surface band
      {200, 250, 1, false}, {360, 250, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << ", " << c.py << " overlay " << int(c.overlay));
    field.player.x = c.px;
    field.player.y = c.py;
    // Clearing the mark first makes sure that only this case's Update can set it.
    field.player.inWater = 0;
    field.SetOverlayMode(c.overlay);
    zone.Update(field);
    EXPECT_EQ(field.player.inWater, c.inWater ? 1 : 0);
  }
  field.SetOverlayMode(0);

  // With both timers at 0 the wave starts at its first cell, so n alone predicts the row.
  zone.timerA = zone.timerB = 0;
  for (int n = 0; n < 30; ++n) {
    StepTraced(zone, field);
    const auto boxes = TracedCalls("KitDrawRectangle");
    ASSERT_EQ(boxes.size(), 1u);
    // The box is 40 px wider than the zone on each side, from 60 to 340, and starts at the surface
    // line, 100 + 70.
    EXPECT_EQ(std::vector<double>(boxes[0].args.begin(), boxes[0].args.begin() + 4),
              std::vector<double>({60, 170, 340, 300}));
    EXPECT_EQ(boxes[0].args[4], double(KitMakeColor(96, 96, 255)));
    EXPECT_EQ(boxes[0].blendParam, 96);
    const auto strips = TracedCalls("KitDrawImageRectRotated");
    ASSERT_EQ(strips.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(strips[i].args[0], 60 + 120 * double(i));
      EXPECT_EQ(strips[i].args[1], 170);
      // Each row lasts 8 frames: source y is 0 for n = 0 to 7, 40 up to 15, 80 up to 23, then 0
      // again.
      EXPECT_EQ(strips[i].args[3], 40 * ((n / 8) % 3)) << n;
      EXPECT_EQ(strips[i].args[4], 120);
      EXPECT_EQ(strips[i].args[5], 40);
    }
  }
  // With p6 set only the box is drawn.
  zone.spawnParams[6] = 1;
  StepTraced(zone, field);
  EXPECT_TRUE(TracedCalls("KitDrawImageRectRotated").empty());
}

// A parameter of 20 gives one call every 21 frames, so 63 frames make exactly three. Under a
// window another 63 frames add none.
TEST(BubbleVent, AsksForAirEveryPeriodPlusOneFrames) {
  FieldFixture f;
  RecordingWorld scene;
  auto vent = HostedEnemy(scene, 21, 1, 300.0f, 400.0f, Params(2, 20));
  for (int n = 0; n < 63; ++n) vent->Update(scene);
  ASSERT_EQ(scene.effectCalls.size(), 3u);
  const RecordingWorld::Effect& air = scene.effectCalls[0];
  EXPECT_EQ(air.type, 83);
  EXPECT_EQ(air.x, 320.0f);
  EXPECT_EQ(air.y, 420.0f);
  EXPECT_EQ(air.vx, 0.0f);
  EXPECT_EQ(air.param, 80);
  scene.overlayMode = 1;
  for (int n = 0; n < 63; ++n) vent->Update(scene);
  EXPECT_EQ(scene.effectCalls.size(), 3u);
}

}  // namespace
