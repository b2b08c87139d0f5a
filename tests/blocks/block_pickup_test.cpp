// Blocks the player takes, opens or uses: the chest and its loot, the key
// and its door, recovery, equipment and consumable pickups, doors, trigger
// areas and event spots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/banner_kind.h"
#include "gimmick_support.h"
#include "platform/kit_test_control.h"

namespace {

class BlockPickup : public GimmickTest {
 public:
  // The player standing with its hit rectangle's left and top at the point.
  void StandAt(float left, float top) {
    PlacePlayerBox(left, top);
    // The chest opens only with hurt at 0 and the doors ask for their action only with standing at
    // 1, so a test that wants a refusal changes these fields after calling StandAt.
    player().standing = 1;
    player().hurt = 0;
    player().busyTimer = 0;
  }
};

// The loot hangs on one random number. In these rows 59 and below give a single item, listed in
// kinds, with no coin value and no delay; 65 and above give a heap of pickups judged by number and
// total value. An empty kinds means the kinds are not compared.
TEST_F(BlockPickup, ChestLootByItsDraw) {
  const struct {
    int r;
    int pickups, value;
    int32_t attractDelay;
    std::vector<int> kinds;
  } cases[] = {
      {65, 19, 199, 60, {}},  {92, 23, 1049, 60, {}}, {100, 35, 2249, 90, {}},
      {85, 18, 549, 60, {}},  {0, 1, 0, 0, {1}},      {25, 1, 0, 0, {2}},
      {49, 1, 0, 0, {11}},    {59, 1, 0, 0, {12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("r " + std::to_string(c.r));
    // The previous row's loot and effects would otherwise be added to this row's counts.
    ClearObjects(field());
    Block& chest = Add(1, 400, 400);
    StandAt(410, 430);
    Game().inputMask = 8;
    // The glow's flicker draw, the sparkles' 36, then the loot draw.
    KitTestQueueRandom({5});
    // These stand for the draws behind the 18 particles counted below. One too many or too few and
    // the chest would take the wrong number as its loot draw, so a change to the sparkles has to
    // be matched here.
    for (int i = 0; i < 36; ++i) KitTestQueueRandom({0});
    KitTestQueueRandom({c.r});
    Walk(chest);
    EXPECT_EQ(chest.progress, 1);
    EXPECT_EQ(static_cast<int>(field().dropItems.size()), c.pickups);
    EXPECT_EQ(CoinValue(field()), c.value);
    for (const DropItem* d : field().dropItems) EXPECT_EQ(d->attractDelay, c.attractDelay);
    if (!c.kinds.empty()) {
      EXPECT_EQ(DropKinds(field()), c.kinds);
    }
    EXPECT_EQ(CountEffects(field(), ExplosionType::Destroy), 1);
    EXPECT_EQ(CountEffects(field(), ExplosionType::Particle), 18);
    // Opened: shown open and never opened again.
    ClearObjects(field());
    // Up is still held and the player still stands at the chest, so only its progress keeps it
    // from paying out twice. The single draw, with source x 80 instead of the closed 0, shows that
    // the prompt is gone too.
    const std::vector<Draw> draws = UpdateOnce(chest, field());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].srcX, 80);
    EXPECT_TRUE(field().dropItems.empty());
    chest.dead = 1;
    // The next row queues its own draws, and the loot depends on their exact order.
    KitTestReset();
  }
}

// One condition is withheld at a time: first up is held with hurt at 5, then hurt is 0 without the
// key, and last both are right while the window is open.
TEST_F(BlockPickup, ChestWaitsForTheHurtFlagAndOpensUnderAnOpenWindow) {
  Block& chest = Add(1, 400, 400);
  StandAt(410, 430);
  Game().inputMask = 8;
  player().hurt = 5;
  Walk(chest, 3);
  EXPECT_EQ(chest.progress, 0);
  player().hurt = 0;
  Game().inputMask = 0;
  Walk(chest);
  EXPECT_EQ(chest.progress, 0);
  // Its checks run always: up opens it while the pause window is open.
  field().overlayMode = 1;
  Game().inputMask = 8;
  Walk(chest);
  EXPECT_EQ(chest.progress, 1);
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Recovery1), 1);
}

