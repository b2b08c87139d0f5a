// Text: fixed-pitch widths from the Shift-JIS bytes, glyphs that land in
// their box, colour with brightness, edges and the bounded formatting.
#include <string>

#include "graphics_fixture.h"

namespace {

// "漢字" and "ア" (half-width katakana) in Shift-JIS.
const char kKanji[] = "\x8A\xBF\x8E\x9A";
// In Shift-JIS, 0xB1 is a whole character in one byte, not a lead byte, so it takes half a cell
// like ASCII.
const char kHalfKatakana[] = "\xB1";

struct WidthCase {
  const char* text;
  // Counted in bytes, not characters: 2 of kKanji's 4 bytes measure one glyph.
  int length;
  int size;
  int width;
};

class TextWidth : public GraphicsTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TextWidth, HalfWidthIsHalfTheSizeFullWidthTheSize) {
  const WidthCase c = GetParam();
  // Widths follow the current default size, so it has to be set before measuring.
  KitSetDefaultFontSize(c.size);
  EXPECT_EQ(KitGetTextWidth(c.text, c.length), c.width) << c.text;
}

// Mixed text adds up byte by byte: "A", one kanji and "B" at size 20 give 10 + 20 + 10 = 40.
// "AB\0CD" with length 5 gives 20, since measuring ends at the NUL. The literal before "B" is
// split because B is a hex digit and would otherwise join the \xBF escape.
INSTANTIATE_TEST_SUITE_P(Cases, TextWidth,
                         ::testing::Values(WidthCase{"ABC", 3, 20, 30}, WidthCase{kKanji, 2, 20, 20},
                                           WidthCase{kKanji, 4, 20, 40}, WidthCase{"A\x8A\xBF" "B", 4, 20, 40},
                                           WidthCase{kHalfKatakana, 1, 20, 10}, WidthCase{"ABC", 2, 20, 20},
                                           WidthCase{"ABC", 3, 14, 21}, WidthCase{"\x81\x46", 2, 18, 18},
                                           WidthCase{"", 0, 20, 0}, WidthCase{"AB\0CD", 5, 20, 20}));

using Text = GraphicsTest;

TEST_F(Text, ShiftJisTextShowsItsGlyphsInsideItsBox) {
  KitSetDefaultFontSize(20);
  const std::string text = std::string("AB") + kKanji;  // 2 x 10 + 2 x 20 = 60 wide
  ASSERT_EQ(KitDrawFormattedText(100, 100, KitMakeColor(255, 255, 255), "%s", text.c_str()), 0);
  int l, t, r, b;
  ASSERT_TRUE(LitBox(0, 0, 1024, 768, &l, &t, &r, &b));
  EXPECT_GE(l, 100);
  EXPECT_LE(r, 100 + 60 + 1);
  EXPECT_GE(t, 100);
  EXPECT_LE(b, 100 + 30);
  // Each double-byte glyph has pixels in its own 20-pixel cell.
  int cl, ct, cr, cb;
  // "AB" fills x 100 to 119, so the kanji start at 120 and 140. The overall box alone would not
  // show that both were drawn.
  EXPECT_TRUE(LitBox(120, 100, 140, 130, &cl, &ct, &cr, &cb));
  EXPECT_TRUE(LitBox(140, 100, 160, 130, &cl, &ct, &cr, &cb));
}

