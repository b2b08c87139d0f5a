// The engine's thirteen picture layers, checked through the kit trace with
// the members set by the tests (the commands that set them are not needed).
#include <cstring>

#include "event_engine/event_fixture.h"

namespace {

// Drives the drawing code alone: the tests set the engine's members, run a frame and read the
// traced kit calls. With no script, no command interferes with what a test has set.
class LayersTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    engine_ = std::make_unique<EventScript>(1, nullptr);  // no script: nothing runs
  }
  // Slots count from 1 and the array from 0. Each face gets a picture handle of its own, so a
  // drawn handle shows which face was picked.
  void LoadPortrait(int slot) {
    for (OwnedHandle& h : engine_->portraitPictures[slot - 1]) h.reset(Picture());
  }
  // Inside EXPECT_EQ a bare braced list would be split at its commas by the macro; the call's
  // parentheses prevent that, and the values become doubles like the traced arguments.
  static std::vector<double> Args(std::initializer_list<double> args) { return args; }
  std::unique_ptr<EventScript> engine_;
};

const KitColor kBlue = 0x09B0FE;     // (9, 176, 254)
const KitColor kDarkBlue = 0x181840; // (24, 24, 64)

TEST_F(LayersTest, EveryLayerDrawsInItsOrderAndTheDrawStateIsLeftClean) {
  EventScript& e = *engine_;
  e.backdrop3DOn = 1;
  e.backdropModel.reset(KitLoadModel("m.x"));
  e.backOn = 1;
  e.backPicture.reset(Picture());
  for (uint8_t& v : e.dotVisible) v = 1;
  e.mistOn = 1;
  e.mistPictures[0].reset(Picture());
  e.mistPictures[1].reset(Picture());
  e.flashMode = uint8_t(FlashMode::Burst);
  e.flashTimer = 400;
  e.letterboxOn = 1;
  for (int slot = 1; slot <= 4; ++slot) LoadPortrait(slot);
  e.portraitFocus[1] = e.portraitFocus[2] = e.portraitFocus[3] = 1;
  e.fadeOn = 1;
  e.fadeLevel = 100;
  e.windowPicture.reset(Picture());
  e.namePlatePicture.reset(Picture());
  e.windowAlpha = 200;
  e.windowShown = 1;
  std::strcpy(e.lineText[0], "a");
  std::strcpy(e.lineText[1], "b");
  e.nameShown = 1;
  std::strcpy(e.speakerName, "AB");
  e.blackOn = 1;
  e.telopRunning = 1;
  e.telopRow = 2;
  e.telopPicture.reset(Picture());
  e.lineTimer = 100;

  const auto calls = TraceOfRun(e);
  std::vector<std::string> expected = {"KitSetCamera", "KitSetLighting", "KitSetModelScale"};  // 3D backdrop
  for (int i = 0; i < 5; ++i) {
    expected.push_back("KitSetModelPosition");
    expected.push_back("KitDrawModel");
  }
  expected.push_back("KitDrawImage");                                                         // 2D backdrop
  for (int slot = 0; slot < kDotSlots; ++slot) expected.push_back("KitDrawImageRect");        // sprite characters
  for (const char* op : {"KitSetBlendMode", "KitDrawImageRect", "KitDrawImageRect",              // mist
                         "KitSetBlendMode", "KitDrawImageRect", "KitDrawImageRect", "KitSetBlendMode",
                         "KitSetBlendMode", "KitDrawRectangle", "KitSetBlendMode",               // flash
                         "KitDrawRectangle", "KitDrawRectangle",                                 // letterbox
                         "KitSetDrawBrightness", "KitDrawImageRect", "KitSetDrawBrightness",     // portraits
                         "KitDrawImageRect", "KitSetDrawBrightness", "KitDrawImageRect", "KitSetDrawBrightness",
                         "KitDrawImageRect", "KitSetDrawBrightness",
                         "KitSetBlendMode", "KitDrawRectangle", "KitSetBlendMode",               // fade
                         "KitSetBlendMode", "KitDrawImage", "KitDrawImageRect", "KitSetBlendMode",  // window
                         "KitSetDefaultFontSize", "KitSetDefaultFontThickness",                  // talk lines
                         "KitSetBlendMode", "KitDrawEdgedText", "KitSetBlendMode", "KitDrawEdgedText",
                         "KitSetBlendMode", "KitDrawEdgedText", "KitSetBlendMode", "KitDrawEdgedText",
                         "KitSetBlendMode", "KitSetDefaultFontSize",
                         "KitDrawFormattedText",                                                 // name
                         "KitDrawRectangle",                                                     // black
                         "KitDrawRectangle", "KitSetBlendMode", "KitDrawImageRect", "KitSetBlendMode"}) {  // telop
    expected.push_back(op);
  }
  ASSERT_EQ(Ops(calls), expected);

  // Index 13 follows the three set-up calls and five position and draw pairs: 3 + 5 * 2.
  EXPECT_EQ(calls[13].args, Args({0, 0, double(e.backPicture.get()), 1}));
  // Flash, letterbox, fade, black layer and telop boxes.
  const auto boxes = Only(calls, "KitDrawRectangle");
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0].args, Args({0, 0, 1024, 768, double(0xFFFFFF), 1}));
  EXPECT_EQ(boxes[1].args, Args({0, 0, 1024, 100, 0, 1}));
  EXPECT_EQ(boxes[2].args, Args({0, 668, 1024, 768, 0, 1}));
  EXPECT_EQ(boxes[3].blendParam, 100);
  for (int b : {4, 5}) {
    EXPECT_EQ(boxes[size_t(b)].args, Args({0, 0, 1024, 768, 0, 1}));
    EXPECT_EQ(boxes[size_t(b)].blendMode, int(KitBlendMode::None));  // opaque
  }
  // The telop strip of row 2.
  const KitTraceEvent& strip = calls.back().op == "KitSetBlendMode" ? calls[calls.size() - 2] : calls.back();
  // Source y is (row - 1) * 42, so row 2 starts at 42; each row is 800 by 42 and lands at y 270.
  EXPECT_EQ(strip.args, Args({0, 270, 0, 42, 800, 42, double(e.telopPicture.get()), 1, 0}));
  EXPECT_EQ(strip.blendMode, int(KitBlendMode::Alpha));
  EXPECT_EQ(strip.blendParam, 100);

  // The state left for whatever is drawn next.
  auto last = [&](const char* op) { return Only(calls, op).back().args; };
  // No blending, full brightness and font size 20 have to be restored, or whatever draws next
  // would inherit the values of these layers.
  EXPECT_EQ(last("KitSetBlendMode"), Args({0, 0}));
  EXPECT_EQ(last("KitSetDrawBrightness"), Args({255, 255, 255}));
  EXPECT_EQ(last("KitSetDefaultFontSize"), Args({20}));
}

