// The mansion shop: the window over a still panel, the checks of a choice,
// the purchase, the popups' zoom, the owned marks and the list's wrap.
#include <string>

#include "core/content_tables.h"
#include "stage_select_fixture.h"

namespace {

class MansionShopTest : public StageSelectTest {
 protected:
  // The floor map in floor 1 room 1 with its shop open on the row.
  MansionShop& OpenShop(int row = 0) {
    SceneStageSelect& s = OpenIn(1, 1);
    // The row is set before the window opens because opening keeps the cursor where it was. No key
    // presses are needed to reach a row.
    s.shop->cursor = static_cast<uint8_t>(row);
    s.commandCursor = SceneStageSelect::kShop;
    Press(kDecide);
    EXPECT_EQ(s.shop->open, 1);
    return *s.shop;
  }
};

TEST_F(MansionShopTest, TheOpenWindowTakesTheInputWhileTheMapAnimatesUnderIt) {
  MansionShop& shop = OpenShop();
  SceneStageSelect& s = Map();
  const int counter = s.walkCounter;
  KitTraceClear();
  Press(kPadDown);
  EXPECT_EQ(shop.cursor, 1);
  EXPECT_EQ(s.commandCursor, SceneStageSelect::kShop) << "the panel does not move";
  EXPECT_NE(s.walkCounter, counter);
  // Press runs two frames, the held one and the released one, so two draws fit one talisman a
  // frame.
  EXPECT_EQ(DrawsOf(kTalisman).size(), 2u);
  bool dimmed = false;
  const std::vector<KitTraceEvent> trace = KitTraceEvents();
  // The dimming is a rectangle over the full 800x600 screen drawn right after a blend mode with
  // parameter 168. Each rectangle is judged by the event before it, so the loop starts at 1.
  for (size_t i = 1; i < trace.size(); ++i) {
    const KitTraceEvent& e = trace[i];
    if (e.op == "KitDrawRectangle" && e.args[0] == 0 && e.args[1] == 0 && e.args[2] == 800 && e.args[3] == 600) {
      dimmed = trace[i - 1].op == "KitSetBlendMode" && trace[i - 1].args[1] == 168;
    }
  }
  EXPECT_TRUE(dimmed);
}

TEST_F(MansionShopTest, TheChecksOfAConsumableAndItsPurchase) {
  struct Case {
    int money;
    int16_t carried;
    int popup;
    KitHandle sound;
  };
  // The first case is one short of the price of 500, the second has the money but already carries
  // 5, and the third passes both checks. The carried count of -1 stands for none.
  for (const Case& c : {Case{499, -1, MansionShop::kNoMoney, kBackSound}, Case{500, 5, MansionShop::kAtLimit, kBackSound},
                        Case{500, -1, MansionShop::kConfirm, kDecideSound}}) {
    SCOPED_TRACE(c.money);
    // Each case needs a fresh game, because the money, the open window and the trace of the case
    // before would carry over.
    TearDown();
    SetUp();
    game.money = c.money;
    game.itemCounts[1] = c.carried;
    MansionShop& shop = OpenShop();
    const KitHandle purchase = shop.PurchaseSound();
    KitTraceClear();
    Press(kDecide);
    EXPECT_EQ(shop.popup, c.popup);
    EXPECT_EQ(Plays(c.sound), 1);
    if (c.popup != MansionShop::kConfirm) continue;
    EXPECT_EQ(shop.choice, MansionShop::kYes);
    Frames(9);  // the confirmation opens
    Press(kDecide);
    EXPECT_EQ(game.money, 0);
    // A count of -1 becomes 1, not 0, so the purchase does not simply add one to the stored value.
    EXPECT_EQ(game.itemCounts[1], 1);
    // A handle of 0 would make the count of plays below meaningless.
    EXPECT_GT(purchase, 0);
    EXPECT_EQ(Plays(purchase), 1);
    EXPECT_EQ(shop.popup, MansionShop::kList) << "the confirmation vanishes at once";
  }
}

TEST_F(MansionShopTest, NoClosesSilentlyAndCancelWithTheRefusalSound) {
  game.money = 100000;
  MansionShop& shop = OpenShop(3);
  Press(kDecide);
  Frames(10);
  KitTraceClear();
  Press(kPadDown);
  EXPECT_EQ(shop.choice, MansionShop::kNo);
  EXPECT_EQ(Plays(kMoveSound), 1);
  Press(kDecide);
  EXPECT_EQ(shop.popup, MansionShop::kList);
  EXPECT_EQ(Plays(kDecideSound) + Plays(kBackSound), 0);
  EXPECT_EQ(game.money, 100000);
  // The confirmation is opened a second time, and cancel comes without waiting for the zoom to
  // finish.
  Press(kDecide);
  KitTraceClear();
  Press(kCancel);
  EXPECT_EQ(shop.popup, MansionShop::kList);
  EXPECT_EQ(Plays(kBackSound), 1);
  // Cancel closed the popup alone and left the shop window open.
  EXPECT_EQ(shop.open, 1);
}

TEST_F(MansionShopTest, AnOwnedAccessoryShowsOneOfOneAndItsPopupZoomsInAndOut) {
  game.money = 100000;
  // Flag 1 belongs to the accessory on row 7. The money is ample, so it cannot be the reason for
  // the refusal.
  game.purchaseFlags[1] = 1;
  MansionShop& shop = OpenShop(7);
  KitTraceClear();
  Frame();
  // Digit d is cut from y = 26 * d, so both draws show a 1: the owned count at x 614 and the limit
  // at 644.
  EXPECT_TRUE(Drew(kShopStrings, 0, 26, 614, 425));
  EXPECT_TRUE(Drew(kShopStrings, 0, 26, 644, 425));
  Press(kDecide);
  EXPECT_EQ(shop.popup, MansionShop::kOwned);
  // The press's second frame drew at zoom 0; nine more reach 50.
  Frames(9);
  EXPECT_EQ(shop.zoom, 50.0f);
  Frames(5);
  EXPECT_EQ(shop.zoom, 50.0f) << "held until decide or cancel";
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kShopStrings, 220, 130, 300, 270));
  Press(kPadUp);
  EXPECT_EQ(shop.zoom, 50.0f) << "up moves nothing";
  Press(kCancel);
  EXPECT_EQ(shop.popup, MansionShop::kOwned);
  // The two frames of the press each add 5: 50, 55, 60.
  EXPECT_EQ(shop.zoom, 60.0f) << "closing from the press on";
  // Eight more steps give 60 + 8 * 5 = 100, which is not yet past 100. The ninth gives 105 and the
  // popup goes.
  Frames(8);
  EXPECT_EQ(shop.popup, MansionShop::kOwned);
  Frame();
  EXPECT_EQ(shop.popup, MansionShop::kList) << "gone once the zoom passes 100";
}

