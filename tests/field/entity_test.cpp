// The common object header and the shared rectangle and circle tests.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/scene_base.h"
#include "field/entity.h"
#include "field/scene_field.h"

namespace {

struct Probe : Entity {};

TEST(Entity, HitRectTruncatesThePositionTowardZero) {
  Probe e;
  e.x = -1.7f;
  e.y = 2.9f;
  e.SetHitRect(-15, -25, 15, 30);
  EXPECT_EQ(e.GetHitRect(), (EntityRect{-16, -23, 14, 32}));
  EXPECT_EQ(e.GetHitRectOffsets(), (EntityRect{-15, -25, 15, 30}));
  e.x = -0.5f;  // trunc gives 0, not -1
  e.y = -0.5f;
  EXPECT_EQ(e.GetHitRect(), (EntityRect{-15, -25, 15, 30}));
  e.bodyRect = {1, 2, 3, 4};
  e.x = 10.9f;
  e.y = -3.9f;
  EXPECT_EQ(e.GetBodyRect(), (EntityRect{11, -1, 13, 1}));
}

// A script may place an object beyond the int range: its position
// saturates and the offsets wrap as 32-bit sums.
TEST(Entity, ARectanglePastTheIntRangeWraps) {
  Probe e;
  e.x = 3.0e9f;
  e.y = -3.0e9f;
  e.SetHitRect(43, -20, 83, 40);
  EXPECT_EQ(e.GetHitRect(), (EntityRect{INT32_MIN + 42, INT32_MAX - 19, INT32_MIN + 82, INT32_MIN + 40}));
}

TEST(Entity, RectangleOverlapIsStrictAndUsesTheUnroundedPosition) {
  Probe e;
  e.x = 0.0f;
  e.y = 50.25f;
  e.SetHitRect(0, 0, 10, 10);
  EXPECT_TRUE(e.HitRectOverlaps(0, 60, 10, 70));   // 60 < 60.25
  EXPECT_FALSE(e.HitRectOverlaps(0, 61, 10, 70));
  EXPECT_FALSE(e.HitRectOverlaps(-10, 55, 0, 58));  // right edge on the left edge: touching
  EXPECT_FALSE(e.HitRectOverlaps(10, 55, 20, 58));  // left edge on the right edge
  EXPECT_TRUE(e.HitRectOverlaps(-10, 55, 1, 58));
  EXPECT_FALSE(e.HitRectOverlaps(0, 40, 10, 50));   // bottom 50 < top 50.25
  EXPECT_TRUE(e.HitRectOverlaps(0, 40, 10, 51));
}

TEST(Entity, TouchingCirclesHit) {
  Probe e;
  e.x = 5.0f;
  e.y = 0.0f;
  e.radius = 3.0f;
  EXPECT_TRUE(e.CircleHits(0.0f, 0.0f, 2.0f, 0.0f, 0.0f));
  EXPECT_FALSE(e.CircleHits(0.0f, 0.0f, 1.99f, 0.0f, 0.0f));
  // The offset moves the other circle: (0 + 1, 0 + 0) is 4 away.
  EXPECT_TRUE(e.CircleHits(0.0f, 0.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_FALSE(e.CircleHits(0.0f, 0.0f, 1.0f, -1.0f, 0.0f));
  e.y = 4.0f;  // 3-4-5 diagonal
  e.x = 3.0f;
  EXPECT_TRUE(e.CircleHits(0.0f, 0.0f, 2.0f, 0.0f, 0.0f));
}

TEST(Entity, TheHeaderStartsZeroedAndStatesStartAtOne) {
  Probe e;
  EXPECT_EQ(e.dead, 0);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.auxTimer, 0);
  EXPECT_EQ(e.auxFrame, 0);
  EXPECT_EQ(e.pulseDir, 0);
  for (uint8_t f : e.flags) EXPECT_EQ(f, 0);
  States s;
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.hp, 1);
  EXPECT_EQ(s.maxMp, 1);
  EXPECT_EQ(s.hpRegenInterval, 1);
  EXPECT_EQ(s.flagD, 1);
}

TEST(Entity, OnlyAFieldWithoutAWindowRuns) {
  SceneField field(nullptr, SceneField::Unloaded{});
  EXPECT_TRUE(IsFieldRunning(&field));
  field.SetOverlayMode(3);
  EXPECT_EQ(field.GetOverlayMode(), 3);
  EXPECT_FALSE(IsFieldRunning(&field));
  SceneBase menu;  // other scenes answer 1
  EXPECT_FALSE(IsFieldRunning(&menu));
  EXPECT_FALSE(IsFieldRunning(nullptr));
}

TEST(Entity, TheFieldAnswersThePlayerAndKeepsItsFlags) {
  SceneField field(nullptr, SceneField::Unloaded{});
  SceneBase& scene = field;
  EXPECT_EQ(scene.GetPlayer(), &field.player);
  scene.MarkBossPresent();
  EXPECT_EQ(field.bossPresent, 1);
  scene.SetFieldFlag(7);
  EXPECT_EQ(field.fieldFlag, 7);
}

}  // namespace
