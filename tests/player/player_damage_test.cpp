// Hits, death and revival, the ticks, the reward spill, regeneration and
// spending magic points, with forced random draws where they decide.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit_test_control.h"
#include "player_test_support.h"

namespace {

// Calls the player's damage, reward and point recovery methods directly on a rig, then compares
// the player, the shared game state and the scene. Marks turns the scene's front effects into
// plain values, so a whole list can be compared with its order. Random draws are queued before the
// call that uses them and are taken in the order queued. Marks and dropped items collect in the
// scene of one rig, so cases that must not see each other's results build their own.
struct MarkSeen {
  int type;
  float x, y;
  int param;
  bool operator==(const MarkSeen&) const = default;
};

std::vector<MarkSeen> Marks(SceneField& field) {
  std::vector<MarkSeen> marks;
  for (const FrontEffect* e : field.frontEffects) marks.push_back({e->type, e->x, e->y, int(e->param)});
  return marks;
}

// The group counts from 1 but the index is used as it is: Learn(game, 4, 8) writes
// skillStates[3][8].
void Learn(GameState& game, int group, int index) { game.skillStates[group - 1][index] = 2; }

TEST(PlayerDamage, AHitTakesPointsAndStartsInvincibility) {
  PlayerRig rig;
  Player& p = rig.player();
  p.jumping = 1;
  p.climbing = 1;
  KitTestQueueRandom({99});  // the voice draw: no voice
  p.TakeHit(&rig.scene(), 2);
  EXPECT_EQ(p.hp, 3);
  EXPECT_EQ(p.hurt, 1);
  EXPECT_EQ(p.invincibleTimer, 120);
  EXPECT_EQ(rig.scene().hitsTaken, 1);
  EXPECT_EQ(p.jumping, 0);
  EXPECT_EQ(p.climbing, 0);
  // One mark is expected for the whole hit of 2 points, while the two one-point ticks further down
  // leave a mark each.
  EXPECT_EQ(Marks(rig.scene()), std::vector<MarkSeen>({{1, 191, 724, 0}}));
  EXPECT_EQ(rig.CountEffects(0), 1);
  EXPECT_EQ(rig.f.PlayedSoundEffects(), std::vector<int>({25}));

  // No further hit while invincible, intangible, locked or diving.
  struct Guard {
    const char* name;
    int16_t invincible;
    uint8_t intangible, locked, fallAttack;
  };
  // Each row sets one guard and clears the other three, so a failing row names the guard at fault.
  // Writing the timer also removes the 120 frames left by the first hit, which would otherwise
  // block the later rows.
  for (const Guard& g : {Guard{"invincible", 5, 0, 0, 0}, Guard{"intangible", 0, 1, 0, 0},
                         Guard{"locked", 0, 0, 1, 0}, Guard{"diving", 0, 0, 0, 1}}) {
    p.invincibleTimer = g.invincible;
    p.intangible = g.intangible;
    p.locked = g.locked;
    p.fallAttack = g.fallAttack;
    p.TakeHit(&rig.scene(), 2);
    EXPECT_EQ(p.hp, 3) << g.name;
  }
  // Ignored hits are not counted either: the 1 is still from the first hit.
  EXPECT_EQ(rig.scene().hitsTaken, 1);
}

TEST(PlayerDamage, DoubledInTheGhostStateAndWithAccessorySeven) {
  PlayerRig rig;
  Player& p = rig.player();
  p.hp = 10;
  rig.f.game().ghostActive = 1;
  rig.f.game().equippedAccessories[1] = 7;
  p.TakeHit(&rig.scene(), 1);
  // The two doublings multiply: 1 becomes 2, then 4, and 10 - 4 = 6. The accessory sits in the
  // second slot, so a check of the first slot alone would give 8.
  EXPECT_EQ(p.hp, 6);
}

TEST(PlayerDamage, DeathOpensTheGameOverUnlessRevivedOrScripted) {
  {  // Exactly 0 left: still invincible, then the game over.
    PlayerRig rig;
    Player& p = rig.player();
    p.hp = 2;
    p.TakeHit(&rig.scene(), 2);
    EXPECT_EQ(p.hp, 0);
    EXPECT_EQ(p.invincibleTimer, 120);
    EXPECT_EQ(rig.scene().overlayMode, 2);
  }
  {  // Below 0: no invincibility.
    PlayerRig rig;
    Player& p = rig.player();
    p.hp = 2;
    p.TakeHit(&rig.scene(), 3);
    // 2 - 3 would be -1, but the stored value stops at 0.
    EXPECT_EQ(p.hp, 0);
    EXPECT_EQ(p.invincibleTimer, 0);
    EXPECT_EQ(rig.scene().overlayMode, 2);
  }
  {  // A scripted defeat keeps the scene going.
    PlayerRig rig;
    rig.f.game().scriptedDefeat = 1;
    rig.player().hp = 2;
    rig.player().TakeHit(&rig.scene(), 3);
    EXPECT_EQ(rig.player().hp, 0);
    EXPECT_EQ(rig.scene().overlayMode, 0);
  }
  struct Revival {
    int character;
    int16_t selected;
    int item;
    bool revives;
  };
  // Revival needs the right item for the character, 8 for the first and 7 for the second, and it
  // must be the selected one. The third row has item 7 in stock but selects 3, so the player dies.
  for (const Revival& c : {Revival{1, 8, 8, true}, Revival{2, 7, 7, true}, Revival{2, 3, 7, false},
                           Revival{1, 7, 7, false}}) {
    PlayerRig rig(c.character);
    Player& p = rig.player();
    GameState& game = rig.f.game();
    game.selectedQuickItem = c.selected;
    game.quickItemStock[c.item] = 2;
    p.hp = 2;
    p.TakeHit(&rig.scene(), 3);
    EXPECT_EQ(rig.scene().overlayMode, c.revives ? 0 : 2) << c.character << " " << c.selected;
    if (!c.revives) continue;
    // The revived player has a single point, one item fewer and 180 frames of invincibility
    // instead of the 120 of a normal hit.
    EXPECT_EQ(p.hp, 1);
    EXPECT_EQ(game.quickItemStock[c.item], 1);
    EXPECT_EQ(p.invincibleTimer, 180);
    EXPECT_EQ(rig.CountEffects(43), 40);
    EXPECT_EQ(rig.CountEffects(23), 100);
  }
}

TEST(PlayerDamage, TicksMarkTheirPipsAndDrowningDiesSilently) {
  PlayerRig rig;
  Player& p = rig.player();
  p.hp = 4;
  p.PoisonTick(&rig.scene());
  p.DrownTick(&rig.scene());
  EXPECT_EQ(p.hp, 2);
  // Each tick marks the point it takes away: 4 to 3 at x 197, then 3 to 2 at x 165, 32 further
  // left.
  EXPECT_EQ(Marks(rig.scene()), std::vector<MarkSeen>({{1, 197, 724, 0}, {1, 165, 724, 0}}));

  PlayerRig drowning;
  drowning.player().hp = 1;
  drowning.player().DrownTick(&drowning.scene());
  EXPECT_EQ(drowning.player().hp, 0);
  EXPECT_EQ(drowning.scene().overlayMode, 2);
  EXPECT_TRUE(drowning.f.PlayedVoices(VoiceTableKind::Heroine).empty());
}

TEST(PlayerDamage, RewardSpillByTheDraw) {
  {
    PlayerRig rig(2);
    // Only the first draw is forced here, so the checks keep to what holds wherever the coins
    // land.
    KitTestQueueRandom({85});
    rig.player().DropOnHit(&rig.scene());
    for (const DropItem* d : rig.scene().dropItems) {
      EXPECT_EQ(d->attractDelay, 60);
      EXPECT_EQ(d->persistent, 0);
    }
    EXPECT_EQ(rig.CountEffects(63), 20);
  }
  {
    PlayerRig rig(2);
    rig.player().x = 300;
    rig.player().y = 500;
    KitTestQueueRandom({35});
    rig.player().DropOnHit(&rig.scene());
    ASSERT_EQ(rig.scene().dropItems.size(), 1u);
    const DropItem* d = rig.scene().dropItems.back();
    EXPECT_EQ(d->type, 2);
    // The orb appears 20 to the right of the player and 200 less in y: 300 + 20 and 500 - 200.
    EXPECT_EQ(d->x, 320.0f);
    EXPECT_EQ(d->y, 300.0f);
  }
  // More coins for 97 than for 85.
  PlayerRig low(2), high(2);
  KitTestQueueRandom({85});
  low.player().DropOnHit(&low.scene());
  KitTestQueueRandom({97});
  high.player().DropOnHit(&high.scene());
  // Counted from the value lists in the next test, 85 gives 5 + 4 + 9 = 18 coins and 97 gives 3
  // more, 21.
  EXPECT_GT(high.scene().dropItems.size(), low.scene().dropItems.size());
}

// Each coin call of the spill is placed by its own two draws; giving call k
// the x draw 10 k tells the calls' coins apart, and their kinds add up to
// the call's value.
TEST(PlayerDamage, TheSpillsCoinValuesAndOrbsByTheDraw) {
  struct Case {
    int r;
    std::vector<int> coins;  // the values of the coin calls, in order
    int orb;                 // the pickup kind when no coins fall
  };
  const std::vector<int> small = {50, 10, 10, 10, 10, 9};
  const std::vector<int> large = {100, 100, 100, 50, 10, 10, 10, 10, 9};
  // The rows sit on both sides of each border: 29 and 30, 39 and 40, 69 and 70, 79 and 80, 94 and
  // 95. The small spill is worth 99 in all, the large one 399.
  for (const Case& c : {Case{0, {}, 1}, Case{29, {}, 1}, Case{30, {}, 2}, Case{39, {}, 2},
                        Case{40, {}, 11}, Case{69, {}, 11}, Case{70, {}, 12}, Case{79, {}, 12},
                        Case{80, small, 0}, Case{85, small, 0}, Case{94, small, 0},
                        Case{95, large, 0}, Case{97, large, 0}, Case{100, large, 0}}) {
    SCOPED_TRACE(testing::Message() << "r " << c.r);
    PlayerRig rig(2);
    Player& p = rig.player();
    p.x = 300.0f;
    p.y = 500.0f;
    std::vector<int> draws = {c.r};
    // The queue must follow the order in which the method draws: the deciding draw, two for each
    // shard, then for each coin call its place and two for each coin.
    draws.insert(draws.end(), 40, 0);  // the 20 shards
    // Counts the coins a value splits into, by hundreds, tens and ones: 50 gives five coins, 9
    // gives nine and 100 gives one.
    auto items = [](int value) { return value / 100 + value % 100 / 10 + value % 10; };
    for (std::size_t k = 0; k < c.coins.size(); ++k) {
      draws.push_back(static_cast<int>(10 * k));  // x
      draws.push_back(0);                         // y
      draws.insert(draws.end(), 2 * items(c.coins[k]), 0);  // each coin's wobble factor and phase
    }
    for (int d : draws) KitTestQueueRandom({d});
    p.DropOnHit(&rig.scene());
    // A draw left over would mean the method made fewer draws than listed, and the places read
    // below could then belong to the wrong call.
    EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
    if (c.orb != 0) {
      ASSERT_EQ(rig.scene().dropItems.size(), 1u);
      EXPECT_EQ(rig.scene().dropItems.back()->type, c.orb);
      continue;
    }
    std::vector<int> values(c.coins.size(), 0);
    for (const DropItem* d : rig.scene().dropItems) {
      // Undoes the placing: with the player at 300 a coin lies at 280 plus the x draw, so call 2
      // with draw 20 lands at 300, and (300 - 280) / 10 = 2.
      const int k = static_cast<int>(d->x - 280.0f) / 10;
      ASSERT_TRUE(k >= 0 && k < static_cast<int>(values.size())) << d->x;
      EXPECT_EQ(d->y, 260.0f);
      EXPECT_EQ(d->attractDelay, 60);
      // An unexpected kind subtracts far more than the coins of a call can add, so the comparison
      // below fails.
      values[k] += d->type == 43 ? 100 : d->type == 42 ? 10 : d->type == 41 ? 1 : -10000;
    }
    EXPECT_EQ(values, c.coins);
  }
}

TEST(PlayerDamage, RegenerationCountsStillFrames) {
  struct Case {
    bool ghost;
    bool skill;
    int frames;
  };
  // The ghost state halves the wait, 200 to 100, and the skill cuts it to 135. With both, half of
  // 135 is 67.5, so the point comes on the 68th frame.
  for (const Case& c : {Case{false, false, 200}, Case{true, false, 100}, Case{false, true, 135},
                        Case{true, true, 68}}) {
    PlayerRig rig;
    Player& p = rig.player();
    rig.f.game().ghostActive = c.ghost ? 1 : 0;
    if (c.skill) Learn(rig.f.game(), 4, 4);
    p.mp = 3;
    // Stopping one frame short shows that the point comes neither early nor late.
    for (int i = 0; i < c.frames - 1; ++i) p.RegenerateMp(&rig.scene());
    EXPECT_EQ(p.mp, 3) << c.frames;
    p.RegenerateMp(&rig.scene());
    EXPECT_EQ(p.mp, 4) << c.frames;
    EXPECT_EQ(Marks(rig.scene()), std::vector<MarkSeen>({{2, 86 + 14 * 4, 740, 1}}));
  }
  // A move request restarts the count.
  PlayerRig rig;
  Player& p = rig.player();
  p.mp = 3;
  for (int i = 0; i < 150; ++i) p.RegenerateMp(&rig.scene());
  p.MoveHorizontal(5);
  // 150 + 150 is past the 200 needed, so a point here would mean the move did not restart the
  // count.
  for (int i = 0; i < 150; ++i) p.RegenerateMp(&rig.scene());
  EXPECT_EQ(p.mp, 3);
  // Hit points at the interval.
  p.hp = 4;
  for (int i = 0; i < 400; ++i) p.RegenerateHp(&rig.scene());
  EXPECT_EQ(p.hp, 5);
}

TEST(PlayerDamage, SpendingMagicPoints) {
  PlayerRig rig;
  Player& p = rig.player();
  p.mp = 5;
  EXPECT_TRUE(p.SpendMp(2, &rig.scene()));
  EXPECT_EQ(p.mp, 3);
  // Spending marks the lost points from the highest down: point 5 at 90 + 14 * 5 = 160, then point
  // 4 at 146.
  EXPECT_EQ(Marks(rig.scene()), std::vector<MarkSeen>({{1, 160, 738, 1}, {1, 146, 738, 1}}));
  // A cost above what is left is refused as a whole, with nothing taken.
  EXPECT_FALSE(p.SpendMp(4, &rig.scene()));
  EXPECT_EQ(p.mp, 3);
  EXPECT_TRUE(p.SpendMp(0, &rig.scene()));
  Learn(rig.f.game(), 4, 8);
  p.mp = 2;
  // With this skill learned, a cost of 3 is accepted with only 2 left, and the points stop at 0
  // instead of going to -1.
  EXPECT_TRUE(p.SpendMp(3, &rig.scene()));
  EXPECT_EQ(p.mp, 0);
}

TEST(PlayerDamage, SpellCosts) {
  PlayerRig rig;
  Player& p = rig.player();
  const int first[] = {0, 1, 1, 2, 2, 2, 3, 1, 0};
  for (int i = 0; i < 9; ++i) {
    p.selectedSpell = static_cast<uint8_t>(100 + i);
    EXPECT_EQ(p.SpellCost(), first[i]) << 100 + i;
  }
  // The same player now gives other costs, so the character is looked up at each call: spell 100
  // goes from 0 to 1.
  rig.f.game().character = 2;
  const int second[] = {1, 2, 3, 1, 4, 0};
  for (int i = 0; i < 6; ++i) {
    p.selectedSpell = static_cast<uint8_t>(100 + i);
    EXPECT_EQ(p.SpellCost(), second[i]) << 100 + i;
  }
}

}  // namespace
