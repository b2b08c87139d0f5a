// The message banner as the player sees it: how long it shows, what replaces
// it, the pause holding it, and each kind's text (CP932 bytes), icons and
// offsets, read from the kit trace.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/banner_kind.h"
#include "core/content_tables.h"
#include "hud_trace.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"

namespace {

using hud_test::Cell;
using hud_test::CellsOf;
using hud_test::EffectSheet;
using hud_test::Text;
using hud_test::UiSheet;

// Posts a banner by kind and value with PostMessageBanner, draws it with DrawMessageBanner and
// compares the trace of that draw with cells and texts worked out here. The cases build on the
// field HudTest sets up afresh and on bannerTimer, which a post starts at 150 and a draw lowers by
// one unless a window holds it. A case must therefore post before it draws, and a loop of draws
// stands for that many frames. Expected x positions are computed from measured text widths, so
// both sides follow the same font.
constexpr int kWhite = 0xFFFFFF;
// The frame at rest: sheet, source corner 192, 462, size 320 by 52, then screen corner 240, 10.
// Its middle is 240 + 160 = 400, the x the plain texts are centred on. The shake case spells out
// its own cell because the last two numbers move.
const Cell kFrame = {UiSheet(3), 192, 462, 320, 52, 240, 10};

// "全ての敵を倒したようだ・・・"
const std::string kAllDefeated =
    "\x91\x53\x82\xc4\x82\xcc\x93\x47\x82\xf0\x93\x7c\x82\xb5\x82\xbd\x82\xe6\x82\xa4\x82\xbe\x81\x45\x81\x45\x81\x45";
// "鍵がかかっている"
const std::string kLocked = "\x8c\xae\x82\xaa\x82\xa9\x82\xa9\x82\xc1\x82\xc4\x82\xa2\x82\xe9";
// " を入手した"
const std::string kGot = "\x20\x82\xf0\x93\xfc\x8e\xe8\x82\xb5\x82\xbd";

// The length is in bytes, not characters: a CP932 kanji counts as two.
int Width(const std::string& bytes) { return KitGetTextWidth(bytes.data(), int(bytes.size())); }

class MessageBanner : public hud_test::HudTest {
 protected:
  // One banner frame drawn alone; the trace holds only its draws.
  void DrawOnce() {
    // Without this the draws of earlier frames would pile up and the exact list comparisons would
    // fail. The draw below also counts the banner down, so looking at one frame through two calls
    // would use up two frames.
    kit_harness::ClearTrace();
    field().DrawMessageBanner();
  }
};

TEST_F(MessageBanner, ShowsFor150FramesAndALaterOneReplacesIt) {
  field().PostMessageBanner(ToInt(BannerKind::Locked), 0);
  std::vector<std::string> shown;  // the text of each frame, "" for none
  for (int frame = 0; frame < 400; ++frame) {
    // The first banner still has 50 frames left here. The new one takes over at once with a full
    // 150, so it covers frames 100 to 249; a queued banner would first appear at 150, and one that
    // kept the old count would be gone by then.
    if (frame == 100) field().PostMessageBanner(ToInt(BannerKind::AllDefeated), 0);
    DrawOnce();
    const auto frames = CellsOf(UiSheet(3));
    const auto texts = hud_test::Texts();
    // Frame and text must come and go together. With the check for exactly one frame cell below,
    // this also makes texts[0] the whole of what was written.
    ASSERT_EQ(frames.size(), texts.size()) << frame;
    if (!frames.empty()) {
      ASSERT_EQ(frames, std::vector<Cell>{kFrame}) << frame;
    }
    shown.push_back(texts.empty() ? "" : texts[0].bytes);
  }
  for (int frame = 0; frame < 400; ++frame) {
    const std::string expected = frame < 100 ? kLocked : frame < 250 ? kAllDefeated : "";
    EXPECT_EQ(shown[size_t(frame)], expected) << frame;
  }
}

TEST_F(MessageBanner, AnOpenWindowHoldsTheBanner) {
  field().PostMessageBanner(ToInt(BannerKind::Locked), 0);
  for (int frame = 0; frame < 10; ++frame) DrawOnce();
  field().SetOverlayMode(1);
  // 500 draws are far more than the 140 frames left, so a count that still ran would have ended
  // the banner long before the checks.
  for (int frame = 0; frame < 500; ++frame) DrawOnce();
  // The trace holds the last draw alone, so one cell means the held banner is still on screen, not
  // hidden.
  EXPECT_EQ(CellsOf(UiSheet(3)).size(), 1u);
  EXPECT_EQ(field().bannerTimer, 140);
  field().SetOverlayMode(0);
  for (int frame = 0; frame < 140; ++frame) DrawOnce();
  EXPECT_EQ(field().bannerTimer, 0);
  // The draw before this one brought the count to 0. This one must leave the whole trace empty,
  // not just its cells and texts.
  DrawOnce();
  EXPECT_TRUE(kit_harness::Trace().empty());
}

TEST_F(MessageBanner, FixedTextsAreCentredAt400) {
  // A sample of the table's texts as bytes: first, last and the longest.
  struct Case {
    BannerKind kind;
    std::string bytes;
  };
  const Case cases[] = {
      {BannerKind::Locked, kLocked},
      {BannerKind::AllDefeated, kAllDefeated},
      // "ランス・オブ・ヴェスパーを習得"
      {BannerKind::SpearLearned,
       "\x83\x89\x83\x93\x83\x58\x81\x45\x83\x49\x83\x75\x81\x45\x83\x94\x83\x46\x83\x58\x83\x70\x81\x5b\x82\xf0"
       "\x8f\x4b\x93\xbe"},
      // "どこか鍵の開く音がした・・・"
      {BannerKind::DistantLock,
       "\x82\xc7\x82\xb1\x82\xa9\x8c\xae\x82\xcc\x8a\x4a\x82\xad\x89\xb9\x82\xaa\x82\xb5\x82\xbd\x81\x45\x81\x45"
       "\x81\x45"},
      // "ルミナスバースト"
      {BannerKind::MagicianSpell4, "\x83\x8b\x83\x7e\x83\x69\x83\x58\x83\x6f\x81\x5b\x83\x58\x83\x67"},
  };
  ASSERT_GT(Width(kLocked), 100);  // the kit measures the text: the halves matter
  for (const Case& c : cases) {
    field().PostMessageBanner(ToInt(c.kind), 0);
    DrawOnce();
    // The half width is an integer division, so an odd width loses its half pixel: 101 wide gives
    // 400 - 50 = 350.
    const std::vector<Text> expected = {{400 - Width(c.bytes) / 2, 28, kWhite, c.bytes, 0}};
    EXPECT_EQ(hud_test::Texts(), expected) << int(ToInt(c.kind));
    EXPECT_EQ(CellsOf(UiSheet(3)), std::vector<Cell>{kFrame});
  }
  // Every kind with a text has one, and every text fits its field.
  for (int kind = 3; kind <= 33; ++kind) {
    // The check works both ways: a text added at 27 or 29 fails it just as a text lost elsewhere
    // does.
    const bool empty = kind == 27 || kind == 29;
    EXPECT_EQ(BannerTexts[kind][0] == '\0', empty) << kind;
  }
}

TEST_F(MessageBanner, KindsWithoutContentShowTheFrameAlone) {
  // The two gaps in the text table are mixed with numbers outside 3 to 33. 200 fits uint8_t but
  // would turn negative if the kind were read as a signed byte. The value 5 is one that the
  // accessory and cast kinds accept, so the missing content is down to the kind.
  for (int kind : {0, 27, 29, 34, 39, 41, 200}) {
    field().PostMessageBanner(uint8_t(kind), 5);
    DrawOnce();
    // This counts picture draws from every sheet, so an icon from another sheet would show up here
    // and not in the next check.
    ASSERT_EQ(kit_harness::CountTrace("KitDrawImageRect"), 1) << kind;
    EXPECT_EQ(CellsOf(UiSheet(3)), std::vector<Cell>{kFrame}) << kind;
    EXPECT_EQ(kit_harness::CountTrace("KitDrawFormattedText"), 0) << kind;
  }
}

TEST_F(MessageBanner, FrameAndIconsShakeButTextDoesNot) {
  // The fractions tell cutting from rounding: 240 + 3.9 becomes 243, 10 - 2.5 becomes 7 and the
  // icon's 14 - 2.5 becomes 11.
  game().shakeX = 3.9f;
  game().shakeY = -2.5f;
  field().PostMessageBanner(ToInt(BannerKind::KeyItemGot), 23);
  DrawOnce();
  const std::string name(KeyItemNames[23]);
  const int w = Width(name);
  EXPECT_EQ(CellsOf(UiSheet(3)), std::vector<Cell>{(Cell{UiSheet(3), 192, 462, 320, 52, 243, 7})});
  EXPECT_EQ(CellsOf(EffectSheet(39)),
            std::vector<Cell>{(Cell{EffectSheet(39), 120, 40, 40, 40, int(float(336 - w / 2) + 3.9f), 11})});
  const auto texts = hud_test::Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 380 - w / 2);
  EXPECT_EQ(texts[0].y, 28);
}

