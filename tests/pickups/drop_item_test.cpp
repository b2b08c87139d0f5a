// Pickups: homing and attraction, stage coins, drawing, collecting, the
// flight orb, crystals and rising pictures, driven on a fixture field.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/achievements.h"
#include "core/banner_kind.h"
#include "core/sound.h"
#include "field/pickups/drop_item.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/object_ref.h"
#include "pickups/pickup_trace.h"
#include "platform/kit_test_control.h"

namespace {

// Spawns pickups on a fixture field and steps them by hand, or calls Collect directly, then checks
// their state, the traced draws, the explosions they leave and the sounds. Random values must be
// queued before the update that uses them, and the trace cleared just before the frame under test.
// Explosions and sounds add up on the field and in the trace, so tests clear them or compare with
// an earlier count. The last test runs a whole field frame instead, in which the field does the
// collecting and the removal.
constexpr int16_t kSpark = ToInt(ExplosionType::Spark);
constexpr int16_t kPop = ToInt(ExplosionType::Pop);

class DropItemTest : public FieldObjectTest {
 public:
  // Uses the field's own spawner, which puts the new item at the back of its list. The field owns
  // the item; updating it by hand does not sweep the list, so a test can still read an item after
  // it has died.
  DropItem& Spawn(int16_t kind, float x, float y, int32_t param = 2, int32_t attractDelay = 0,
                  int16_t persistent = 0) {
    field().SpawnDropItem(static_cast<DropItemKind>(kind), x, y, param, attractDelay, persistent);
    return *field().dropItems.back();
  }
  // An item this far to the right of the player.
  DropItem& SpawnAway(int16_t kind, float distance, int32_t attractDelay = 0, int16_t persistent = 0) {
    // Same height as the player, so the distance is purely horizontal.
    return Spawn(kind, field().player.x + distance, field().player.y, 2, attractDelay, persistent);
  }
  void Run(DropItem& item, int updates = 1) {
    for (int i = 0; i < updates; ++i) item.Update(&field());
  }
};

TEST_F(DropItemTest, InitSetsTheStartValuesAndRisingPicturesAreNotCollected) {
  KitTestQueueRandom({1440});
  DropItem& orb = Spawn(41, 10, 20, 5, 7, 1);
  EXPECT_EQ(orb.wobblePhase, 1440);  // the full range; the next step restarts it
  EXPECT_EQ(orb.life, 800);
  EXPECT_EQ(orb.pullSpeed, 1.0f);
  EXPECT_EQ(orb.radius, 15.0f);
  EXPECT_EQ(orb.autoCollect, 1);
  EXPECT_EQ(orb.owner, &field());
  // The whole trail starts at the spawn point, so a new item has no streak from elsewhere.
  for (int i = 0; i < DropItem::kTrailLength; ++i) {
    EXPECT_EQ(orb.trail.x[i], 10.0f);
    EXPECT_EQ(orb.trail.y[i], 20.0f);
  }
  KitTestQueueRandom({0});
  orb.Wobble();
  EXPECT_EQ(orb.wobblePhase, 0);
  // The border lies between 100 and 101: rising pictures, from 101 on, are not collected by touch.
  EXPECT_EQ(Spawn(100, 0, 0).autoCollect, 1);
  EXPECT_EQ(Spawn(101, 0, 0).autoCollect, 0);
  EXPECT_EQ(Spawn(200, 0, 0).autoCollect, 0);
}

TEST_F(DropItemTest, AttractDelayCountsDownToHomingExceptOnGhostOrbs) {
  struct Case {
    int16_t kind;
    int32_t delay;
    int homingUpdate;  // the update that starts homing; 0 never (within 200)
  } cases[] = {{1, 5, 5}, {1, 1, 1}, {41, 3, 3}, {46, 5, 0}, {46, 1, 1}, {1, 0, 0}};
  // A delay of n starts homing on update n, and 0 means no countdown at all. Kind 46 does not
  // count down, so a delay of 5 never gets there, while a delay that is already 1 starts homing at
  // once.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " delay " << c.delay);
    field().explosions.Clear();
    // At 1000 pixels the item is outside the normal reach, so only the delay can start the homing.
    DropItem& item = SpawnAway(c.kind, 1000.0f, c.delay);
    int started = 0;
    // 200 updates stay well below the life of 800, so an item that never homes is not ended by age
    // here.
    for (int update = 1; update <= 200 && started == 0; ++update) {
      Run(item);
      if (item.state == 1) started = update;
    }
    EXPECT_EQ(started, c.homingUpdate);
    EXPECT_EQ(CountExplosions(kSpark), c.homingUpdate != 0 ? 1 : 0);
    if (c.kind == 46) {
      EXPECT_EQ(item.attractDelay, c.delay);  // never counted down
    }
    item.dead = 1;
  }
}