TEST_F(LayersTest, TheBackdropModelIsDrawnFiveTimesFollowingTheCamera) {
  engine_->backdrop3DOn = 1;
  engine_->backdropModel.reset(Model());
  const double model = engine_->backdropModel.get();
  ASSERT_GT(model, 0);
  Game().cameraX = 200;
  Game().cameraY = 100;
  auto calls = TraceOfRun(*engine_);
  // Keeps the 3 set-up calls and 5 * 2 model calls and drops the layers after them. Had there been
  // fewer, resize() would add blank events that fail the checks on op.
  calls.resize(13);
  EXPECT_EQ(calls[0].op, "KitSetCamera");
  EXPECT_EQ(calls[0].args, Args({0, 0, -100, 0, 0, 0}));
  EXPECT_EQ(calls[1].op, "KitSetLighting");
  EXPECT_EQ(calls[1].args, Args({0}));
  EXPECT_EQ(calls[2].op, "KitSetModelScale");
  EXPECT_EQ(calls[2].args, Args({model, 400, 400, 400}));
  // The copies stand 70 apart, from -60 to 220, but are drawn in this order and not from left to
  // right.
  const double xs[] = {10, 80, -60, 150, 220};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(calls[size_t(3 + 2 * i)].op, "KitSetModelPosition");
    EXPECT_EQ(calls[size_t(3 + 2 * i)].args, Args({model, xs[i], -27, 0}));
    EXPECT_EQ(calls[size_t(4 + 2 * i)].op, "KitDrawModel");
    EXPECT_EQ(calls[size_t(4 + 2 * i)].args, Args({model}));
  }
}

