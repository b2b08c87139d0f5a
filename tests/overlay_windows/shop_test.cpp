// The stone shop with its popups and prices, and the music box.
#include <string>
#include <vector>

#include "core/achievements.h"
#include "overlay_windows/overlay_test_support.h"

namespace overlay_test {
namespace {

// Drives the stone shop and the music box through the overlay window, one frame per input, and
// reads the outcome from the window's state, the game state and the kit trace. A test opens the
// window with made-up pictures, sets the cursor directly and presses Decide; an empty frame has to
// follow before the next press counts. In the shop, Decide leads either to the confirm popup,
// state 1, or to a refusal popup with another state.
constexpr KitHandle kParts = WindowPicture(1);
constexpr KitHandle kStrings = WindowPicture(2);

class ShopTest : public OverlayTest {
 protected:
  // The shop for the character with the stones, the cursor on the row.
  void OpenShop(int character, int stones, int row) {
    game().character = static_cast<uint8_t>(character);
    game().stones = static_cast<uint8_t>(stones);
    OpenWithPictures(OverlayMode::StoneShop);
    window().listCursor = static_cast<int16_t>(row);
    Frame();  // nothing held: the latch of the last press is let go
  }
  void Decide() {
    Frame(0, {InputAction::Decide});
  }
  // Decide, and yes in the confirm popup when it opens.
  void Buy() {
    // The empty frame lets go of the first press, so the second Decide is taken as a new one.
    // After a refusal the state is not 1, and the refusal popup is left open.
    Decide();
    Frame();
    if (window().shopState == 1) {
      Decide();
      Frame();
    }
  }
  std::vector<KitTraceEvent> Popups() { return kit_harness::TraceOf("KitDrawImageRectRotated"); }
};

TEST_F(ShopTest, ResetLoadsTheWindowPicturesOfItsMode) {
  struct Case {
    OverlayMode mode;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {OverlayMode::StoneShop,
       {"./data/gsx/system/stone_shop_parts.png", "./data/gsx/system/stone_shop_string.png",
        "./patch1/gsx/system/stone_shop_string2.png"}},
      {OverlayMode::MusicBox,
       {"./patch2/gsx/system/music_box_parts.png", "./patch2/gsx/system/music_box_string.png"}},
      {OverlayMode::Pause, {}},
  };
  // Counted before the first reset, so each mode must hold exactly its own pictures on top of it:
  // 3 for the shop, 2 for the music box, 0 for the pause panel.
  const int base = kit_harness::LiveHandleCount();
  for (const Case& c : cases) {
    // The file has to exist before the reset loads it; substr(2) cuts the leading "./" to get a
    // path inside the fixture's folder.
    for (const std::string& path : c.paths) fixture_.folder().WritePicture(path.substr(2));
    field().SetOverlayMode(ToByte(c.mode));
    kit_harness::ClearTrace();
    window().Reset();
    std::vector<std::string> loaded;
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage")) loaded.push_back(e.text);
    EXPECT_EQ(loaded, c.paths);
    for (size_t i = 0; i < c.paths.size(); ++i) EXPECT_GT(window().pictures[i + 1].get(), 0);
    EXPECT_EQ(window().pictures[0].get(), 0);
    // The pictures of the reset before are deleted.
    EXPECT_EQ(kit_harness::LiveHandleCount(), base + int(c.paths.size()));
  }
  EXPECT_EQ(window().pictures[1].get(), 0);
}

TEST_F(ShopTest, BuyingAMaximumHitPointRaise) {
  // The maximum is kept both in the game state and on the live player, and the purchase must raise
  // both. The price here is 2 stones, from 4 down to 2.
  game().maxHp = 10;
  field().player.maxHp = 10;
  OpenShop(1, 4, 0);
  Decide();
  EXPECT_EQ(window().shopState, 1);
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select2)}));
  Frame();
  Decide();
  EXPECT_EQ(window().shopState, 0);
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Recovery1)}));
  EXPECT_EQ(game().stones, 2);
  EXPECT_EQ(game().maxHp, 11);
  EXPECT_EQ(field().player.maxHp, 11);
}