TEST_F(MessageBanner, KeyItemShowsItsIconAndName) {
  struct Case {
    int value;
    std::vector<std::pair<int, int>> icons;  // source cells of effect sheet 39
  };
  // Values 1 to 18 fit rows of six 40-pixel cells counted from value - 1: 8 gives column 1, row 1,
  // so 40, 40. Those from 20 on fit 40 * (value - 20) at y 40: 23 gives 120.
  const Case cases[] = {
      {23, {{120, 40}}}, {8, {{40, 40}}}, {1, {{0, 0}}},     {6, {{200, 0}}},
      {13, {{0, 80}}},   {18, {{200, 80}}}, {20, {{0, 40}}}, {29, {{360, 40}}},
      {19, {}},  // the empty name between the keys and the dolls: no icon
  };
  for (const Case& c : cases) {
    field().PostMessageBanner(ToInt(BannerKind::KeyItemGot), int16_t(c.value));
    DrawOnce();
    const std::string name(KeyItemNames[c.value]);
    const int w = Width(name);
    std::vector<Cell> icons;
    for (const auto& [sx, sy] : c.icons) icons.push_back({EffectSheet(39), sx, sy, 40, 40, 336 - w / 2, 14});
    EXPECT_EQ(CellsOf(EffectSheet(39)), icons) << c.value;
    // w is the width of the name alone, though the line drawn also carries kGot, so the suffix
    // does not shift the start. The icon at 336 - w / 2 is 40 wide and ends 4 pixels before the
    // text.
    const std::vector<Text> text = {{380 - w / 2, 28, kWhite, name + kGot, 0}};
    EXPECT_EQ(hud_test::Texts(), text) << c.value;
  }
  // "セレスタ人形" as bytes, for the record.
  EXPECT_EQ(std::string(KeyItemNames[23]), "\x83\x5a\x83\x8c\x83\x58\x83\x5e\x90\x6c\x8c\x60");
}

