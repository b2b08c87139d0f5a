// The doll formation: its gauge and the stop under a window, the shuttle
// between its two points, both attacks by level, and its death.
#include <algorithm>
#include <cmath>
#include <utility>

#include "boss_test_support.h"
#include "core/draw_helpers.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "player/shots/bullet_kind.h"

namespace {

using namespace boss_test;
constexpr EnemyType kFormation = EnemyType::DollFormation;
constexpr uint8_t kMoving = 1, kAttacking = 2, kChoosing = 15;
// An attack is chosen by the number in timerA, the same field that counts the steps of a flight
// while the state is kMoving.
constexpr int16_t kIce = 0, kBlades = 1;

// Covers a doll that repeats one cycle: fly to a point, choose, attack, fly to the other point. A
// test can enter that cycle at any state.
class DollFormation : public BossTest {
 protected:
  // A doll set on an attack (or a state), in a pose that draws no
  // after-images unless the test wants them.
  Enemy& Doll(uint8_t state, int16_t attack, uint8_t level = 1, float x = 2000.0f, float y = 720.0f,
              uint8_t facing = 0) {
    Enemy& d = Boss(kFormation, level, x, y, facing);
    d.state = state;
    d.timerA = attack;
    return d;
  }
  // Queues the draw the doll's state takes in its next frame, after the
  // five after-image draws of the flying pose.
  static void QueueChoice(const Enemy& d, int value) {
    // Random numbers are handed out in queue order. Without the five zeros the first after-image
    // would take the chosen value, and the choice would get some other number.
    if (d.pose == 0) KitTestQueueRandom({0, 0, 0, 0, 0, value});
    else KitTestQueueRandom({value});
  }
  // Returns what was fired since the last call and empties the list, so that shots can be tied to
  // single frames.
  std::vector<ShotCall> TakeShots() { return std::exchange(field().shots, {}); }
};

TEST_F(DollFormation, TheGaugeFollowsItAndAWindowLeavesOnlyTheDrawing) {
  Enemy& d = Doll(EnemyState::New, 0, 1, 2000.0f, 600.0f);
  EXPECT_EQ(d.maxHp, 1150);
  Frames(d, 3);
  EXPECT_EQ(field().bossGaugeValue, 1150);
  EXPECT_EQ(field().bossGaugeMax, 1150);
  EXPECT_EQ(d.history.x[0], 2000.0f);

  // Under a window: drawn with its frozen after-images, nothing else.
  d.x = 2100.0f;
  // Place and hit points both change behind the doll's back. Under the window the gauge must take
  // up the new value while the history must not take up the new place.
  d.hp = 900;
  // Puts the player right on the doll and takes away the protection time, so unchanged hit points
  // prove that the touch is not tested under a window.
  player().x = d.x;
  player().y = d.y;
  player().invincibleTimer = 0;
  player().hp = 5;
  const int16_t playerHp = player().hp;
  field().SetOverlayMode(3);
  const int16_t frame = d.frame, timer = d.timerB;
  for (int i = 0; i < 3; ++i) {
    Frames(d, 1);
    // The gauge is still written under a window, unlike the counters, the history and the touch.
    EXPECT_EQ(field().bossGaugeValue, 900);
    const auto cells = CellsOf(kSheet96);
    ASSERT_EQ(cells.size(), 6u);
    // Both x values are 60 px left of the place they stand for, since a cell is 120 px wide and
    // drawn around its centre.
    EXPECT_EQ(cells[0][0], 2000 - 60);  // the history, not the new place
    EXPECT_EQ(cells[5][0], 2100 - 60);
  }
  EXPECT_EQ(d.frame, frame);
  EXPECT_EQ(d.timerB, timer);
  EXPECT_EQ(d.history.x[0], 2000.0f);
  EXPECT_EQ(player().hp, playerHp);
  field().SetOverlayMode(0);
  Frames(d, 1);
  EXPECT_EQ(d.timerB, timer + 1);
  // The first free frame records the place that was skipped, so history resumes without a gap of
  // stale entries at its head.
  EXPECT_EQ(d.history.x[0], 2100.0f);
  EXPECT_LT(player().hp, playerHp);  // the touch hurts again
}

TEST_F(DollFormation, AfterImagesAndTheAuraByLevel) {
  for (uint8_t level : {1, 2, 3}) {
    SCOPED_TRACE(int(level));
    field().enemies.Clear();
    Enemy& d = Doll(EnemyState::New, 0, level, 2000.0f, 600.0f, 1);
    KitTestQueueRandom({10, 20, 30, 40, 96});
    Frames(d, 1);
    const auto blends = kit_harness::TraceOf("KitSetBlendMode");
    // Ten changes for five after-images: each one sets its alpha and puts the mode back to None
    // before the next.
    ASSERT_EQ(blends.size(), 10u);
    const double alphas[] = {10, 20, 30, 40, 96};
    for (int i = 0; i < 5; ++i) {
      // The draw is used as the alpha as it stands, 10 giving 10, with nothing added to it.
      EXPECT_EQ(blends[size_t(2 * i)].args, (std::vector<double>{double(KitBlendMode::Alpha), alphas[i]}));
      EXPECT_EQ(blends[size_t(2 * i + 1)].args[0], double(KitBlendMode::None));
    }
    const auto cells = CellsOf(kSheet96);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[5], (std::vector<double>{1940, 546, 0, 216, 120, 108, 1}));
    const auto aura = CellsOf(kAuraSheet);
    // The aura belongs to level 2 alone. Level 3 is in the list to show that it does not carry
    // over to higher levels.
    if (level != 2) {
      EXPECT_TRUE(aura.empty());
      continue;
    }
    ASSERT_EQ(aura.size(), 1u);
    EXPECT_EQ(aura[0], (std::vector<double>{1940, 506, 0, 0, 117, 150, 0}));
    d.pose = 30;  // every pose, the dying one too
    d.auxFrame = 37;
    Frames(d, 1);
    EXPECT_EQ(CellsOf(kAuraSheet)[0], (std::vector<double>{1940, 506, 351, 150, 117, 150, 0}));
    Frames(d, 2);
    // Starting from 37, three frames in all have been drawn, which brings the counter to 40 and
    // back to 0.
    EXPECT_EQ(d.auxFrame, 0);
  }
}