TEST_F(ShopTest, RefusalsShowTheirPopup) {
  struct Case {
    int character, stones, row;
    int16_t playerMaxHp, playerMaxMp;
    int16_t boughtFlag;  // purchase flag 31 + row - 2 set
    uint8_t state;
  };
  // The price is checked before the bought flag: on row 3 with the flag set, 4 stones give state 2
  // and 9 stones give state 4. The limit answers at its exact value: character 1 gets state 6 at
  // 14 hit points, while 15 opens the confirm popup. Characters 0 and 3 get state 2 even with 255
  // stones.
  const Case cases[] = {
      {1, 1, 0, 10, 10, 0, 2},  {1, 9, 0, 14, 10, 0, 6}, {1, 9, 1, 10, 28, 0, 6},
      {2, 9, 0, 7, 10, 0, 6},   {2, 9, 1, 5, 14, 0, 6},  {1, 9, 0, 15, 10, 0, 1},
      {1, 9, 3, 10, 10, 1, 4},  {1, 4, 3, 10, 10, 1, 2}, {1, 9, 4, 10, 10, 0, 1},
      {3, 255, 5, 10, 10, 0, 2}, {3, 255, 0, 10, 10, 0, 2}, {0, 255, 5, 10, 10, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " stones " << c.stones
                                    << " row " << c.row);
    field().player.maxHp = c.playerMaxHp;
    field().player.maxMp = c.playerMaxMp;
    for (int flag = 31; flag <= 33; ++flag) game().purchaseFlags[flag] = 0;
    // Row 3 gives flag 31 + 3 - 2 = 32. The three flags are cleared first so that no case inherits
    // a purchase.
    if (c.boughtFlag != 0) game().purchaseFlags[31 + c.row - 2] = 1;
    OpenShop(c.character, c.stones, c.row);
    Decide();
    EXPECT_EQ(window().shopState, c.state);
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(c.state == 1 ? SoundEffect::Select2 : SoundEffect::Select3)}));
  }
}

TEST_F(ShopTest, AResultPopupZoomsInHoldsUntilDecideThenZoomsOut) {
  OpenShop(1, 0, 0);
  Decide();
  ASSERT_EQ(window().shopState, 2);
  std::vector<double> scales;
  for (int i = 0; i < 12; ++i) {
    Frame();
    ASSERT_EQ(Popups().size(), 1u);
    scales.push_back(Popups()[0].args[6]);
  }
  // Eleven frames go from 0.0 to 1.0 in tenths; the twelfth shows that the popup then holds its
  // size.
  const std::vector<double> zoomIn = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.0};
  for (size_t i = 0; i < zoomIn.size(); ++i) EXPECT_NEAR(scales[i], zoomIn[i], 1e-9) << i;
  const auto content = CellsOf(kStrings);
  EXPECT_NE(std::find(content.begin(), content.end(), Cell{kStrings, 220, 78, 210, 26, 323, 270}),
            content.end());
  Decide();
  int frames = 0;
  // The limit of 20 keeps a popup that never closes from hanging the test. The frame that returns
  // the state to 0 already draws no popup.
  while (window().shopState != 0 && frames < 20) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ShopTest, TheOtherGoodsAndTheAchievement) {
  game().money = 999000;
  OpenShop(2, 3, 5);
  Buy();
  EXPECT_EQ(game().stones, 2);
  // One stone sells for 3000: 999000 + 3000 = 1002000.
  EXPECT_EQ(game().money, 1002000);  // not held at 999999

  OpenShop(1, 5, 3);
  Buy();
  EXPECT_EQ(game().purchaseFlags[32], 1);
  EXPECT_EQ(game().stones, 0);
  // Opened again with the full price of 5 stones, so the refusal comes from the flag and not from
  // a lack of stones.
  OpenShop(1, 5, 3);
  Decide();
  EXPECT_EQ(window().shopState, 4);

  // One raise short of the limits: 13 becomes 14 while the magic maximum is already 28, and that
  // purchase sets off the achievement. The trigger holds the achievement's id less one.
  game().maxHp = 13;
  game().maxMp = 28;
  field().player.maxHp = 13;
  field().player.maxMp = 28;
  OpenShop(1, 2, 0);
  Buy();
  EXPECT_EQ(game().maxHp, 14);
  EXPECT_EQ(game().popupTrigger, static_cast<int>(AchievementId::AllSpecialAbilities) - 1);
}

