// Mist, flashes, backdrops, letterbox, telop, the event scroll and waiting.
#include "event_engine/event_fixture.h"
#include "platform/kit_test_control.h"

namespace {

class ScreenTest : public EventTest {
 protected:
  static std::vector<double> Args(std::initializer_list<double> args) { return args; }
};

TEST_F(ScreenTest, WaitingAndScrollingLastTheirFrames) {
  struct Case {
    const char* line;
    int frames;
    int scrollX;
    int scrollY;
  };
  const Case cases[] = {
      {"wait_time\t0", 1, 0, 0},
      {"wait_time\t60", 61, 0, 0},
      {"move_global_x\t-50\t20", 3, -60, 0},
      {"move_global_x\t100\t30", 4, 120, 0},
      {"move_global_x\t0\t5", 1, 5, 0},
      {"move_global_y\t30\t15", 3, 0, 45},
      {"move_global_y\t-30\t10", 4, 0, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto e = Start({c.line, "L"});
    e->scrollMoveDistance = 999;  // cleared on the first frame
    EXPECT_EQ(FramesOnLine(*e), c.frames);
    EXPECT_EQ(e->scrollX, c.scrollX);
    EXPECT_EQ(e->scrollY, c.scrollY);
  }
  // Steps past the 32-bit range wrap as 32-bit sums do (script numbers are
  // outside data), and the line goes on.
  {
    auto e = Start({"move_global_x\t2000000000\t1500000000", "L"});
    RunFrames(*e, 2);
    EXPECT_EQ(e->scrollX, -1294967296);
    EXPECT_EQ(e->scrollMoveDistance, -1294967296);
    auto back = Start({"move_global_y\t-2000000000\t1500000000", "L"});
    RunFrames(*back, 2);
    EXPECT_EQ(back->scrollY, 1294967296);
  }
  // A wait beyond the timer's range never ends. Only the line is read over
  // its 33,000 frames, so the flips skip copying the screen out.
  KitTestSetDrawing(false);
  auto e = Start({"wait_time\t32767", "L"});
  EXPECT_EQ(FramesOnLine(*e, 33000), 33001);
}

TEST_F(ScreenTest, TheScrollFollowsOrLeavesTheCamera) {
  Game().cameraX = -12.7f;
  Game().cameraY = 33.9f;
  auto e = Start({"set_global_pos_now", "L"});
  RunFrames(*e, 1);
  EXPECT_EQ(e->scrollX, -12);
  EXPECT_EQ(e->scrollY, 33);

  struct Case {
    const char* line;
    int scrollX;
    int scrollY;
  };
  const Case cases[] = {
      {"global_pos_link\tx\t0", 0, 7}, {"global_pos_link\tx\t1", -12, 7}, {"global_pos_link\ty\t1", 5, 33},
      {"global_pos_link\ty\t2", 5, 0}, {"global_pos_link\tz\t1", 5, 7},   {"set_global_pos\t-3\t4", -3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    e = Start({c.line, "L"});
    e->scrollX = 5;
    e->scrollY = 7;
    RunFrames(*e, 1);
    EXPECT_EQ(e->currentLine, 1);
    EXPECT_EQ(e->scrollX, c.scrollX);
    EXPECT_EQ(e->scrollY, c.scrollY);
  }
  e = Start({"set_game_global_pos\t100\t-20", "L"});
  RunFrames(*e, 1);
  EXPECT_EQ(Game().cameraX, 100.0f);
  EXPECT_EQ(Game().cameraY, -20.0f);
}

TEST_F(ScreenTest, FlashModes) {
  // The fade to white grows until screen_flash 0 stops it at once.
  auto e = Start({"screen_flash\t3", "wait_time\t3", "screen_flash\t0", "L"});
  RunFrames(*e, 5);
  EXPECT_EQ(e->flashMode, 3);
  EXPECT_EQ(e->flashTimer, 12);
  RunFrames(*e, 1);
  EXPECT_EQ(e->flashMode, 0);
  EXPECT_TRUE(Only(TraceOfRun(*e), "KitDrawRectangle").empty());

  e = Start({"screen_flash\t1", "L"});
  RunFrames(*e, 1);
  EXPECT_EQ(e->flashTimer, 400);
  e = Start({"screen_flash\t2", "L"});
  e->flashTimer = 50;
  RunFrames(*e, 1);
  EXPECT_EQ(e->flashTimer, 0);

  // Mode 4 draws nothing and never ends.
  e = Start({"screen_flash\t4", "L"});
  kit_harness::ClearTrace();
  RunFrames(*e, 300);
  EXPECT_EQ(e->flashMode, 4);
  EXPECT_EQ(kit_harness::CountTrace("KitDrawRectangle"), 0);
}

TEST_F(ScreenTest, LetterboxAndBlackScreen) {
  auto e = Start({"cinema_cut\t1", "L"});
  RunFrames(*e, 1);
  auto boxes = Only(TraceOfRun(*e), "KitDrawRectangle");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].args, Args({0, 0, 1024, 100, 0, 1}));
  EXPECT_EQ(boxes[1].args, Args({0, 668, 1024, 768, 0, 1}));
  for (auto [line, on] : {std::pair{"cinema_cut\t0", 0}, {"cinema_cut\t2", 0}}) {
    e = Start({line, "L"});
    e->letterboxOn = 1;
    RunFrames(*e, 1);
    EXPECT_EQ(e->letterboxOn, on) << line;
  }
  e = Start({"set_black_on", "set_black_off", "L"});
  RunFrames(*e, 1);
  EXPECT_EQ(e->blackOn, 1);
  RunFrames(*e, 1);
  EXPECT_EQ(e->blackOn, 0);
}

TEST_F(ScreenTest, TheMistStartsAtItsCopiesPlacesAndDrifts) {
  auto e = Start({"load_mist", "set_mist", "L"});
  kit_harness::ClearTrace();
  RunFrames(*e, 2);
  std::vector<std::string> paths;
  for (const auto& load : kit_harness::TraceOf("KitLoadImage")) paths.push_back(load.text);
  EXPECT_EQ(paths, (std::vector<std::string>{"res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png"}));
  EXPECT_EQ(e->mistOn, 1);
  auto draws = Only(TraceOfRun(*e), "KitDrawImageRect");
  ASSERT_GE(draws.size(), 4u);
  EXPECT_EQ(draws[0].args[0], 0);    // copy 0
  EXPECT_EQ(draws[1].args[0], 800);  // copy 1
  EXPECT_EQ(draws[2].args[0], 0);    // copy 2
  EXPECT_EQ(draws[3].args[0], -800); // copy 3
  draws = Only(TraceOfRun(*e), "KitDrawImageRect");
  EXPECT_EQ(draws[0].args[0], -1);
  EXPECT_EQ(draws[2].args[0], 1);
}

TEST_F(ScreenTest, ATelopShowsItsFullSequenceEachTime) {
  folder_.WritePicture("data/evx/telop.png");
  auto e = Start({"telop_load", "telop_set\t2", "telop_start", "wait_time\t5", "telop_start", "telop_off", "L"});
  RunFrames(*e, 2);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(e->telopRow, 2);
    std::vector<int> shown;
    int frames = 0;
    const int16_t line = e->currentLine;
    while (e->currentLine == line && frames < 1000) {
      const auto calls = TraceOfRun(*e);
      for (const auto& c : Only(calls, "KitDrawImageRect"))
        if (c.args.size() > 6 && c.args[6] == double(e->telopPicture.get())) shown.push_back(c.blendMode == 0 ? 255 : c.blendParam);
      ++frames;
    }
    EXPECT_EQ(frames, 651);
    EXPECT_EQ(e->telopRunning, 0);
    ASSERT_EQ(shown.size(), 650u);  // from the frame after the start
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[248], 249);
    EXPECT_EQ(shown[249], 255);
    EXPECT_EQ(shown[449], 200);
    EXPECT_EQ(shown[649], 0);
    if (run == 0) RunFrames(*e, 6);  // the wait
  }
  RunFrames(*e, 1);
  EXPECT_EQ(e->telopRow, 0);
}

