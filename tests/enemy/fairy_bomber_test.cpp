// The bomber: its flight, its bombs, and its flight on after a kill.
#include <gtest/gtest.h>

#include <vector>

#include "fairy_test_support.h"

namespace {

// The tests step the bomber with Update and empty the field's shot list after each step, so each
// bomb can be tied to the place it fell from. The bomber moves 2 px left per frame and drops a
// bomb at each full hundred while it is well right of the player. With the player at 200 the last
// bomb falls at 400, and none at 300.
TEST(Bomber, CrossesLeftBombingEveryHundredPixelsWellRightOfThePlayer) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 200.0f, 300.0f);
  f.game().cameraX = f.game().cameraY = 0.0f;
  Enemy& e = Spawn(field, TypeNumber(EnemyType::Bomber), 1, 1000.0f, 300.0f);
  TakeShots(field);
  std::vector<float> bombedAt;
  int frames = 0;
  while (!e.dead && frames < 1000) {
    const float before = e.x;
    e.Update(field);
    ++frames;
    ASSERT_EQ(e.x, before - 2.0f);
    for (const ShotCall& s : TakeShots(field)) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::AimedCross));
      EXPECT_EQ(s.angle, 0.0f);
      EXPECT_EQ(s.speed, 8.0f);
      EXPECT_EQ(s.side, 1);
      EXPECT_EQ(s.x, e.x);
      bombedAt.push_back(s.x);
    }
  }
  EXPECT_EQ(bombedAt, std::vector<float>({900, 800, 700, 600, 500, 400}));
  EXPECT_EQ(frames, 551);  // x - camera below -100
}

TEST(Bomber, ShotDownItFliesAndBombsOnAndTouchingItCostsNothing) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 200.0f, 300.0f);
  f.game().cameraX = f.game().cameraY = 0.0f;
  field.player.hp = 5;
  Enemy& e = Spawn(field, TypeNumber(EnemyType::Bomber), 1, 950.0f, 300.0f);
  ASSERT_TRUE(e.TakeDamage(5));
  ASSERT_EQ(e.state, EnemyState::Dying);
  TakeShots(field);
  field.overlayMode = 3;  // an open window does not stop it either
  for (int i = 0; i < 25; ++i) e.Update(field);
  // Twenty-five steps of 2 px lead from 950 to 900, a bombing place, hence exactly one shot
  // although it is dying.
  EXPECT_EQ(e.x, 900.0f);
  EXPECT_EQ(TakeShots(field).size(), 1u);
  field.overlayMode = 0;
  // The next step moves the bomber 2 px left, right onto the player.
  field.player.x = e.x - 2.0f;
  e.Update(field);
  EXPECT_EQ(field.player.hp, 5);
  EXPECT_EQ(e.dead, 0);
}

}  // namespace
