// Blend modes, their clamped parameter and the brightness tint, read back
// from the back buffer of the software renderer.
#include "graphics_fixture.h"
#include "platform/kit_trace.h"

namespace {

using BlendFixture = GraphicsTest;

// Alpha mode weighs the source by parameter / 255, so white over black gives 255 * 128 / 255 =
// 128.
TEST_F(BlendFixture, WhiteAtAlpha128OverBlackGivesHalfGrey) {
  const KitHandle white = Solid(Argb(255, 255, 255, 255));
  KitSetBlendMode(KitBlendMode::Alpha, 128);
  EXPECT_EQ(KitDrawImage(10, 10, white, 1), 0);
  EXPECT_TRUE(NearRgb(PixelAt(11, 11), {128, 128, 128}));
  EXPECT_TRUE(NearRgb(PixelAt(14, 14), {0, 0, 0}));  // right and bottom of the 4x4 picture
}

// The parameter scales the source and leaves the destination whole: 200 * 64 / 255 is about 50,
// added to 100 gives 150.
TEST_F(BlendFixture, AdditiveAddsSourceScaledByTheParameter) {
  const KitHandle red = Solid(Argb(255, 200, 0, 0));
  Fill(100, 0, 0);
  KitSetBlendMode(KitBlendMode::Add, 64);
  KitDrawImage(0, 0, red, 1);
  EXPECT_TRUE(NearRgb(PixelAt(1, 1), {150, 0, 0}));
  // Clamped at 255, never wrapped.
  KitSetBlendMode(KitBlendMode::Add, 255);
  // Lands on the 150 left by the first draw, so the sum is 150 + 200 = 350 and must stop at 255.
  KitDrawImage(0, 0, red, 1);
  EXPECT_TRUE(NearRgb(PixelAt(1, 1), {255, 0, 0}));
}

// Both weights multiply: 200 * 128 / 255 * 255 / 255 is about 100. The tolerance is 2 instead of
// the default 1.
TEST_F(BlendFixture, AdditiveWeighsByThePicturesOwnAlphaToo) {
  const KitHandle red = Solid(Argb(128, 200, 0, 0));
  Fill(0, 0, 0);
  KitSetBlendMode(KitBlendMode::Add, 255);
  KitDrawImage(0, 0, red, 1);
  EXPECT_TRUE(NearRgb(PixelAt(1, 1), {100, 0, 0}, 2));
}

struct ClampCase {
  KitBlendMode mode;
  int param;
  // With white over black the result equals the parameter in effect, so clamping shows directly:
  // 300 wrapped to a byte would give 44, 256 would give 0 and -5 would give 251.
  Rgb expected;  // white over black
};

// GraphicsTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BlendClamp : public GraphicsTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(BlendClamp, ParameterIsClampedNotWrapped) {
  const ClampCase c = GetParam();
  const KitHandle white = Solid(Argb(255, 255, 255, 255));
  KitSetBlendMode(c.mode, c.param);
  KitDrawImage(0, 0, white, 1);
  // Kept clear of the picture's columns 0 to 3, so the two blends do not add up.
  KitDrawRectangle(10, 0, 14, 4, KitMakeColor(255, 255, 255), 1);
  EXPECT_TRUE(NearRgb(PixelAt(1, 1), c.expected)) << "picture, param " << c.param;
  EXPECT_TRUE(NearRgb(PixelAt(11, 1), c.expected)) << "rectangle, param " << c.param;
  int mode, param, r, g, b;
  // The stored parameter must be in range as well, not just the pixels it produces.
  KitCurrentDrawState(&mode, &param, &r, &g, &b);
  EXPECT_GE(param, 0);
  EXPECT_LE(param, 255);
}

INSTANTIATE_TEST_SUITE_P(Values, BlendClamp,
                         ::testing::Values(ClampCase{KitBlendMode::Alpha, 300, {255, 255, 255}},
                                           ClampCase{KitBlendMode::Alpha, 256, {255, 255, 255}},
                                           ClampCase{KitBlendMode::Alpha, -5, {0, 0, 0}},
                                           ClampCase{KitBlendMode::Alpha, 0, {0, 0, 0}},
                                           ClampCase{KitBlendMode::Add, 1300, {255, 255, 255}},
                                           ClampCase{KitBlendMode::Add, -200, {0, 0, 0}}));

// Each draw has its own place on the black screen, and a white source makes the pixel equal to the
// tint itself.
TEST_F(BlendFixture, BrightnessTintsPicturesRectanglesAndStaysUntilReset) {
  const KitHandle white = Solid(Argb(255, 255, 255, 255));
  KitSetDrawBrightness(255, 0, 0);
  KitDrawImage(0, 0, white, 1);
  KitDrawRectangle(10, 0, 14, 4, KitMakeColor(255, 255, 255), 1);
  KitDrawImage(20, 0, white, 1);  // still tinted
  EXPECT_TRUE(NearRgb(PixelAt(1, 1), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(11, 1), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(21, 1), {255, 0, 0}));
  KitSetDrawBrightness(300, 128, -1);  // clamped: 255, 128, 0
  KitDrawImage(30, 0, white, 1);
  EXPECT_TRUE(NearRgb(PixelAt(31, 1), {255, 128, 0}));
  KitSetDrawBrightness(255, 255, 255);
  KitDrawImage(40, 0, white, 1);
  EXPECT_TRUE(NearRgb(PixelAt(41, 1), {255, 255, 255}));
}

