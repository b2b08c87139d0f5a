// The large fairy: waking by the screen distance, its 150-frame clock of
// spark rings, spear shots and orbs, and its swelling death.
#include <gtest/gtest.h>

#include <vector>

#include "fairy_test_support.h"

namespace {

constexpr int16_t kLarge = 4;

TEST(LargeFairy, WakesInTheFrameThePlayerComesWithin800ScreenPixels) {
  // The fairy stands at 1000. At 200.9 the plain distance is 799.1, already under 800, yet it must
  // sleep on; at 201.0 it wakes. The comparison therefore works on whole pixels, and the fractions
  // here guard that. The last row repeats the waking distance with the cloak on.
  const struct {
    float px;
    bool cloaked, wakes;
  } cases[] = {{200.0f, false, false}, {200.9f, false, false}, {201.0f, false, true}, {201.0f, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << (c.cloaked ? " cloaked" : ""));
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, c.px, 300.0f);
    f.game().cameraX = 0.5f;
    // Accessory 35 in a slot is what hides the player from the fairy.
    if (c.cloaked) f.game().equippedAccessories[0] = 35;
    Enemy& e = Spawn(field, kLarge, 1, 1000.0f, 300.0f);
    // One update is used up by entering the state, so the distance is first judged in the second.
    e.Update(field);  // the new state's step
    e.Update(field);
    EXPECT_EQ(e.state, c.wakes ? 1 : 0);
    if (c.wakes) {
      EXPECT_EQ(e.facing, 1);
      EXPECT_EQ(e.facingAngle, 180.0f);
      EXPECT_EQ(e.timer, 0);
    }
  }
}

// A large fairy awake at (1000, 600), the clock at 0.
Enemy& Awake(SceneField& field, uint8_t level = 1, int16_t type = kLarge) {
  // Writes the waking state directly, so the player's distance plays no part. Level and type are
  // open because the death test also runs the second fairy type at level 2.
  Enemy& e = Spawn(field, type, level, 1000.0f, 600.0f);
  e.state = 1;
  e.stateInit = 0;
  return e;
}

TEST(LargeFairy, ItsClockThrowsSparkRingsAndSpearsAtAPlayerHighAbove) {
  // Spears need the player more than 100 px above: 101 brings them, exactly 100 does not. The
  // spark rings at 110 come either way.
  for (float above : {101.0f, 100.0f}) {
    SCOPED_TRACE(above);
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 900.0f, 600.0f - above);
    Enemy& e = Awake(field);
    TakeShots(field);
    TakeExplosions(field);
    std::vector<int> spearsAt;
    for (int i = 0; i < 150; ++i) {
      e.Update(field);
      const std::vector<BlastSeen> blasts = TakeExplosions(field);
      // The clock is read after the update, so the rings belong to the step that brings it to 110.
      if (e.timer == 110) {
        ASSERT_EQ(blasts.size(), 2u);
        EXPECT_EQ(blasts[0].type, 40);
        EXPECT_EQ(blasts[0].x, 950.0f);
        EXPECT_EQ(blasts[1].x, 1050.0f);
        EXPECT_EQ(blasts[1].y, 595.0f);
      } else {
        EXPECT_TRUE(blasts.empty()) << i;
      }
      for (const ShotCall& s : TakeShots(field)) {
        if (s.kind != ToInt(BulletKind::SpearShot)) continue;
        EXPECT_EQ(s.speed, 4.0f);
        // The fifth spear falls in the update that wraps the clock to 0, so it is noted as 150.
        spearsAt.push_back(e.timer == 0 ? 150 : e.timer);
      }
    }
    EXPECT_EQ(e.timer, 0);  // the cycle is 150 frames
    EXPECT_EQ(spearsAt, above > 100.0f ? std::vector<int>({110, 120, 130, 140, 150}) : std::vector<int>());
  }
}

TEST(LargeFairy, OrbsComeInARoundOfThreeVolleysFiercerAsItWeakens) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 900.0f, 600.0f);
  // One fairy lives through all four cases, because the volley pattern carries on from cycle to
  // cycle. A new fairy per case would lose that.
  Enemy& e = Awake(field);
  // The cases rest on this maximum: 608 is 76 percent, 600 is 75, 208 is 26 and 200 is 25. The
  // variant thus changes on reaching 75 and 25 percent, while the offsets follow the cycle, and
  // the fourth cycle is back at the first pair.
  ASSERT_EQ(e.maxHp, 800);
  const struct {
    int16_t hp;
    std::vector<float> dx;
    float variant;
  } cycles[] = {
      {608, {-150, 150}, 0.0f},
      {600, {0, -200, 200}, 1.0f},
      {208, {-150, -250, 150, 250}, 2.0f},
      {200, {-150, 150}, 3.0f},
  };
  for (const auto& c : cycles) {
    SCOPED_TRACE(c.hp);
    e.hp = c.hp;
    TakeShots(field);
    for (int i = 0; i < 150; ++i) e.Update(field);
    std::vector<float> dx;
    for (const ShotCall& s : TakeShots(field)) {
      if (s.kind != ToInt(BulletKind::FairyOrb)) continue;
      dx.push_back(s.x - e.x);
      EXPECT_EQ(s.variant, c.variant);
      EXPECT_EQ(s.speed, 3.0f);
      EXPECT_EQ(s.y, e.y);
    }
    EXPECT_EQ(dx, c.dx);
  }
}

TEST(LargeFairy, ItsDeathLeavesOneCoinRingAndSwellsForSixtyFourFrames) {
  // The fairy that breakable blocks release (62) is the same fairy.
  const struct {
    int16_t type;
    uint8_t level;
  } cases[] = {{kLarge, 1}, {TypeNumber(EnemyType::LargeFairy2), 2}};
  for (const auto& [type, level] : cases) {
    SCOPED_TRACE(int(type));
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 3000.0f, 600.0f);
    NameSheets(f.game());
    Enemy& e = Awake(field, level, type);
    ASSERT_TRUE(e.TakeDamage(10000));
    // Empties the list after the kill, so the rings counted come from the dying frames alone.
    TakeShots(field);
    int frames = 0, rings = 0;
    while (!e.dead && frames < 100) {
      const std::vector<KitTraceEvent> glow = UpdateAndDraws(e, field, "KitDrawImageRectRotated");
      ++frames;
      for (const ShotCall& s : TakeShots(field)) {
        EXPECT_EQ(s.kind, ToInt(BulletKind::CoinRing));
        EXPECT_EQ(s.side, 0);
        // The coin ring comes in the first dying frame only.
        EXPECT_EQ(frames, 1);
        ++rings;
      }
      ASSERT_EQ(glow.size(), 1u);
      EXPECT_EQ(glow[0].args[8] - kSheetBase, level == 2 ? 93 : 22);
      // The scale is 1.02 in the first frame and 2.28 in the 64th.
      EXPECT_NEAR(glow[0].args[6], 1.0 + 0.02 * frames, 1e-4);  // 0.02 added each frame
    }
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(rings, 1);
  }
}

}  // namespace