TEST_F(Text, TextHonoursColourBrightnessAndAlpha) {
  KitSetDefaultFontSize(20);
  KitSetDrawBrightness(255, 0, 0);
  KitDrawFormattedText(10, 10, KitMakeColor(255, 255, 255), "%s", "\x81\xA1");  // "■"
  // Back to full brightness, so that only the alpha can hide the second drawing below.
  KitSetDrawBrightness(255, 255, 255);
  std::vector<uint32_t> all;
  ASSERT_TRUE(kit_harness::ReadBackBuffer(&all));
  bool sawRed = false;
  for (int y = 10; y < 40; ++y) {
    for (int x = 10; x < 30; ++x) {
      const uint32_t p = all[size_t(y) * 1024 + x] & 0xFFFFFF;
      if (p == 0) continue;
      // Exact equality leaves no room for in-between shades: a pixel of the glyph is either pure
      // red or untouched black.
      EXPECT_EQ(p, 0xFF0000u) << x << "," << y;
      sawRed = true;
    }
  }
  // Black pixels are skipped above, so without this an empty screen would pass.
  EXPECT_TRUE(sawRed);
  // Alpha 0 hides text.
  KitClearScreen();
  KitSetBlendMode(KitBlendMode::Alpha, 0);
  KitDrawFormattedText(10, 10, KitMakeColor(255, 255, 255), "%s", "\x81\xA1");
  int l, t, r, b;
  EXPECT_FALSE(LitBox(0, 0, 64, 64, &l, &t, &r, &b));
}

TEST_F(Text, EdgedTextDrawsTheEdgeAroundTheText) {
  KitSetDefaultFontSize(20);
  KitDrawEdgedText(50, 50, KitMakeColor(255, 255, 255), KitMakeColor(0, 0, 255), "I");
  std::vector<uint32_t> all;
  ASSERT_TRUE(kit_harness::ReadBackBuffer(&all));
  int white = 0, blue = 0;
  // The window starts 10 pixels left of and above the text position, to take in edge pixels
  // outside the glyph.
  for (int y = 40; y < 90; ++y) {
    for (int x = 40; x < 70; ++x) {
      const uint32_t p = all[size_t(y) * 1024 + x] & 0xFFFFFF;
      white += p == 0xFFFFFF;
      blue += p == 0x0000FF;
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_GT(blue, 0);
}

TEST_F(Text, FormattedTextIsExpandedAndTraced) {
  // Drops earlier events, so the counts of one below cover just these two calls.
  kit_harness::ClearTrace();
  KitDrawFormattedText(1, 2, KitMakeColor(1, 2, 3), "F4 : %d", 2);
  // Text is not a format: a percent sign stays as it is.
  KitDrawEdgedText(3, 4, KitMakeColor(9, 9, 9), KitMakeColor(0, 0, 0), "100%s");
  const auto formatted = kit_harness::TraceOf("KitDrawFormattedText");
  ASSERT_EQ(formatted.size(), 1u);
  EXPECT_EQ(formatted[0].text, "F4 : 2");
  EXPECT_EQ(formatted[0].args, (std::vector<double>{1, 2, double(0x010203)}));
  const auto edged = kit_harness::TraceOf("KitDrawEdgedText");
  ASSERT_EQ(edged.size(), 1u);
  EXPECT_EQ(edged[0].text, "100%s");
}

TEST_F(Text, OverlongFormattedTextIsCutAtACharacterBoundary) {
  std::string longText;
  longText.push_back('A');
  // Gives 1 + 1000 x 4 = 4001 bytes, far over the 1024 checked below. The leading "A" makes every
  // whole-character length odd, and an even one would mean a split pair.
  for (int i = 0; i < 1000; ++i) longText += kKanji;
  kit_harness::ClearTrace();
  EXPECT_EQ(KitDrawFormattedText(0, 0, KitMakeColor(255, 255, 255), "%s", longText.c_str()), 0);
  const auto events = kit_harness::TraceOf("KitDrawFormattedText");
  ASSERT_EQ(events.size(), 1u);
  const std::string& drawn = events[0].text;
  EXPECT_LT(drawn.size(), 1024u);
  EXPECT_EQ(drawn.size() % 2, 1u);  // "A" and whole pairs only
}

TEST_F(Text, FontSettingsStayUntilChanged) {
  KitSetDefaultFontSize(14);
  EXPECT_EQ(KitGetTextWidth("AB", 2), 14);
  // A refused size leaves the old one in force: "AB" still measures 2 x 7 = 14.
  EXPECT_EQ(KitSetDefaultFontSize(0), -1);
  EXPECT_EQ(KitGetTextWidth("AB", 2), 14);
  EXPECT_EQ(KitSetDefaultFontThickness(9), 0);
}

}  // namespace