TEST_F(ScreenTest, BackdropLoadsReplaceWhatTheyLoadedBefore) {
  folder_.WritePicture("back.png");
  auto e = Start({"load_back\tback.png", "load_3D_back\tm.x", "set_back", "load_back\tback.png", "load_mist",
                  "load_mist", "telop_load", "telop_load", "L"});
  RunFrames(*e, 3);
  EXPECT_GT(e->backPicture.get(), 0);
  EXPECT_EQ(e->backdrop3DOn, 1);
  EXPECT_EQ(e->backOn, 1);
  const int live = kit_harness::LiveHandleCount();
  RunFrames(*e, 1);  // the second load_back
  EXPECT_EQ(kit_harness::LiveHandleCount(), live);
  RunFrames(*e, 4);
  EXPECT_EQ(e->currentLine, 8);
  e->Release();
  EXPECT_EQ(kit_harness::LiveHandleCount(), live - 1);
}

// The model a "load_3D_back" names in its first argument is the one drawn;
// a second load frees the model it replaces and the release frees the last.
// The triangles, scaled to 400, cover the pixel probed here from the column
// at -40 and none of them reaches the top left corner.
TEST_F(ScreenTest, TheBackdropModelIsTheFirstArgumentsAndIsFreedWhenReplacedAndReleased) {
  WriteModel("red", "1 0 0");
  WriteModel("green", "0 1 0");
  auto e = Start({"load_3D_back\tred.obj\tgreen.obj", "load_3D_back\tgreen.obj", "L"});
  struct Seen {
    uint32_t covered, corner;
    std::vector<double> drawn;  // the handles KitDrawModel was given
  };
  // One frame on a black screen: the layers are drawn, then the line runs.
  auto frame = [&] {
    Seen seen;
    kit_harness::RunFrames(1, [&](int) {
      KitClearScreen();
      kit_harness::ClearTrace();
      e->Run(nullptr);
      seen.covered = kit_harness::ReadBackBufferPixel(300, 500) & 0xFFFFFF;
      seen.corner = kit_harness::ReadBackBufferPixel(10, 10) & 0xFFFFFF;
      for (const KitTraceEvent& call : Only(kit_harness::Trace(), "KitDrawModel")) seen.drawn.push_back(call.args.at(0));
    });
    return seen;
  };

  const int before = kit_harness::LiveHandleCount();
  frame();  // the first load
  const KitHandle red = e->backdropModel.get();
  ASSERT_GT(red, 0);
  EXPECT_EQ(e->backdrop3DOn, 1);
  EXPECT_EQ(kit_harness::LiveHandleCount(), before + 1);

  const Seen redFrame = frame();  // drawn, then the second load
  EXPECT_EQ(redFrame.covered, 0xFF0000u);
  EXPECT_EQ(redFrame.corner, 0u);
  EXPECT_EQ(redFrame.drawn, std::vector<double>(5, double(red)));
  const KitHandle green = e->backdropModel.get();
  ASSERT_GT(green, 0);
  EXPECT_NE(green, red);
  EXPECT_EQ(kit_harness::LiveHandleCount(), before + 1) << "the replaced model is still live";

  const Seen greenFrame = frame();
  EXPECT_EQ(greenFrame.covered, 0x00FF00u);
  EXPECT_EQ(greenFrame.drawn, std::vector<double>(5, double(green)));

  e->Release();
  EXPECT_EQ(e->backdropModel.get(), 0);
  EXPECT_EQ(kit_harness::LiveHandleCount(), before) << "the release left the model live";
  EXPECT_EQ(KitDeleteHandle(red), -1);
  EXPECT_EQ(KitDeleteHandle(green), -1);
}

}  // namespace