TEST_F(MessageBanner, ValuesPastTheirNameTableShowTheFrameAlone) {
  // Both ends of the range are tried. For key items 29 still shows its name in the case above, so
  // 30 is the first value refused; negative values must be refused too, before they index a table.
  const std::pair<BannerKind, int> cases[] = {
      {BannerKind::KeyItemGot, 30},    {BannerKind::KeyItemGot, 35},    {BannerKind::KeyItemGot, -1},
      {BannerKind::AccessoryGot, 42},  {BannerKind::AccessoryGot, -5},  {BannerKind::ConsumableGot, 8},
      {BannerKind::ConsumableGot, -1}, {BannerKind::CastMessage, 20},   {BannerKind::CastMessage, 25},
      {BannerKind::CastMessage, -1},
  };
  for (const auto& [kind, value] : cases) {
    field().PostMessageBanner(ToInt(kind), int16_t(value));
    DrawOnce();
    EXPECT_EQ(kit_harness::CountTrace("KitDrawImageRect"), 1) << int(ToInt(kind)) << " " << value;
    EXPECT_EQ(kit_harness::CountTrace("KitDrawFormattedText"), 0) << int(ToInt(kind)) << " " << value;
  }
}

TEST_F(MessageBanner, AccessoryAndConsumableNamesWithTheUnloadedIconSheet) {
  // "スピリチュアルピアス"
  const std::string spiritual = "\x83\x58\x83\x73\x83\x8a\x83\x60\x83\x85\x83\x41\x83\x8b\x83\x73\x83\x41\x83\x58";
  ASSERT_EQ(std::string(AccessoryNames[5]), spiritual);
  // The icon sheet is never loaded: its empty handle draws nothing.
  game().uiSheets[6] = kKitNoHandle;
  struct Case {
    BannerKind kind;
    int value;
    std::string name;
    int textY;
    Cell icon;  // at x offset from 0 - w / 2
  };
  const int wAcc = Width(spiritual);
  // "ケーキ"
  const std::string cake = "\x83\x50\x81\x5b\x83\x4c";
  const int wCake = Width(cake);
  // Accessory icons fit rows of thirteen 30-pixel cells counted from value - 1: 20 gives 19 = 13 +
  // 6, so 180, 30. The consumable uses the row at y 90: 3 gives 2 * 30 = 60. The two kinds also
  // differ by a pixel in icon and text position.
  const Case cases[] = {
      {BannerKind::AccessoryGot, 5, spiritual, 27, {kKitNoHandle, 120, 0, 30, 30, 335 - wAcc / 2, 20}},
      {BannerKind::AccessoryGot, 20, AccessoryNames[20], 27,
       {kKitNoHandle, 180, 30, 30, 30, 335 - Width(AccessoryNames[20]) / 2, 20}},
      {BannerKind::AccessoryGot, 30, AccessoryNames[30], 27,
       {kKitNoHandle, 90, 60, 30, 30, 335 - Width(AccessoryNames[30]) / 2, 20}},
      {BannerKind::ConsumableGot, 3, cake, 28, {kKitNoHandle, 60, 90, 30, 30, 336 - wCake / 2, 19}},
  };
  for (const Case& c : cases) {
    field().PostMessageBanner(ToInt(c.kind), int16_t(c.value));
    DrawOnce();
    const int w = Width(c.name);
    const std::vector<Text> text = {{380 - w / 2, c.textY, kWhite, c.name + kGot, 0}};
    EXPECT_EQ(hud_test::Texts(), text) << c.value;
    // The trace records the call even though the kit refuses the handle, so the icon's place can
    // still be checked.
    EXPECT_EQ(CellsOf(kKitNoHandle), std::vector<Cell>{c.icon}) << c.value;
    EXPECT_EQ(CellsOf(UiSheet(3)), std::vector<Cell>{kFrame});
  }
  // Nothing reaches the screen from the empty sheet: the kit refuses it.
  EXPECT_LT(KitDrawImageRect(0, 0, 0, 0, 30, 30, kKitNoHandle, 1, 0), 0);
}

