// Quick-use items through the item input, the accessories' regeneration
// intervals and the flight gauge's drain and refill.
#include <gtest/gtest.h>

#include <vector>

#include "core/input_action.h"
#include "player_test_support.h"

namespace {

// Uses items the way a game frame does and checks the player's accessory and flight gauge methods
// by direct calls. Select chooses an item and fills its stock, then PressItem sets up the input
// and runs one UpdateControl, which finds the item, applies it and takes one from the stock. An
// item either has an effect, with flash, sound and use count, or is thrown as a blade, which has
// none of these. The gauge tests run no control frame, so nothing but the tested call changes the
// gauge.
constexpr int kDown = 1, kUp = 8;
constexpr int kRecoverySound = 38;
constexpr int kSwingSound = 72;

// One control frame with the item input held (the latch released first).
void PressItem(PlayerRig& rig, int mask = 0) {
  GameState& game = rig.f.game();
  game.inputMask = mask;
  // All other actions are cleared first, so that only the item input can act in this frame.
  for (uint8_t& a : game.actionFlags) a = 0;
  game.actionFlags[ActionIndex(InputAction::QuickItem)] = 1;
  game.menuInputLatch = 0;
  game.pendingBlockAction = 99;  // no door under the player: up only aims
  rig.player().UpdateControl(&rig.scene());
}

// The item is used as an index into the stock, so it must be a real slot. The test with selections
// outside the slots therefore sets the field directly.
void Select(GameState& game, int16_t item, uint8_t stock) {
  game.selectedQuickItem = item;
  game.quickItemStock[item] = stock;
}

TEST(QuickItems, FirstCharactersEffectsAndTheUseCount) {
  PlayerRig rig(1);
  GameState& game = rig.f.game();
  Player& p = rig.player();
  game.itemUseCount = 253;

  Select(game, 6, 3);
  game.ghostMeter = 2500;
  PressItem(rig);
  // The item doubles the meter: 2500 would become 5000 and is held at 3999, while 1000 below
  // becomes exactly 2000.
  EXPECT_EQ(game.ghostMeter, 3999);  // one short of the ghost state
  EXPECT_EQ(game.quickItemStock[6], 2);
  EXPECT_EQ(game.itemUseCount, 254);
  EXPECT_EQ(rig.CountEffects(42), 1);
  EXPECT_EQ(rig.CountEffects(43), 18);
  EXPECT_EQ(rig.f.PlayedSoundEffects(), std::vector<int>({kRecoverySound}));

  game.ghostMeter = 1000;
  PressItem(rig);
  EXPECT_EQ(game.ghostMeter, 2000);
  EXPECT_EQ(game.itemUseCount, 254);  // stays at its cap

  Select(game, 7, 1);
  game.ghostMeter = 5;
  PressItem(rig);
  // This item halves the meter and drops the remainder, 5 to 2. A meter of 1 stays at 1 below
  // instead of falling to 0.
  EXPECT_EQ(game.ghostMeter, 2);
  // The first use took the only one in stock, so it is filled again before the second press.
  game.quickItemStock[7] = 1;
  game.ghostMeter = 1;
  PressItem(rig);
  EXPECT_EQ(game.ghostMeter, 1);

  Select(game, 4, 1);
  p.hp = 5;
  p.mp = 5;
  PressItem(rig);
  EXPECT_EQ(p.hp, 10);  // both capped at the maxima of 10
  EXPECT_EQ(p.mp, 10);

  Select(game, 5, 1);
  game.ailmentActive = 1;
  game.ailmentTimer = 40;
  PressItem(rig);
  EXPECT_EQ(game.ailmentActive, 0);
  EXPECT_EQ(game.ailmentTimer, 0);
}

TEST(QuickItems, PointItemsByCharacter) {
  struct Case {
    int character;
    int16_t item;
    int hp, mp;  // after use from 2 and 2, maxima 10
  };
  // From 2 points, a gain of 2 shows as 4, a gain of 4 as 6 and a full refill as 10, so the
  // amounts cannot be confused. Item 2 restores magic for the first character but health for the
  // second and third.
  const Case cases[] = {
      {1, 0, 4, 2}, {1, 1, 6, 2}, {1, 2, 2, 6}, {1, 3, 2, 10}, {1, 4, 10, 10},
      {2, 0, 4, 2}, {2, 1, 6, 2}, {2, 2, 10, 2}, {2, 3, 2, 6},  {2, 4, 2, 10},
      {3, 2, 10, 2}, {3, 6, 2, 2}, {3, 9, 2, 2}, {1, 8, 2, 2},  {2, 7, 2, 2},
  };
  for (const Case& c : cases) {
    PlayerRig rig(c.character);
    GameState& game = rig.f.game();
    Player& p = rig.player();
    p.hp = 2;
    p.mp = 2;
    game.itemUseCount = 0;
    Select(game, c.item, 1);
    PressItem(rig);
    const std::string what = "character " + std::to_string(c.character) + " item " + std::to_string(c.item);
    EXPECT_EQ(p.hp, c.hp) << what;
    EXPECT_EQ(p.mp, c.mp) << what;
    // Every one is spent with the flash, the sound and the count, the
    // extra-life items too.
    EXPECT_EQ(game.quickItemStock[c.item], 0) << what;
    EXPECT_EQ(rig.CountEffects(42), 1) << what;
    EXPECT_EQ(rig.f.PlayedSoundEffects(), std::vector<int>({kRecoverySound})) << what;
    EXPECT_EQ(game.itemUseCount, 1) << what;
  }
}

TEST(QuickItems, NothingSelectedOrInStockDoesNothing) {
  // 99 is none; any other selection outside the sixteen slots counts as
  // none too, so nothing past the stock is read or spent.
  for (int16_t item : {int16_t{99}, int16_t{3}, int16_t{-1}, int16_t{16}, int16_t{200}}) {
    PlayerRig rig(1);
    GameState& game = rig.f.game();
    // Nothing is put in stock here, so item 3, which is a real slot, stands for an item that has
    // run out.
    game.selectedQuickItem = item;
    game.itemUseCount = 7;
    rig.player().hp = 2;
    PressItem(rig);
    EXPECT_EQ(rig.player().hp, 2) << item;
    EXPECT_EQ(game.itemUseCount, 7) << item;
    EXPECT_TRUE(rig.f.PlayedSoundEffects().empty()) << item;
    EXPECT_TRUE(rig.scene().explosions.empty()) << item;
  }
}

TEST(QuickItems, AStoredNoneCountBecomesOne) {
  PlayerRig rig(1);
  GameState& game = rig.f.game();
  // 255 stands for no uses yet, unlike the cap of 254: the next use gives 1, neither staying at
  // 255 nor stopping at 0.
  game.itemUseCount = 255;
  Select(game, 0, 1);
  PressItem(rig);
  EXPECT_EQ(game.itemUseCount, 1);
}

TEST(QuickItems, SecondCharacterThrowsTheBlade) {
  constexpr float kPi = 3.141592f;
  struct Case {
    uint8_t facing;
    int mask;
    float x;
    float angle;
  };
  // The blade starts 20 in front of the player, at 120 or 80. Up and down turn it by a quarter of
  // pi, in opposite directions for the two facings: up gives 0.75 pi for facing 0 but 1.25 pi for
  // facing 1.
  const Case cases[] = {
      {0, 0, 120, 0.5f * kPi},     {0, kUp, 120, 0.75f * kPi}, {0, kDown, 120, 0.25f * kPi},
      {1, 0, 80, 1.5f * kPi},      {1, kUp, 80, 1.25f * kPi},  {1, kDown, 80, 1.75f * kPi},
  };
  for (const Case& c : cases) {
    PlayerRig rig(2);
    GameState& game = rig.f.game();
    Player& p = rig.player();
    p.x = 100;
    p.y = 200;
    p.facing = c.facing;
    p.standing = 1;
    p.hp = 2;
    // Any frame but 0 will do: the throw must start its pose from the first frame.
    p.frame = 7;
    game.itemUseCount = 4;
    Select(game, 6, 2);
    PressItem(rig, c.mask);
    // Stops the test when there is no bullet, because back() on an empty list is undefined.
    ASSERT_EQ(rig.scene().bullets.size(), 1u);
    const Bullet& b = *rig.scene().bullets.back();
    EXPECT_EQ(b.type, 250);
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, 190.0f);
    // Compared exactly, so the shortened value of pi has to be the same in the test and in the
    // player.
    EXPECT_EQ(b.angle, c.angle);
    EXPECT_EQ(b.speed, 20.0f);
    EXPECT_EQ(b.side, 0);
    EXPECT_EQ(p.StateFlag(5), 1);
    EXPECT_EQ(p.frame, 0);
    EXPECT_EQ(p.busyTimer, 20);
    EXPECT_EQ(p.counter2, 10);
    EXPECT_EQ(game.quickItemStock[6], 1);
    // No item effect: no flash, no recovery sound, no count.
    EXPECT_EQ(p.hp, 2);
    EXPECT_EQ(game.itemUseCount, 4);
    EXPECT_EQ(rig.CountEffects(42), 0);
    EXPECT_EQ(rig.f.PlayedSoundEffects(), std::vector<int>({kSwingSound}));
  }
  // In the air the throw leaves the player free to act.
  PlayerRig air(2);
  air.player().standing = 0;
  Select(air.f.game(), 6, 1);
  PressItem(air);
  // On the ground the same throw sets this timer to 20.
  EXPECT_EQ(air.player().busyTimer, 0);
}