// A count of -1 is lifted to 0 before the pickup is added. With a limit of 1 the first pick goes
// from -1 to 1 and the second stays at 1, yet the block, the banner and the sound come both times.
TEST_F(BlockPickup, ConsumablesStackToTheCharactersLimitOrNineInTheTower) {
  Game().character = 2;
  GameState& game = Game();
  game.itemCounts[2] = -1;
  for (int pick = 0; pick < 2; ++pick) {
    Block& b = Add(182, 400, 400);
    StandAt(405, 405);
    Walk(b);
    EXPECT_EQ(b.dead, 1);
    EXPECT_EQ(game.itemCounts[2], 1);
    EXPECT_EQ(std::vector<int>({field().bannerKind, field().bannerValue}),
              std::vector<int>({static_cast<int>(BannerKind::ConsumableGot), 2}));
  }
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Stone1), 2);

  game.towerMode = 1;
  game.itemCounts[1] = -1;
  // The player has not moved since the last StandAt, so each new block is taken in its first walk.
  // Nine picks fill the count to 9 and the tenth leaves it there.
  for (int pick = 0; pick < 10; ++pick) Walk(Add(181, 400, 400));
  EXPECT_EQ(game.itemCounts[1], 9);

  // A character outside the table has no room: the pickup still goes.
  game.towerMode = 0;
  // With a limit of 0 the count still leaves -1, but stops at 0.
  game.character = 0;
  game.itemCounts[3] = -1;
  Block& stray = Add(183, 400, 400);
  Walk(stray);
  EXPECT_EQ(stray.dead, 1);
  EXPECT_EQ(game.itemCounts[3], 0);
}

// Type 172 looks at flag 32, and type 173 in the next test at flag 33: the type less 140. An owned
// piece must go before it draws or sounds, which is why the whole trace has to be empty.
TEST_F(BlockPickup, OwnedEquipmentVanishesWithoutAnyKitCall) {
  Game().doorKeys[32] = 1;
  Block& b = Add(172, 400, 400);
  kit_harness::ClearTrace();
  b.Update(&field());
  EXPECT_EQ(b.dead, 1);
  EXPECT_TRUE(kit_harness::Trace().empty());
}

TEST_F(BlockPickup, EquipmentTakenSetsItsFlagWithItsBanner) {
  Block& b = Add(173, 400, 400);
  StandAt(405, 405);
  Walk(b);
  EXPECT_EQ(b.dead, 1);
  EXPECT_EQ(Game().doorKeys[33], 1);
  EXPECT_EQ(field().bannerKind, 23);
  EXPECT_EQ(CountSound(fixture(), SoundEffect::TBox1), 1);
}

TEST_F(BlockPickup, KeyDoorOpensOnlyWithTheKeyAndStaysOpen) {
  Block& door = Add(79, 400, 400);
  StandAt(350, 420);  // within 40 pixels left of the door
  Walk(door, 30);
  EXPECT_EQ(std::vector<int>({door.state, door.solid}), std::vector<int>({0, 1}));

  // The key lies far from the door, so that taking it and standing at the door are separate steps.
  Block& key = Add(78, 1000, 400);
  StandAt(1005, 405);
  Walk(key);
  EXPECT_EQ(key.dead, 1);
  EXPECT_EQ(field().stageKeyHeld, 1);
  StandAt(350, 420);
  int walks = 0;
  // The limit of 100 turns a door that never opens into a failed check instead of an endless loop.
  while (door.solid && walks < 100) {
    Walk(door);
    ++walks;
  }
  EXPECT_EQ(walks, 20);
  EXPECT_EQ(CountSound(fixture(), SoundEffect::DoorOpen2), 1);
  // Enough updates to overrun a signed 16-bit counter, so frame has to stop at 40 and not merely
  // count on. By then the door panel has no width left to draw.
  for (int i = 0; i < 40000; ++i) door.Update(&field());
  EXPECT_EQ(door.frame, 40);
  const std::vector<Draw> draws = UpdateOnce(door, field());
  ASSERT_EQ(draws.size(), 1u) << "only the frame";
  EXPECT_EQ(draws[0].width, 40);
}