TEST_F(DropItemTest, ReachGrowsWithTheFirstSpecialAbilityAndNeedsAgeAboveThirty) {
  // Without the ability 210 pixels are within reach and 300 are not; with it 300 are and 420 are
  // not. An item that enters the update at age 30 homes, one at 29 does not yet.
  struct Case {
    float distance;
    bool learned;
    int16_t ageBefore;
    bool homes;
  } cases[] = {
      {300, false, 30, false}, {300, true, 30, true}, {210, false, 30, true},
      {210, true, 30, true},   {210, false, 29, false}, {420, true, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << (c.learned ? " learned" : "") << " age " << c.ageBefore);
    Game().skillStates[3][0] = c.learned ? 2 : 0;
    DropItem& item = SpawnAway(1, c.distance);
    item.age = c.ageBefore;
    Run(item);
    EXPECT_EQ(item.state, c.homes ? 1 : 0);
    item.dead = 1;
  }
}

TEST_F(DropItemTest, StageCoinsStayAndSparkleWhilePausedFramesChangeNothing) {
  DropItem& coin = SpawnAway(41, 1000.0f, 0, 1);
  DropItem& orb = SpawnAway(11, 1500.0f);
  const float coinX = coin.x, coinY = coin.y;
  // Far more updates than the life of 800, which would end an item that is not persistent.
  for (int i = 0; i < 5000; ++i) {
    Run(coin);
    if (i % 500 == 0) field().explosions.Clear();
  }
  EXPECT_EQ(coin.dead, 0);
  EXPECT_EQ(coin.x, coinX);
  EXPECT_EQ(coin.y, coinY);

  // With a window open an item still draws, but its life, age and position stand still.
  field().SetOverlayMode(1);
  const int coinLife = coin.life;
  const int orbLife = orb.life;
  const float orbX = orb.x, orbY = orb.y;
  kit_harness::ClearTrace();
  Run(coin, 1000);
  Run(orb, 1000);
  EXPECT_EQ(coin.life, coinLife);
  EXPECT_EQ(orb.life, orbLife);
  EXPECT_EQ(orb.x, orbX);
  EXPECT_EQ(orb.y, orbY);
  EXPECT_EQ(orb.age, 0);
  // Both still draw: seven draws each per frame.
  EXPECT_EQ(TracedDraws().size(), 2u * 1000u * 7u);

  // A dropped orb left alone ends after 800 running frames.
  field().SetOverlayMode(0);
  // The 1000 updates under the window used up none of the life, so the orb still lasts 800 more
  // and ends on the one after.
  Run(orb, 800);
  EXPECT_EQ(orb.dead, 0);
  Run(orb);
  EXPECT_EQ(orb.dead, 1);
}