TEST(AccessoryStats, RegenerationIntervalsBySlot) {
  struct Case {
    int16_t first, second;
    int16_t hpInterval, mpInterval;
  };
  // Accessories 1 and 3 cut their interval to 85 percent, 2 and 4 to 70 percent, slot after slot,
  // and each result loses its fraction. 400 * 0.7 comes out just under 280 and gives 279, then 279
  // * 0.7 = 195.3 gives 195. Accessory 9 changes neither interval.
  const Case cases[] = {
      {0, 0, 400, 200}, {1, 0, 340, 200}, {2, 0, 279, 200}, {1, 2, 237, 200}, {2, 2, 195, 200},
      {1, 1, 289, 200}, {0, 3, 400, 170}, {4, 0, 400, 139}, {3, 4, 400, 118}, {4, 4, 400, 97},
      {3, 3, 400, 144}, {1, 4, 340, 139}, {9, 0, 400, 200},
  };
  for (const Case& c : cases) {
    PlayerRig rig;
    GameState& game = rig.f.game();
    game.equippedAccessories[0] = c.first;
    game.equippedAccessories[1] = c.second;
    game.maxHp = 12;
    game.maxMp = 7;
    Player& p = rig.player();
    p.ApplyAccessoryStats();
    EXPECT_EQ(p.hpRegenInterval, c.hpInterval) << c.first << "," << c.second;
    EXPECT_EQ(p.mpRegenInterval, c.mpInterval) << c.first << "," << c.second;
    // The maxima are taken from the game state, where they were changed after the rig was built.
    EXPECT_EQ(p.maxHp, 12);
    EXPECT_EQ(p.maxMp, 7);
  }
}