TEST_F(LayersTest, TalkLinesGlowAtFullOpacity) {
  EventScript& e = *engine_;
  e.windowShown = 1;
  std::strcpy(e.lineText[0], "one");
  std::strcpy(e.lineText[1], "two");
  e.lineAlpha[0] = 255;
  e.lineAlpha[1] = 250;
  auto texts = Only(TraceOfRun(e), "KitDrawEdgedText");
  ASSERT_EQ(texts.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(texts[size_t(i)].args, Args({120, 550, double(kBlue), 0}));
    EXPECT_EQ(texts[size_t(i)].text, "one");
  }
  EXPECT_EQ(texts[0].blendMode, int(KitBlendMode::Alpha));
  EXPECT_EQ(texts[0].blendParam, 255);
  EXPECT_EQ(texts[1].blendMode, int(KitBlendMode::Add));
  EXPECT_EQ(texts[1].blendParam, 128);
  EXPECT_EQ(texts[2].args, Args({120, 600, double(kBlue), 0}));
  EXPECT_EQ(texts[2].blendParam, 250);

  e.darkText = 1;
  texts = Only(TraceOfRun(e), "KitDrawEdgedText");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].args[2], double(kDarkBlue));

  // Hidden lines are not drawn, but the font size is still set.
  e.windowShown = 0;
  const auto calls = TraceOfRun(e);
  EXPECT_TRUE(Only(calls, "KitDrawEdgedText").empty());
  EXPECT_EQ(Only(calls, "KitSetDefaultFontSize").size(), 2u);
}

TEST_F(LayersTest, TheSpeakerNameIsCentredAndShownAsItStands) {
  EventScript& e = *engine_;
  e.nameShown = 1;
  std::strcpy(e.speakerName, "\x90\xe7\x8f\xbb\x82\xa0");  // three double-byte characters: 60 pixels
  auto names = Only(TraceOfRun(e), "KitDrawFormattedText");
  ASSERT_EQ(names.size(), 1u);
  // The name is centred on x 120: 120 - 60 / 2 = 90.
  EXPECT_EQ(names[0].args, Args({90, 451, double(kBlue)}));
  EXPECT_EQ(names[0].text, e.speakerName);
  EXPECT_EQ(names[0].blendMode, int(KitBlendMode::None));

  // A name with format marks has to come out unchanged, so it cannot be used as the format string
  // itself.
  std::strcpy(e.speakerName, "%d%s");
  names = Only(TraceOfRun(e), "KitDrawFormattedText");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].text, "%d%s");
  EXPECT_EQ(names[0].args[0], 120 - 20);  // four single-byte characters at size 20
}

TEST_F(LayersTest, ALeadByteLeftByACutLineIsNeitherDrawnNorMeasured) {
  EventScript& e = *engine_;
  e.windowShown = 1;
  e.lineAlpha[0] = 100;
  const std::string text(254, 'c');
  // With the terminator this fills 256 bytes, so a line's buffer has to hold at least that many.
  std::strcpy(e.lineText[0], (text + "\x82").c_str());  // 255 bytes, the last a lead byte
  e.nameShown = 1;
  std::strcpy(e.speakerName, "AB\x82");
  const auto calls = TraceOfRun(e);
  const auto texts = Only(calls, "KitDrawEdgedText");
  ASSERT_EQ(texts.size(), 3u);  // line 1, then the empty line 2 with its glow
  EXPECT_EQ(texts[0].text, text);
  const auto names = Only(calls, "KitDrawFormattedText");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].text, "AB");
  EXPECT_EQ(names[0].args[0], 110);  // two characters of 10 pixels
}