TEST_F(DollFormation, ItShuttlesBetweenItsTwoPointsWithOneAttackAtEachStop) {
  // Spawned without setting a state, so that the shuttle is followed from the real beginning.
  Enemy& d = Boss(kFormation, 1, 2000.0f, 600.0f);
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kMoving; }), 61);
  Frames(d, 1);
  EXPECT_EQ(d.targetX, 1800.0f);
  EXPECT_EQ(d.targetY, 720.0f);
  EXPECT_EQ(d.speed, 9.0f);
  // The frame that picks the point only stores the goal and the speed; the first step comes a
  // frame later.
  EXPECT_EQ(d.x, 2000.0f);  // not moved yet
  // The flight: speed 9, falling by 0.1 while above 5.
  const float a = std::atan2(120.0f, -200.0f);
  Frames(d, 1);
  // The step is taken with the full 9 and the speed is lowered afterwards, so the order of the two
  // matters for both checks.
  EXPECT_FLOAT_EQ(d.x, 2000.0f + std::cos(a) * 9.0f);
  EXPECT_FLOAT_EQ(d.speed, 8.9f);
  // flown starts at 1 because one step has already been made above; it has to match the number of
  // times the speed was lowered.
  int before = 1000, flown = 1;
  while (d.timerA == 1) {
    before = PointDistance(1800.0f, 720.0f, d.x, d.y);
    Frames(d, 1);
    ++flown;
  }
  // The distance one frame before the stop and the distance at the stop enclose the limit, so the
  // flight ends on the first frame below 40.
  EXPECT_GE(before, 40);
  EXPECT_LT(PointDistance(1800.0f, 720.0f, d.x, d.y), 40);
  // This flight of about 233 px is too short to reach the slowest speed: it ends after 25 steps
  // and about 195 px, at 6.5.
  EXPECT_NEAR(d.speed, 9.0f - 0.1f * float(flown), 1e-3f);
  EXPECT_EQ(d.facing, 1);  // the player is far to the left

  // Then stop after stop, alternately, each followed by one attack.
  std::vector<float> stops = {d.targetX};
  int attacks = 0;
  int16_t next = kBlades;
  float slowest = 9.0f;
  for (int frame = 0; frame < 3000 && stops.size() < 5; ++frame) {
    if (d.state == kChoosing) {
      // The queue has to be filled in the frame before the choice is made. Alternating the value
      // keeps the route from depending on a single repeated draw.
      QueueChoice(d, next);
      next = next == kBlades ? kIce : kBlades;
    }
    // State and step are saved before the frame, because an arrival or the start of an attack can
    // only be seen as a change between two frames.
    const uint8_t was = d.state;
    const int16_t step = d.timerA;
    Frames(d, 1);
    if (d.state == kMoving) slowest = std::min(slowest, d.speed);
    if (was != kAttacking && d.state == kAttacking) ++attacks;
    if (was == kMoving && step == 1 && d.timerA == 2) {
      // Checked before the new stop is added: on reaching the second stop, one stop is in the list
      // and one attack must have been made.
      EXPECT_EQ(attacks, int(stops.size()));
      stops.push_back(d.targetX);
    }
  }
  EXPECT_EQ(stops, (std::vector<float>{1800, 2320, 1800, 2320, 1800}));
  // The long flights slow to 5 and no further.
  EXPECT_NEAR(slowest, 5.0f, 0.1f);
  EXPECT_GT(slowest, 4.9f);
}