TEST_F(BlockPickup, DoorsAskForTheirActionWhenStoodAt) {
  const struct {
    int16_t type;
    uint8_t tower, standing;
    int action;
  } cases[] = {{92, 0, 1, 2}, {93, 0, 1, 3}, {95, 1, 1, 5}, {94, 0, 0, 99}, {91, 0, 1, 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE("door " + std::to_string(c.type));
    // 99 marks an untouched request: the last two rows expect to find it again, one for want of
    // standing and one because door 91 asks for nothing.
    Game().pendingBlockAction = 99;
    field().towerStage = c.tower;
    Block& door = Add(c.type, 400, 400);
    StandAt(450, 450);
    player().standing = c.standing;
    Walk(door);
    EXPECT_EQ(Game().pendingBlockAction, c.action);
    door.dead = 1;
  }
}

TEST_F(BlockPickup, RecoveryPickupsHealTheirShare) {
  Player& p = player();
  Block& hp = Add(88, 400, 400);
  p.hp = 3;
  p.maxHp = 15;
  StandAt(405, 405);
  Walk(hp);
  // The gain is half of 15 with the fraction dropped, so 3 + 7 = 10. Magic below goes from 9 to
  // its maximum of 10 and no further.
  EXPECT_EQ(p.hp, 10);
  EXPECT_EQ(hp.dead, 1);
  EXPECT_EQ(CountSound(fixture(), SoundEffect::Recovery1), 1);
  EXPECT_EQ(CountEffects(field(), ExplosionType::ScreenFlash), 1);

  Block& mp = Add(89, 400, 400);
  p.mp = 9;
  p.maxMp = 10;
  Walk(mp);
  EXPECT_EQ(p.mp, 10);
}

TEST_F(BlockPickup, CureIsTakenOnlyWithItsCornerInsideThePlayer) {
  Game().ailmentActive = 1;
  Game().ailmentTimer = 300;
  Block& cure = Add(131, 400, 400);
  // The comparison is strict: with the left edge at 400 the corner at 400 is not inside, and one
  // pixel further left it is.
  StandAt(400, 380);  // the box's left edge passes through the corner
  Walk(cure);
  EXPECT_EQ(cure.dead, 0);
  StandAt(399, 380);
  Walk(cure);
  EXPECT_EQ(cure.dead, 1);
  EXPECT_EQ(std::vector<int>({Game().ailmentActive, Game().ailmentTimer}), std::vector<int>({0, 0}));
}

TEST_F(BlockPickup, AirPickupBreathesOnlyInRunningFrames) {
  Block& air = Add(125, 400, 400);
  field().overlayMode = 1;
  Walk(air, 100);
  EXPECT_EQ(CountEffects(field(), ExplosionType::Air), 0);
  field().overlayMode = 0;
  Walk(air, 83);
  EXPECT_EQ(CountEffects(field(), ExplosionType::Air), 3);
  player().airLeft = 10;
  StandAt(405, 395);
  Walk(air);
  EXPECT_EQ(air.dead, 1);
  EXPECT_EQ(player().airLeft, 2000);
}

// The block moves one pixel every 11 walks. Walk 11 gives 399, walk 121 gives the top at 389, and
// another 121 walks bring it back to 400.
TEST_F(BlockPickup, RecoveryPickupBobsElevenPixelsEachWay) {
  Block& b = Add(121, 400, 400);
  std::vector<float> ys;
  for (int i = 1; i <= 242; ++i) {
    Walk(b);
    if (i == 11 || i == 121 || i == 242) ys.push_back(b.y);
  }
  EXPECT_EQ(ys, std::vector<float>({399.0f, 389.0f, 400.0f}));
}

// The wave index is the type less 100. The player's box touches both areas, and triggerArea holds
// whichever was walked last, so the order of the two walks decides it.
TEST_F(BlockPickup, TriggerAreasMarkTheirWavesAndTheLaterOneWins) {
  Block& first = Add(101, 400, 400);
  Block& second = Add(103, 440, 400);
  field().waveStates[3] = 2;  // already released: stays
  StandAt(420, 420);
  Walk(first);
  Walk(second);
  EXPECT_EQ(std::vector<int>({field().waveStates[1], field().waveStates[3]}), std::vector<int>({1, 2}));
  EXPECT_EQ(player().triggerArea, 3);
}

TEST_F(BlockPickup, EventSpotAsksForItsEventEveryFrameOfTheTouch) {
  Block& spot = Add(235, 400, 400);
  field().overlayMode = 1;
  StandAt(405, 405);
  for (int i = 0; i < 3; ++i) {
    // Cleared on each pass, so that the request has to be made anew and cannot be left over from
    // the frame before.
    Game().pendingEventId = 0;
    const std::vector<Draw> draws = UpdateOnce(spot, field());
    EXPECT_EQ(Game().pendingEventId, 145);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(std::vector<int>({draws[1].x, draws[1].y, draws[1].x2, draws[1].y2}),
              std::vector<int>({400, 340, 440, 380}));
  }
  StandAt(1000, 1000);
  Game().pendingEventId = 0;
  // Away from the spot the second draw, the mark above the cell, disappears and one draw remains.
  EXPECT_EQ(UpdateOnce(spot, field()).size(), 1u);
  EXPECT_EQ(Game().pendingEventId, 0);
}

}  // namespace
