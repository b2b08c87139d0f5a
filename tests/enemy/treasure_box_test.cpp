// The treasure box: its content rules, the codes outside the tables, and
// the opening's beam and fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gimmick_test_support.h"
#include "platform/kit_test_control.h"

namespace {

// No picture is loaded behind this handle; the fixture only writes the number into the sprite
// slot.
constexpr KitHandle kChestSheet = 0x48001;

// The members build on one another: field points into f, and scene.hostPlayer points at that
// field's player. They are destroyed in reverse order, so the box goes first, then the scene, then
// the fixture; keep the declarations in this order.
struct Chest {
  FieldFixture f;
  RecordingWorld scene;
  SceneField* field = nullptr;
  std::unique_ptr<Enemy> box;

  // The order here is p5 then p4, while Params takes p4 then p5. Both are uint8_t, so a swapped
  // pair would compile without a word.
  Chest(uint8_t p5, uint8_t p4) {
    // The player stands exactly where the box is placed, so the first Update already finds it
    // touched. A test that needs a closed box has to move the player away first.
    field = &EmptyFieldWithPlayer(f, 100.0f, 100.0f);
    scene.hostPlayer = &field->player;
    f.game().enemySprites[48] = kChestSheet;
    // With the camera at zero, the traced draw positions can be compared directly with the box's
    // own coordinates.
    f.game().cameraX = f.game().cameraY = 0.0f;
    box = HostedEnemy(scene, 13, 1, 100.0f, 100.0f, Params(p4, p5));
    box->state = 0;  // past its appearing
  }
};

TEST(TreasureBox, GivesItsContentOnceWithItsBanner) {
  const struct {
    // Either code is an index plus 100: p5 105 means purchaseFlags[5], and p4 103 means
    // doorKeys[3].
    uint8_t p5, p4;
    bool owned;
    int accessoryFlag, keyFlag;  // index set to 1, or -1
    int bannerKind, bannerValue;  // 0: no banner
    int itemKind;                 // the item request, 0 for none
  } cases[] = {
      {105, 0, false, 5, -1, 2, 5, 200},
      {105, 103, false, 5, -1, 2, 5, 200},  // the accessory wins
      {0, 103, false, -1, 3, 1, 3, 103},
      {105, 0, true, 5, -1, 0, 0, 0},       // owned: coins instead
      {0, 103, true, -1, 3, 0, 0, 0},
      {0, 99, false, -1, -1, 0, 0, 0},      // neither
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "p5 " << int(c.p5) << " p4 " << int(c.p4) << " owned " << c.owned);
    Chest chest(c.p5, c.p4);
    GameState& game = chest.f.game();
    // Owning is set up by raising the very flag the box would raise, which is why the flag checks
    // below hold for owned and new content alike.
    if (c.owned && c.accessoryFlag >= 0) game.purchaseFlags[c.accessoryFlag] = 1;
    if (c.owned && c.keyFlag >= 0) game.doorKeys[c.keyFlag] = 1;
    // Queued before the Update that opens the box, so the coin amount is fixed: with a draw of 7
    // the value expected below is 87.
    if (c.owned) KitTestQueueRandom({7});
    chest.box->Update(chest.scene);

    EXPECT_EQ(chest.box->state, EnemyState::Dying);
    EXPECT_EQ(chest.f.PlayedSoundEffects(), std::vector<int>({29}));
    // The sums catch stray flags: a sum of 1, together with the check of the named index, means no
    // second flag was raised and an owned one was not counted up to 2.
    int accessories = 0, keys = 0;
    for (int16_t flag : game.purchaseFlags) accessories += flag;
    for (uint8_t flag : game.doorKeys) keys += flag;
    EXPECT_EQ(accessories, c.accessoryFlag >= 0 ? 1 : 0);
    EXPECT_EQ(keys, c.keyFlag >= 0 ? 1 : 0);
    EXPECT_TRUE(c.accessoryFlag < 0 || game.purchaseFlags[c.accessoryFlag] == 1);
    EXPECT_TRUE(c.keyFlag < 0 || game.doorKeys[c.keyFlag] == 1);
    // The banner carries the index (5 or 3) and not the code, with kind 2 for an accessory and
    // kind 1 for a key.
    if (c.bannerKind != 0) {
      ASSERT_EQ(chest.scene.banners.size(), 1u);
      EXPECT_EQ(chest.scene.banners[0].kind, c.bannerKind);
      EXPECT_EQ(chest.scene.banners[0].value, c.bannerValue);
    } else {
      EXPECT_TRUE(chest.scene.banners.empty());
    }
    if (c.itemKind != 0) {
      ASSERT_EQ(chest.scene.itemDrops.size(), 1u);
      EXPECT_EQ(chest.scene.itemDrops[0].kind, c.itemKind);
      EXPECT_EQ(chest.scene.itemDrops[0].x, 120.0f);
      // An accessory is requested as kind 200 with its code 105 in param; a key's code is itself
      // the kind, and its param stays 0.
      EXPECT_EQ(chest.scene.itemDrops[0].param, c.itemKind == 200 ? 105 : 0);
    } else {
      EXPECT_TRUE(chest.scene.itemDrops.empty());
    }
    ASSERT_EQ(chest.scene.coinDrops.size(), c.owned ? 1u : 0u);
    if (c.owned) {
      EXPECT_EQ(chest.scene.coinDrops[0].value, 87);
    }
  }
}