TEST_F(DropItemTest, StageCoinSparklesByKind) {
  struct Case {
    int16_t kind;
    float lowSpeed;   // the speed of a 0 draw
    float highSpeed;  // of the highest draw
    int highDraw;
    int popsInFourFrames;
  } cases[] = {{41, -1, 1, 2, 2}, {42, -2, 2, 4, 2}, {43, -3, 3, 6, 4}, {44, -3, 3, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    field().explosions.Clear();
    DropItem& coin = SpawnAway(c.kind, 1000.0f, 0, 1);
    // Four updates pass through 800, 799, 798 and 797, of which two are even; that gives the 2
    // pops of the slower kinds.
    coin.life = 801;  // the first update makes it 800, even
    // The first value sets the horizontal speed and the second the vertical one, so a single pop
    // shows both ends of the range.
    KitTestQueueRandom({0, c.highDraw, 15});
    Run(coin);
    ASSERT_EQ(CountExplosions(kPop), 1);
    const Explosion* pop = field().explosions.back();
    EXPECT_EQ(pop->vx, c.lowSpeed);
    EXPECT_EQ(pop->vy, c.highSpeed);
    EXPECT_EQ(pop->param, 20);
    EXPECT_EQ(pop->x, coin.x);
    Run(coin, 3);
    EXPECT_EQ(CountExplosions(kPop), c.popsInFourFrames);
    coin.dead = 1;
  }
}

TEST_F(DropItemTest, AHomingOrbDrawsItsTrailThenItselfAdditively) {
  GameState& game = Game();
  game.cameraX = 100.0f;
  game.cameraY = 20.0f;
  game.shakeX = 3.0f;
  game.shakeY = -2.0f;
  DropItem& orb = Spawn(2, 500.0f, field().player.y);  // the player lies straight to the right
  // Each entry gets its own position, so a draw can be matched to the entry it came from.
  for (int i = 0; i < DropItem::kTrailLength; ++i) {
    orb.trail.x[i] = 400.0f + 10.0f * static_cast<float>(i);
    orb.trail.y[i] = 300.0f + static_cast<float>(i);
  }
  orb.state = 1;
  orb.pullSpeed = 2.0f;  // + 0.15: a step of 2 pixels right
  kit_harness::ClearTrace();
  Run(orb);
  // The step is cut to whole pixels: 2.15 moves the orb by 2.
  EXPECT_EQ(orb.x, 502.0f);
  const std::vector<TracedDraw> draws = TracedDraws();
  ASSERT_EQ(draws.size(), 7u);
  // Every second entry is drawn, oldest first, with rising alpha, so the strongest copy lies next
  // to the orb and on top of the others.
  const int entries[] = {11, 9, 7, 5, 3, 1};
  const int alphas[] = {32, 68, 96, 128, 162, 196};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(entries[i]);
    // The shifted trail: entry e holds what entry e - 1 held.
    const int e = entries[i] - 1;
    EXPECT_EQ(draws[i].op, "KitDrawImageRotated");
    EXPECT_EQ(draws[i].image, kEffectSheetBase + 25);
    // For the first draw e is 10: 400 + 100 + 2 - 100 + 3 = 405 across and 300 + 10 + 20 - 2 = 328
    // down. The camera is subtracted in x but added in y, and the trail moves with the shake.
    EXPECT_EQ(draws[i].x, 400 + 10 * e + 2 - 100 + 3);
    EXPECT_EQ(draws[i].y, 300 + e + 20 - 2);
    EXPECT_EQ(draws[i].blendMode, kAlpha);
    EXPECT_EQ(draws[i].blendParam, alphas[i]);
  }
  EXPECT_EQ(draws[6].x, 502 - 100);  // no shake on the orb itself
  EXPECT_EQ(draws[6].y, int(field().player.y) + 20);
  EXPECT_EQ(draws[6].blendMode, kAdd);
  EXPECT_EQ(draws[6].blendParam, 255);
  // The blend mode is put back, or the next thing drawn would come out additive.
  EXPECT_EQ(LastBlendMode(), kNone);

  // Kinds without a picture draw nothing.
  for (int16_t kind : {4, 14, 31, 44, 119, 60}) {
    DropItem& bare = Spawn(kind, 500.0f, 300.0f);
    kit_harness::ClearTrace();
    Run(bare);
    EXPECT_TRUE(TracedDraws().empty()) << kind;
  }
}