TEST_F(MansionShopTest, HoldingDownWrapsPastTheExitRowAndTheCursorIsKeptOnReopening) {
  MansionShop& shop = OpenShop(12);
  SceneStageSelect& s = Map();
  KitTraceClear();
  Hold(kPadDown);
  Frame();  // 13
  Frames(20);
  Frame();  // the repeat: 14, the exit row
  Frames(2);  // 0
  Release();
  Frame();
  EXPECT_EQ(shop.cursor, 0);
  // Rows 12 to 13, 14 and 0 are three moves, and wrapping sounds like any other move.
  EXPECT_EQ(Plays(kMoveSound), 3);
  Press(kPadUp);
  EXPECT_EQ(shop.cursor, 14);
  KitTraceClear();
  Frame();
  EXPECT_EQ(CountDraws(DrawsOf(kShopParts), 0, 520, 215, 472), 2) << "the cursor bar, twice, on the exit row";
  Press(kDecide);
  EXPECT_EQ(shop.open, 0);
  EXPECT_EQ(Plays(kDecideSound), 1);
  Press(kDecide);
  EXPECT_EQ(shop.open, 1) << "the shop command again";
  EXPECT_EQ(shop.cursor, 14);
  (void)s;
}

TEST_F(MansionShopTest, NumbersAreRightAlignedFourteenPixelsApart) {
  MansionShop& shop = OpenShop();
  KitTraceClear();
  shop.DrawNumber(12345, 480, 90);
  const std::vector<KitTraceEvent> digits = DrawsOf(kShopStrings);
  ASSERT_EQ(digits.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // The x argument is the right edge: five digits start at 480 - 5 * 14 = 410, and digit i + 1
    // comes from y = 26 * (i + 1).
    EXPECT_EQ(digits[i].args[0], 410 + 14 * i);
    EXPECT_EQ(digits[i].args[3], 26 * (i + 1));
  }
  KitTraceClear();
  shop.DrawNumber(0, 480, 90);
  // Zero still draws one digit, at 480 - 14 = 466.
  ASSERT_EQ(DrawsOf(kShopStrings).size(), 1u);
  EXPECT_TRUE(Drew(kShopStrings, 0, 0, 466, 90));
}

}  // namespace