TEST_F(ShopTest, NoInTheConfirmPopupBuysNothing) {
  OpenShop(1, 9, 1);
  Decide();
  Frame();
  // While the popup is open the direction moves its own cursor, and the list cursor stays on row
  // 1.
  Frame(kPadDown);
  EXPECT_EQ(window().confirmCursor, 1);
  EXPECT_EQ(window().listCursor, 1);
  Frame();
  Decide();
  EXPECT_EQ(window().shopState, 0);
  EXPECT_EQ(game().stones, 9);
}

TEST_F(ShopTest, LeavingEndsTheEvent) {
  for (InputAction action : {InputAction::Decide, InputAction::Cancel}) {
    // Decide leaves from the exit row, 6; Cancel leaves from a goods row as well.
    OpenShop(1, 9, action == InputAction::Decide ? 6 : 2);
    field().eventEnded = 0;
    Frame(0, {action});
    EXPECT_EQ(Mode(), OverlayMode::None);
    EXPECT_EQ(field().eventEnded, 1);
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select2)}));
  }
}

TEST_F(ShopTest, DigitsEndBeforeTheirRightEdge) {
  OpenWithPictures(OverlayMode::StoneShop);
  struct Case {
    int32_t value;
    std::vector<int> xs, digits;
  };
  // Digits are 14 pixels apart and the last one starts 14 before the given edge: 123 starts at 680
  // - 3 * 14 = 638 and ends with 666. Zero still draws one digit.
  const Case cases[] = {
      {123, {638, 652, 666}, {1, 2, 3}},
      {0, {666}, {0}},
      {999999, {596, 610, 624, 638, 652, 666}, {9, 9, 9, 9, 9, 9}},
  };
  for (const Case& c : cases) {
    kit_harness::ClearTrace();
    window().DrawShopDigits(c.value, 680, 345);
    const auto cells = CellsOf(kStrings);
    ASSERT_EQ(cells.size(), c.xs.size()) << c.value;
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i], (Cell{kStrings, 0, 26 * c.digits[i], 30, 26, c.xs[i], 345})) << c.value;
    }
  }
}

// ---- Music box ----

TEST_F(ShopTest, MusicBoxPlaysTheTrackUnderTheCursorAndLeavesItPlaying) {
  OpenWithPictures(OverlayMode::MusicBox);
  Frame(kPadRight);
  EXPECT_EQ(window().musicColumn, 1);
  Frame();
  // The track depends on the column as well as the row, so this is row 4 of column 1.
  window().listCursor = 4;
  Frame(0, {InputAction::Decide});
  const auto music = kit_harness::TraceOf("KitPlayBackgroundMusic");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].text, "res/bgm/boss.ogg");
  EXPECT_TRUE(Sounds().empty());
  Frame();

  for (bool viaExit : {true, false}) {
    OpenWithPictures(OverlayMode::MusicBox);
    field().eventEnded = 0;
    window().listCursor = viaExit ? 6 : 2;
    Frame();
    Frame(0, {viaExit ? InputAction::Decide : InputAction::Cancel});
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select2)}));
    EXPECT_EQ(Mode(), OverlayMode::None);
    EXPECT_EQ(field().eventEnded, 1);
    // The trace holds just the leaving frame, so this shows that neither way out stops the music.
    EXPECT_EQ(kit_harness::CountTrace("KitStopBackgroundMusic"), 0);
  }
}

}  // namespace
}  // namespace overlay_test