TEST_F(DropItemTest, CollectByKind) {
  // Gains stop at the player's maximum: 25 magic points go to 28, not beyond. An active ghost
  // blocks the healing of kinds 2 and 4 but not the magic of kind 13. Kind 44 adds 1000 money, so
  // 999500 ends at the cap of 999999. The money kinds also leave one spark.
  struct Case {
    int16_t kind;
    int16_t hp, maxHp, mp, maxMp;
    int32_t money;
    bool ghost;
    int16_t hpAfter, mpAfter;
    int32_t moneyAfter;
    int sparks;
  } cases[] = {
      {1, 10, 10, 5, 28, 0, false, 10, 5, 0, 0},
      {3, 5, 10, 5, 28, 0, false, 8, 5, 0, 0},
      {2, 5, 10, 5, 28, 0, true, 5, 5, 0, 0},
      {13, 5, 10, 25, 28, 0, true, 5, 28, 0, 0},
      {12, 5, 10, 20, 28, 0, false, 5, 24, 0, 0},
      {44, 5, 10, 5, 28, 999500, false, 5, 5, 999999, 1},
      {44, 5, 10, 5, 28, 0, false, 5, 5, 1000, 1},
      {42, 5, 10, 5, 28, 7, false, 5, 5, 17, 1},
      {4, 3, 10, 5, 28, 0, false, 6, 5, 0, 0},
      {4, 3, 10, 5, 28, 0, true, 3, 5, 0, 0},
      {14, 5, 10, 20, 28, 0, false, 5, 28, 0, 0},
      // Only pickups cap the purse: money above the cap from elsewhere
      // comes down to it on any pickup.
      {31, 5, 10, 5, 28, 1500000, false, 5, 5, 999999, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " money " << c.money << (c.ghost ? " ghost" : ""));
    GameState& game = Game();
    Player& player = field().player;
    player.hp = c.hp, player.maxHp = c.maxHp, player.mp = c.mp, player.maxMp = c.maxMp;
    game.money = c.money;
    game.ghostActive = c.ghost ? 1 : 0;
    field().explosions.Clear();
    // Sounds of earlier cases are still in the trace, so the check is for exactly one more than
    // before.
    const std::size_t soundsBefore = fixture().PlayedSoundEffects().size();
    DropItem& item = Spawn(c.kind, 0, 0);
    // Called directly, so the item needs no contact with the player and its position does not
    // matter.
    item.Collect(&field());
    EXPECT_EQ(item.dead, 1);
    EXPECT_EQ(player.hp, c.hpAfter);
    EXPECT_EQ(player.mp, c.mpAfter);
    EXPECT_EQ(game.money, c.moneyAfter);
    EXPECT_EQ(CountExplosions(kSpark), c.sparks);
    const std::vector<int> sounds = fixture().PlayedSoundEffects();
    ASSERT_EQ(sounds.size(), soundsBefore + 1);
    EXPECT_EQ(sounds.back(), static_cast<int>(SoundEffect::EnDrain));
  }
}

TEST_F(DropItemTest, TheThirtiethCrystalUnlocksTheAchievementOnce) {
  GameState& game = Game();
  const int flag = static_cast<int>(AchievementId::MoonCorridor) - 1;
  // One short of the count that unlocks; the flag's index is the achievement's id less one.
  game.stones = 29;
  Spawn(80, 0, 0).Collect(&field());
  EXPECT_EQ(game.stones, 30);
  EXPECT_EQ(game.gameFlags[flag], 1);
  EXPECT_EQ(field().bannerKind, static_cast<uint8_t>(BannerKind::CrystalGot));
  const std::vector<int> sounds = fixture().PlayedSoundEffects();
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_EQ(std::vector<int>(sounds.end() - 2, sounds.end()),
            (std::vector<int>{static_cast<int>(SoundEffect::EnDrain), static_cast<int>(SoundEffect::Stone1)}));

  // Past thirty nothing is unlocked, even with the flag cleared again.
  game.gameFlags[flag] = 0;
  Spawn(80, 0, 0).Collect(&field());
  EXPECT_EQ(game.stones, 31);
  EXPECT_EQ(game.gameFlags[flag], 0);
}

TEST_F(DropItemTest, TheFlightOrbFillsTheGaugeMoreWithAccessory33) {
  struct Case {
    int16_t accessories[2];
    int added;
  } cases[] = {{{0, 0}, 20}, {{5, 33}, 30}, {{33, 0}, 30}};
  // Accessory 33 works in either slot and raises the gain from 20 to 30; accessory 5 beside it
  // changes nothing.
  for (const Case& c : cases) {
    Game().equippedAccessories[0] = c.accessories[0];
    Game().equippedAccessories[1] = c.accessories[1];
    // Set again for each case, as the orb before has already filled the gauge.
    field().player.flightGauge = 100;
    Spawn(51, 0, 0).Collect(&field());
    EXPECT_EQ(field().player.flightGauge, 100 + c.added) << c.accessories[1];
  }
}