TEST_F(DollFormation, ArrivingItFacesRightOnlyWithThePlayerAtLeast20PxToItsRight) {
  for (const float ahead : {20.0f, 19.0f, -5.0f}) {
    SCOPED_TRACE(ahead);
    field().enemies.Clear();
    Enemy& d = Doll(kMoving, 1, 1, 2000.0f, 720.0f, 1);
    // With goal and place equal the angle is atan2(0, 0), which is 0, so the 9 px go to the right
    // and the doll ends at 2009, well within 40 of the goal.
    d.targetX = 2000.0f;  // here: the move of 9 px ends the flight
    d.targetY = 720.0f;
    d.speed = 9.0f;
    // Set relative to 2009, the place after the move, since the facing is decided from there. At
    // 19 px the player is already on the right, but the doll still turns left.
    player().x = 2009.0f + ahead;
    Frames(d, 1);
    EXPECT_EQ(d.x, 2009.0f);
    EXPECT_EQ(d.timerA, 2);
    EXPECT_EQ(d.facing, ahead >= 20.0f ? 0 : 1);
  }
}

TEST_F(DollFormation, IceShardsByLevel) {
  struct Case {
    uint8_t level;
    uint8_t facing;
    std::vector<std::vector<float>> shards;  // counter, x and y from the doll
    int end;
  };
  // Facing mirrors just the x offsets; the heights and the timing stay. Levels 2 and 3 share one
  // pattern of five shards and end 20 frames before level 1.
  const Case cases[] = {
      {1, 0, {{50, 20, -20}, {70, 40, 0}, {90, 20, 20}}, 151},
      {1, 1, {{50, -20, -20}, {70, -40, 0}, {90, -20, 20}}, 151},
      {2, 0, {{50, 20, -50}, {65, 40, -25}, {80, 60, 0}, {95, 40, 25}, {110, 20, 50}}, 131},
      {3, 1, {{50, -20, -50}, {65, -40, -25}, {80, -60, 0}, {95, -40, 25}, {110, -20, 50}}, 131},
  };
  for (const Case& c : cases) {
    // Makes one number out of both values, so level 1 facing left shows up as 11.
    SCOPED_TRACE(int(c.level) * 10 + c.facing);
    field().enemies.Clear();
    Enemy& d = Doll(kAttacking, kIce, c.level, 2000.0f, 720.0f, c.facing);
    std::vector<std::vector<float>> shards;
    int fast = 0;
    for (int frame = 1; frame <= c.end; ++frame) {
      Frames(d, 1);
      for (const ShotCall& s : TakeShots()) {
        EXPECT_EQ(s.kind, ToInt(BulletKind::IceShard));
        // The angle is 0 and the side 1 for both facings, so the direction the doll looks in shows
        // in the starting place alone.
        EXPECT_EQ(s.angle, 0.0f);
        EXPECT_EQ(s.side, 1);
        EXPECT_EQ(s.factor, 1.0f);
        EXPECT_EQ(s.param, 0);
        EXPECT_EQ(s.variant, 1.0f);
        EXPECT_EQ(s.turnRate, 0.0f);
        // The fast shard starts at the doll's centre on the same frame as the first slow one. It
        // is counted by itself, so its absence would fail too.
        if (s.speed == 20.0f) {
          ++fast;
          EXPECT_EQ(frame, 50);
          EXPECT_EQ(s.x, 2000.0f);
          EXPECT_EQ(s.y, 720.0f);
          continue;
        }
        EXPECT_EQ(s.speed, 8.0f);
        shards.push_back({float(frame), s.x - 2000.0f, s.y - 720.0f});
      }
      if (frame == 50) {
        EXPECT_EQ(d.pose, 3);
      }
      // An equality on each frame: the doll must leave on exactly this one and not touch the
      // moving state before it.
      EXPECT_EQ(d.state == kMoving, frame == c.end) << frame;
    }
    EXPECT_EQ(fast, 1);
    EXPECT_EQ(shards, c.shards);
    EXPECT_EQ(d.timerA, 0);  // on to the next point
  }
}

