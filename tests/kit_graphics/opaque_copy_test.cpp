// Unturned draws of fully opaque pictures at full alpha in white are drawn
// as plain copies: every such draw, placed, clipped, mirrored or stretched,
// gives the same back-buffer bytes as the blend it stands for, and draws
// the copy rule does not cover (a pixel below full alpha, a weaker alpha, a
// tint, an additive blend, a turn) blend exactly as before.
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/kit_test_control.h"

namespace {

constexpr int kPicW = 8;
constexpr int kPicH = 6;

enum class CopyPicture { Opaque, OnePixelAt254, SeeThroughDrawnOpaque };

// Colours that vary across the picture; `kind` sets the alpha.
std::vector<uint32_t> CopyTestPixels(CopyPicture kind) {
  std::vector<uint32_t> argb(size_t(kPicW) * kPicH);
  for (int y = 0; y < kPicH; ++y) {
    for (int x = 0; x < kPicW; ++x) {
      int alpha = 255;
      if (kind == CopyPicture::OnePixelAt254 && x == 3 && y == 2) alpha = 254;
      if (kind == CopyPicture::SeeThroughDrawnOpaque) alpha = (x * 40 + y * 7) % 256;
      argb[size_t(y) * kPicW + x] = Argb(alpha, 200 - x * 20, 30 + y * 30, 90 + x * y * 3);
    }
  }
  return argb;
}

struct CopyDraw {
  const char* name;
  KitBlendMode mode;
  int param;
  int red;  // brightness (red, 255, 255)
  // 0 placed at (x, y); 1 a mirrored cell at (x, y); 2 stretched over
  // (x, y)-(x2, y2); 3 turned by `angle` at centre (x, y).
  int op;
  int x, y, x2, y2;
  double angle;
};

const CopyDraw kCopyDraws[] = {
    {"placed", KitBlendMode::None, 0, 255, 0, 5, 7, 0, 0, 0},
    {"placed at alpha 255", KitBlendMode::Alpha, 255, 255, 0, 5, 7, 0, 0, 0},
    {"placed over the right edge", KitBlendMode::None, 0, 255, 0, 1020, 3, 0, 0, 0},
    {"placed over the top left corner", KitBlendMode::Alpha, 255, 255, 0, -3, -2, 0, 0, 0},
    {"mirrored cell", KitBlendMode::None, 0, 255, 1, 12, 9, 0, 0, 0},
    {"stretched 2.5 times", KitBlendMode::None, 0, 255, 2, 4, 4, 24, 19, 0},
    {"stretched at alpha 255", KitBlendMode::Alpha, 255, 255, 2, 4, 4, 31, 13, 0},
    {"shrunk", KitBlendMode::None, 0, 255, 2, 6, 6, 11, 10, 0},
    {"stretched over the left edge", KitBlendMode::None, 0, 255, 2, -7, 2, 13, 17, 0},
    {"stretched upside down", KitBlendMode::None, 0, 255, 2, 3, 20, 19, 5, 0},
    {"at alpha 200", KitBlendMode::Alpha, 200, 255, 0, 5, 7, 0, 0, 0},
    {"tinted", KitBlendMode::None, 0, 200, 0, 5, 7, 0, 0, 0},
    {"tinted and stretched", KitBlendMode::Alpha, 255, 254, 2, 4, 4, 24, 19, 0},
    {"additive at 255", KitBlendMode::Add, 255, 255, 0, 5, 7, 0, 0, 0},
    {"scaled 1.5 times, unturned", KitBlendMode::None, 0, 255, 3, 20, 20, 0, 0, 0},
    {"turned", KitBlendMode::None, 0, 255, 3, 20, 20, 0, 0, 0.4},
};

struct CopyPictureCase {
  const char* name;
  CopyPicture kind;
  int transparent;
};

const CopyPictureCase kCopyPictures[] = {
    {"opaque picture", CopyPicture::Opaque, 1},
    {"one pixel at alpha 254", CopyPicture::OnePixelAt254, 1},
    {"see-through picture drawn opaque", CopyPicture::SeeThroughDrawnOpaque, 0},
};

using OpaqueCopyFixture = GraphicsTest;

// Stripes of colour under the draws, so a blend that lets any of the
// background through shows.
void CopyTestBackground() {
  KitSetBlendMode(KitBlendMode::None, 0);
  KitSetDrawBrightness(255, 255, 255);
  for (int i = 0; i < 8; ++i) {
    KitDrawRectangle(0, i * 4, 1024, i * 4 + 4, KitMakeColor(255 - i * 30, i * 35, 128), 1);
  }
}

void CopyTestDraw(const CopyDraw& d, KitHandle picture, int transparent) {
  KitSetBlendMode(d.mode, d.param);
  KitSetDrawBrightness(d.red, 255, 255);
  switch (d.op) {
    case 0:
      KitDrawImage(d.x, d.y, picture, transparent);
      break;
    case 1:
      KitDrawImageRect(d.x, d.y, 1, 1, 6, 4, picture, transparent, 1);
      break;
    case 2:
      KitDrawImageStretched(d.x, d.y, d.x2, d.y2, picture, transparent);
      break;
    default:
      KitDrawImageRotated(d.x, d.y, 1.5, d.angle, picture, transparent, 0);
      break;
  }
  KitSetBlendMode(KitBlendMode::None, 0);
  KitSetDrawBrightness(255, 255, 255);
}

// The back buffer after the background and the draw, through one route.
std::vector<uint32_t> CopyTestFrame(const CopyDraw& d, KitHandle picture, int transparent, bool copies) {
  KitTestSetOpaqueCopies(copies);
  CopyTestBackground();
  CopyTestDraw(d, picture, transparent);
  KitTestSetOpaqueCopies(true);
  std::vector<uint32_t> pixels;
  EXPECT_TRUE(kit_harness::ReadBackBuffer(&pixels));
  return pixels;
}

TEST_F(OpaqueCopyFixture, EveryDrawGivesTheBytesOfTheBlendItStandsFor) {
  std::vector<uint32_t> background;
  CopyTestBackground();
  ASSERT_TRUE(kit_harness::ReadBackBuffer(&background));
  for (const CopyPictureCase& p : kCopyPictures) {
    const KitHandle picture = Picture(CopyTestPixels(p.kind), kPicW, kPicH);
    for (const CopyDraw& d : kCopyDraws) {
      SCOPED_TRACE(std::string(p.name) + ", " + d.name);
      const std::vector<uint32_t> copied = CopyTestFrame(d, picture, p.transparent, true);
      const std::vector<uint32_t> blended = CopyTestFrame(d, picture, p.transparent, false);
      ASSERT_EQ(copied.size(), blended.size());
      ASSERT_EQ(blended.size(), background.size());
      EXPECT_NE(blended, background) << "the draw covered nothing";
      for (size_t i = 0; i < copied.size(); ++i) {
        if (copied[i] == blended[i]) continue;
        ADD_FAILURE() << "first difference at (" << i % 1024 << ", " << i / 1024 << "): " << std::hex << copied[i]
                      << " copied, " << blended[i] << " blended";
        break;
      }
    }
  }
}

}  // namespace