TEST_F(LayersTest, PortraitsDrawLoadedSlotsOnlyDimmedWhenUnfocused) {
  EventScript& e = *engine_;
  LoadPortrait(3);  // slot 1 empty, slot 3 loaded
  // Not one of the faces 1 to 4, so picture 0 is expected.
  e.portraitFace[2] = 7;
  e.portraitPos[2].x = 200;
  e.portraitFocus[3] = 1;  // slot 4 focused but never loaded
  auto calls = TraceOfRun(e);
  auto draws = Only(calls, "KitDrawImageRect");
  ASSERT_EQ(draws.size(), 2u);  // the portrait and the name plate
  EXPECT_EQ(draws[0].args, Args({200, 0, 0, 0, 624, 768, double(e.portraitPictures[2][0].get()), 1, 0}));
  EXPECT_EQ(draws[0].red, 148);
  EXPECT_EQ(draws[0].green, 148);
  EXPECT_EQ(draws[0].blue, 148);
  EXPECT_EQ(draws[1].red, 255);  // brightness was set back

  // Faces 1 to 4 pick their own pictures; a focused slot is not dimmed.
  for (int face = 1; face <= 4; ++face) {
    e.portraitFace[2] = uint8_t(face);
    e.portraitFocus[2] = 1;
    draws = Only(TraceOfRun(e), "KitDrawImageRect");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].args[6], double(e.portraitPictures[2][face].get()));
    EXPECT_EQ(draws[0].red, 255);
  }
}

TEST_F(LayersTest, FlashModesRunTheirCourse) {
  EventScript& e = *engine_;
  // Each call runs a frame of its own and so moves the flash timer on. It gives the opacity of the
  // first white box, or -1 when none was drawn.
  auto flashOpacity = [&]() {
    for (const KitTraceEvent& box : Only(TraceOfRun(e), "KitDrawRectangle")) {
      if (box.args[4] == double(0xFFFFFF)) return box.blendParam;
    }
    return -1;
  };

  e.flashMode = uint8_t(FlashMode::Burst);
  e.flashTimer = 400;
  for (int frame = 1; frame <= 80; ++frame) {
    SCOPED_TRACE(frame);
    const int opacity = flashOpacity();
    // The timer falls by 5 a frame and the opacity is capped at 255: frame 30 shows 400 - 5 * 29 =
    // 255, frame 31 shows 250 and frame 80 shows 5, after which the timer is 0 and the mode ends.
    EXPECT_EQ(opacity, frame <= 30 ? 255 : 400 - 5 * (frame - 1));
  }
  EXPECT_EQ(e.flashMode, uint8_t(FlashMode::Off));

  e.flashMode = uint8_t(FlashMode::Strobe);
  e.flashTimer = 0;
  std::vector<int> flashed;
  for (int frame = 1; frame <= 11; ++frame) {
    EXPECT_EQ(e.flashMode, uint8_t(FlashMode::Strobe));
    // The list counts frames from 0: a flash of 200 comes at every third one, and the mode is off
    // after the eleventh frame.
    if (flashOpacity() == 200) flashed.push_back(frame - 1);
  }
  EXPECT_EQ(flashed, (std::vector<int>{0, 3, 6, 9}));
  EXPECT_EQ(e.flashMode, uint8_t(FlashMode::Off));

  e.flashMode = uint8_t(FlashMode::FadeToWhite);
  e.flashTimer = 0;
  // Rises by 3 a frame and stays at 255 from frame 85 on (3 * 85). The timer itself is not capped
  // there: 100 frames leave it at 300, and the mode stays on, so the screen remains white.
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(flashOpacity(), std::min(3 * frame, 255));
  EXPECT_EQ(e.flashMode, uint8_t(FlashMode::FadeToWhite));
  EXPECT_EQ(e.flashTimer, 300);

  e.flashMode = 4;  // draws nothing and never ends
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(flashOpacity(), -1);
  EXPECT_EQ(e.flashMode, 4);
}