TEST_F(DropItemTest, TheFlightOrbBurstsPausesThenHomes) {
  DropItem& orb = SpawnAway(51, 300.0f);
  // First update seen in each state, with 0 for not yet. This orb has one state more than the
  // others: 0 is the burst, 1 the pause and 2 the homing, whereas other pickups home in state 1.
  int pauseAt = 0, homeAt = 0;
  for (int update = 1; update <= 60; ++update) {
    const int ageBefore = orb.age;
    Run(orb);
    if (orb.state == 1 && pauseAt == 0) {
      pauseAt = update;
      EXPECT_LE(ageBefore, 30);
      EXPECT_GT(orb.age, 30);
    }
    if (orb.state == 2 && homeAt == 0) homeAt = update;
  }
  ASSERT_NE(pauseAt, 0);
  // The pause lasts 21 updates; if it begins at update 31, homing begins at 52, still inside the
  // loop's 60.
  EXPECT_EQ(homeAt, pauseAt + 21);
  const auto distance = [&] { return std::hypot(field().player.x - orb.x, field().player.y - orb.y); };
  const float before = distance();
  Run(orb, 15);
  EXPECT_LT(distance(), before - 10.0f);

  // The trail and core grow once it homes.
  kit_harness::ClearTrace();
  Run(orb);
  const std::vector<TracedDraw> draws = TracedDraws();
  ASSERT_EQ(draws.size(), 7u);
  EXPECT_EQ(draws[0].image, kEffectSheetBase + 42);
  EXPECT_EQ(draws[6].image, kEffectSheetBase + 28);
}

TEST_F(DropItemTest, TheCrystalBobsElevenPixelsUpThenDown) {
  DropItem& crystal = Spawn(80, 300.0f, 300.0f);
  std::vector<float> ys;
  // One full cycle: a move of one pixel every 11th frame, 11 moves up and 11 down, makes 242
  // frames. Index i holds the height after i + 1 updates, so the top is reached at index 120.
  for (int i = 0; i < 11 * 22; ++i) {
    Run(crystal);
    ys.push_back(crystal.y);
  }
  EXPECT_EQ(ys[9], 300.0f);
  EXPECT_EQ(ys[10], 299.0f);      // the 11th frame
  EXPECT_EQ(ys[11 * 11 - 1], 289.0f);  // 11 moves up
  EXPECT_EQ(ys[11 * 22 - 1], 300.0f);  // and 11 down
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 289.0f);
  EXPECT_EQ(crystal.dead, 0);

  // The glow behind it, then the crystal's cell.
  KitTestQueueRandom({9});
  kit_harness::ClearTrace();
  Run(crystal);
  std::vector<TracedDraw> draws = TracedDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].image, kUiSheetBase + 8);
  // The glow starts 60 pixels to the left of the crystal, which is drawn at its own x.
  EXPECT_EQ(draws[0].x, 300 - 60);
  EXPECT_EQ(draws[1].image, kEffectSheetBase + 15);
  EXPECT_EQ(std::vector<int>({draws[1].x, draws[1].srcX, draws[1].srcY, draws[1].width}),
            std::vector<int>({300, 40, 0, 40}));
  KitTestQueueRandom({2});  // in 3 of 11 frames an additive copy
  kit_harness::ClearTrace();
  Run(crystal);
  draws = TracedDraws();
  ASSERT_EQ(draws.size(), 3u);
  // The additive copy uses the glow's sheet and comes between the glow and the crystal, so the
  // crystal's cell moves to index 2.
  EXPECT_EQ(draws[1].image, kUiSheetBase + 8);
  EXPECT_EQ(draws[1].blendMode, kAdd);
  EXPECT_EQ(draws[1].blendParam, 64);
}

TEST_F(DropItemTest, ARisingPictureRisesSlowsThenFadesOut) {
  DropItem& item = Spawn(105, 300.0f, 400.0f);
  EXPECT_EQ(item.autoCollect, 0);
  int rising = 0, fading = 0;
  float riseEndY = 0.0f;
  // The limit of 200 only guards against an endless loop; rising and fading together take about 92
  // updates.
  for (int update = 0; update < 200 && item.dead == 0; ++update) {
    KitTestQueueRandom({9});  // no additive glow copy
    kit_harness::ClearTrace();
    Run(item);
    if (update == 0) {
      EXPECT_NEAR(item.velocityY, 2.9f, 1e-5f);  // set to 3 at frame 0, then slowed
    }
    // The age stays 0 for as long as the picture rises, which is how the two phases are told
    // apart.
    if (item.age == 0) {
      ++rising;
      riseEndY = item.y;
    } else if (++fading == 1) {
      // The last step may leave a float remainder below 0 that moves the
      // picture back by a tenth of a pixel; from then on it stays put.
      EXPECT_NEAR(item.y, riseEndY, 0.11f);
      riseEndY = item.y;
    } else {
      EXPECT_EQ(item.y, riseEndY);
    }
    const std::vector<TracedDraw> draws = TracedDraws();
    ASSERT_EQ(draws.size(), 2u);
    const TracedDraw& cell = draws[1];
    EXPECT_EQ(cell.image, kEffectSheetBase + 39);
    EXPECT_EQ(std::vector<int>({cell.srcX, cell.srcY, cell.width, cell.height}),
              std::vector<int>({160, 0, 40, 40}));
    EXPECT_EQ(cell.blendMode, kAlpha);
    // Opaque up to age 200, then fading by the age beyond it: 355 gives 100, and 455 gives 0.
    EXPECT_EQ(cell.blendParam, std::clamp(455 - item.age, 0, 255));
  }
  EXPECT_EQ(item.dead, 1);
  // About 30 frames of rising, 3 pixels a frame down to nothing: 46.5
  // pixels.
  EXPECT_GE(rising, 30);
  EXPECT_LE(rising, 31);
  // Steps of 3.0, 2.9 and so on down to 0.1 add up to 46.5. Rounding can leave a tiny rest of
  // speed, which allows for a 31st rising update.
  EXPECT_NEAR(riseEndY, 400.0f - 46.5f, 0.2f);
  EXPECT_EQ(fading, 61);
}