// 50 and 99 lie below 100, while 145 and 140 would be indices 45 and 40. The pair 99 and 103 also
// shows that a nonzero p5 shuts out p4, although 103 alone would give key 3.
TEST(TreasureBox, CodesOutsideTheTablesOpenTheChestAndGiveNothing) {
  const struct {
    uint8_t p5, p4;
  } cases[] = {{50, 0}, {99, 103}, {145, 0}, {255, 0}, {0, 140}, {0, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "p5 " << int(c.p5) << " p4 " << int(c.p4));
    Chest chest(c.p5, c.p4);
    GameState& game = chest.f.game();
    // Both arrays are copied before the Update and compared whole afterwards, so a change at any
    // index shows up.
    const std::vector<int16_t> accessories(std::begin(game.purchaseFlags), std::end(game.purchaseFlags));
    const std::vector<uint8_t> keys(std::begin(game.doorKeys), std::end(game.doorKeys));
    chest.box->Update(chest.scene);
    EXPECT_EQ(chest.box->state, EnemyState::Dying);
    EXPECT_EQ(chest.f.PlayedSoundEffects(), std::vector<int>({29}));
    EXPECT_TRUE(chest.scene.banners.empty());
    EXPECT_TRUE(chest.scene.itemDrops.empty());
    EXPECT_TRUE(chest.scene.coinDrops.empty());
    EXPECT_EQ(accessories, std::vector<int16_t>(std::begin(game.purchaseFlags), std::end(game.purchaseFlags)));
    EXPECT_EQ(keys, std::vector<uint8_t>(std::begin(game.doorKeys), std::end(game.doorKeys)));
  }
}

TEST(TreasureBox, StaysClosedUntilTouchedThenFadesWithTheBeam) {
  Chest chest(0, 0);
  // Puts back the state the fixture skipped, so the appearing runs here; it has to be over within
  // the 50 updates below.
  chest.box->state = EnemyState::New;
  chest.field->player.x = 400.0f;  // away
  for (int i = 0; i < 50; ++i) chest.box->Update(chest.scene);
  EXPECT_EQ(chest.box->state, 0);
  for (int i = 0; i < 30; ++i) chest.box->Update(chest.scene);
  EXPECT_EQ(chest.box->state, 0);
  // While closed the frame stays below 24, the count from which the opening draws its beam.
  EXPECT_LE(chest.box->frame, 23);

  chest.field->player.x = 100.0f;
  chest.box->Update(chest.scene);  // the opening frame
  ASSERT_EQ(chest.box->state, EnemyState::Dying);
  int frames = 0;
  while (!chest.box->dead && frames < 200) {
    // Frame and alpha are read before the step, because the step draws with the old values and
    // then moves on. Alpha only drops below 255 once timerB passes 745: at 800 it is 200.
    const int frame = chest.box->frame;
    const int alpha = 1000 - chest.box->timerB;
    // The draw decides how many extra beams appear: at frame 26 the queued 2 gives 2 + 2 = 4.
    if (frame >= 24) KitTestQueueRandom({frame % 4});
    StepTraced(*chest.box, chest.scene);
    ++frames;
    const auto draws = TracedCalls("KitDrawImageRect");
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].blendParam, std::min(alpha, 255)) << frame;
    EXPECT_EQ(draws[0].args[0], 100 - 29);
    EXPECT_EQ(draws[0].args[1], 100 - 50);
    int beams = 0;
    for (const KitTraceEvent& d : draws) {
      // Beam draws are recognised by the source corner of their cell, (78, 329). The first two are
      // blended with Alpha and the extra ones with Add.
      if (d.args[2] != 78 || d.args[3] != 329) continue;
      ++beams;
      EXPECT_EQ(d.args[0], 100 - 54);
      EXPECT_EQ(d.args[1], 100 - 120);
      EXPECT_EQ(d.blendMode, static_cast<int>(beams <= 2 ? KitBlendMode::Alpha : KitBlendMode::Add));
    }
    EXPECT_EQ(beams, frame >= 24 ? 2 + frame % 4 : 0) << frame;
    // Six frames per cell: columns 0, 100 and 200 of the top row, then column 0 of the row at 100
    // for frames 18 to 23, and column 100 of that row from 24 on.
    const int column = frame < 6 ? 0 : frame < 12 ? 100 : frame < 18 ? 200 : 0;
    EXPECT_EQ(draws[0].args[2], frame < 24 ? column : 100) << frame;
    EXPECT_EQ(draws[0].args[3], frame < 18 ? 0 : 100) << frame;
  }
  EXPECT_EQ(frames, 81);

  // A window holds the fade.
  Chest held(0, 0);
  // Opened first with no window up; the 100 updates after that are more than the 81 the whole fade
  // takes, so a fade that ran on would end in a dead box.
  held.box->Update(held.scene);
  held.scene.overlayMode = 1;
  for (int i = 0; i < 100; ++i) held.box->Update(held.scene);
  EXPECT_EQ(held.box->frame, 0);
  EXPECT_FALSE(held.box->dead);
}

// The player overlaps the box here too, but without an Update nothing looks at the touch, so the
// state can only change through the damage call.
TEST(TreasureBox, ShotsPassIt) {
  Chest chest(105, 0);
  EXPECT_FALSE(chest.box->TakeDamage(100));
  EXPECT_EQ(chest.box->state, 0);
}

}  // namespace