TEST_F(BlendFixture, TransparentFlagUsesAlphaAndOpaqueIgnoresIt) {
  // Left pixel fully transparent blue, right pixel opaque green.
  const KitHandle picture = Picture({Argb(0, 0, 0, 255), Argb(255, 0, 255, 0)}, 2, 1);
  // Fill also leaves the blend mode at None, so the next two draws depend on the transparency flag
  // alone.
  Fill(100, 0, 0);
  KitDrawImage(0, 0, picture, 1);
  EXPECT_TRUE(NearRgb(PixelAt(0, 0), {100, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(1, 0), {0, 255, 0}));
  // One row down, on untouched background: with the flag at 0 the fully transparent pixel shows
  // its stored blue.
  KitDrawImage(0, 1, picture, 0);
  EXPECT_TRUE(NearRgb(PixelAt(0, 1), {0, 0, 255}));
  EXPECT_TRUE(NearRgb(PixelAt(1, 1), {0, 255, 0}));
  // Opaque under an alpha mode: constant alpha, the picture's own ignored.
  KitSetBlendMode(KitBlendMode::Alpha, 128);
  KitDrawImage(0, 2, picture, 0);
  // Red is what remains of the background, 100 * 127 / 255 = 50, and blue is 255 * 128 / 255 =
  // 128.
  EXPECT_TRUE(NearRgb(PixelAt(0, 2), {50, 0, 128}));
  EXPECT_TRUE(NearRgb(PixelAt(1, 2), {50, 128, 0}));
  // The back buffer stays opaque, so presenting it changes nothing.
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(0, 1) >> 24, 0xFFu);
}

TEST_F(BlendFixture, DrawStateIsTracedWithEveryDraw) {
  const KitHandle white = Solid(Argb(255, 255, 255, 255));
  // Drops earlier records, so that draws[0] is the call made below.
  kit_harness::ClearTrace();
  KitSetBlendMode(KitBlendMode::Add, 500);
  KitSetDrawBrightness(10, 20, 30);
  KitDrawImageRect(5, 6, 0, 0, 2, 2, white, 1, 1);
  const auto draws = kit_harness::TraceOf("KitDrawImageRect");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].blendMode, int(KitBlendMode::Add));
  // The trace holds the clamped parameter, not the 500 passed in.
  EXPECT_EQ(draws[0].blendParam, 255);
  EXPECT_EQ(draws[0].red, 10);
  EXPECT_EQ(draws[0].blue, 30);
  // Arguments are recorded in call order as doubles, the handle included.
  EXPECT_EQ(draws[0].args, (std::vector<double>{5, 6, 0, 0, 2, 2, double(white), 1, 1}));
  EXPECT_NE(draws[0].text.find(".png"), std::string::npos);
}

}  // namespace

namespace {

// Every way a picture reaches the screen takes the same blend and tint.
struct DrawKind {
  const char* name;
  // A plain function pointer, which the captureless lambdas below convert to.
  void (*draw)(KitHandle image);  // an 8x8 white picture around (104, 104)
};

// Whatever its turn, flip or scale, each draw covers (104, 104), and a single-coloured picture
// gives the same colour there in any orientation.
const DrawKind kDrawKinds[] = {
    {"plain", [](KitHandle h) { KitDrawImage(100, 100, h, 1); }},
    {"mirrored", [](KitHandle h) { KitDrawImageRect(100, 100, 0, 0, 8, 8, h, 1, 1); }},
    {"stretched upside down", [](KitHandle h) { KitDrawImageStretched(100, 108, 108, 100, h, 1); }},
    {"turned", [](KitHandle h) { KitDrawImageRotated(104, 104, 1.0, 0.5, h, 1, 0); }},
    {"turned mirrored", [](KitHandle h) { KitDrawImageRectRotated(104, 104, 0, 0, 8, 8, 2.0, 1.0, h, 1, 1); }},
};

class DrawKinds : public GraphicsTest, public ::testing::WithParamInterface<DrawKind> {};

TEST_P(DrawKinds, HonourBlendAndBrightness) {
  const KitHandle white = Solid(Argb(255, 255, 255, 255), 8, 8);
  Fill(0, 0, 100);
  KitSetDrawBrightness(255, 0, 0);
  KitSetBlendMode(KitBlendMode::Alpha, 128);
  GetParam().draw(white);
  // Tinted white is (255, 0, 0); at 128 it adds 128 red and leaves 100 * 127 / 255 = 50 of the
  // blue.
  EXPECT_TRUE(NearRgb(PixelAt(104, 104), {128, 0, 50})) << GetParam().name;
  // Fill draws a rectangle, so under the red tint its blue of 100 would come out black. It also
  // resets the blend mode, which is why tint and mode are set again after it.
  KitSetDrawBrightness(255, 255, 255);  // the tint reaches rectangles too
  Fill(0, 0, 100);
  KitSetDrawBrightness(255, 0, 0);
  KitSetBlendMode(KitBlendMode::Add, 64);
  GetParam().draw(white);
  EXPECT_TRUE(NearRgb(PixelAt(104, 104), {64, 0, 100})) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawKinds, ::testing::ValuesIn(kDrawKinds),
                         [](const ::testing::TestParamInfo<DrawKind>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names,
                           // and they must be unique: "turned mirrored" becomes "turned_mirrored".
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

}  // namespace