TEST_F(DropItemTest, RisingPictureCellsByKindAndIcon) {
  // Kinds count from 101 in rows of six cells of 40 pixels: 112 is index 11, so column 5 and row
  // 1, at 200, 40. Kind 124 lies outside that order. Kind 200 takes its icon from the parameter,
  // also from 101, in rows of thirteen cells of 30 pixels: 120 is index 19, so column 6 and row 1,
  // at 180, 30.
  struct Case {
    int16_t kind;
    int32_t param;
    int sheet;  // uiSheets when negative (-entry), else effectSheets
    int srcX, srcY, size;
    double scale;  // of the glow
  } cases[] = {
      {101, 0, 39, 0, 0, 40, 1.0},       {112, 0, 39, 200, 40, 40, 1.0}, {113, 0, 39, 0, 80, 40, 1.0},
      {124, 0, 39, 160, 200, 40, 1.0},   {131, 0, -6, 3280, 0, 80, 2.0}, {200, 101, -6, 0, 0, 30, 1.0},
      {200, 120, -6, 180, 30, 30, 1.0},  {200, 130, -6, 90, 60, 30, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.param);
    DropItem& item = Spawn(c.kind, 300.0f, 400.0f, c.param);
    KitTestQueueRandom({9});
    kit_harness::ClearTrace();
    Run(item);
    const std::vector<TracedDraw> draws = TracedDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].image, kUiSheetBase + 8);
    EXPECT_EQ(draws[0].scale, c.scale);
    // Subtracting the negative entry adds it to the base: -6 names UI sheet 6.
    const KitHandle sheet = c.sheet < 0 ? kUiSheetBase - c.sheet : kEffectSheetBase + c.sheet;
    EXPECT_EQ(draws[1].image, sheet);
    EXPECT_EQ(std::vector<int>({draws[1].srcX, draws[1].srcY, draws[1].width}),
              std::vector<int>({c.srcX, c.srcY, c.size}));
    item.dead = 1;
  }
}

}  // namespace

namespace {

TEST_F(DropItemTest, TheFrameCollectsATouchingPickupAndDropsItAtOnce) {
  // Kept by reference: a collected pickup nobody refers to ends at once.
  ObjectRef<DropItem> orb;
  DropItem* rising = nullptr;
  // Both items lie on the player, so only their kind decides which one this frame collects.
  fixture().RunFrames(1, [&](int, SceneField& s) {
    orb = ObjectRef<DropItem>(&Spawn(2, s.player.x, s.player.y));
    rising = &Spawn(101, s.player.x, s.player.y);  // never collected
    kit_harness::ClearTrace();
  });
  EXPECT_EQ(orb->dead, 1);
  // The field has already let go of the dead orb in the same frame; the reference above keeps it
  // readable for the checks on dead and age.
  ASSERT_EQ(field().dropItems.size(), 1u);
  EXPECT_EQ(field().dropItems.front(), rising);
  for (const TracedDraw& d : TracedDraws(fixture().ObjectTrace())) {
    EXPECT_NE(d.image, kEffectSheetBase + 25) << "a collected orb draws no more";
  }
  // Still 0, so the orb was collected before an update of its own could age it.
  EXPECT_EQ(orb->age, 0);
}

}  // namespace