TEST_F(MessageBanner, CrystalGlowsAroundItsCentre) {
  // "魔導結晶を手に入れた"
  const std::string text = "\x96\x82\x93\xb1\x8c\x8b\x8f\xbb\x82\xf0\x8e\xe8\x82\xc9\x93\xfc\x82\xea\x82\xbd";
  const int h = Width(text) / 2;
  for (int extra : {0, 1}) {
    field().PostMessageBanner(ToInt(BannerKind::CrystalGot), 0);
    // The loop draws KitRandom(2) anew at each test: 0 every time gives three
    // passes, 1 every time four.
    if (extra == 0) {
      // The test that ends the loop draws a value as well: passes 0, 1 and 2 are below 3 and the
      // fourth test stops. With ones the limit is 4 and a fifth test is needed.
      KitTestQueueRandom({0, 0, 0, 0});
    } else {
      KitTestQueueRandom({1, 1, 1, 1, 1});
    }
    DrawOnce();
    // A limit drawn once ahead of the loop would leave three or four queued values behind.
    EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
    const auto crystals = kit_harness::TraceOf("KitDrawImageRectRotated");
    // One plain crystal comes before the passes: 1 + 3 or 1 + 4.
    ASSERT_EQ(crystals.size(), size_t(4 + extra));
    for (size_t i = 0; i < crystals.size(); ++i) {
      const auto& e = crystals[i];
      EXPECT_EQ(e.args, (std::vector<double>{double(385 - h), 35, 40, 0, 40, 40, 1.0, 0.0,
                                             double(EffectSheet(15)), 1, 0}));
      // The passes repeat the first draw with the same place and size; blending alone tells them
      // apart.
      EXPECT_EQ(e.blendMode, i == 0 ? 0 : 2) << i;
      EXPECT_EQ(e.blendParam, i == 0 ? 0 : 16) << i;
    }
    const std::vector<Text> expected = {{415 - h, 27, kWhite, text, 0}};
    EXPECT_EQ(hud_test::Texts(), expected);
  }
}

TEST_F(MessageBanner, CastMessagesAreTextNeverAFormat) {
  field().PostMessageBanner(ToInt(BannerKind::CastMessage), 5);
  DrawOnce();
  const std::string silver(CastMessages[5]);
  const std::vector<Text> expected = {{400 - Width(silver) / 2, 28, kWhite, silver, 0}};
  // The bytes must arrive exactly as the table holds them, with nothing in them taken as a
  // formatting code.
  EXPECT_EQ(hud_test::Texts(), expected);
  // The empty entry 0 draws an empty line in the frame.
  field().PostMessageBanner(ToInt(BannerKind::CastMessage), 0);
  DrawOnce();
  const std::vector<Text> empty = {{400, 28, kWhite, "", 0}};
  EXPECT_EQ(hud_test::Texts(), empty);
}

}  // namespace