TEST(FlightGauge, DrainsByZone) {
  struct Case {
    int16_t first, second;
    int16_t gauge, amount, left;
  };
  // Below 150 the drain runs at half rate and loses its fraction: 120 - 7 / 2 = 117, and a drain
  // of 1 takes nothing. From 200, a drain of 100 takes 50 in full down to 150, then half of the
  // other 50, leaving 125.
  const Case cases[] = {
      {0, 0, 180, 60, 135},  // 30 at full rate, 30 at half
      {0, 0, 200, 100, 125}, {0, 0, 200, 50, 150}, {0, 0, 150, 100, 50},
      {0, 0, 120, 7, 117},   {0, 0, 100, 100, 50}, {0, 0, 100, 1, 100},
      {0, 0, 100, 2, 99},    {0, 0, 900, 100, 800},
      {21, 0, 170, 40, 120},  // doubled to 80
      {13, 0, 500, 100, 500}, {13, 21, 500, 100, 500},  // 13 stops every drain
      {13, 35, 500, 100, 400}, {37, 13, 500, 100, 400},  // unless 35 or 37 is worn
  };
  for (const Case& c : cases) {
    PlayerRig rig;
    GameState& game = rig.f.game();
    game.equippedAccessories[0] = c.first;
    game.equippedAccessories[1] = c.second;
    Player& p = rig.player();
    p.flightGauge = c.gauge;
    p.DrainFlightGauge(c.amount);
    EXPECT_EQ(p.flightGauge, c.left) << c.gauge << " - " << c.amount << " with " << c.first << ","
                                     << c.second;
    // No row reaches 0, so none may set the exhausted state.
    EXPECT_EQ(p.flightExhausted, 0);
  }
}

TEST(FlightGauge, RunningDryEndsTheFlightAndOnlyAFullRefillEndsExhaustion) {
  PlayerRig rig;
  Player& p = rig.player();
  p.flightGauge = 100;
  p.flying = 1;
  p.jumping = 1;
  // The speeds and flags start at values other than their results, so each reset below can be
  // seen.
  p.fallSpeed = -3.0f;
  p.jumpPower = 12.0f;
  p.highJumpArmed = 1;
  // The gauge is in the half-rate zone, so 250 counts as 125, still more than the 100 left, and
  // the result stops at 0.
  p.DrainFlightGauge(250);
  EXPECT_EQ(p.flightGauge, 0);
  EXPECT_EQ(p.flightExhausted, 1);
  EXPECT_EQ(p.flying, 0);
  EXPECT_EQ(p.jumping, 0);
  EXPECT_EQ(p.fallSpeed, 0.0f);
  EXPECT_EQ(p.jumpPower, 0.0f);
  EXPECT_EQ(p.highJumpArmed, 0);
  EXPECT_EQ(p.jumpSpent, 1);
  EXPECT_EQ(p.jumpFalling, 1);

  // Not flying: only the gauge and the exhausted state change.
  PlayerRig walking;
  Player& w = walking.player();
  w.flightGauge = 10;
  w.jumping = 1;
  w.DrainFlightGauge(30);
  EXPECT_EQ(w.flightGauge, 0);
  EXPECT_EQ(w.flightExhausted, 1);
  EXPECT_EQ(w.jumping, 1);
  EXPECT_EQ(w.jumpSpent, 0);

  // The first player is still exhausted from the drain above, and setting the gauge directly does
  // not change that.
  p.flightGauge = 850;
  p.AddFlightGauge(49);
  EXPECT_EQ(p.flightGauge, 899);
  EXPECT_EQ(p.flightExhausted, 1);
  p.AddFlightGauge(1);
  EXPECT_EQ(p.flightGauge, 900);
  EXPECT_EQ(p.flightExhausted, 1);  // exactly full keeps it
  // The refill has to go past 900 to end the exhaustion. The extra point itself is lost, since the
  // gauge is held at 900.
  p.AddFlightGauge(1);
  EXPECT_EQ(p.flightGauge, 900);
  EXPECT_EQ(p.flightExhausted, 0);
}

}  // namespace