TEST_F(LayersTest, ABurstTurnsTheScreenWhite) {
  EventScript& e = *engine_;
  e.flashMode = uint8_t(FlashMode::Burst);
  e.flashTimer = 400;
  uint32_t pixel = 0;
  // The pixel is read inside the frame, right after the engine has drawn.
  kit_harness::RunFrames(1, [&](int) {
    e.Run(nullptr);
    pixel = kit_harness::ReadBackBufferPixel(512, 300);
  });
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(LayersTest, TheTelopStripFadesInAndOutOverAnOpaqueBlackScreen) {
  EventScript& e = *engine_;
  e.telopRunning = 1;
  e.telopPicture.reset(Picture());
  e.telopRow = 0;
  auto calls = TraceOfRun(e);
  // Row 0: the black box and no strip (the name plate is the only cell).
  ASSERT_EQ(Ops(calls).back(), "KitDrawRectangle");
  EXPECT_EQ(calls.back().blendMode, int(KitBlendMode::None));
  EXPECT_EQ(Only(calls, "KitDrawImageRect").size(), 1u);

  e.telopRow = 3;
  struct Case {
    int t;
    int mode;
    int param;
  };
  // While the strip fades in, the timer is its opacity (1 to 249). From 250 to 449 it is drawn
  // without blending, and then it fades out as 650 - t: 200 at 450 and 0 at 650, so the step from
  // 449 to 450 drops at once from opaque to 200.
  for (const Case c : {Case{1, 1, 1}, Case{249, 1, 249}, Case{250, 0, 0}, Case{449, 0, 0}, Case{450, 1, 200},
                       Case{650, 1, 0}}) {
    SCOPED_TRACE(c.t);
    e.lineTimer = int16_t(c.t);
    const auto cells = Only(TraceOfRun(e), "KitDrawImageRect");
    ASSERT_EQ(cells.size(), 2u);
    // Row 3 starts at (3 - 1) * 42 = 84 in the picture.
    EXPECT_EQ(cells[1].args, Args({0, 270, 0, 84, 800, 42, double(e.telopPicture.get()), 1, 0}));
    EXPECT_EQ(cells[1].blendMode, c.mode);
    EXPECT_EQ(cells[1].blendParam, c.param);
  }
}

TEST_F(LayersTest, MistDriftsAndWraps) {
  EventScript& e = *engine_;
  e.mistOn = 1;
  e.mistPictures[0].reset(Picture());
  e.mistPictures[1].reset(Picture());
  // Layers 0 and 1 move left and 2 and 3 right, one unit a frame. Layers 0 and 2 start at the end
  // of their way and wrap at once; 1 and 3 start at the other end and just move.
  const int32_t startX[4] = {-800, 800, 800, -800};
  for (int i = 0; i < 4; ++i) {
    e.mistX[i] = startX[i];
    e.mistY[i] = 10;
  }
  // The fractions show the rounding: x is cut towards zero after adding (-800 + 2.5 gives -797),
  // and y as 10 - 1.5 gives 8.
  Game().shakeX = 2.5f;
  Game().shakeY = -1.5f;
  const auto calls = TraceOfRun(e);
  const auto cells = Only(calls, "KitDrawImageRect");
  // At least four, because the name plate is drawn with the same call after the mist.
  ASSERT_GE(cells.size(), 4u);
  const int strength[4] = {64, 64, 16, 16};
  for (int i = 0; i < 4; ++i) {
    // i / 2 gives each picture two layers, and i % 2 sets the last argument for the second of each
    // pair. The expected x comes from the start values, so the drift happens after drawing.
    EXPECT_EQ(cells[size_t(i)].args,
              Args({double(int(startX[i] + 2.5f)), 8, 0, 0, 800, 600, double(e.mistPictures[i / 2].get()), 1,
                    double(i % 2)}));
    EXPECT_EQ(cells[size_t(i)].blendMode, int(KitBlendMode::Add));
    EXPECT_EQ(cells[size_t(i)].blendParam, strength[i]);
  }
  EXPECT_EQ(e.mistX[0], 800);  // -801 wraps
  EXPECT_EQ(e.mistX[1], 799);
  EXPECT_EQ(e.mistX[2], -800);  // 801 wraps
  EXPECT_EQ(e.mistX[3], -799);
}

}  // namespace