TEST_F(DollFormation, BladeCutsByLevel) {
  struct Case {
    uint8_t level;
    std::vector<std::vector<float>> cuts;  // charge frame, height
    int recoveryFrom;                      // the first frame of the recovery
  };
  // From level 2 on there are three salvos 3 frames apart, of one, two and two heights, and the
  // first comes one frame earlier than the single cut of level 1.
  const Case cases[] = {
      {1, {{61, -5}}, 62},
      {2, {{60, -5}, {63, -25}, {63, 20}, {66, -45}, {66, 40}}, 72},
      {3, {{60, -5}, {63, -25}, {63, 20}, {66, -45}, {66, 40}}, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& d = Doll(kAttacking, kBlades, c.level, 2000.0f, 720.0f);
    std::vector<std::vector<float>> cuts;
    int frame = 0;
    // timerE stays 0 during the charge and the cuts and changes when the recovery begins. The
    // limit of 200 keeps a doll that does not recover from hanging the test.
    while (d.timerE == 0 && frame < 200) {
      ++frame;
      Frames(d, 1);
      if (frame > 1 && frame < 60) {
        EXPECT_EQ(d.pose, 2);
        // Exactly one cell, so the charging pose is drawn without after-images. The y of 666 is
        // the doll's 720 less 54.
        EXPECT_EQ(CellsOf(kSheet96), (std::vector<std::vector<double>>{{1940, 666, 0, 0, 120, 108, 0}})) << frame;
      }
      const auto shots = TakeShots();
      const std::vector<SoundEffect> sounds = Sounds();
      const size_t vespers = size_t(std::count(sounds.begin(), sounds.end(), SoundEffect::Vesper1));
      // Two blades for each sound, also when two heights are cut in one frame. The pairs can
      // therefore be read two by two below.
      ASSERT_EQ(shots.size(), 2 * vespers);
      for (size_t i = 0; i < shots.size(); i += 2) {
        const float h = shots[i].y - 720.0f;
        cuts.push_back({float(frame), h});
        EXPECT_EQ(shots[i].kind, ToInt(BulletKind::RushStrike));
        EXPECT_EQ(shots[i].x, 1990.0f);
        EXPECT_EQ(shots[i].angle, 3.141592f);
        EXPECT_EQ(shots[i + 1].x, 2010.0f);
        EXPECT_EQ(shots[i + 1].y, shots[i].y);
        EXPECT_EQ(shots[i + 1].angle, 0.0f);
        for (const ShotCall* s : {&shots[i], &shots[i + 1]}) {
          EXPECT_EQ(s->speed, 20.0f);
          EXPECT_EQ(s->side, 1);
          EXPECT_EQ(s->factor, 1.0f);
        }
      }
      if (!shots.empty() && frame == c.cuts.front()[0]) {
        EXPECT_EQ(d.pose, 4);
      }
    }
    EXPECT_EQ(cuts, c.cuts);
    // The loop stops on the last frame before the recovery, so at level 1 the frame of the cut,
    // 61, is also the final one of the attack.
    EXPECT_EQ(frame + 1, c.recoveryFrom);
    std::vector<std::vector<float>> slashes;
    for (Explosion* x : field().explosions) {
      EXPECT_EQ(x->type, ToInt(ExplosionType::Slash2));
      slashes.push_back({x->x - 2000.0f, x->y - 720.0f, float(x->param)});
    }
    // The effects were not taken out during the loop, so the list holds the whole attack in firing
    // order, two for each height.
    ASSERT_EQ(slashes.size(), 2 * c.cuts.size());
    for (size_t i = 0; i < c.cuts.size(); ++i) {
      EXPECT_EQ(slashes[2 * i], (std::vector<float>{-50, c.cuts[i][1], 1}));
      EXPECT_EQ(slashes[2 * i + 1], (std::vector<float>{50, c.cuts[i][1], 0}));
    }
    // The recovery lasts equally long at all three levels, and no blade may leave during it.
    EXPECT_EQ(FramesUntil(d, [&] { return d.state == kMoving; }), 51);
    EXPECT_TRUE(TakeShots().empty());
  }
}

TEST_F(DollFormation, KilledItFadesOutAndHandsOverOnce) {
  Game().areaId = 5;
  // Cleared first, so that the event number found at the end can only have been written by the
  // death.
  Game().pendingEventId = 0;
  Enemy& d = Doll(kAttacking, kBlades, 1, 2000.0f, 720.0f);
  Frames(d, 10);
  // The hit comes on frame 10 of the charge, long before a cut at 61, and must break the attack
  // off.
  ASSERT_TRUE(d.TakeDamage(30000));
  Frames(d, 1);
  EXPECT_EQ(d.pose, 30);
  EXPECT_EQ(d.frame, 1);  // kept: the first dying cell shows next
  Frames(d, 1);
  EXPECT_EQ(CellsOf(kSheet97), (std::vector<std::vector<double>>{{1940, 666, 360, 108, 120, 108, 0}}));
  // Two frames have run since the blow, so the whole fading takes 127 frames, and the event is
  // already set when the doll counts as dead.
  EXPECT_EQ(FramesUntil(d, [&] { return d.dead != 0; }), 125);
  EXPECT_EQ(d.fadeAlpha, 254);
  EXPECT_EQ(Game().pendingEventId, 140);
  EXPECT_EQ(field().explosions.size(), 0u);  // the blades never cut
}

}  // namespace
