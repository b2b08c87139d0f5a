// The frame the area bosses share, through the doll boss: the gauge, the
// stop while a window is open, appearing and dying.
#include "boss_test_support.h"
#include "enemy/enemy_type.h"

namespace {

using namespace boss_test;
constexpr EnemyType kDoll = EnemyType::DollBoss;

class AreaBossFrame : public BossTest {};

TEST_F(AreaBossFrame, AppearingFadesTheOverlayThenTheBossChooses) {
  Enemy& doll = Boss(kDoll, 1, 2400.0f, 600.0f);
  Frames(doll, 1);  // the first frame draws the idle pose, then sets pose 50
  EXPECT_EQ(doll.pose, 50);
  struct Seen {
    int frame;  // of pose 50
    int blend;
  };
  for (const Seen s : {Seen{1, 490}, Seen{26, 240}, Seen{48, 20}}) {
    while (doll.fadeAlpha < 10 * s.frame) Frames(doll, 1);
    Frames(doll, 1);
    SCOPED_TRACE(s.frame);
    const auto blends = kit_harness::TraceOf("KitSetBlendMode");
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].args, (std::vector<double>{double(KitBlendMode::Alpha), double(s.blend)}));
    EXPECT_EQ(blends[1].args[0], double(KitBlendMode::None));
    EXPECT_EQ(CellsOf(kSheet96), (std::vector<std::vector<double>>{{2340, 546, 0, 0, 120, 108, 0},
                                                                   {2340, 546, 360, 108, 120, 108, 0}}));
  }
  // 48 frames of fading, then 61 of holding: the boss chooses its first
  // state, idle, with the fade cleared.
  EXPECT_EQ(FramesUntil(doll, [&] { return doll.state != EnemyState::New; }), 109 - 49);
  EXPECT_EQ(doll.state, 15);
  EXPECT_EQ(doll.pose, 0);
  EXPECT_EQ(doll.fadeAlpha, 0);
  EXPECT_EQ(doll.frame, 0);  // pose 50 never advanced it
  Frames(doll, 1);
  EXPECT_EQ(doll.state, 1);  // a move first: nothing finished yet
  EXPECT_EQ(doll.timerA, 10);
}

TEST_F(AreaBossFrame, TheGaugeFollowsTheBossAndAWindowStopsEverythingButTheDrawing) {
  Enemy& doll = Boss(kDoll, 1, 2400.0f, 600.0f);
  doll.hp = 1234;
  doll.maxHp = 3000;
  Frames(doll, 1);
  EXPECT_EQ(field().bossGaugeValue, 1234);
  EXPECT_EQ(field().bossGaugeMax, 3000);
  EXPECT_EQ(doll.history.x[0], 2400.0f);

  field().SetOverlayMode(3);
  doll.hp = 1000;
  doll.x = 2000.0f;
  doll.pose = 1;
  doll.frame = 3;
  const int16_t fade = doll.fadeAlpha;
  Frames(doll, 1);
  EXPECT_EQ(field().bossGaugeValue, 1000);
  EXPECT_EQ(doll.fadeAlpha, fade);       // no state logic
  EXPECT_EQ(doll.frame, 3);              // frozen counters
  EXPECT_EQ(doll.history.x[0], 2400.0f);  // no tail
  EXPECT_EQ(CellsOf(kSheet96).size(), 1u);
}

TEST_F(AreaBossFrame, DyingShowsPose30AndEndsInOneDefeat) {
  Enemy& doll = Boss(kDoll, 1, 2400.0f, 600.0f);
  doll.state = 2;
  doll.pose = 4;
  doll.frame = 20;
  ASSERT_TRUE(doll.TakeDamage(30000));
  const uint8_t gauge = Game().humanGhostGauge;
  Frames(doll, 1);
  EXPECT_EQ(doll.pose, 30);
  EXPECT_EQ(doll.frame, 1);  // kept
  Frames(doll, 1);
  EXPECT_EQ(CellsOf(kSheet97), (std::vector<std::vector<double>>{{2340, 546, 360, 108, 120, 108, 0}}));
  EXPECT_EQ(FramesUntil(doll, [&] { return doll.frame == 63; }), 61);
  Frames(doll, 1);
  EXPECT_TRUE(CellsOf(kSheet97).empty());
  // A window open on the way holds the fade.
  field().SetOverlayMode(3);
  Frames(doll, 5);
  field().SetOverlayMode(0);
  EXPECT_EQ(FramesUntil(doll, [&] { return doll.dead != 0; }), 127 - 64);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);  // the defeat, once
  EXPECT_EQ(doll.frame, 100);                    // the counter stopped there
  Frames(doll, 3);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
}

TEST_F(AreaBossFrame, ADollKilledWhileVanishedFadesOutUnseen) {
  Enemy& doll = Boss(kDoll, 1, 2400.0f, 600.0f);
  doll.state = 1;
  doll.pose = 20;
  ASSERT_TRUE(doll.TakeDamage(30000));
  EXPECT_EQ(FramesUntil(doll, [&] { return doll.dead != 0; }), 127);
  EXPECT_EQ(doll.pose, 20);
}

}  // namespace
